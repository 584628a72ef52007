/*
 * Turns a snippet's text into a Program of nodes, functions and locals, by precedence climbing
 * over a token list made up front. expression() drives it: the rule table gives a handler per
 * token kind, and handlers call expression() again for their operands. Names are resolved in the
 * same pass through fs_, the function being parsed, and its locals are numbered when it ends. A
 * failure is recorded and thrown as Bail to the nearest statement loop, which skips ahead, so one
 * run can report several errors. Only an error-free run reaches the last pass, over captured
 * locals.
 */
#include "platform/hscript/Parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hscript/Lexer.h"
#include "platform/hscript/ScriptError.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/text/Strings.h"

// Index
// [SECTION] The rule table
// [SECTION] Errors, nodes and scopes
// [SECTION] Statements
// [SECTION] Expressions
// [SECTION] Types
// [SECTION] Declarations
// [SECTION] Control flow

namespace hscript {

// Scans a table built from the HSCRIPT_METHODS list, where an entry gives both the text and the
// enumerator, so a method added to that list is found here with no further change. A name not in
// it gives None.
Method methodOf(std::string_view name) {
    static constexpr std::pair<std::string_view, Method> kMethods[] = {
#define HSCRIPT_METHOD_ENTRY(n) {#n, Method::n},
        HSCRIPT_METHODS(HSCRIPT_METHOD_ENTRY)
#undef HSCRIPT_METHOD_ENTRY
    };
    for (const auto& [n, m] : kMethods)
        if (n == name) return m;
    return Method::None;
}

namespace {

using K = TokenKind;

// Thrown after an error was recorded; the statement loop resynchronises.
struct Bail {};

// Binding powers, loosest first.
enum Prec : int {
    kNone = 0,
    kAssign,
    kTernary,
    kOr,
    kAnd,
    // Looser than a comparison and tighter than &&, so the ends may be sums: 0...n + 1 has n + 1
    // as its end.
    kInterval,
    kCompare,
    // The three bitwise operators share one level and group from the left: a | b & c is (a | b) &
    // c. They bind tighter than comparisons, so a & 1 == 0 is (a & 1) == 0.
    kBitwise,
    kShift,
    kAdditive,
    kMultiplicative,
    // One level above * and /, so a * b % c is a * (b % c).
    kModulo,
    // No row of the table has this value. It is the floor that prefix operators and cast pass for
    // their operand, which lets in postfix forms alone: -a.b is -(a.b), and -a + b is (-a) + b.
    kUnary,
    kPostfix,
};

// Parse-time state of one function, living on the C++ stack of the method that parses it. The
// parent links form the chain that resolveUpvalue() walks; main has no parent.
struct FuncState {
    FunctionProto* proto = nullptr;
    FuncState* parent = nullptr;
    // Open block scopes, innermost last. The LocalVar objects belong to the program, so popping a
    // scope hides the names but leaves the locals alive.
    std::vector<std::vector<LocalVar*>> scopes;
    // Loops open around the current point in this function. It starts at zero for an inner
    // function, so a break in a function written inside a loop body is refused.
    int loops = 0;
};

class Parse;
using PrefixFn = Node* (Parse::*)(const Token& t);
using InfixFn = Node* (Parse::*)(Node* left, const Token& t);

// One table row: how a token kind starts an expression (prefix) and how it continues one (infix).
// A kind that is not set has both pointers null, which is an error at the start of an expression
// and simply ends it after one.
struct Rule {
    PrefixFn prefix = nullptr;
    InfixFn infix = nullptr;
    // Binding power of the infix use alone. A prefix rule picks its own floor, so '-' can be
    // additive here and still bind tightly as a sign.
    int prec = kNone;
    Op op = Op::None;
};

// State of a single parse; run() gives away the errors or the program, so an object serves for one
// call. Token references from peek(), advance() and expect() stay valid throughout, because
// tokens_ is filled in the constructor and does not grow afterwards.
class Parse {
public:
    // The token list must not be empty and must end with Eof: peek() and advance() clamp to its
    // last token, and the parser's loops stop on that kind.
    Parse(std::string_view source, std::string_view origin, int firstLine, bool allowTypes)
        : tokens_(Lexer(source, firstLine).tokenize()), allowTypes_(allowTypes) {
        program_ = std::make_shared<Program>();
        program_->origin = std::string(origin);
    }

    ProgramRef run();

private:
    // ---- tokens
    const Token& peek(std::size_t ahead = 0) const {
        return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
    }
    const Token& advance() {
        const Token& t = tokens_[pos_];
        if (pos_ + 1 < tokens_.size()) ++pos_;
        return t;
    }
    bool check(K kind) const { return peek().kind == kind; }
    bool match(K kind) {
        if (!check(kind)) return false;
        advance();
        return true;
    }
    const Token& expect(K kind, std::string_view what) {
        if (!check(kind)) fail(peek(), fmt::format("Expected {}", what));
        return advance();
    }
    // Leaves the current statement by exception, so the grammar methods need no error return.
    // record() alone notes an error and lets parsing go on, as typeAnnotation() does.
    [[noreturn]] void fail(const Token& at, std::string_view message) {
        record(at, message);
        throw Bail{};
    }
    void record(const Token& at, std::string_view message);

    // ---- nodes
    Node* node(NodeKind kind, int line, std::initializer_list<Node*> kids = {});
    Node* finish(Node* n, const Token& at);  // computes the depth and bounds it

    // ---- scopes
    LocalVar* declare(const Token& name, bool isFinal);
    Node* reference(const Token& name);
    LocalVar* findLocal(FuncState* fs, std::string_view name);
    int resolveUpvalue(FuncState* fs, std::string_view name);
    void pushScope() { fs_->scopes.emplace_back(); }
    void hoistFunctions();
    void popScope() { fs_->scopes.pop_back(); }
    void finishFunction(FunctionProto* proto);

    // ---- grammar
    Node* statement();
    Node* expression(int minPrec = kAssign);
    Node* branch();
    Node* block(const Token& open);
    Node* varDecl(const Token& t);
    Node* functionExpr(const Token& t, bool statement);
    void parameters(FunctionProto& proto);
    Node* arrowFunction(const Token& t, const Token* single);
    bool arrowAhead() const;
    void skipType();
    void skipTypeParams();
    void closeAngle();
    void typeAnnotation();
    void enter(const Token& at);
    void leave() { --nesting_; }
    // Looks at the token just taken. It lets a statement that closed with '}' go without a
    // semicolon, be it a block or an object literal.
    bool endsWithBrace() const { return pos_ > 0 && tokens_[pos_ - 1].kind == K::RBrace; }
    void synchronize(std::size_t start);

    // prefix rules
    Node* literal(const Token& t);
    Node* identifier(const Token& t);
    Node* stringLit(const Token& t);
    Node* group(const Token& t);
    Node* arrayOrMap(const Token& t);
    Node* braces(const Token& t);
    Node* unary(const Token& t);
    Node* preIncDec(const Token& t);
    Node* ifExpr(const Token& t);
    Node* whileExpr(const Token& t);
    Node* doWhile(const Token& t);
    Node* forExpr(const Token& t);
    Node* jump(const Token& t);
    Node* returnExpr(const Token& t);
    Node* switchExpr(const Token& t);
    Node* tryExpr(const Token& t);
    Node* throwExpr(const Token& t);
    Node* newExpr(const Token& t);
    Node* castExpr(const Token& t);
    Node* functionPrefix(const Token& t) { return functionExpr(t, false); }
    Node* varPrefix(const Token& t) { return varDecl(t); }
    Node* reserved(const Token& t);
    Node* lexError(const Token& t);
    // infix rules
    Node* binary(Node* left, const Token& t);
    Node* logical(Node* left, const Token& t);
    Node* assign(Node* left, const Token& t);
    Node* ternary(Node* left, const Token& t);
    Node* call(Node* left, const Token& t);
    Node* index(Node* left, const Token& t);
    Node* field(Node* left, const Token& t);
    Node* safeField(Node* left, const Token& t);
    Node* postIncDec(Node* left, const Token& t);
    Node* interval(Node* left, const Token& t);

