/*
 * Scans script text by hand into a flat list of tokens. The loop in tokenize() asks next() for one
 * token at a time; next() skips blanks and comments, picks the token from its first character and
 * hands numbers, quoted text and words to their own helpers. They all share pos_ and line_: next()
 * has already consumed the first character when it calls a helper, so start points at that
 * character and pos_ just past it. Token texts other than error messages are views into the
 * source, which must outlive them. An error is an ordinary token, and scanning goes on after it
 * until Eof.
 */
#include "platform/hscript/Lexer.h"

#include <array>
#include <cctype>

namespace hscript {

namespace {

// The cast matters for bytes above 127: where char is signed they are negative, and passing such a
// value to the cctype functions is undefined.
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

struct Keyword {
    std::string_view word;
    TokenKind kind;
};

// Matched exactly and by case in word(), with no regard to context, so a keyword after a dot still
// gets its keyword kind.
constexpr std::array kKeywords = {
    Keyword{"var", TokenKind::Var},         Keyword{"final", TokenKind::Final},
    Keyword{"function", TokenKind::Function}, Keyword{"return", TokenKind::Return},
    Keyword{"if", TokenKind::If},           Keyword{"else", TokenKind::Else},
    Keyword{"while", TokenKind::While},     Keyword{"do", TokenKind::Do},
    Keyword{"for", TokenKind::For},         Keyword{"in", TokenKind::In},
    Keyword{"break", TokenKind::Break},     Keyword{"continue", TokenKind::Continue},
    Keyword{"switch", TokenKind::Switch},   Keyword{"case", TokenKind::Case},
    Keyword{"default", TokenKind::Default}, Keyword{"try", TokenKind::Try},
    Keyword{"catch", TokenKind::Catch},     Keyword{"throw", TokenKind::Throw},
    Keyword{"new", TokenKind::New},         Keyword{"null", TokenKind::Null},
    Keyword{"true", TokenKind::True},       Keyword{"false", TokenKind::False},
    Keyword{"cast", TokenKind::Cast},
};

// Words of the full language that a snippet cannot use here: declarations and modifiers of
// classes and modules, and macros.
constexpr std::array<std::string_view, 16> kReserved = {
    "import", "class",  "package", "using",   "typedef",  "enum",   "abstract", "interface",
    "macro",  "extern", "static",  "public",  "private",  "override", "inline", "untyped",
};

}  // namespace

// Expands the token list into one case per kind. A kind with an empty spelling is shown by its
// enumerator name instead.
std::string_view tokenKindName(TokenKind kind) {
    switch (kind) {
#define HSCRIPT_TOKEN_NAME(name, spelling) \
    case TokenKind::name: return std::string_view(spelling).empty() ? std::string_view(#name) : std::string_view(spelling);
        HSCRIPT_TOKENS(HSCRIPT_TOKEN_NAME)
#undef HSCRIPT_TOKEN_NAME
    }
    // Reached only by a value that is no listed kind.
    return "?";
}

std::vector<Token> Lexer::tokenize() {
    std::vector<Token> out;
    for (;;) {
        out.push_back(next());
        if (out.back().kind == TokenKind::Eof) return out;
    }
}

// The text runs from start up to pos_, so the caller must have consumed the whole token first.
Token Lexer::make(TokenKind kind, std::size_t start) const {
    return {kind, src_.substr(start, pos_ - start), line_};
}

// Consumes the next character only on a hit. At the end of the source peek() gives '\0', so no
// operator character matches there.
bool Lexer::match(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
}

bool Lexer::skipBlank() {
    for (;;) {
        char c = peek();
        if (c == '\n') {
            ++line_;
            ++pos_;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (c == '/' && peek(1) == '/') {
            while (pos_ < src_.size() && src_[pos_] != '\n') ++pos_;
        } else if (c == '/' && peek(1) == '*') {
            pos_ += 2;
            for (;;) {
                // pos_ is at the end here, so after the Error token the next call to next() gives
                // Eof and tokenize() ends.
                if (pos_ >= src_.size()) return false;
                if (src_[pos_] == '*' && peek(1) == '/') {
                    pos_ += 2;
                    break;
                }
                // Newlines inside the comment count too, or the lines of all later tokens would be
                // too low.
                if (src_[pos_] == '\n') ++line_;
                ++pos_;
            }
        } else {
            return true;
        }
    }
}

Token Lexer::next() {
    if (!skipBlank()) return error("Unterminated comment");
    if (pos_ >= src_.size()) return {TokenKind::Eof, {}, line_};
    const std::size_t start = pos_;
    const char c = src_[pos_++];
    using K = TokenKind;
    switch (c) {
        case '(': return make(K::LParen, start);
        case ')': return make(K::RParen, start);
        case '{': return make(K::LBrace, start);
        case '}': return make(K::RBrace, start);
        case '[': return make(K::LBracket, start);
        case ']': return make(K::RBracket, start);
        case ',': return make(K::Comma, start);
        case ';': return make(K::Semicolon, start);
        case ':': return make(K::Colon, start);
        case '?':
            // "?." is null-safe field access; "?.5" is a ternary on a number.
            if (peek() == '.' && !isDigit(peek(1)) && peek(1) != '.') {
                ++pos_;
                return make(K::QuestionDot, start);
            }
            // A '?' before "..." also lands here, which leaves the three dots whole for the
            // Interval token.
            return make(K::Question, start);
        case '~': return make(K::Tilde, start);
        case '.':
            if (isDigit(peek())) return number(start);
            if (peek() == '.' && peek(1) == '.') {
                pos_ += 2;
                return make(K::Interval, start);
            }
            return make(K::Dot, start);
        // Operators take the longest match, so the doubled form is tried before the form with '='.
        case '+':
            if (match('+')) return make(K::PlusPlus, start);
            return make(match('=') ? K::PlusAssign : K::Plus, start);
        case '-':
            if (match('-')) return make(K::MinusMinus, start);
            if (match('>')) return make(K::Arrow, start);
            return make(match('=') ? K::MinusAssign : K::Minus, start);
        case '*': return make(match('=') ? K::StarAssign : K::Star, start);
        case '/': return make(match('=') ? K::SlashAssign : K::Slash, start);
        case '%': return make(match('=') ? K::PercentAssign : K::Percent, start);
        case '^': return make(match('=') ? K::CaretAssign : K::Caret, start);
        case '!': return make(match('=') ? K::NotEq : K::Bang, start);
        case '=':
            if (match('=')) return make(K::EqEq, start);
            return make(match('>') ? K::FatArrow : K::Assign, start);
        case '&':
            if (match('&')) return make(K::AndAnd, start);
            return make(match('=') ? K::AmpAssign : K::Amp, start);
        case '|':
            if (match('|')) return make(K::OrOr, start);
            return make(match('=') ? K::PipeAssign : K::Pipe, start);
        case '<':
            if (match('<')) return make(match('=') ? K::ShlAssign : K::Shl, start);
            return make(match('=') ? K::LtEq : K::Lt, start);
        case '>':
            // Each match() consumes one more character: ">>>=" passes three of them and becomes
            // UshrAssign, while ">>=" fails the second '>' and becomes ShrAssign.
            if (match('>')) {
                if (match('>')) return make(match('=') ? K::UshrAssign : K::Ushr, start);
                return make(match('=') ? K::ShrAssign : K::Shr, start);
            }
            return make(match('=') ? K::GtEq : K::Gt, start);
        case '"':
        case '\'': return string(c, start);
        case '#': return error("Conditional compilation and macros are not supported");
        default: break;
    }
    if (isDigit(c)) return number(start);
    if (isIdentStart(c)) return word(start);
    // The character is already consumed, so the scan moves forward even on input it does not know.
    return error("Unexpected character");
}

Token Lexer::number(std::size_t start) {
    // The prefix counts only with a hex digit behind it; otherwise "0x" gives the Int "0" and then
    // the word "x".
    if (src_[start] == '0' && (peek() == 'x' || peek() == 'X') && isHex(peek(1))) {
        ++pos_;
        while (isHex(peek())) ++pos_;
        return make(TokenKind::Int, start);
    }
    // A start at '.' means next() saw a digit after it, as in ".5", so the fraction digits are
    // read by the loop below. A letter after the dot keeps the number whole: "5.max" gives Int,
    // Dot and Ident, while "5." alone is a Float.
    bool isFloat = src_[start] == '.';
    while (isDigit(peek())) ++pos_;
    // A '.' followed by another '.' is the interval operator (0...5), not a fraction.
    if (!isFloat && peek() == '.' && peek(1) != '.' && !isIdentStart(peek(1))) {
        isFloat = true;
        ++pos_;
        while (isDigit(peek())) ++pos_;
    }
    if (peek() == 'e' || peek() == 'E') {
        // The exponent is read on trial: "2e-3" is one Float, but in "2em" no digit follows, so
        // pos_ goes back and the Int "2" is followed by the word "em".
        std::size_t save = pos_++;
        if (peek() == '+' || peek() == '-') ++pos_;
        if (isDigit(peek())) {
            isFloat = true;
            while (isDigit(peek())) ++pos_;
        } else {
            pos_ = save;
        }
    }
    return make(isFloat ? TokenKind::Float : TokenKind::Int, start);
}

// The text keeps its quotes and raw escapes; only the extent of the literal is found here. A
// string may span lines and is reported at the line where it opens.
Token Lexer::string(char quote, std::size_t start) {
    const int firstLine = line_;
    while (pos_ < src_.size() && src_[pos_] != quote) {
        // Skips the backslash so that an escaped quote does not end the string. The newline test
        // comes after it, so an escaped line break is still counted.
        if (src_[pos_] == '\\' && pos_ + 1 < src_.size()) ++pos_;
        if (src_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ >= src_.size()) return {TokenKind::Error, "Unterminated string", firstLine};
    ++pos_;
    Token t = make(TokenKind::String, start);
    // make() stamps the current line, which is the closing one for a string over several lines.
    t.line = firstLine;
    return t;
}

// Keywords and reserved words are compared with the whole word, so "format" is an Ident although
// it starts with "for".
Token Lexer::word(std::size_t start) {
    while (isIdentChar(peek())) ++pos_;
    std::string_view w = src_.substr(start, pos_ - start);
    for (const Keyword& k : kKeywords)
        if (k.word == w) return make(k.kind, start);
    for (std::string_view r : kReserved)
        if (r == w) return make(TokenKind::Reserved, start);
    return make(TokenKind::Ident, start);
}

}  // namespace hscript
