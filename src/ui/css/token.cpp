/*
 * Works on spans of tokens, and finds the gaps between tokens by comparing where their sources lie
 * in the text.
 */
#include "ui/css/token.hpp"

namespace Quor::Css
{

std::span<const Token> Trimmed(std::span<const Token> tokens)
{
    while (!tokens.empty() && tokens.front().Kind == TokenKind::Whitespace)
        tokens = tokens.subspan(1);
    while (!tokens.empty() && tokens.back().Kind == TokenKind::Whitespace)
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

std::string TextOf(std::span<const Token> tokens)
{
    std::string text;
    const char* endOfLast = nullptr;
    for (const Token& token : tokens)
    {
        if (token.Kind == TokenKind::Whitespace)
            continue;
        // Sources that do not touch had white space or a comment between them: "a  >b" gives "a
        // >b". This needs tokens that all point into one text.
        if (endOfLast && endOfLast != token.Source.data())
            text += ' ';
        text += token.Source;
        endOfLast = token.Source.data() + token.Source.size();
    }
    return text;
}

} // namespace Quor::Css