    static const std::array<Rule, 128>& rules();
    std::string decodeString(const Token& t);

    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    // When false an annotation is recorded as an error but still skipped. The types in catch, cast
    // and new do not go through this check.
    bool allowTypes_;
    std::shared_ptr<Program> program_;
    std::vector<std::string> errors_;
    // Points at a FuncState on the stack of run(), functionExpr() or arrowFunction(), so the last
    // two put the outer one back both on success and on Bail.
    FuncState* fs_ = nullptr;
    // Recursion depth, counted by enter() and leave(). It guards the C++ stack, while the depth
    // kept by finish() bounds the shape of the tree.
    int nesting_ = 0;
};

// [SECTION] The rule table

static_assert(static_cast<int>(TokenKind::Reserved) < 128, "the rule table has a row per token kind");

// Built on the first call and shared by every Parse. A token with two roles has one row: '('
// groups as a prefix and calls as an infix, '[' starts a literal or indexes.
const std::array<Rule, 128>& Parse::rules() {
    static const std::array<Rule, 128> table = [] {
        std::array<Rule, 128> r{};
        auto set = [&](K k, PrefixFn p, InfixFn i, int prec, Op op = Op::None) {
            // The row number is the value of the token kind, which the static_assert above bounds.
            // A second set() for one kind would replace the first, so both roles go in one call.
            r[static_cast<std::size_t>(k)] = Rule{p, i, prec, op};
        };
        set(K::Int, &Parse::literal, nullptr, kNone);
        set(K::Float, &Parse::literal, nullptr, kNone);
        set(K::Null, &Parse::literal, nullptr, kNone);
        set(K::True, &Parse::literal, nullptr, kNone);
        set(K::False, &Parse::literal, nullptr, kNone);
        set(K::String, &Parse::stringLit, nullptr, kNone);
        set(K::Ident, &Parse::identifier, nullptr, kNone);
        set(K::LParen, &Parse::group, &Parse::call, kPostfix);
        set(K::LBracket, &Parse::arrayOrMap, &Parse::index, kPostfix);
        set(K::LBrace, &Parse::braces, nullptr, kNone);
        set(K::Dot, nullptr, &Parse::field, kPostfix);
        set(K::QuestionDot, nullptr, &Parse::safeField, kPostfix);
        set(K::Minus, &Parse::unary, &Parse::binary, kAdditive, Op::Sub);
        set(K::Plus, nullptr, &Parse::binary, kAdditive, Op::Add);
        set(K::Bang, &Parse::unary, nullptr, kNone);
        set(K::Tilde, &Parse::unary, nullptr, kNone);
        set(K::PlusPlus, &Parse::preIncDec, &Parse::postIncDec, kPostfix);
        set(K::MinusMinus, &Parse::preIncDec, &Parse::postIncDec, kPostfix);
        set(K::Star, nullptr, &Parse::binary, kMultiplicative, Op::Mul);
        set(K::Slash, nullptr, &Parse::binary, kMultiplicative, Op::Div);
        set(K::Percent, nullptr, &Parse::binary, kModulo, Op::Mod);
        set(K::Shl, nullptr, &Parse::binary, kShift, Op::Shl);
        set(K::Shr, nullptr, &Parse::binary, kShift, Op::Shr);
        set(K::Ushr, nullptr, &Parse::binary, kShift, Op::Ushr);
        set(K::Amp, nullptr, &Parse::binary, kBitwise, Op::BitAnd);
        set(K::Pipe, nullptr, &Parse::binary, kBitwise, Op::BitOr);
        set(K::Caret, nullptr, &Parse::binary, kBitwise, Op::BitXor);
        set(K::EqEq, nullptr, &Parse::binary, kCompare, Op::Eq);
        set(K::NotEq, nullptr, &Parse::binary, kCompare, Op::Ne);
        set(K::Lt, nullptr, &Parse::binary, kCompare, Op::Lt);
        set(K::LtEq, nullptr, &Parse::binary, kCompare, Op::Le);
        set(K::Gt, nullptr, &Parse::binary, kCompare, Op::Gt);
        set(K::GtEq, nullptr, &Parse::binary, kCompare, Op::Ge);
        set(K::Interval, nullptr, &Parse::interval, kInterval);
        set(K::AndAnd, nullptr, &Parse::logical, kAnd);
        set(K::OrOr, nullptr, &Parse::logical, kOr);
        set(K::Question, nullptr, &Parse::ternary, kTernary);
        set(K::Assign, nullptr, &Parse::assign, kAssign, Op::None);
        set(K::PlusAssign, nullptr, &Parse::assign, kAssign, Op::Add);
        set(K::MinusAssign, nullptr, &Parse::assign, kAssign, Op::Sub);
        set(K::StarAssign, nullptr, &Parse::assign, kAssign, Op::Mul);
        set(K::SlashAssign, nullptr, &Parse::assign, kAssign, Op::Div);
        set(K::PercentAssign, nullptr, &Parse::assign, kAssign, Op::Mod);
        set(K::ShlAssign, nullptr, &Parse::assign, kAssign, Op::Shl);
        set(K::ShrAssign, nullptr, &Parse::assign, kAssign, Op::Shr);
        set(K::UshrAssign, nullptr, &Parse::assign, kAssign, Op::Ushr);
        set(K::AmpAssign, nullptr, &Parse::assign, kAssign, Op::BitAnd);
        set(K::PipeAssign, nullptr, &Parse::assign, kAssign, Op::BitOr);
        set(K::CaretAssign, nullptr, &Parse::assign, kAssign, Op::BitXor);
        set(K::If, &Parse::ifExpr, nullptr, kNone);
        set(K::While, &Parse::whileExpr, nullptr, kNone);
        set(K::Do, &Parse::doWhile, nullptr, kNone);
        set(K::For, &Parse::forExpr, nullptr, kNone);
        set(K::Break, &Parse::jump, nullptr, kNone);
        set(K::Continue, &Parse::jump, nullptr, kNone);
        set(K::Return, &Parse::returnExpr, nullptr, kNone);
        set(K::Switch, &Parse::switchExpr, nullptr, kNone);
        set(K::Try, &Parse::tryExpr, nullptr, kNone);
        set(K::Throw, &Parse::throwExpr, nullptr, kNone);
        set(K::New, &Parse::newExpr, nullptr, kNone);
        set(K::Cast, &Parse::castExpr, nullptr, kNone);
        set(K::Function, &Parse::functionPrefix, nullptr, kNone);
        set(K::Var, &Parse::varPrefix, nullptr, kNone);
        set(K::Final, &Parse::varPrefix, nullptr, kNone);
        set(K::Reserved, &Parse::reserved, nullptr, kNone);
        set(K::Error, &Parse::lexError, nullptr, kNone);
        return r;
    }();
    return table;
}

// [SECTION] Errors, nodes and scopes

void Parse::record(const Token& at, std::string_view message) {
    // Past the cap further errors are dropped, but fail() still throws, so recovery works the
    // same.
    if (static_cast<int>(errors_.size()) >= Parser::kMaxErrors) return;
    const std::string& file = program_->origin;
    // An Error token carries the lexer's message as its text, so for that kind [message] is
    // ignored.
    if (at.kind == K::Eof)
        errors_.push_back(fmt::format("{}:{}: Error at end: {}", file, at.line, message));
    else if (at.kind == K::Error)
        errors_.push_back(fmt::format("{}:{}: Error: {}", file, at.line, at.text));
    else
        errors_.push_back(fmt::format("{}:{}: Error at '{}': {}", file, at.line, at.text, message));
}

// Nodes belong to the program and are linked by raw pointers, so the container behind
// program_->nodes must keep its elements in place as it grows. The depth is not worked out here;
// finish() does that once the kids are complete.
Node* Parse::node(NodeKind kind, int line, std::initializer_list<Node*> kids) {
    Node& n = program_->nodes.emplace_back();
    n.kind = kind;
    n.line = line;
    n.kids.assign(kids.begin(), kids.end());
    return &n;
}

// Depth is one more than that of the deepest child. enter() cannot replace this check: a + b + c +
// ... is built in a loop without recursion, yet each operator puts the tree so far one level
// further down, and a recursive walk of it would go as deep.
Node* Parse::finish(Node* n, const Token& at) {
    int d = 0;
    for (const Node* k : n->kids)
        if (k) d = std::max(d, k->depth);
    n->depth = d + 1;
    if (n->depth > Parser::kMaxDepth) fail(at, "Expression is nested too deeply");
    return n;
}

// Counts one level of recursion and refuses the one beyond kMaxDepth, so a long run of '(' ends in
// an error message and not in a stack overflow.
void Parse::enter(const Token& at) {
    if (++nesting_ > Parser::kMaxDepth) {
        --nesting_;
        fail(at, "Code is nested too deeply");
    }
}

// Lists the local twice: in the innermost open scope, where lookups find it until the block ends,
// and in the function's own list, from which finishFunction() numbers it. A name already in the
// scope is not refused.
LocalVar* Parse::declare(const Token& name, bool isFinal) {
    LocalVar& v = program_->locals.emplace_back();
    v.name = std::string(name.text);
    v.isFinal = isFinal;
    fs_->scopes.back().push_back(&v);
    fs_->proto->locals.push_back(&v);
    return &v;
}

// Searches this function alone, innermost scope and newest declaration first, so an inner or later
// variable hides an earlier one. References already parsed keep the LocalVar they found: in var x
// = 1; f(x); var x = 2; the call uses the first x.
LocalVar* Parse::findLocal(FuncState* fs, std::string_view name) {
    for (auto scope = fs->scopes.rbegin(); scope != fs->scopes.rend(); ++scope)
        for (auto v = scope->rbegin(); v != scope->rend(); ++v)
            if ((*v)->name == name) return *v;
    return nullptr;
}

// The upvalue index of [name] in [fs], adding the capture chain through the enclosing
// functions; -1 when no enclosing function has that local.
int Parse::resolveUpvalue(FuncState* fs, std::string_view name) {
    FuncState* parent = fs->parent;
    if (!parent) return -1;
    Capture want;
    if (LocalVar* v = findLocal(parent, name)) {
        // Marks the variable as shared with an inner function, which gives it a cell in place of a
        // slot when its own function is finished.
        v->captured = true;
        want.local = v;
    } else {
        // The variable lives further out, so the parent must capture it first and this function
        // takes it from the parent's list. With x in main and used in g inside f, f captures the
        // local x as its upvalue 0 and g captures f's upvalue 0, even if f's own code does not
        // mention x.
        want.upvalue = resolveUpvalue(parent, name);
        if (want.upvalue < 0) return -1;
    }
    auto& caps = fs->proto->captures;
    // One entry per variable: a second use of the name gets the same index back.
    for (std::size_t i = 0; i < caps.size(); ++i)
        if (caps[i].local == want.local && caps[i].upvalue == want.upvalue) return static_cast<int>(i);
    caps.push_back(want);
    return static_cast<int>(caps.size() - 1);
}

// Tries the function's own scopes, then the enclosing functions, then falls back to a global. An
// unknown name is thus no parse error; it leaves here as a Global node with index -1.
Node* Parse::reference(const Token& name) {
    if (LocalVar* v = findLocal(fs_, name.text)) {
        Node* n = node(NodeKind::Local, name.line);
        // The index is not known yet, as an inner function further on may still capture the
        // variable. The node keeps the LocalVar and run() fills the index in at the end.
        n->local = v;
        n->name = v->name;
        return n;
    }
    int up = resolveUpvalue(fs_, name.text);
    Node* n = node(up >= 0 ? NodeKind::Upval : NodeKind::Global, name.line);
    n->index = up;
    n->name = std::string(name.text);
    return n;
}

// Declares the functions named at the top of the block that starts here, so that functions
// of one block can call each other whatever their order.
void Parse::hoistFunctions() {
    // A scan that leaves pos_ alone. depth counts all bracket kinds together, so functions inside
    // nested blocks, argument lists and arrays are passed over, and the scan ends at the bracket
    // that closes this block or at Eof.
    int depth = 0;
    for (std::size_t i = pos_; i < tokens_.size() && tokens_[i].kind != K::Eof; ++i) {
        const K k = tokens_[i].kind;
        if (k == K::LBrace || k == K::LParen || k == K::LBracket) ++depth;
        if (k == K::RBrace || k == K::RParen || k == K::RBracket) {
            if (--depth < 0) return;
        }
        if (depth != 0 || k != K::Function || i + 1 >= tokens_.size() || tokens_[i + 1].kind != K::Ident) continue;
        // A function counts when it begins a statement: first in the block, or after ';' or '}'.
        // In var f = function g() {} the word follows '=', so g is not declared ahead.
        const bool statementStart =
            i == pos_ || tokens_[i - 1].kind == K::Semicolon || tokens_[i - 1].kind == K::RBrace;
        if (!statementStart) continue;
        bool known = false;
        for (LocalVar* v : fs_->scopes.back()) known = known || v->name == tokens_[i + 1].text;
        if (!known) declare(tokens_[i + 1], false);
    }
}

// Numbers cells and slots apart: with a captured and b and c not, a gets the first cell, b and c
// the first two slots. It must run after the body is parsed, when the inner functions that could
// capture are all known. Sibling blocks do not share slots, since each local of the function has
// its own.
void Parse::finishFunction(FunctionProto* proto) {
    for (LocalVar* v : proto->locals) v->index = v->captured ? proto->cellCount++ : proto->slotCount++;
}

// [SECTION] Statements

void Parse::synchronize(std::size_t start) {
    // Skips the rest of the failed statement, with any braces opened in it.
    int depth = 0;
    if (pos_ == start) {  // no progress: the token that failed goes too
        if (check(K::LBrace)) ++depth;
        // Taking at least one token also keeps the statement loops from trying the same spot for
        // ever.
        advance();
    }
    while (!check(K::Eof)) {
        // A semicolon counts only outside the braces opened since the failure; one inside belongs
        // to the skipped block.
        if (depth == 0 && match(K::Semicolon)) return;
        if (check(K::RBrace)) {
            // This brace closes the block around the failed statement, so it is left for block()
            // or switchExpr() to take. At the top level run() meets it and reports it.
            if (depth == 0) return;
            // Example: in if (a { b; } c; the error is at '{'. That brace makes depth 1, b; is
            // skipped, '}' brings depth back to 0, and parsing goes on at c.
            advance();
            if (--depth == 0) return;  // the failed statement ended with its braces
            continue;
        } else if (check(K::LBrace)) {
            ++depth;
        }
        advance();
    }
}

// Statements are expressions here: var, if, while and return are prefix rules too. The semicolon
// may be left out after a closing brace, before one, or at the end of the source; elsewhere its
// absence is reported at the token that follows.
Node* Parse::statement() {
    Node* n = expression();
    if (match(K::Semicolon)) return n;
    if (endsWithBrace() || check(K::RBrace) || check(K::Eof)) return n;
    fail(peek(), "Expected ';'");
}

// A list of statements up to the closing brace; each failed statement is recorded and skipped.
Node* Parse::block(const Token& open) {
    enter(open);
    pushScope();
    // Needs the new scope to be open and no statement parsed yet, since the scan starts at pos_
    // and puts the names in the innermost scope.
    hoistFunctions();
    Node* n = node(NodeKind::Block, open.line);
    while (!check(K::RBrace) && !check(K::Eof)) {
        std::size_t start = pos_;
        try {
            n->kids.push_back(statement());
        } catch (const Bail&) {
            synchronize(start);
        }
    }
    popScope();
    leave();
    expect(K::RBrace, "'}'");
    return finish(n, open);
}

// Parses the source as the body of a function named main, then returns the program or throws one
// ScriptError holding the recorded errors. Variables at the top level are main's locals, and inner
// functions capture them like others.
ProgramRef Parse::run() {
    FunctionProto& main = program_->functions.emplace_back();
    main.name = "main";
    main.line = peek().line;
    FuncState fs;
    fs.proto = &main;
    fs.scopes.emplace_back();
    fs_ = &fs;
    hoistFunctions();
    Node* body = node(NodeKind::Block, peek().line);
    while (!check(K::Eof)) {
        std::size_t start = pos_;
        try {
            // Without this the brace would be reported as "Expected an expression". Nothing has
            // been consumed at this point, so synchronize() takes the brace itself.
            if (check(K::RBrace)) fail(peek(), "Unexpected '}'");
            body->kids.push_back(statement());
        } catch (const Bail&) {
            synchronize(start);
        }
    }
    finishFunction(&main);
    main.body = body;
    program_->main = &main;
    // This must come before the pass below: a function abandoned by Bail was not finished, so its
    // locals have no index yet.
    if (!errors_.empty()) throw ScriptError::parse(std::move(errors_));
    // Locals captured by an inner function live in cells: references parsed before the
    // capture was seen still say Local.
    for (Node& n : program_->nodes) {
        if (n.kind == NodeKind::Local && n.local->captured) n.kind = NodeKind::Cell;
        // The index is a cell number or a slot number, depending on the kind just settled.
        if (n.kind == NodeKind::Local || n.kind == NodeKind::Cell) n.index = n.local->index;
    }
    return program_;
}

// [SECTION] Expressions

Node* Parse::expression(int minPrec) {
    // [minPrec] is the loosest operator this call may take. For a - b - c, binary() parses b with
    // a higher floor, so the second '-' ends that inner call, and the loop here uses a - b as the
    // left side of the next one.
    const Token& first = peek();
    enter(first);
    const Rule& pr = rules()[static_cast<std::size_t>(first.kind)];
    if (!pr.prefix) fail(first, "Expected an expression");
    // The token is taken before its rule runs, so prefix and infix rules start at the token after
    // their own and get theirs as an argument.
    advance();
    Node* left = (this->*pr.prefix)(first);
    for (;;) {
        const Token& t = peek();
        const Rule& r = rules()[static_cast<std::size_t>(t.kind)];
        // The token is left in place for a caller with a lower floor. One without an infix rule,
        // such as ')' or ';', ends the expression too.
        if (!r.infix || r.prec < minPrec) break;
        advance();
        left = (this->*r.infix)(left, t);
    }
    leave();
    return left;
}

// The body of an if, loop, try or catch: there "{}" is an empty block, not an object.
Node* Parse::branch() {
    // Any other '{' goes through braces(), where {a: 1} is still an object and the rest is a
    // block.
    if (check(K::LBrace) && peek(1).kind == K::RBrace) {
        const Token& open = advance();
        advance();
        return node(NodeKind::Block, open.line);
    }
    return expression();
}

Node* Parse::literal(const Token& t) {
    Node* n = node(NodeKind::Const, t.line);
    switch (t.kind) {
        // A fresh Const node already stands for null; safeField() and newExpr() rely on that too.
        case K::Null: break;
        case K::True: n->value = rt::Value(true); break;
        case K::False: n->value = rt::Value(false); break;
        case K::Float: {
            // strtod needs a terminated string, which a view does not promise.
            std::string text(t.text);
            n->value = rt::Value(std::strtod(text.c_str(), nullptr));
            break;
        }
        default: {  // Int
            std::string_view s = t.text;
            if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
                std::string_view digits = s.substr(2);
                while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
                // Leading zeros are gone by now, so 0x00000000FF passes with two digits. Eight
                // digits fit the unsigned 32-bit value, so the conversion below cannot overflow.
                if (digits.size() > 8) fail(t, "Hex literal is larger than 32 bits");
                std::uint32_t u = 0;
                std::from_chars(digits.data(), digits.data() + digits.size(), u, 16);
                // All 32 bits are kept and the top one becomes the sign: 0xFFFFFFFF is -1.
                n->value = rt::Value(static_cast<std::int32_t>(u));
            } else {
                // Read in 64 bits so that a value just over the Int range is noticed: 2147483647
                // stays an Int, 2147483648 becomes a Float. Past 64 bits from_chars reports an
                // error, which takes the same Float path.
                std::int64_t v = 0;
                auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
                (void)end;
                // A whole number beyond the Int range reads as a Float.
                if (ec != std::errc() || v > INT32_MAX)
                    n->value = rt::Value(std::strtod(std::string(s).c_str(), nullptr));
                else
                    n->value = rt::Value(static_cast<std::int32_t>(v));
            }
        }
    }
    return n;
}

// Drops the quote at each end and copies the rest with its escapes replaced; an unknown escape
// fails. Used for string literals and for the quoted field names of objects.
std::string Parse::decodeString(const Token& t) {
    std::string_view s = t.text.substr(1, t.text.size() - 2);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= s.size()) break;
        char e = s[i];
        // Reads exactly [count] hex digits after the current character and leaves i on the last of
        // them, so the loop's ++i steps past. Too few characters, or one that is no hex digit,
        // fails.
        auto hex = [&](std::size_t count) -> std::uint32_t {
            std::uint32_t v = 0;
            std::string_view digits = s.substr(i + 1, count);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
            if (ec != std::errc() || end != digits.data() + digits.size() || digits.size() != count)
                fail(t, "Invalid escape sequence");
            i += count;
            return v;
        };
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '0': out += '\0'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case '\'': out += '\''; break;
            case '$': out += '$'; break;
            case 'x': out += static_cast<char>(hex(2)); break;
            case 'u': {
                std::uint32_t cp;
                if (i + 1 < s.size() && s[i + 1] == '{') {
                    std::size_t close = s.find('}', i);
                    // With i on the 'u', close - i - 2 is the number of digits between the braces,
                    // and one to six are allowed. The test against i + 2 refuses an empty pair.
                    if (close == std::string_view::npos || close - i - 2 > 6 || close == i + 2)
                        fail(t, "Invalid escape sequence");
                    ++i;
                    cp = hex(close - i - 1);
                    ++i;
                } else {
                    cp = hex(4);
                }
                if (cp > 0x10FFFF) fail(t, "Invalid escape sequence");
                rt::str::appendUtf8(out, cp);
                break;
            }
            default: fail(t, "Invalid escape sequence");
        }
    }
    return out;
}

