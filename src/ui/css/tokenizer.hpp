// Cuts UTF-8 text into the tokens of CSS Syntax Level 3, leaving out comments. Any bytes will do.
#pragma once

#include "ui/css/token.hpp"

namespace Quor::Css
{

class Tokenizer
{
public:
    /// The text must outlast the tokens.
    explicit Tokenizer(std::string_view text) : text(text) {}

    /// After the last token it keeps giving End.
    Token Next();

private:
    static constexpr int EndOfText = -1;

    /// The byte that far ahead, or EndOfText.
    int Peek(std::size_t ahead = 0) const;
    bool StartsEscape(std::size_t ahead = 0) const;
    bool StartsIdentifier(std::size_t ahead = 0) const;
    bool StartsNumber() const;

    bool Skip(std::string_view expected);
    void SkipWhile(bool (*belongs)(int));
    void SkipOneWhitespace();
    void SkipComments();

    // Those that give a kind fill in the rest of the token.
    TokenKind Read(Token& token);
    TokenKind ReadNumeric(Token& token);
    TokenKind ReadIdentifierLike(Token& token);
    TokenKind ReadString(Token& token);
    TokenKind ReadUrl(Token& token);
    TokenKind ReadPunctuation();
    std::string ReadName();
    void ReadCharacter(std::string& into);
    void ReadEscape(std::string& into);

    std::string_view text;
    std::size_t position = 0;
};

} // namespace Quor::Css
