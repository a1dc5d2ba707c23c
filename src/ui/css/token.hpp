// One token of CSS text, as CSS Syntax Level 3 defines them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Quor::Css
{

enum class TokenKind
{
    End,
    Whitespace,
    Identifier,
    /// A name with the opening parenthesis after it.
    Function,
    AtKeyword,
    Hash,
    String,
    BadString,
    Url,
    BadUrl,
    Number,
    Percentage,
    Dimension,
    /// Any other single character.
    Delimiter,
    /// The "<!--" and "-->" that once hid a sheet inside a page.
    MarkupComment,
    Colon,
    Semicolon,
    Comma,
    OpenBracket,
    CloseBracket,
    OpenParenthesis,
    CloseParenthesis,
    OpenBrace,
    CloseBrace,
};

struct Token
{
    TokenKind Kind = TokenKind::End;
    /// As it was written. It points into the text that was read.
    std::string_view Source;
    /// With its escapes resolved: the name, the content of a string or URL, or the unit of a dimension.
    std::string Text;
    double Number = 0;
    /// A number written without a fraction or an exponent.
    bool IsInteger = false;
    /// A hash whose name is an identifier, so that it can be a selector.
    bool IsId = false;

    bool IsDelimiter(char character) const { return Kind == TokenKind::Delimiter && Source.front() == character; }
};

/// Without the white space at either end.
std::span<const Token> Trimmed(std::span<const Token> tokens);

/// The tokens as they were written, trimmed, with one space for each run of white space and comments between them.
std::string TextOf(std::span<const Token> tokens);

} // namespace Quor::Css