Node* Parse::stringLit(const Token& t) {
    Node* n = node(NodeKind::Const, t.line);
    n->value = rt::Value(decodeString(t));
    return n;
}

Node* Parse::identifier(const Token& t) {
    // Tested before reference(), which would look the name up and could mark an outer variable as
    // captured, though here the name is a new parameter.
    if (check(K::Arrow)) return arrowFunction(t, &t);  // x -> x + 1
    return reference(t);
}

Node* Parse::reserved(const Token& t) {
    if (t.text == "import" || t.text == "using")
        fail(t, "Imports are not supported; the host adds classes by name");
    fail(t, fmt::format("'{}' is not supported in snippets", t.text));
}

// record() prints an Error token's own text, so the message given here is not shown.
Node* Parse::lexError(const Token& t) { fail(t, ""); }

// Arrow functions are tried first because their parameter list can look like an expression: (x) ->
// x begins like a grouped (x). Grouping leaves no node of its own, and (e : Type) yields e with
// the type skipped.
Node* Parse::group(const Token& t) {
    if (arrowAhead()) return arrowFunction(t, nullptr);  // (x, y) -> x + y, () -> 55
    Node* e = expression();
    if (match(K::Colon)) typeAnnotation();
    expect(K::RParen, "')'");
    (void)t;
    return e;
}

