/*
 * Checks a selector and rewrites it in one normal spelling, so that equal selectors written with
 * different spacing give equal text. SelectorReader eats tokens from the front of a span:
 * ReadSelector joins compounds with combinators, and ReadCompound builds each from its type, id,
 * class, attribute and pseudo parts. All the readers write to the same string, which is only
 * meaningful after success. Any failure travels up as false, and Parse then falls back to the text
 * as it stood.
 */
#include "ui/css/selector.hpp"

#include "engine/core/text.hpp"

#include <algorithm>
#include <optional>

namespace Quor::Css
{
namespace
{

/// With the four pseudo-elements that may be written with one colon.
constexpr std::string_view StandardPseudoClasses[] = {
    "active",        "after",        "any-link",      "before",
    "checked",       "default",      "disabled",      "empty",
    "enabled",       "first-child",  "first-letter",  "first-line",
    "first-of-type", "focus",        "focus-visible", "focus-within",
    "hover",         "in-range",     "indeterminate", "invalid",
    "last-child",    "last-of-type", "link",          "only-child",
    "only-of-type",  "optional",     "out-of-range",  "placeholder-shown",
    "read-only",     "read-write",   "required",      "root",
    "scope",         "target",       "valid",         "visited",
};

constexpr std::string_view StandardPseudoFunctions[] = {
    "dir", "has", "is", "lang", "not", "nth-child", "nth-last-child", "nth-last-of-type", "nth-of-type", "where",
};

template <class Range, class Item>
bool Contains(const Range& range, const Item& item)
{
    return std::find(std::begin(range), std::end(range), item) != std::end(range);
}

/// Each Read appends what it has read to `compound`, and tells whether that was valid.
class SelectorReader
{
public:
    SelectorReader(std::span<const Token> tokens, const Vocabulary& vocabulary) : rest(tokens), vocabulary(vocabulary)
    {
    }

    std::optional<Selector> ReadSelector()
    {
        Selector selector;
        bool isList = false;
        // Every separator must be followed by another compound. For "a >" the next ReadCompound
        // finds nothing, the loop ends and the selector is not valid.
        while (ReadCompound())
        {
            selector.Text += compound;
            selector.Compounds.push_back(compound);
            // Remembered, since a space counts as a combinator only when no comma or other
            // combinator follows it: "a  >b" becomes "a > b", and "a   b" becomes "a b".
            const bool isSpaced = SkipWhitespace();
            if (rest.empty())
            {
                // A list keeps its whole text but offers no compounds, so "a, b" gives the text
                // "a, b" and an empty list.
                if (isList)
                    selector.Compounds.clear();
                return selector;
            }

            if (Take(TokenKind::Comma))
            {
                isList = true;
                selector.Text += ", ";
            }
            else if (const Token* combinator = TakeDelimiter(">+~"))
                selector.Text.append(" ").append(combinator->Source).append(" ");
            else if (isSpaced)
                selector.Text += ' ';
            else
                break;
            SkipWhitespace();
        }
        return std::nullopt;
    }

private:
    /// Null, and nothing taken, when the next token is of another kind.
    const Token* Take(TokenKind kind)
    {
        if (rest.empty() || rest.front().Kind != kind)
            return nullptr;
        // Points into the caller's tokens, not into the shrinking span, so it stays usable after
        // further tokens are taken.
        const Token* token = &rest.front();
        rest = rest.subspan(1);
        return token;
    }

    const Token* TakeDelimiter(std::string_view oneOf)
    {
        // The first character alone does not decide, as a number such as ".5" also begins with a
        // dot; Take then refuses it for its kind. The source of a token must not be empty here.
        const bool fits = !rest.empty() && Contains(oneOf, rest.front().Source.front());
        return fits ? Take(TokenKind::Delimiter) : nullptr;
    }

    bool SkipWhitespace()
    {
        const std::size_t before = rest.size();
        while (Take(TokenKind::Whitespace))
            continue;
        return rest.size() < before;
    }

    bool ReadText(TokenKind kind)
    {
        const Token* token = Take(kind);
        if (token)
            compound += token->Text;
        return token != nullptr;
    }

    bool ReadDelimiter(std::string_view oneOf)
    {
        const Token* token = TakeDelimiter(oneOf);
        if (token)
            compound += token->Source;
        return token != nullptr;
    }

