// Token: one lexeme of a script: its kind, its text (a view into the source, which outlives the
// tokens) and its 1-based line. The kinds come from the one list below.
#pragma once

#include <cstdint>
#include <string_view>

namespace hscript {

// X(name, spelling): punctuation and keywords carry their spelling; literal kinds an empty one.
#define HSCRIPT_TOKENS(X)                                                                         \
    X(Eof, "") X(Error, "") X(Int, "") X(Float, "") X(String, "") X(Ident, "")                   \
    X(LParen, "(") X(RParen, ")") X(LBrace, "{") X(RBrace, "}") X(LBracket, "[")                 \
    X(RBracket, "]") X(Comma, ",") X(Semicolon, ";") X(Colon, ":") X(Dot, ".") X(Question, "?")  \
    X(QuestionDot, "?.")                                                                         \
    X(FatArrow, "=>") X(Arrow, "->") X(Interval, "...")                                          \
    X(Plus, "+") X(Minus, "-") X(Star, "*") X(Slash, "/") X(Percent, "%") X(Shl, "<<")           \
    X(Shr, ">>") X(Ushr, ">>>") X(Amp, "&") X(Pipe, "|") X(Caret, "^") X(Tilde, "~")             \
    X(Bang, "!") X(EqEq, "==") X(NotEq, "!=") X(Lt, "<") X(LtEq, "<=") X(Gt, ">") X(GtEq, ">=")  \
    X(AndAnd, "&&") X(OrOr, "||") X(PlusPlus, "++") X(MinusMinus, "--") X(Assign, "=")           \
    X(PlusAssign, "+=") X(MinusAssign, "-=") X(StarAssign, "*=") X(SlashAssign, "/=")            \
    X(PercentAssign, "%=") X(ShlAssign, "<<=") X(ShrAssign, ">>=") X(UshrAssign, ">>>=")         \
    X(AmpAssign, "&=") X(PipeAssign, "|=") X(CaretAssign, "^=")                                  \
    X(Var, "var") X(Final, "final") X(Function, "function") X(Return, "return") X(If, "if")      \
    X(Else, "else") X(While, "while") X(Do, "do") X(For, "for") X(In, "in") X(Break, "break")    \
    X(Continue, "continue") X(Switch, "switch") X(Case, "case") X(Default, "default")            \
    X(Try, "try") X(Catch, "catch") X(Throw, "throw") X(New, "new") X(Null, "null")              \
    X(True, "true") X(False, "false") X(Cast, "cast")                                            \
    X(Reserved, "")  // words of the language this interpreter does not take (import, class, ...)

enum class TokenKind : std::uint8_t {
#define HSCRIPT_TOKEN_ENUM(name, spelling) name,
    HSCRIPT_TOKENS(HSCRIPT_TOKEN_ENUM)
#undef HSCRIPT_TOKEN_ENUM
};

// The kind's spelling ("+", "while"), or its name for literal kinds ("Int", "Ident").
std::string_view tokenKindName(TokenKind kind);

struct Token {
    TokenKind kind = TokenKind::Eof;
    std::string_view text;  // the source text; for Error tokens the error message
    int line = 1;           // 1-based (counted from the parser's start line)
};

}  // namespace hscript