// The first '=>' decides: with it the rest must be pairs, without it a later '=>' is an error. A
// map's kids alternate key and value, so [1 => a, 2 => b] has four. A comma before ']' is allowed.
Node* Parse::arrayOrMap(const Token& t) {
    Node* n = node(NodeKind::ArrayLit, t.line);
    if (!check(K::RBracket)) {
        Node* first = expression();
        if (match(K::FatArrow)) {
            n->kind = NodeKind::MapLit;
            n->kids.push_back(first);
            n->kids.push_back(expression());
            while (match(K::Comma) && !check(K::RBracket)) {
                n->kids.push_back(expression());
                expect(K::FatArrow, "'=>'");
                n->kids.push_back(expression());
            }
        } else {
            n->kids.push_back(first);
            while (match(K::Comma) && !check(K::RBracket)) n->kids.push_back(expression());
        }
    }
    expect(K::RBracket, "']'");
    return finish(n, t);
}

Node* Parse::braces(const Token& t) {
    // {} and {name: ...} are objects; anything else is a block.
    bool object = check(K::RBrace) ||
                  ((peek().kind == K::Ident || peek().kind == K::String) && peek(1).kind == K::Colon);
    if (!object) return block(t);
    Node* n = node(NodeKind::ObjectLit, t.line);
    while (!check(K::RBrace)) {
        // names and kids run side by side: names[i] is the field that kids[i] fills. A comma
        // before '}' is allowed, since the loop test then ends the list.
        const Token& key = advance();
        if (key.kind == K::Ident)
            n->names.emplace_back(key.text);
        else if (key.kind == K::String)
            n->names.push_back(decodeString(key));
        else
            fail(key, "Expected a field name");
        expect(K::Colon, "':'");
        n->kids.push_back(expression());
        if (!match(K::Comma)) break;
    }
    expect(K::RBrace, "'}'");
    return finish(n, t);
}