    bool ReadCompound()
    {
        compound.clear();
        // A type or a star can only come first, and both may be missing, as in ".a". In "a*" the
        // star is left over, and ReadSelector rejects it.
        if (!ReadText(TokenKind::Identifier))
            ReadDelimiter("*");

        // Each turn reads one part. The loop ends well at the first token that starts no part,
        // provided something was read, and badly as soon as a part is broken.
        for (bool isValid = true; isValid;)
        {
            if (const Token* hash = Take(TokenKind::Hash))
            {
                compound += "#" + hash->Text;
                // A hash token can hold text that is no identifier, and that does not make an id
                // selector.
                isValid = hash->IsId;
            }
            else if (ReadDelimiter("."))
                isValid = ReadText(TokenKind::Identifier);
            else if (Take(TokenKind::OpenBracket))
                isValid = ReadAttribute();
            else if (Take(TokenKind::Colon))
                isValid = ReadPseudo();
            else
                return !compound.empty();
        }
        return false;
    }

    // The opening bracket is already taken. "[ lang |= en i ]" comes out as "[lang|=en i]", and
    // "[lang]" takes the short way past the operator.
    bool ReadAttribute()
    {
        compound += '[';
        SkipWhitespace();
        if (!ReadText(TokenKind::Identifier))
            return false;
        SkipWhitespace();
        if (!Take(TokenKind::CloseBracket))
        {
            // Optional, as a plain "=" has nothing before it. No whitespace is skipped between the
            // two, so "~ =" is not valid.
            ReadDelimiter("~|^$*");
            if (!ReadDelimiter("="))
                return false;
            SkipWhitespace();
            if (!ReadText(TokenKind::Identifier) && !ReadText(TokenKind::String))
                return false;
            SkipWhitespace();
            if (const Token* flag = Take(TokenKind::Identifier))
                compound += " " + flag->Text;
            SkipWhitespace();
            if (!Take(TokenKind::CloseBracket))
                return false;
        }
        compound += ']';
        return true;
    }

    bool ReadPseudo()
    {
        // Every browser has pseudo-elements of its own, so any name will do for one.
        const bool isElement = Take(TokenKind::Colon) != nullptr;
        // Either a function or a plain name must follow the colons; the function's token includes
        // its opening parenthesis.
        const Token* function = Take(TokenKind::Function);
        const Token* named = function ? function : Take(TokenKind::Identifier);
        if (!named)
            return false;

        // The lists are compared exactly, so the names in the vocabulary have to be lower case to
        // be found.
        const std::string name = Vessa::ToLower(named->Text);
        compound += (isElement ? "::" : ":") + name;
        if (!function)
            return isElement || Contains(vocabulary.PseudoClasses, name) || Contains(StandardPseudoClasses, name);
        // Asked before the standard functions, so a name that is in both lists takes identifiers
        // only.
        if (!isElement && Contains(vocabulary.IdentifierPseudoClasses, name))
            return ReadIdentifierArgument();
        return (isElement || Contains(StandardPseudoFunctions, name)) && ReadAnyArgument();
    }

    /// Of several identifiers the last one counts.
    bool ReadIdentifierArgument()
    {
        const Token* argument = nullptr;
        SkipWhitespace();
        while (const Token* identifier = Take(TokenKind::Identifier))
        {
            argument = identifier;
            SkipWhitespace();
        }
        // Something other than identifiers, or nothing at all, makes the argument invalid. ":x(a
        // b)" would be kept as ":x(b)".
        if (!argument || !Take(TokenKind::CloseParenthesis))
            return false;
        compound += "(" + argument->Text + ")";
        return true;
    }

    /// Keeps the argument as it was written. Nothing is matched against it, so selectors inside it stay unread.
    bool ReadAnyArgument()
    {
        // Starts at 1 for the parenthesis that the function's token has opened. For ":not(:is(a))"
        // it rises to 2 at "is(", falls to 1 at the first closing parenthesis and reaches 0 at the
        // second, where the argument ends.
        std::size_t depth = 1;
        for (std::size_t length = 0; length < rest.size(); ++length)
        {
            const TokenKind kind = rest[length].Kind;
            if (kind == TokenKind::Function || kind == TokenKind::OpenParenthesis)
                ++depth;
            else if (kind == TokenKind::CloseParenthesis && --depth == 0)
            {
                compound += "(" + TextOf(rest.first(length)) + ")";
                rest = rest.subspan(length + 1);
                return true;
            }
        }
        // The tokens ran out with a parenthesis still open.
        return false;
    }

    std::span<const Token> rest;
    const Vocabulary& vocabulary;
    std::string compound;
};

} // namespace

Selector Selector::Parse(std::span<const Token> tokens, const Vocabulary& vocabulary)
{
    std::optional<Selector> valid = SelectorReader(Trimmed(tokens), vocabulary).ReadSelector();
    // An invalid selector keeps its text and has no compounds, so a caller cannot tell it from a
    // list by the compounds alone.
    return valid ? std::move(*valid) : Selector{.Text = TextOf(tokens)};
}

} // namespace Quor::Css
