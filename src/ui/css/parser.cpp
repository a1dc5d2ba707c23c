/*
 * Turns the text of a sheet into rules in a single forward pass with one token of lookahead.
 * SheetReader takes a prelude up to its opening brace, has Selector judge it, then reads the block
 * declaration by declaration. Everything rests on ReadUntil, which gathers tokens into one shared
 * buffer and ignores stops inside brackets. A piece that cannot be read is consumed and dropped,
 * and reading resumes behind it.
 */
#include "ui/css/parser.hpp"

#include "engine/core/text.hpp"
#include "ui/css/tokenizer.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace Quor::Css
{
namespace
{

// A Function token already contains its opening parenthesis, so it waits for a closing one just as
// a bare parenthesis does.
std::optional<TokenKind> CloserOf(TokenKind opener)
{
    switch (opener)
    {
    case TokenKind::OpenBrace:
        return TokenKind::CloseBrace;
    case TokenKind::OpenBracket:
        return TokenKind::CloseBracket;
    case TokenKind::OpenParenthesis:
    case TokenKind::Function:
        return TokenKind::CloseParenthesis;
    default:
        return std::nullopt;
    }
}

/// Takes "!important" off the end of a trimmed value, and tells whether it was there.
bool TakeImportant(std::span<const Token>& value)
{
    if (value.empty() || value.back().Kind != TokenKind::Identifier ||
        !Vessa::EqualsIgnoreCase(value.back().Text, "important"))
        return false;
    // Whitespace may stand between the mark and the word, as in "red ! important". The value stays
    // untouched unless both are found.
    const std::span<const Token> before = Trimmed(value.first(value.size() - 1));
    if (before.empty() || !before.back().IsDelimiter('!'))
        return false;
    value = before.first(before.size() - 1);
    return true;
}

std::optional<Declaration> ToDeclaration(std::span<const Token> tokens)
{
    if (tokens.empty() || tokens.front().Kind != TokenKind::Identifier)
        return std::nullopt;
    const std::span<const Token> rest = Trimmed(tokens.subspan(1));
    if (rest.empty() || rest.front().Kind != TokenKind::Colon)
        return std::nullopt;

    std::span<const Token> value = rest.subspan(1);
    // A statement of its own, because it shortens the value that the next line turns into text.
    const bool isImportant = TakeImportant(value);
    return Declaration{Vessa::ToLower(tokens.front().Text), TextOf(value), isImportant};
}

/// One pass over one sheet.
class SheetReader
{
public:
    SheetReader(std::string_view sheet, const Vocabulary& vocabulary)
        : tokenizer(sheet), current(tokenizer.Next()), vocabulary(vocabulary)
    {
    }

    std::vector<StyleRule> ReadRules()
    {
        std::vector<StyleRule> rules;
        while (!IsAt(TokenKind::End))
        {
            if (Skip(TokenKind::Whitespace) || Skip(TokenKind::MarkupComment))
                continue;
            if (IsAt(TokenKind::AtKeyword))
            {
                SkipAtRule({TokenKind::Semicolon, TokenKind::OpenBrace});
                continue;
            }
            const std::span<const Token> prelude = ReadUntil({TokenKind::OpenBrace});
            // The text ended before a block began, so what was read is no rule.
            if (!Skip(TokenKind::OpenBrace))
                break;
            // Must be finished before the declarations are read, since they reuse the buffer that
            // the prelude points into. A selector that is not valid still gets its rule, and its
            // block is consumed as usual.
            Selector selector = Selector::Parse(prelude, vocabulary);
            rules.push_back({std::move(selector), ReadDeclarations()});
        }
        return rules;
    }

private:
    using Kinds = std::initializer_list<TokenKind>;

    bool IsAt(TokenKind kind) const { return current.Kind == kind; }

    bool Skip(TokenKind kind)
    {
        if (!IsAt(kind))
            return false;
        current = tokenizer.Next();
        return true;
    }

    /// The tokens before the first of the stops that is not inside brackets of any kind. They last until the next call.
    std::span<const Token> ReadUntil(Kinds stops)
    {
        taken.clear();
        closers.clear();
        // In "f(a;b);" the first semicolon is passed over, because the function still waits for
        // its parenthesis; the second one ends the run. The stop itself is not taken.
        while (!IsAt(TokenKind::End) && (!closers.empty() || std::ranges::find(stops, current.Kind) == stops.end()))
        {
            // Only the closer of the innermost bracket closes anything. Another one, as in "(]",
            // is taken like an ordinary token.
            if (const std::optional<TokenKind> closer = CloserOf(current.Kind))
                closers.push_back(*closer);
            else if (!closers.empty() && IsAt(closers.back()))
                closers.pop_back();
            taken.push_back(std::exchange(current, tokenizer.Next()));
        }
        return taken;
    }

    void SkipAtRule(Kinds endsOfPrelude)
    {
        ReadUntil(endsOfPrelude);
        if (Skip(TokenKind::Semicolon) || !Skip(TokenKind::OpenBrace))
            return;
        // Blocks nested in this one are bracketed, so the brace found here is the one that closes
        // the at-rule.
        ReadUntil({TokenKind::CloseBrace});
        Skip(TokenKind::CloseBrace);
    }

    /// Up to the end of the block, which the end of the text also closes.
    std::vector<Declaration> ReadDeclarations()
    {
        std::vector<Declaration> declarations;
        while (!IsAt(TokenKind::End) && !Skip(TokenKind::CloseBrace))
        {
            if (Skip(TokenKind::Whitespace) || Skip(TokenKind::Semicolon))
                continue;
            // The closing brace is a stop here, so that an at-rule without semicolon or block
            // leaves it to end the surrounding block. In the other branch the current token is not
            // a stop, so at least one token is taken and the loop always advances.
            if (IsAt(TokenKind::AtKeyword))
                SkipAtRule({TokenKind::Semicolon, TokenKind::OpenBrace, TokenKind::CloseBrace});
            else if (auto declaration = ToDeclaration(ReadUntil({TokenKind::Semicolon, TokenKind::CloseBrace})))
                declarations.push_back(std::move(*declaration));
        }
        return declarations;
    }

    // Declared before the current token, whose initializer already draws from it.
    Tokenizer tokenizer;
    Token current;
    const Vocabulary& vocabulary;
    // Reused by each ReadUntil, which saves an allocation per run but overwrites the tokens of the
    // previous one.
    std::vector<Token> taken;
    /// What each open bracket waits for. Nesting grows this list, never the call stack.
    std::vector<TokenKind> closers;
};

} // namespace

std::vector<StyleRule> Parser::Parse(std::string_view sheet) const
{
    // The reader is new for each call, so calls share nothing but the vocabulary, which they only
    // read.
    return SheetReader(sheet, vocabulary).ReadRules();
}

} // namespace Quor::Css