Node* Parse::unary(const Token& t) {
    Node* operand = expression(kUnary);
    // A negative number literal folds into its constant.
    if (t.kind == K::Minus && operand->kind == NodeKind::Const && operand->value.isNumber()) {
        // Negated as unsigned, where wrapping is defined: the lowest Int, written 0x80000000,
        // stays itself, while a signed minus on it would overflow.
        if (operand->value.isInt())
            operand->value = rt::Value(static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(operand->value.asInt())));
        else
            operand->value = rt::Value(-operand->value.asFloat());
        return operand;
    }
    Node* n = node(NodeKind::Unary, t.line, {operand});
    n->op = t.kind == K::Minus ? Op::Neg : t.kind == K::Bang ? Op::Not : Op::BitNot;
    return finish(n, t);
}

namespace {
// Tells which node kinds name a place to store to. Cell is not among them because run() brings
// that kind in only after parsing. A safe access is a Ternary node, so o?.x = 1 is refused.
bool assignable(const Node* n) {
    switch (n->kind) {
        case NodeKind::Local:
        case NodeKind::Upval:
        case NodeKind::Global:
        case NodeKind::Field:
        case NodeKind::Index: return true;
        default: return false;
    }
}
}  // namespace

Node* Parse::preIncDec(const Token& t) {
    Node* target = expression(kUnary);
    if (!assignable(target)) fail(t, "Invalid operand of '++' or '--'");
    if (target->local && target->local->isFinal) fail(t, "Cannot change a final variable");
    Node* n = node(NodeKind::IncDec, t.line, {target});
    n->op = t.kind == K::PlusPlus ? Op::PreInc : Op::PreDec;
    return finish(n, t);
}

Node* Parse::postIncDec(Node* left, const Token& t) {
    if (!assignable(left)) fail(t, "Invalid operand of '++' or '--'");
    if (left->local && left->local->isFinal) fail(t, "Cannot change a final variable");
    Node* n = node(NodeKind::IncDec, t.line, {left});
    n->op = t.kind == K::PlusPlus ? Op::PostInc : Op::PostDec;
    return finish(n, t);
}

// Serves the arithmetic, shift, bitwise and comparison tokens, told apart by their row. The floor
// r.prec + 1 keeps an operator of the same level out of the right side, so 8 - 3 - 2 is (8 - 3) -
// 2, which is 3 and not 7.
Node* Parse::binary(Node* left, const Token& t) {
    const Rule& r = rules()[static_cast<std::size_t>(t.kind)];
    Node* right = expression(r.prec + 1);
    Node* n = node(NodeKind::Binary, t.line, {left, right});
    n->op = r.op;
    return finish(n, t);
}

// a || b && c becomes a || (b && c): the right side of '||' is parsed with floor kAnd, which takes
// the '&&' in.
Node* Parse::logical(Node* left, const Token& t) {
    const Rule& r = rules()[static_cast<std::size_t>(t.kind)];
    Node* right = expression(r.prec + 1);
    return finish(node(t.kind == K::AndAnd ? NodeKind::And : NodeKind::Or, t.line, {left, right}), t);
}

Node* Parse::interval(Node* left, const Token& t) {
    Node* right = expression(kInterval + 1);
    return finish(node(NodeKind::Interval, t.line, {left, right}), t);
}

Node* Parse::assign(Node* left, const Token& t) {
    if (!assignable(left)) fail(t, "Invalid assignment target");
    if (left->local && left->local->isFinal) fail(t, "Cannot assign to a final variable");
    const Rule& r = rules()[static_cast<std::size_t>(t.kind)];
    // The floor is that of '=' itself, with no + 1, so assignment groups from the right: a = b = 3
    // is a = (b = 3).
    Node* value = expression(kAssign);
    Node* n = node(t.kind == K::Assign ? NodeKind::Assign : NodeKind::CompoundAssign, t.line, {left, value});
    n->op = r.op;
    return finish(n, t);
}

