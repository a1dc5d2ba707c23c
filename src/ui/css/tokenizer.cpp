/*
 * Turns text into one token per call by looking at the bytes ahead and moving a single position
 * forward. Next passes over comments, lets Read choose a reader from the first few bytes, and then
 * cuts the token's source from the stretch that was consumed. The readers share that position, so
 * each goes on exactly where the one before it stopped. Names, strings and URLs gather their text
 * through ReadCharacter, which resolves escapes. Malformed input still gives a token.
 */
#include "ui/css/tokenizer.hpp"

#include "engine/core/text.hpp"
#include "foundation/text/utf8.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Quor::Css
{
namespace
{

constexpr std::size_t MaxEscapeDigits = 6;
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

// This and the tests below take an int so that EndOfText, which is -1, can be passed. It belongs
// to none of them, so SkipWhile stops at the end of the text.
bool IsNewline(int byte)
{
    return byte == '\n' || byte == '\r' || byte == '\f';
}

bool IsWhitespace(int byte)
{
    return byte == ' ' || byte == '\t' || IsNewline(byte);
}

bool IsDigit(int byte)
{
    return byte >= '0' && byte <= '9';
}

bool IsHexDigit(int byte)
{
    return IsDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

bool IsSign(int byte)
{
    return byte == '+' || byte == '-';
}

bool IsQuote(int byte)
{
    return byte == '"' || byte == '\'';
}

/// Every character beyond ASCII counts, and so does a zero byte, which stands for the replacement character.
bool StartsName(int byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' || byte >= 0x80 || byte == 0;
}

bool ContinuesName(int byte)
{
    return StartsName(byte) || IsDigit(byte) || byte == '-';
}

// A zero byte is allowed, since ReadCharacter turns it into the replacement character. ReadUrl
// checks for ')' itself.
bool IsForbiddenInUrl(int byte)
{
    return IsQuote(byte) || byte == '(' || byte == '\\' || (byte > 0 && byte <= ' ') || byte == 0x7F;
}

bool IsCharacter(std::uint32_t code)
{
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code != 0 && code <= 0x10FFFF && !isSurrogate;
}

/// Not a number for what a double cannot hold.
double ToNumber(std::string_view digits)
{
    // from_chars accepts a minus sign but no plus.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    // from_chars leaves this untouched when the value is out of range, as for "1e999".
    double number = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace

Token Tokenizer::Next()
{
    SkipComments();
    // Taken after the comments, so that Source leaves them out. White space on both sides of a
    // comment gives two tokens in a row.
    const std::size_t start = position;
    Token token;
    token.Kind = Read(token);
    token.Source = text.substr(start, position - start);
    return token;
}

int Tokenizer::Peek(std::size_t ahead) const
{
    // Without the cast, bytes from 0x80 up could be negative, and 0xFF would look like EndOfText.
    return position + ahead < text.size() ? static_cast<unsigned char>(text[position + ahead]) : EndOfText;
}

bool Tokenizer::StartsEscape(std::size_t ahead) const
{
    // A backslash at the very end of the text counts too; ReadEscape makes it a replacement
    // character.
    return Peek(ahead) == '\\' && !IsNewline(Peek(ahead + 1));
}

bool Tokenizer::StartsIdentifier(std::size_t ahead) const
{
    // After one hyphen a second will do, so "--x" and even "--" are names, but "-1" is not.
    const std::size_t name = Peek(ahead) == '-' ? ahead + 1 : ahead;
    return Peek(name) == '-' || StartsName(Peek(name)) || StartsEscape(name);
}

bool Tokenizer::StartsNumber() const
{
    const std::size_t first = IsSign(Peek()) ? 1 : 0;
    return IsDigit(Peek(first)) || (Peek(first) == '.' && IsDigit(Peek(first + 1)));
}

bool Tokenizer::Skip(std::string_view expected)
{
    if (!text.substr(position).starts_with(expected))
        return false;
    position += expected.size();
    return true;
}

void Tokenizer::SkipWhile(bool (*belongs)(int))
{
    while (belongs(Peek()))
        ++position;
}

void Tokenizer::SkipOneWhitespace()
{
    if (!Skip("\r\n") && IsWhitespace(Peek()))
        ++position;
}

void Tokenizer::SkipComments()
{
    while (Skip("/*"))
    {
        // An unclosed comment runs to the end: find gives npos, which min turns into the size.
        position = std::min(text.find("*/", position), text.size());
        Skip("*/");
    }
}

TokenKind Tokenizer::Read(Token& token)
{
    const int first = Peek();
    if (first == EndOfText)
        return TokenKind::End;
    if (IsWhitespace(first))
    {
        SkipWhile(IsWhitespace);
        return TokenKind::Whitespace;
    }
    if (IsQuote(first))
        return ReadString(token);
    if (StartsNumber())
        return ReadNumeric(token);
    // Must come before the identifiers: "--" starts a name, so "-->" would otherwise become a name
    // and a '>'.
    if (Skip("-->") || Skip("<!--"))
        return TokenKind::MarkupComment;
    if (StartsIdentifier())
        return ReadIdentifierLike(token);
    if (first == '#' && (ContinuesName(Peek(1)) || StartsEscape(1)))
    {
        ++position;
        // Asked before ReadName moves on. "#a1" can be an id; "#1a" is a hash but not an id.
        token.IsId = StartsIdentifier();
        token.Text = ReadName();
        return TokenKind::Hash;
    }
    if (first == '@' && StartsIdentifier(1))
    {
        ++position;
        token.Text = ReadName();
        return TokenKind::AtKeyword;
    }
    return ReadPunctuation();
}

TokenKind Tokenizer::ReadNumeric(Token& token)
{
    const std::size_t start = position;
    if (IsSign(Peek()))
        ++position;
    SkipWhile(IsDigit);
    const std::size_t endOfInteger = position;
    // A point needs a digit after it, so "1." is the number 1 and then a delimiter.
    if (Peek() == '.' && IsDigit(Peek(1)))
    {
        ++position;
        SkipWhile(IsDigit);
    }
    // The exponent needs a digit as well: "2e3" is 2000, but "2em" leaves the 'e' to the unit.
    const std::size_t exponent = IsSign(Peek(1)) ? 2 : 1;
    if ((Peek() == 'e' || Peek() == 'E') && IsDigit(Peek(exponent)))
    {
        position += exponent;
        SkipWhile(IsDigit);
    }
    token.IsInteger = position == endOfInteger;
    token.Number = ToNumber(text.substr(start, position - start));

    if (!StartsIdentifier())
        return Skip("%") ? TokenKind::Percentage : TokenKind::Number;
    token.Text = ReadName();
    return TokenKind::Dimension;
}

TokenKind Tokenizer::ReadIdentifierLike(Token& token)
{
    token.Text = ReadName();
    if (!Skip("("))
        return TokenKind::Identifier;
    if (!Vessa::EqualsIgnoreCase(token.Text, "url"))
        return TokenKind::Function;

    // A URL in quotes is an ordinary function with a string in it.
    std::size_t ahead = 0;
    // Only looks ahead: if a quote follows, the white space must remain for the next token.
    while (IsWhitespace(Peek(ahead)))
        ++ahead;
    return IsQuote(Peek(ahead)) ? TokenKind::Function : ReadUrl(token);
}

TokenKind Tokenizer::ReadString(Token& token)
{
    const std::string_view quote = text.substr(position++, 1);
    while (Peek() != EndOfText && !Skip(quote))
    {
        // The newline stays unread, so the next token begins with it.
        if (IsNewline(Peek()))
            return TokenKind::BadString;
        // An escaped newline continues the string and adds nothing to it. A backslash that ends
        // the text is dropped.
        if (Peek() == '\\' && (IsNewline(Peek(1)) || Peek(1) == EndOfText))
        {
            ++position;
            SkipOneWhitespace();
        }
        else
            ReadCharacter(token.Text);
    }
    return TokenKind::String;
}

TokenKind Tokenizer::ReadUrl(Token& token)
{
    token.Text.clear();
    SkipWhile(IsWhitespace);
    while (Peek() != EndOfText && Peek() != ')' && (StartsEscape() || !IsForbiddenInUrl(Peek())))
        ReadCharacter(token.Text);
    SkipWhile(IsWhitespace);

    TokenKind kind = TokenKind::Url;
    // Anything but ')' at this point spoils the URL. The rest still goes through ReadCharacter, so
    // that an escaped ')' does not end it.
    while (Peek() != EndOfText && !Skip(")"))
    {
        kind = TokenKind::BadUrl;
        ReadCharacter(token.Text);
    }
    return kind;
}

TokenKind Tokenizer::ReadPunctuation()
{
    switch (text[position++])
    {
    case ':':
        return TokenKind::Colon;
    case ';':
        return TokenKind::Semicolon;
    case ',':
        return TokenKind::Comma;
    case '[':
        return TokenKind::OpenBracket;
    case ']':
        return TokenKind::CloseBracket;
    case '(':
        return TokenKind::OpenParenthesis;
    case ')':
        return TokenKind::CloseParenthesis;
    case '{':
        return TokenKind::OpenBrace;
    case '}':
        return TokenKind::CloseBrace;
    default:
        return TokenKind::Delimiter;
    }
}

std::string Tokenizer::ReadName()
{
    std::string name;
    while (ContinuesName(Peek()) || StartsEscape())
        ReadCharacter(name);
    return name;
}

// Takes one byte or one whole escape. The caller must have checked that the text has not ended,
// since the byte is read without a test.
void Tokenizer::ReadCharacter(std::string& into)
{
    if (StartsEscape())
        ReadEscape(into);
    else if (const char byte = text[position++]; byte != 0)
        into += byte;
    else
        into += ReplacementCharacter;
}

// Begins on the backslash. One white space after the digits belongs to the escape, so "\41 b"
// gives "Ab".
void Tokenizer::ReadEscape(std::string& into)
{
    const std::size_t start = ++position;
    while (position - start < MaxEscapeDigits && IsHexDigit(Peek()))
        ++position;

    std::uint32_t code = 0;
    if (position > start)
    {
        std::from_chars(text.data() + start, text.data() + position, code, 16);
        SkipOneWhitespace();
    }
    else if (Peek() != EndOfText && text[position++] != 0)
    {
        // For a character beyond ASCII this is just its first byte; later calls of ReadCharacter
        // copy the others.
        into += text[start];
        return;
    }

    if (IsCharacter(code))
        into += Utf8::Encode(std::u32string(1, static_cast<char32_t>(code)));
    else
        into += ReplacementCharacter;
}

} // namespace Quor::Css
