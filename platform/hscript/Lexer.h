// Lexer: turns a script's source into tokens. Whitespace and // and /* */ comments are skipped;
// a character that starts no token, an unterminated string or comment, and '#' (conditional
// compilation, which this interpreter does not take) become Error tokens carrying the message.
#pragma once

#include <string_view>
#include <vector>

#include "platform/hscript/Token.h"

namespace hscript {

class Lexer {
public:
    // Lexes [source] counting lines from [firstLine]. The tokens view into [source].
    Lexer(std::string_view source, int firstLine = 1) : src_(source), line_(firstLine) {}

    // Every token up to and including the final Eof.
    std::vector<Token> tokenize();

private:
    Token next();
    Token make(TokenKind kind, std::size_t start) const;
    Token error(std::string_view message) const { return {TokenKind::Error, message, line_}; }
    Token number(std::size_t start);
    Token string(char quote, std::size_t start);
    Token word(std::size_t start);
    bool skipBlank();  // false on an unterminated comment
    char peek(std::size_t ahead = 0) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }
    bool match(char c);

    std::string_view src_;
    std::size_t pos_ = 0;
    int line_;
};

}  // namespace hscript