// The middle part is closed off by ':' and may be an assignment. The last part takes a further
// '?:' but no bare assignment: in a ? b : c = d the ternary ends at c, and the '=' then fails with
// the whole ternary as its target.
Node* Parse::ternary(Node* left, const Token& t) {
    Node* a = expression(kAssign);
    expect(K::Colon, "':'");
    Node* b = expression(kTernary);
    return finish(node(NodeKind::Ternary, t.line, {left, a, b}), t);
}

Node* Parse::call(Node* left, const Token& t) {
    Node* n;
    // The name "?." marks a ternary made by safeField(). One written out, as in (c ? a : b.f)(x),
    // has no such name and becomes a plain call.
    if (left->kind == NodeKind::Ternary && left->name == "?." && left->kids[2]->kind == NodeKind::Field) {
        // o?.f(args) calls the member only when o is not null.
        Node* access = left->kids[2];
        access->kind = NodeKind::MethodCall;
        access->line = t.line;
        if (!check(K::RParen)) {
            do {
                access->kids.push_back(expression());
            } while (match(K::Comma));
        }
        expect(K::RParen, "')'");
        // The arguments may have deepened the access, so its depth is worked out again before that
        // of the ternary around it.
        finish(access, t);
        return finish(left, t);
    }
    if (left->kind == NodeKind::Field) {
        // obj.name(args) calls the member directly, without making a bound function.
        n = left;
        // The Field node is turned into the call in place: name, method and the receiver in
        // kids[0] stay, and the arguments follow. A plain Call has the callee in kids[0] instead.
        n->kind = NodeKind::MethodCall;
    } else {
        n = node(NodeKind::Call, t.line, {left});
    }
    n->line = t.line;
    if (!check(K::RParen)) {
        do {
            n->kids.push_back(expression());
        } while (match(K::Comma));
    }
    expect(K::RParen, "')'");
    return finish(n, t);
}

Node* Parse::index(Node* left, const Token& t) {
    Node* i = expression();
    expect(K::RBracket, "']'");
    return finish(node(NodeKind::Index, t.line, {left, i}), t);
}

Node* Parse::field(Node* left, const Token& t) {
    const Token& name = peek();
    // Keywords may be field names after a dot. The test is a range, so it rests on the keyword
    // kinds from Var to Cast standing together in TokenKind.
    if (name.kind != K::Ident && !(name.kind >= K::Var && name.kind <= K::Cast)) fail(name, "Expected a field name");
    advance();
    Node* n = node(NodeKind::Field, name.line, {left});
    n->name = std::string(name.text);
    // The name is matched to a built-in method once, at parse time. The target's type is unknown
    // here, so an object's own field of the same name gets the mark too.
    n->method = methodOf(n->name);
    return finish(n, t);
}

Node* Parse::safeField(Node* left, const Token& t) {
    // o?.x is (tmp = o) == null ? null : tmp.x, with tmp a hidden local of this function (its
    // name is no identifier), so o is evaluated once. Each "?." guards its own link.
    const Token hidden{K::Ident, "?.", t.line};
    // Each "?." gets its own hidden local. They share one name, but the nodes below hold the
    // LocalVar directly, so no lookup by name has to tell them apart.
    LocalVar* tmp = declare(hidden, false);
    auto ref = [&] {
        Node* r = node(NodeKind::Local, t.line);
        r->local = tmp;
        r->name = tmp->name;
        return r;
    };
    Node* store = finish(node(NodeKind::Assign, t.line, {ref(), left}), t);
    Node* isNull = node(NodeKind::Binary, t.line, {store, node(NodeKind::Const, t.line)});
    isNull->op = Op::Eq;
    finish(isNull, t);
    Node* access = field(ref(), t);
    Node* n = node(NodeKind::Ternary, t.line, {isNull, node(NodeKind::Const, t.line), access});
    n->name = "?.";
    return finish(n, t);
}

// [SECTION] Types

void Parse::typeAnnotation() {
    // Records without throwing, so the type is still skipped and the rest of the statement is
    // checked as usual; run() fails at the end all the same.
    const Token& at = peek();
    if (!allowTypes_) record(at, "Type annotations are not allowed");
    skipType();
}

// A type: a (dotted) name with optional type parameters, an anonymous structure {a:Int}, a
// parenthesised type or argument list ((Int, String), (x:Int), ()), each optionally followed
// by "->" and the type it maps to (Int->Int->Int, () -> Void).
void Parse::skipType() {
    enter(peek());
    if (match(K::LBrace)) {
        // A structure is skipped by counting braces, with no look at its fields. The '{' is
        // already taken, so the count starts at 1.
        int depth = 1;
        while (depth > 0 && !check(K::Eof)) {
            if (check(K::LBrace)) ++depth;
            if (check(K::RBrace)) --depth;
            advance();
        }
    } else if (match(K::LParen)) {
        if (!check(K::RParen)) {
            do {
                // A named argument of a function type: (x:Int) or (?x:Int).
                const std::size_t named = check(K::Question) ? 1 : 0;
                // Steps over the name and its ':' together: two tokens, or three with a leading
                // '?'.
                if (peek(named).kind == K::Ident && peek(named + 1).kind == K::Colon) pos_ += named + 2;
                skipType();
            } while (match(K::Comma));
        }
        expect(K::RParen, "')'");
    } else {
        match(K::Question);
        expect(K::Ident, "a type");
        while (match(K::Dot)) expect(K::Ident, "a type");
        if (match(K::Lt)) skipTypeParams();
    }
    // What a function type maps to is read by recursion, so Int->Int->Int takes three nested
    // calls.
    if (match(K::Arrow)) skipType();
    leave();
}

// The parameters of a type after its '<', up to and with the closing '>'.
void Parse::skipTypeParams() {
    enter(peek());
    do {
        skipType();
    } while (match(K::Comma));
    closeAngle();
    leave();
}

// Takes one '>' that closes type parameters. The lexer reads ">>", ">=", ">>=" and ">>>" as one
// token (Array<Array<Int>>, Array<Int>=[]): the first '>' closes, the rest stays for the parser.
void Parse::closeAngle() {
    Token& t = tokens_[pos_];
    const bool angle = t.kind == K::Gt || t.kind == K::GtEq || t.kind == K::Shr || t.kind == K::ShrAssign ||
                       t.kind == K::Ushr || t.kind == K::UshrAssign;
    if (!angle) fail(t, "Expected '>'");
    if (t.kind == K::Gt) {
        advance();
        return;
    }
    // The token is edited in place and pos_ does not move, so the next reader sees the rest. In
    // Array<Array<Int>> the inner list turns '>>' into '>', which the outer list then takes; in
    // Array<Int>=[] the '>=' becomes '='.
    t.text.remove_prefix(1);
    static constexpr std::pair<std::string_view, K> kRest[] = {
        {"=", K::Assign}, {">", K::Gt}, {">=", K::GtEq}, {">>", K::Shr}, {">>=", K::ShrAssign}};
    // The five kinds that get this far leave exactly the five texts of kRest: '>>>=', for one,
    // leaves '>>=' and becomes ShrAssign.
    for (const auto& [text, kind] : kRest)
        if (t.text == text) t.kind = kind;
}

// [SECTION] Declarations

