// Ast: the tree the parser builds and the interpreter walks. Nodes live in their Program (an
// arena that closures keep alive while the engine holds them). Locals are resolved to slots at
// parse time: a local that an inner function captures lives in a cell (shared with the closure,
// a fresh one each time its declaration runs), any other local in a plain slot of its
// function's frame; names that are no local are looked up at run time in the interpreter's
// variables.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/Value.h"

namespace rt {
class ClassInfo;
}

namespace hscript {

#define HSCRIPT_NODES(X)                                                                          \
    X(Const)          /* value */                                                                 \
    X(Local)          /* plain slot [index] */                                                    \
    X(Cell)           /* captured local: cell [index] of this frame */                            \
    X(Upval)          /* captured variable of an outer function: upvalue [index] */               \
    X(Global)         /* [name] in the interpreter's variables (or trace) */                      \
    X(ArrayLit)       /* [kids...] */                                                             \
    X(MapLit)         /* [k => v, ...]: kids in key, value pairs */                               \
    X(ObjectLit)      /* {a: 1}: kids[i] is the value of the field named in names[i] */           \
    X(Field)          /* kids[0].name */                                                          \
    X(Index)          /* kids[0][kids[1]] */                                                      \
    X(Call)           /* kids[0](kids[1..]) */                                                    \
    X(MethodCall)     /* kids[0].name(kids[1..]) */                                               \
    X(New)            /* new name(kids[1..]); kids[0] the class expression (or Const null) */     \
    X(Unary)          /* op kids[0] */                                                            \
    X(IncDec)         /* ++/-- before or after kids[0] */                                         \
    X(Binary)         /* kids[0] op kids[1] */                                                    \
    X(And)            /* kids[0] && kids[1] */                                                    \
    X(Or)             /* kids[0] || kids[1] */                                                    \
    X(Assign)         /* kids[0] = kids[1] */                                                     \
    X(CompoundAssign) /* kids[0] op= kids[1] */                                                   \
    X(Ternary)        /* kids[0] ? kids[1] : kids[2] */                                           \
    X(If)             /* if (kids[0]) kids[1] else kids[2] (optional) */                          \
    X(While)          /* while (kids[0]) kids[1] */                                               \
    X(DoWhile)        /* do kids[1] while (kids[0]) */                                            \
    X(ForRange)       /* for (decl in kids[0]...kids[1]) kids[2] */                               \
    X(ForIn)          /* for (decl in kids[0]) kids[1] */                                         \
    X(Break)                                                                                      \
    X(Continue)                                                                                   \
    X(Return)         /* return kids[0] (optional) */                                             \
    X(Block)          /* { kids... }: the value of the last */                                    \
    X(Var)            /* var decl = kids[0] (optional) */                                         \
    X(Function)       /* a closure of fn; bound to decl when named */                             \
    X(Switch)         /* switch (kids[0]) kids[1..] are Case nodes */                             \
    X(Case)           /* kids[0..index-1] values, kids[index] body; index -1: default */          \
    X(Try)            /* try kids[0], kids[1..] are Catch nodes */                                \
    X(Catch)          /* catch (decl : name) kids[0] */                                           \
    X(Throw)          /* throw kids[0] */                                                         \
    X(Cast)           /* cast(kids[0], name); name empty: unchecked */                            \
    X(Interval)       /* kids[0]...kids[1] outside a for: an iterator */

enum class NodeKind : std::uint8_t {
#define HSCRIPT_NODE_ENUM(name) name,
    HSCRIPT_NODES(HSCRIPT_NODE_ENUM)
#undef HSCRIPT_NODE_ENUM
};

enum class Op : std::uint8_t {
    None, Add, Sub, Mul, Div, Mod, Shl, Shr, Ushr, BitAnd, BitOr, BitXor,
    Eq, Ne, Lt, Le, Gt, Ge,
    Neg, Not, BitNot,
    PreInc, PreDec, PostInc, PostDec,
};

// Members of strings, arrays and maps the interpreter knows by number, so a call does not look
// the name up each time.
#define HSCRIPT_METHODS(X)                                                                        \
    X(length) X(push) X(pop) X(shift) X(unshift) X(indexOf) X(lastIndexOf) X(remove) X(insert)   \
    X(join) X(concat) X(copy) X(reverse) X(sort) X(iterator) X(contains) X(splice) X(slice)       \
    X(filter) X(map) X(split) X(substr) X(substring) X(charAt) X(charCodeAt) X(toUpperCase)       \
    X(toLowerCase) X(toString) X(get) X(set) X(exists) X(keys) X(clear) X(hasNext) X(next)

enum class Method : std::uint8_t {
    None,
#define HSCRIPT_METHOD_ENUM(name) name,
    HSCRIPT_METHODS(HSCRIPT_METHOD_ENUM)
#undef HSCRIPT_METHOD_ENUM
};

// The member of that name, or None.
Method methodOf(std::string_view name);

struct FunctionProto;

// One declared local (var, final, parameter, loop or catch variable, named function).
struct LocalVar {
    std::string name;
    bool isFinal = false;
    bool captured = false;  // an inner function uses it: it lives in a cell
    int index = -1;         // slot or cell index in its function's frame
};

// How a closure picks up one captured variable when it is made.
struct Capture {
    LocalVar* local = nullptr;  // a local of the enclosing function (its cell), or
    int upvalue = -1;           // an upvalue of the enclosing function
};

struct Node {
    NodeKind kind = NodeKind::Const;
    Op op = Op::None;
    Method method = Method::None;
    int line = 1;
    int depth = 1;  // height of the subtree; the parser bounds it
    int index = 0;
    LocalVar* local = nullptr;
    FunctionProto* fn = nullptr;
    rt::Value value;
    std::string name;
    std::vector<std::string> names;  // object literal field names
    std::vector<Node*> kids;
    // Inline cache of the last class seen at this node and the member found on it.
    mutable const rt::ClassInfo* cacheClass = nullptr;
    mutable const void* cacheMember = nullptr;
    mutable std::size_t hint = SIZE_MAX;  // position of a variable's entry last time
};

struct FunctionProto {
    std::string name;  // "main" for the snippet itself, "anonymous" for unnamed functions
    int line = 1;
    std::vector<LocalVar*> params;
    std::vector<Node*> defaults;  // per parameter; null: none
    LocalVar* self = nullptr;     // a named function's own name inside its body
    std::vector<LocalVar*> locals;
    std::vector<Capture> captures;
    int slotCount = 0;
    int cellCount = 0;
    Node* body = nullptr;
};

// A parsed snippet: the arena of its nodes and the function at its top.
struct Program {
    std::string origin;  // the file name errors print
    std::deque<Node> nodes;
    std::deque<LocalVar> locals;
    std::deque<FunctionProto> functions;
    FunctionProto* main = nullptr;
};

using ProgramRef = std::shared_ptr<const Program>;

}  // namespace hscript