Node* Parse::varDecl(const Token& t) {
    const bool isFinal = t.kind == K::Final;
    Node* group = nullptr;
    Node* last = nullptr;
    do {
        const Token& name = expect(K::Ident, "a variable name");
        bool mapType = false;
        if (match(K::Colon)) {
            // Must be read before the type is skipped. The first word alone decides, so
            // Map<String, Int> counts and a dotted name ending in Map does not.
            mapType = peek().text == "Map";
            typeAnnotation();
        }
        Node* init = match(K::Assign) ? expression() : nullptr;
        // var m:Map<K, V> = [] is an empty map.
        if (mapType && init && init->kind == NodeKind::ArrayLit && init->kids.empty()) init->kind = NodeKind::MapLit;
        // The name is in scope only after its initialiser.
        Node* n = node(NodeKind::Var, name.line);
        if (init) n->kids.push_back(init);
        n->local = declare(name, isFinal);
        n->name = n->local->name;
        finish(n, name);
        if (last) {
            // A single variable is returned as its bare Var node; from the second on they are
            // gathered under a Block. No scope is pushed for it, so the names stay visible after
            // the statement.
            if (!group) group = node(NodeKind::Block, t.line, {last});
            group->kids.push_back(n);
        }
        last = n;
    } while (match(K::Comma));
    return group ? finish(group, t) : last;
}

Node* Parse::functionExpr(const Token& t, bool) {
    const Token* name = check(K::Ident) ? &advance() : nullptr;
    FunctionProto& proto = program_->functions.emplace_back();
    proto.name = name ? std::string(name->text) : "anonymous";
    proto.line = t.line;
    FuncState fs;
    fs.proto = &proto;
    fs.parent = fs_;
    fs.scopes.emplace_back();
    LocalVar* binding = nullptr;
    // The name is bound in the enclosing scope (so code after the declaration can call it);
    // inside the body it reads as the function itself.
    if (name) {
        for (LocalVar* v : fs.parent->scopes.back())
            if (v->name == name->text) binding = v;  // declared ahead by hoistFunctions
        if (!binding) binding = declare(*name, false);
    }
    // From here on names resolve inside the new function; the binding above had to be declared
    // while fs_ was still the enclosing one.
    fs_ = &fs;
    try {
        enter(t);
        // Inside its body the name is a local of the function's own frame holding the
        // function, so recursion needs no capture of the enclosing binding (no cycle).
        if (name) proto.self = declare(*name, false);
        expect(K::LParen, "'('");
        parameters(proto);
        expect(K::RParen, "')'");
        if (match(K::Colon)) typeAnnotation();
        // A body in braces is always a block ("{}" is an empty body, not an object).
        proto.body = check(K::LBrace) ? block(advance()) : expression();
        leave();
    } catch (const Bail&) {
        // fs is about to leave the stack, so the pointer must be put back before the exception
        // reaches a statement loop of the outer function.
        fs_ = fs.parent;
        throw;
    }
    fs_ = fs.parent;
    // The body is complete, so all captures of this function's locals are known. The captures it
    // made itself mark locals of functions that are still being parsed.
    finishFunction(&proto);
    Node* n = node(NodeKind::Function, t.line);
    n->fn = &proto;
    // Null for an unnamed function; otherwise the enclosing variable that the name is bound to.
    n->local = binding;
    n->name = proto.name;
    return n;
}

// A parameter list up to its ')': ?name, name:Type, name = default.
void Parse::parameters(FunctionProto& proto) {
    if (check(K::RParen)) return;
    do {
        match(K::Question);
        const Token& p = expect(K::Ident, "a parameter name");
        if (match(K::Colon)) typeAnnotation();
        // defaults and params keep the same length, null meaning no default. The default is parsed
        // before its parameter is declared, so in (a, b = a) it sees the first parameter, and in
        // (a = a) the name means an outer a.
        proto.defaults.push_back(match(K::Assign) ? expression() : nullptr);
        proto.params.push_back(declare(p, false));
    } while (match(K::Comma));
}

// True when the parenthesis just opened closes right before "->": an arrow function's
// parameter list, not a grouped expression. The look-ahead stops after kMaxArrowLookahead
// tokens, so a snippet of many unclosed parentheses still parses in linear time.
bool Parse::arrowAhead() const {
    int depth = 0;
    const std::size_t last = std::min(tokens_.size(), pos_ + Parser::kMaxArrowLookahead);
    for (std::size_t i = pos_; i < last; ++i) {
        const K k = tokens_[i].kind;
        if (k == K::Eof) return false;
        if (k == K::LParen || k == K::LBracket || k == K::LBrace) {
            ++depth;
        } else if (k == K::RParen || k == K::RBracket || k == K::RBrace) {
            // At depth 0 this bracket closes the list itself; inner pairs, as in (f(x)), have been
            // counted away before.
            if (depth == 0) return k == K::RParen && i + 1 < tokens_.size() && tokens_[i + 1].kind == K::Arrow;
            --depth;
        }
    }
    return false;
}

// An arrow function: [single] is its one bare parameter (x -> x + 1); without it the parameter
// list follows the '(' just taken ((x:Int, y) -> x + y). The body is one expression, whose
// value the function gives.
Node* Parse::arrowFunction(const Token& t, const Token* single) {
    FunctionProto& proto = program_->functions.emplace_back();
    proto.name = "anonymous";
    proto.line = t.line;
    FuncState fs;
    fs.proto = &proto;
    fs.parent = fs_;
    fs.scopes.emplace_back();
    fs_ = &fs;
    try {
        enter(t);
        if (single) {
            proto.defaults.push_back(nullptr);
            proto.params.push_back(declare(*single, false));
        } else {
            parameters(proto);
            expect(K::RParen, "')'");
        }
        expect(K::Arrow, "'->'");
        // Arrows nest to the right: in x -> y -> x + y the body is itself an arrow function, which
        // captures x.
        proto.body = expression(kAssign);
        leave();
    } catch (const Bail&) {
        fs_ = fs.parent;
        throw;
    }
    fs_ = fs.parent;
    finishFunction(&proto);
    Node* n = node(NodeKind::Function, t.line);
    n->fn = &proto;
    n->name = proto.name;
    return n;
}

// [SECTION] Control flow

Node* Parse::ifExpr(const Token& t) {
    expect(K::LParen, "'('");
    Node* cond = expression();
    expect(K::RParen, "')'");
    Node* then = branch();
    Node* n = node(NodeKind::If, t.line, {cond, then});
    // A ';' before else is dropped only when else does follow; otherwise it is left to end the
    // statement. An else goes to the nearest if, because the inner ifExpr() looks for it first.
    if (check(K::Semicolon) && peek(1).kind == K::Else) advance();
    if (match(K::Else)) n->kids.push_back(branch());
    return finish(n, t);
}

Node* Parse::whileExpr(const Token& t) {
    expect(K::LParen, "'('");
    Node* cond = expression();
    expect(K::RParen, "')'");
    // Raised after the condition is parsed, so a break in the condition does not count as inside
    // this loop.
    ++fs_->loops;
    Node* body = branch();
    --fs_->loops;
    return finish(node(NodeKind::While, t.line, {cond, body}), t);
}

Node* Parse::doWhile(const Token& t) {
    ++fs_->loops;
    Node* body = branch();
    --fs_->loops;
    if (check(K::Semicolon) && peek(1).kind == K::While) advance();
    expect(K::While, "'while'");
    expect(K::LParen, "'('");
    Node* cond = expression();
    expect(K::RParen, "')'");
    // The kids are in the same order as for While, condition first, although the body was parsed
    // first.
    return finish(node(NodeKind::DoWhile, t.line, {cond, body}), t);
}

Node* Parse::forExpr(const Token& t) {
    expect(K::LParen, "'('");
    const Token& name = expect(K::Ident, "a loop variable");
    expect(K::In, "'in'");
    // Parsed before the loop variable is declared, so for (x in x) reads an outer x.
    Node* source = expression();
    expect(K::RParen, "')'");
    pushScope();
    LocalVar* v = declare(name, false);
    ++fs_->loops;
    Node* body = branch();
    --fs_->loops;
    popScope();
    Node* n;
    // An interval written in the header is unpacked: for (i in 0...3) has the kids 0, 3 and the
    // body. An interval that comes in through a variable gives a ForIn.
    if (source->kind == NodeKind::Interval)
        n = node(NodeKind::ForRange, t.line, {source->kids[0], source->kids[1], body});
    else
        n = node(NodeKind::ForIn, t.line, {source, body});
    n->local = v;
    n->name = v->name;
    return finish(n, t);
}

Node* Parse::jump(const Token& t) {
    // switch does not touch the count, so a break inside a switch belongs to the loop around it
    // and is refused when there is none.
    if (fs_->loops == 0) fail(t, fmt::format("'{}' outside a loop", t.text));
    return node(t.kind == K::Break ? NodeKind::Break : NodeKind::Continue, t.line);
}

Node* Parse::returnExpr(const Token& t) {
    Node* n = node(NodeKind::Return, t.line);
    // A return without a value is told by what may end a statement; its node then has no kids.
    if (!check(K::Semicolon) && !check(K::RBrace) && !check(K::Eof)) n->kids.push_back(expression());
    return finish(n, t);
}

Node* Parse::switchExpr(const Token& t) {
    // '{' has no infix rule and ends the subject, so switch (x) { and switch x { are read alike.
    Node* subject = expression();
    Node* n = node(NodeKind::Switch, t.line, {subject});
    const Token& open = expect(K::LBrace, "'{'");
    enter(open);
    while (!check(K::RBrace) && !check(K::Eof)) {
        const Token& label = advance();
        Node* c = node(NodeKind::Case, label.line);
        if (label.kind == K::Case) {
            bool wildcard = false;
            do {
                // '|' separates alternatives here, so values stop above the bitwise operators.
                if (check(K::Ident) && peek().text == "_") {
                    advance();
                    wildcard = true;
                } else {
                    c->kids.push_back(expression(kShift));
                }
            } while (match(K::Comma) || match(K::Pipe));
            // index splits the kids: that many values come first and the body is last. case 1, 2:
            // has the kids 1, 2 and body with index 2.
            c->index = wildcard ? -1 : static_cast<int>(c->kids.size());
            // A _ among the alternatives makes the case look like default, so the other values are
            // dropped and the body becomes its single kid.
            if (wildcard) c->kids.clear();
        } else if (label.kind == K::Default) {
            c->index = -1;
        } else {
            fail(label, "Expected 'case' or 'default'");
        }
        expect(K::Colon, "':'");
        // A case body has its own scope but no braces, so its statements run up to the next label
        // or the '}' of the switch.
        pushScope();
        Node* body = node(NodeKind::Block, label.line);
        while (!check(K::Case) && !check(K::Default) && !check(K::RBrace) && !check(K::Eof)) {
            std::size_t start = pos_;
            try {
                body->kids.push_back(statement());
            } catch (const Bail&) {
                synchronize(start);
            }
        }
        popScope();
        c->kids.push_back(finish(body, label));
        n->kids.push_back(finish(c, label));
    }
    leave();
    expect(K::RBrace, "'}'");
    return finish(n, t);
}

Node* Parse::tryExpr(const Token& t) {
    Node* body = branch();
    Node* n = node(NodeKind::Try, t.line, {body});
    if (check(K::Semicolon) && peek(1).kind == K::Catch) advance();
    while (check(K::Catch)) {
        const Token& c = advance();
        expect(K::LParen, "'('");
        const Token& name = expect(K::Ident, "a variable name");
        std::string type;
        if (match(K::Colon)) {
            // The type filters what this catch takes; it is kept even with annotations off.
            std::size_t from = pos_;
            skipType();
            for (std::size_t i = from; i < pos_; ++i) type += tokens_[i].text;
        }
        expect(K::RParen, "')'");
        pushScope();
        LocalVar* v = declare(name, false);
        Node* handler = branch();
        popScope();
        Node* cn = node(NodeKind::Catch, c.line, {handler});
        cn->local = v;
        // These take every error (the language's exception classes are the base of all errors).
        const bool any = type == "Dynamic" || type == "Any" || type == "Exception" || type == "haxe.Exception";
        // A catch for everything has one form, a blank name, for these types as for a catch
        // without a type.
        cn->name = any ? std::string() : type;
        n->kids.push_back(finish(cn, c));
        if (check(K::Semicolon) && peek(1).kind == K::Catch) advance();
    }
    // kids[0] is the body, so a size of 1 means that no catch followed.
    if (n->kids.size() == 1) fail(peek(), "Expected 'catch'");
    return finish(n, t);
}

Node* Parse::throwExpr(const Token& t) {
    Node* value = expression();
    return finish(node(NodeKind::Throw, t.line, {value}), t);
}

Node* Parse::newExpr(const Token& t) {
    const Token& first = expect(K::Ident, "a class name");
    std::string path(first.text);
    bool dotted = false;
    while (match(K::Dot)) {
        path += '.';
        path += expect(K::Ident, "a class name").text;
        dotted = true;
    }
    if (match(K::Lt)) {  // type parameters: new Map<String, Int>()
        int depth = 1;
        while (depth > 0 && !check(K::Eof) && !check(K::LParen)) {
            const Token& tk = advance();
            // One token may close several levels: in Map<String, Array<Int>> the depth goes to 1,
            // then 2, and '>>' brings it to 0. Unlike closeAngle(), this leaves the tokens as they
            // are.
            depth += tk.kind == K::Lt ? 1 : tk.kind == K::Gt ? -1 : tk.kind == K::Shr ? -2 : tk.kind == K::Ushr ? -3 : 0;
        }
    }
    Node* n = node(NodeKind::New, t.line);
    // kids[0] is the class reference or, for a dotted name, a null constant that keeps the place,
    // so the constructor's arguments start at kids[1] either way.
    n->name = path;
    // A plain name may be a local or preset holding the class; a dotted one is a full name.
    n->kids.push_back(dotted ? node(NodeKind::Const, t.line) : reference(first));
    expect(K::LParen, "'('");
    if (!check(K::RParen)) {
        do {
            n->kids.push_back(expression());
        } while (match(K::Comma));
    }
    expect(K::RParen, "')'");
    return finish(n, t);
}

Node* Parse::castExpr(const Token& t) {
    Node* n = node(NodeKind::Cast, t.line);
    // What follows the parentheses, as in cast(e).x, is applied to the cast by expression().
    if (match(K::LParen)) {
        n->kids.push_back(expression());
        if (match(K::Comma)) {
            std::size_t from = pos_;
            // Called directly and not through typeAnnotation(), so the type is accepted with
            // annotations off too.
            skipType();
            for (std::size_t i = from; i < pos_; ++i) n->name += tokens_[i].text;
        }
        expect(K::RParen, "')'");
    } else {
        // The floor leaves operators outside: cast a.b + c casts a.b alone.
        n->kids.push_back(expression(kUnary));
    }
    return finish(n, t);
}

}  // namespace

// A fresh Parse serves each call, so no state carries over between snippets. Names are copied into
// the program on the way. Syntax errors come out as the ScriptError that run() throws.
ProgramRef Parser::parseString(std::string_view source, std::string_view origin) {
    return Parse(source, origin, line, allowTypes).run();
}

void Parser::reflect(rt::ClassBuilder<Parser>& c) {
    c.constructor<>().field("line", &Parser::line).field("allowTypes", &Parser::allowTypes);
}

}  // namespace hscript
