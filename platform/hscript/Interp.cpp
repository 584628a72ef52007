/*
 * Runs a parsed script by walking its node tree. execute wraps the program's main function in a
 * Closure and passes it to run, which builds a Frame of locals and calls eval on the body; eval
 * recurses and hands larger node kinds to the helpers below. Break, continue and return do not
 * unwind the C++ stack: they set flow_, which blocks, loops and run test after a statement, while
 * returnValue_ carries the result. Errors travel as ScriptError exceptions, and guarded adds a
 * frame as they pass through a native call.
 */
#include "platform/hscript/Interp.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "platform/hscript/Methods.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/reflect/Registry.h"

// Index
// [SECTION] Frames and closures
// [SECTION] Running programs and closures
// [SECTION] The evaluator
// [SECTION] Variables
// [SECTION] Members and indices
// [SECTION] Calls and new
// [SECTION] Operators
// [SECTION] Loops, switch, try, cast

namespace hscript {

// [SECTION] Frames and closures

struct Cell {
    // Shared by the frame that declared the variable and the closures that captured it, so a write
    // on one side is seen on the other.
    rt::Value value;
};
using CellRef = std::shared_ptr<Cell>;

// What a script function needs at call time: its code, the variables it captured and the
// interpreter to run on. The two weak pointers keep it from owning the interpreter or its own
// function value, either of which would form a reference cycle.
struct Closure {
    ProgramRef program;  // keeps the tree alive while the engine holds the function
    const FunctionProto* proto = nullptr;
    // Ordered like proto->captures; an Upval node's index selects an entry here.
    std::vector<CellRef> upvalues;
    std::weak_ptr<rt::Object> interp;  // the Interp
    std::weak_ptr<rt::Function> self;
};

// The storage of one call, as raw pointers into buffers that live in run. It must not outlive that
// call; variables that have to are held in cells.
struct Frame {
    rt::Value* slots = nullptr;
    CellRef* cells = nullptr;
    const Closure* closure = nullptr;
};

namespace {

using rt::Value;
using Status = rt::CallResult::Status;

// Null, false, zero and NaN count as false. Other types count as true whatever they hold, so an
// empty string or an empty array passes a condition.
bool truthy(const Value& v) {
    switch (v.type()) {
        case rt::Type::Null: return false;
        case rt::Type::Bool: return v.asBool();
        case rt::Type::Int: return v.asInt() != 0;
        case rt::Type::Float: return v.asFloat() != 0 && !std::isnan(v.asFloat());
        default: return true;
    }
}

// Keeps the low 32 bits, as script Ints wrap on overflow. For example 2147483647 + 1 arrives as
// 2147483648 and becomes -2147483648. Going through the unsigned type drops the upper bits first.
std::int32_t wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Names the class for objects and class values, so that error messages tell one class from
// another; other values get the plain name of their type.
std::string_view typeLabel(const Value& v) {
    if (v.isObject() || v.isClass()) return rt::getClassName(v);
    return rt::typeName(v.type());
}

// Whether [v] is of the type a catch or a cast names.
bool isOfTypeName(const Value& v, std::string_view type, bool& known) {
    // Stays true unless the name matches neither a built-in type nor a resolvable class. That lets
    // evalCast tell a wrong type from an unknown one, since both return false.
    known = true;
    if (type == "Int") return v.isInt();
    // An Int is accepted where Float is named, but a Float is not accepted as an Int.
    if (type == "Float") return v.isNumber();
    if (type == "String") return v.isString();
    if (type == "Bool") return v.isBool();
    // A prefix test, so Array<Int> matches as well. The element type is not checked: an array of
    // strings passes too.
    if (type.starts_with("Array")) return v.isArray();
    if (type.starts_with("Map") || type == "haxe.ds.StringMap") return v.isMap();
    if (type == "Dynamic" || type == "Any") return true;
    if (const rt::ClassInfo* cls = rt::resolveClass(type)) return rt::isOfType(v, cls);
    known = false;
    return false;
}

// Argument values of one call: up to kInline live in place (only those constructed), more on
// the heap.
class ArgBuffer {
public:
    // run uses this buffer for a function's local slots as well, so the limit decides for both
    // arguments and locals when a heap allocation is needed.
    static constexpr std::size_t kInline = 6;
    explicit ArgBuffer(std::size_t n) : count_(n) {
        // With n = 3, three Values are constructed in inline_ and the vector stays empty; with n =
        // 7 the vector holds them and inline_ stays raw. count_ alone records which storage is in
        // use, so the test must agree here, in the destructor and in data().
        if (n > kInline)
            heap_.resize(n);
        else
            for (std::size_t i = 0; i < n; ++i) new (&inline_[i]) Value();
    }
    ~ArgBuffer() {
        // In-place values were made with placement new and need explicit destructor calls. Heap
        // values are destroyed by the vector.
        if (count_ <= kInline)
            for (std::size_t i = 0; i < count_; ++i) data()[i].~Value();
    }
    // A bytewise copy of inline_ would leave two buffers destroying the same Values.
    ArgBuffer(const ArgBuffer&) = delete;
    ArgBuffer& operator=(const ArgBuffer&) = delete;
    // The array is declared as raw bytes, so std::launder is needed to get a usable pointer to the
    // Values constructed in it.
    Value* data() { return count_ > kInline ? heap_.data() : std::launder(reinterpret_cast<Value*>(inline_)); }
    std::span<const Value> span() { return {data(), count_}; }

private:
    // Room for one Value with the right alignment but no constructor call, which keeps unused
    // places free of cost.
    struct alignas(Value) Raw {
        unsigned char bytes[sizeof(Value)];
    };
    std::size_t count_;
    Raw inline_[kInline];
    std::vector<Value> heap_;
};

// [n]'s value without a copy when it is a constant or a plain local (natives cannot write
// those); otherwise evaluated into [tmp].
#define HSCRIPT_OPERAND(n, f, tmp) \
    ((n)->kind == NodeKind::Const ? (n)->value : (n)->kind == NodeKind::Local ? (f).slots[(n)->index] : (tmp).emplace(eval((n), (f))))

}  // namespace

// Ownership by a shared_ptr matters: weak_from_this gives an empty pointer without one, and
// closures made then would find no interpreter and return null.
std::shared_ptr<Interp> Interp::create() { return std::shared_ptr<Interp>(new Interp()); }

Interp::Interp() : variables_(std::make_shared<rt::ValueMap>()) {}

Interp::~Interp() {
    // Closures that capture each other (through their cells) would keep one another alive for
    // ever; once the interpreter is gone they do nothing, so their cells are emptied.
    for (const std::weak_ptr<Cell>& weak : cells_)
        if (CellRef cell = weak.lock()) cell->value = Value();
}

std::shared_ptr<Cell> Interp::newCell(Value v) {
    // Dead entries are swept out when the list reaches the threshold, not on each call, which
    // spreads the cost. If 900 cells survive, the next sweep waits for 1800 entries; if 300
    // survive, it waits for the minimum of 1024.
    if (cells_.size() >= cellsCompactAt_) {
        std::erase_if(cells_, [](const std::weak_ptr<Cell>& c) { return c.expired(); });
        cellsCompactAt_ = std::max<std::size_t>(1024, cells_.size() * 2);
    }
    auto cell = std::make_shared<Cell>(Cell{std::move(v)});
    // The list holds weak references, so it does not extend a variable's life; the destructor uses
    // it to find the cells that are still alive.
    cells_.push_back(cell);
    return cell;
}

// [SECTION] Running programs and closures

ScriptError::Frame Interp::where(const Node* n, const Frame& f) const {
    // Without a node the position falls back to the line where the function itself starts.
    return {f.closure->program->origin, n ? n->line : f.closure->proto->line, f.closure->proto->name};
}

void Interp::fail(const Node* n, const Frame& f, std::string message) const {
    // Does not return. Callers depend on this: many cases end in fail with no return or break
    // after it.
    throw ScriptError::runtime(std::move(message), where(n, f));
}

namespace {
// Counts active runs and remembers where the C++ stack stood when the outermost began.
struct DepthGuard {
    int& depth;
    DepthGuard(int& d, std::uintptr_t& base) : depth(d) {
        if (depth++ == 0) base = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    }
    ~DepthGuard() { --depth; }
};
}  // namespace

Value Interp::execute(const ProgramRef& program) {
    // An absent program or one without a main function yields null and is not an error.
    if (!program || !program->main) return Value();
    // Lives on the C++ stack just for this run. That is enough because makeClosure copies the
    // program reference and the captured cells, and keeps no pointer to the enclosing Closure.
    Closure main;
    main.program = program;
    main.proto = program->main;
    main.interp = weak_from_this();
    // Native code called by a snippet may call execute again on the same interpreter. The inner
    // program has to start with Normal flow, and the outer one must find its own state unchanged
    // afterwards; the destructor restores it when an exception leaves as well.
    Flow savedFlow = flow_;
    flow_ = Flow::Normal;
    struct Restore {
        Flow& flow;
        Flow saved;
        ~Restore() { flow = saved; }
    } restore{flow_, savedFlow};
    try {
        return run(main, {});
    } catch (const ScriptError&) {
        // Passed on untouched ahead of the general handler below, which would otherwise replace
        // its message, thrown value and frames.
        throw;
    } catch (const std::exception& e) {
        // Whatever else fails inside (out of memory, an engine exception that no call site
        // saw) still reaches the caller as an error of this snippet.
        throw ScriptError::runtime(fmt::format("Internal error: {}", e.what()),
                                   {program->origin, program->main->line, program->main->name});
    }
}

Value Interp::callClosure(const Closure& closure, std::span<const Value> args) { return run(closure, args); }

double& Interp::runSecondsLimit() {
    // One value for the whole process, handed out by reference. A write through it affects all
    // interpreters, including a run in progress, because checkClock reads it anew each time.
    static double seconds = kMaxRunSeconds;
    return seconds;
}

void Interp::checkClock(const Node* n, const Frame& f) {
    const auto now = std::chrono::steady_clock::now();
    // Once the limit has been hit, this stays set until the next outermost run begins, so each
    // later check in the same run fails again at once.
    if (!timedOut_) {
        // The first check of a run merely starts the clock. The measured time therefore begins
        // there, and a run that never gets to a check does not read the clock at all.
        if (clockSerial_ != runSerial_) {
            clockSerial_ = runSerial_;
            runStart_ = now;
            return;
        }
        if (std::chrono::duration<double>(now - runStart_).count() <= runSecondsLimit()) return;
        timedOut_ = true;
    }
    fail(n, f, fmt::format("Snippet ran longer than {} seconds", runSecondsLimit()));
}

Value Interp::run(const Closure& c, std::span<const Value> args) {
    // Just the outermost call begins a new run. Nested calls share its serial number and so its
    // time budget, which keeps a script from gaining time by calling functions.
    if (depth_ == 0) {
        ++runSerial_;
        timedOut_ = false;
    }
    // Must come after the depth test above, which needs the old depth, and before the stack test
    // below, which needs stackBase_. Its destructor lowers the depth on exceptions too.
    DepthGuard guard(depth_, stackBase_);
    const FunctionProto* proto = c.proto;
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // Two limits work together, since a few calls with deeply nested expressions can use as much
    // stack as many simple ones. The stack grows towards lower addresses, so the space used is the
    // base minus the current position. The error is built by hand because there is no Frame yet to
    // give to fail.
    if (depth_ > kMaxCallDepth || (stackBase_ > here && stackBase_ - here > kMaxStackBytes))
        throw ScriptError::runtime("Stack overflow: calls are nested too deeply",
                                   {c.program->origin, proto->line, proto->name});

    // The size is fixed for the whole call, so references to slots stay valid while nested
    // expressions run.
    ArgBuffer slots(static_cast<std::size_t>(proto->slotCount));
    std::vector<CellRef> cells(static_cast<std::size_t>(proto->cellCount));
    // Cells exist before the body starts because a closure may capture a variable whose
    // declaration has not run yet. A null entry would be dereferenced as soon as that closure read
    // it.
    for (CellRef& cell : cells) cell = newCell({});
    Frame f{slots.data(), cells.data(), &c};
    countStep(proto->body, f);

    if (proto->self) {
        // Lets a function call itself by name. The weak pointer is locked here, and the binding
        // lasts for this call, so the function does not keep itself alive.
        if (auto self = c.self.lock()) declare(proto->self, f, Value(self));
    }
    // Parameters are bound from left to right, so a default is evaluated with the earlier ones
    // already in place. With parameters (a, b = 2), both f(5) and f(5, null) give b the value 2.
    // Surplus arguments are ignored.
    for (std::size_t i = 0; i < proto->params.size(); ++i) {
        Value v = i < args.size() ? args[i] : Value();
        // A missing or null argument takes the parameter's default.
        if (v.isNull() && proto->defaults[i]) v = eval(proto->defaults[i], f);
        declare(proto->params[i], f, std::move(v));
    }
    Value result = eval(proto->body, f);
    // The return stops here: the flag is cleared so that the caller's own blocks and loops carry
    // on after the call.
    if (flow_ == Flow::Return) {
        flow_ = Flow::Normal;
        return std::move(returnValue_);
    }
    // Clears a break or continue that reached the end of the function outside a loop, so that it
    // cannot act on a loop in the caller.
    flow_ = Flow::Normal;
    // A function whose body is a block gives null unless it returns; the snippet itself gives
    // the value of its last statement.
    if (proto->body->kind == NodeKind::Block && proto != c.program->main) return Value();
    return result;
}

Value Interp::makeClosure(const FunctionProto* proto, Frame& f) {
    auto c = std::make_shared<Closure>();
    c->program = f.closure->program;
    c->proto = proto;
    c->interp = weak_from_this();
    c->upvalues.reserve(proto->captures.size());
    // A capture is either a variable of the function now running, taken from its cells, or one
    // from further out, which that function already captured itself. Copying the pointer shares
    // the variable and does not freeze its value.
    for (const Capture& cap : proto->captures)
        c->upvalues.push_back(cap.local ? f.cells[cap.local->index] : f.closure->upvalues[static_cast<std::size_t>(cap.upvalue)]);
    // The function value owns the Closure through this capture, so the Closure may refer back to
    // it just weakly.
    auto fn = rt::Function::make(proto->name, [c](std::span<const Value> args) -> Value {
        // The locked pointer also keeps the interpreter alive until the call ends, even if the
        // script drops the last outside reference to it. A function that outlives its interpreter
        // returns null.
        std::shared_ptr<Interp> interp = std::static_pointer_cast<Interp>(c->interp.lock());
        if (!interp) return Value();
        // Called from inside a running snippet: its errors belong to that snippet.
        if (interp->isRunning()) return interp->callClosure(*c, args);
        // Called later by the engine (a tween's completion, a timer): log and go on.
        try {
            return interp->callClosure(*c, args);
        } catch (const ScriptError& e) {
            // One log line: the message where it happened, then the frames.
            std::string frames;
            // Joins the frames in one text such as "a.hx:3 in inner, a.hx:9 in outer", with the
            // separator placed before the second and later ones.
            for (const ScriptError::Frame& fr : e.frames())
                frames += fmt::format("{}{}:{} in {}", frames.empty() ? "" : ", ", fr.file, fr.line, fr.function);
            rt::log::write(e.frames().front().file, e.line(), fmt::format("{} ({})", e.message(), frames));
        } catch (const std::exception& e) {
            rt::log::write(c->program->origin, c->proto->line, fmt::format("error in {}: {}", c->proto->name, e.what()));
        }
        return Value();
    });
    // Can be set just now, as the function value has to exist first; run reads it to bind the
    // function's own name.
    c->self = fn;
    return Value(fn);
}

// [SECTION] The evaluator

Value Interp::eval(const Node* n, Frame& f) {
    // Local and Cell are two storages for variables of the same call: plain ones sit in slots,
    // captured ones behind a shared cell. The node kind already tells which, so no name lookup is
    // needed here.
    switch (n->kind) {
        case NodeKind::Const: return n->value;
        case NodeKind::Local: return f.slots[n->index];
        case NodeKind::Cell: return f.cells[n->index]->value;
        case NodeKind::Upval: return f.closure->upvalues[static_cast<std::size_t>(n->index)]->value;
        case NodeKind::Global: return global(n, f);
        case NodeKind::ArrayLit: {
            rt::Array items;
            items.reserve(n->kids.size());
            for (const Node* k : n->kids) items.push_back(eval(k, f));
            return Value::array(std::move(items));
        }
        case NodeKind::MapLit: {
            Value m = Value::map();
            for (std::size_t i = 0; i + 1 < n->kids.size(); i += 2) {
                // Keys and values alternate in kids. The key is evaluated in its own statement
                // because C++ leaves the order of function arguments open, and a script may depend
                // on the key coming first.
                Value key = eval(n->kids[i], f);
                m.asMap()->set(methods::keyText(key), eval(n->kids[i + 1], f));
            }
            return m;
        }
        case NodeKind::ObjectLit: {
            // An anonymous object is a map keyed by field name, which is why member access and
            // member calls have a Map case.
            Value m = Value::map();
            for (std::size_t i = 0; i < n->kids.size(); ++i) m.asMap()->set(n->names[i], eval(n->kids[i], f));
            return m;
        }
        case NodeKind::Field: {
            std::optional<Value> tmp;
            return getMember(n, f, HSCRIPT_OPERAND(n->kids[0], f, tmp));
        }
        case NodeKind::Index: {
            // Taken as a copy, so a key expression that assigns to the same variable does not
            // change which object is indexed.
            Value obj = eval(n->kids[0], f);
            std::optional<Value> tk;
            const Value& key = HSCRIPT_OPERAND(n->kids[1], f, tk);
            return getIndexed(n, f, obj, key);
        }
        case NodeKind::Call:
        case NodeKind::MethodCall: return evalCall(n, f);
        case NodeKind::New: return evalNew(n, f);
        case NodeKind::Unary: return unary(n, f, eval(n->kids[0], f));
        case NodeKind::IncDec: return evalIncDec(n, f);
        case NodeKind::Binary: {
            // These hold operand results that have no storage of their own and must live until
            // binary returns, since a and b may refer to them.
            std::optional<Value> ta, tb;
            const Value& a = HSCRIPT_OPERAND(n->kids[0], f, ta);
            const Value& b = HSCRIPT_OPERAND(n->kids[1], f, tb);
            return binary(n, f, n->op, a, b);
        }
        // The right side runs just when the left is truthy, and the result is a Bool, not one of
        // the operands: 1 && 2 gives true.
        case NodeKind::And: return Value(truthy(eval(n->kids[0], f)) && truthy(eval(n->kids[1], f)));
        case NodeKind::Or: return Value(truthy(eval(n->kids[0], f)) || truthy(eval(n->kids[1], f)));
        case NodeKind::Assign:
        case NodeKind::CompoundAssign: return evalAssign(n, f, true);
        case NodeKind::Ternary: return truthy(eval(n->kids[0], f)) ? eval(n->kids[1], f) : eval(n->kids[2], f);
        case NodeKind::If:
            if (truthy(eval(n->kids[0], f))) return eval(n->kids[1], f);
            return n->kids.size() > 2 ? eval(n->kids[2], f) : Value();
        case NodeKind::While: {
            bool stop = false;
            // A break or return inside the body ends the loop before the condition is evaluated
            // again.
            while (!stop && truthy(eval(n->kids[0], f)))
                if (!loopBody(n->kids[1], f, stop)) break;
            return Value();
        }
        case NodeKind::DoWhile: {
            bool stop = false;
            do {
                if (!loopBody(n->kids[1], f, stop)) break;
            } while (!stop && truthy(eval(n->kids[0], f)));
            return Value();
        }
        case NodeKind::ForRange: {
            Value from = eval(n->kids[0], f);
            Value to = eval(n->kids[1], f);
            if (!from.isNumber() || !to.isNumber())
                fail(n, f, fmt::format("A range needs Int bounds, not {} and {}", typeLabel(from), typeLabel(to)));
            // Both bounds are read once, before the first pass, and the end is excluded: 0...3
            // runs with 0, 1 and 2, and 3...3 does not run. The counter is separate from the
            // script's variable, so assigning to that variable in the body does not change the
            // number of passes.
            const std::int64_t end = rt::toInt(to);
            bool stop = false;
            for (std::int64_t i = rt::toInt(from); i < end && !stop; ++i) {
                declare(n->local, f, Value(static_cast<std::int32_t>(i)));
                if (!loopBody(n->kids[2], f, stop)) break;
            }
            return Value();
        }
        case NodeKind::ForIn: return evalForIn(n, f);
        case NodeKind::Break: flow_ = Flow::Break; return Value();
        case NodeKind::Continue: flow_ = Flow::Continue; return Value();
        case NodeKind::Return:
            // The value is computed before the flag is set. With Return already pending, a block
            // inside the expression would stop after its first statement.
            returnValue_ = n->kids.empty() ? Value() : eval(n->kids[0], f);
            flow_ = Flow::Return;
            return Value();
        case NodeKind::Block: {
            if (n->kids.empty()) return Value();
            const std::size_t last = n->kids.size() - 1;
            for (std::size_t i = 0; i < last; ++i) {
                // The value of an earlier statement is dropped, so it goes through exec; the last
                // one goes through eval because it is the value of the block.
                exec(n->kids[i], f);
                if (flow_ != Flow::Normal) return Value();
            }
            Value v = eval(n->kids[last], f);
            return flow_ == Flow::Normal ? v : Value();
        }
        case NodeKind::Var:
            declare(n->local, f, n->kids.empty() ? Value() : eval(n->kids[0], f));
            return Value();
        case NodeKind::Function: {
            Value fn = makeClosure(n->fn, f);
            // The binding keeps its cell: functions declared ahead of it may hold it already.
            if (n->local && n->local->captured)
                f.cells[n->local->index]->value = fn;
            else if (n->local)
                f.slots[n->local->index] = fn;
            // Gives back the function as well as binding it, so a named function can also be used
            // as an expression.
            return fn;
        }
        case NodeKind::Switch: return evalSwitch(n, f);
        // A case is evaluated by evalSwitch through its kids, and a catch likewise by evalTry;
        // neither node has a value by itself.
        case NodeKind::Case: return Value();
        case NodeKind::Try: return evalTry(n, f);
        case NodeKind::Catch: return Value();
        case NodeKind::Throw: {
            Value v = eval(n->kids[0], f);
            // Carries the text for logs and also the thrown value itself. The last argument marks
            // it as a script's throw, which makes evalTry hand back the value and not the text.
            throw ScriptError::runtime(v.toString(), where(n, f), v, true);
        }
        case NodeKind::Cast: return evalCast(n, f);
        case NodeKind::Interval: {
            Value from = eval(n->kids[0], f);
            Value to = eval(n->kids[1], f);
            if (!from.isNumber() || !to.isNumber())
                fail(n, f, fmt::format("A range needs Int bounds, not {} and {}", typeLabel(from), typeLabel(to)));
            return methods::intervalIterator(rt::toInt(from), rt::toInt(to));
        }
    }
    return Value();
}

// Runs [n] as a statement: its value is not needed, so it is not built.
void Interp::exec(const Node* n, Frame& f) {
    switch (n->kind) {
        case NodeKind::Block:
            for (const Node* k : n->kids) {
                exec(k, f);
                // A pending break, continue or return skips the rest of the block and is left set
                // for the enclosing loop or function to handle.
                if (flow_ != Flow::Normal) return;
            }
            return;
        case NodeKind::Assign:
        case NodeKind::CompoundAssign: evalAssign(n, f, false); return;
        case NodeKind::If:
            if (truthy(eval(n->kids[0], f)))
                exec(n->kids[1], f);
            else if (n->kids.size() > 2)
                exec(n->kids[2], f);
            return;
        // Other kinds have no cheaper form, so they are evaluated and the result is discarded.
        default: eval(n, f);
    }
}

// Runs one pass of a loop body; false when the loop must end (break or return).
bool Interp::loopBody(const Node* body, Frame& f, bool& stop) {
    // Counted on each pass, so that a loop with an empty body is still subject to the step
    // accounting.
    countStep(body, f);
    exec(body, f);
    switch (flow_) {
        case Flow::Normal: return true;
        // The flag must be cleared, or the first block of the next pass would stop after one
        // statement.
        case Flow::Continue: flow_ = Flow::Normal; return true;
        case Flow::Break: flow_ = Flow::Normal; stop = true; return false;
        // The flag stays set here, unlike for break: outer loops and blocks must stop too, until
        // run collects returnValue_.
        case Flow::Return: stop = true; return false;
    }
    return true;
}

// [SECTION] Variables

Value Interp::global(const Node* n, Frame& f) {
    // The entry found last time is checked first: a string compare instead of a hash lookup.
    const auto& entries = variables_->entries();
    // The hint is just a guess at a position. The size and the name are checked first, so a stale
    // one after the map has changed leads to a fresh search and not to a wrong variable.
    if (n->hint < entries.size() && entries[n->hint].first == n->name) return entries[n->hint].second;
    if (variables_->has(n->name)) {
        // Finds the position to remember. This scan is linear, but it is repeated just when the
        // hint no longer fits.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == n->name) {
                n->hint = i;
                return entries[i].second;
            }
    }
    if (n->name == "trace") {
        return Value(rt::Function::make("trace", [](std::span<const Value> args) {
            std::string text;
            for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i].toString();
            rt::log::write("hscript", 0, text);
            return Value();
        }));
    }
    fail(n, f, fmt::format("Unknown variable '{}'", n->name));
}

void Interp::declare(const LocalVar* local, Frame& f, Value v) {
    // A captured local gets a fresh cell each time its declaration runs, so closures made in
    // different passes of a loop each keep their own variable.
    if (local->captured)
        f.cells[local->index] = newCell(std::move(v));
    else
        f.slots[local->index] = std::move(v);
}

void Interp::store(const Node* target, Frame& f, Value v) {
    switch (target->kind) {
        case NodeKind::Local: f.slots[target->index] = std::move(v); return;
        case NodeKind::Cell: f.cells[target->index]->value = std::move(v); return;
        case NodeKind::Upval: f.closure->upvalues[static_cast<std::size_t>(target->index)]->value = std::move(v); return;
        case NodeKind::Global:
            // A name that is neither a local nor preset becomes a variable of the runner.
            if (Value* slot = variables_->find(target->name)) {
                *slot = std::move(v);
                return;
            }
            variables_->set(target->name, std::move(v));
            return;
        default: fail(target, f, "Invalid assignment target");
    }
}

// [SECTION] Members and indices

namespace {
// Says which kind of member a node has cached. A node of a method call may cache a field instead
// when the field holds a function, so the tag must be checked before cacheMember is cast; the
// class alone does not tell the two apart.
enum CacheTag { kField = 1, kMethod = 2 };
}

Value Interp::getMember(const Node* n, Frame& f, const Value& obj) {
    switch (obj.type()) {
        case rt::Type::Object: {
            const rt::ObjectRef& o = obj.asObject();
            const rt::ClassInfo* cls = o->getClass();
            // Works as long as the same node keeps meeting objects of one class, as in a loop.
            // Another class fails the comparison and the search below replaces the cached entry.
            if (cls && cls == n->cacheClass && n->index == kField) {
                const auto* field = static_cast<const rt::FieldInfo*>(n->cacheMember);
                // Reading from a destroyed object does not reach its getter: it gives the field's
                // empty value if there is one, otherwise null.
                if (o->isDestroyed()) return field->makeEmpty ? field->makeEmpty() : Value();
                return guarded(n, f, [&] { return field->get(*o); });
            }
            if (cls) {
                if (const rt::FieldInfo* field = cls->findField(n->name)) {
                    n->cacheClass = cls;
                    n->cacheMember = field;
                    const_cast<Node*>(n)->index = kField;
                    if (o->isDestroyed()) return field->makeEmpty ? field->makeEmpty() : Value();
                    return guarded(n, f, [&] { return field->get(*o); });
                }
            }
            return rt::getField(obj, n->name);
        }
        case rt::Type::Map: {
            // An entry of the map comes before a built-in field of the same name. If neither
            // exists the result is null, whereas strings and arrays raise an error for an unknown
            // field.
            if (const Value* v = obj.asMap()->find(n->name)) return *v;
            Value out;
            if (methods::field(obj, n->method, out)) return out;
            return Value();
        }
        case rt::Type::Class: return guarded(n, f, [&] { return rt::getStatic(obj.asClass(), n->name); });
        case rt::Type::Array:
        case rt::Type::String: {
            Value out;
            if (methods::field(obj, n->method, out)) return out;
            fail(n, f, fmt::format("{} has no field '{}'", typeLabel(obj), n->name));
        }
        case rt::Type::Null: fail(n, f, fmt::format("Cannot read field '{}' of null", n->name));
        default: fail(n, f, fmt::format("{} has no field '{}'", typeLabel(obj), n->name));
    }
}

void Interp::setMember(const Node* n, Frame& f, const Value& obj, const Value& v) {
    switch (obj.type()) {
        case rt::Type::Object: {
            const rt::ObjectRef& o = obj.asObject();
            const rt::ClassInfo* cls = o->getClass();
            const rt::FieldInfo* field = nullptr;
            if (cls && cls == n->cacheClass && n->index == kField) {
                field = static_cast<const rt::FieldInfo*>(n->cacheMember);
            } else if (cls && (field = cls->findField(n->name))) {
                n->cacheClass = cls;
                n->cacheMember = field;
                const_cast<Node*>(n)->index = kField;
            }
            if (!field) fail(n, f, fmt::format("{} has no field '{}'", typeLabel(obj), n->name));
            // Tested before the check for a destroyed object, so a write to a read-only field is
            // reported in either state.
            if (!field->write) fail(n, f, fmt::format("Field '{}' of {} is read-only", n->name, typeLabel(obj)));
            if (o->isDestroyed()) return;  // writes to a destroyed object are dropped
            guarded(n, f, [&] {
                field->set(*o, v);
                return Value();
            });
            return;
        }
        case rt::Type::Map: obj.asMap()->set(n->name, v); return;
        case rt::Type::Class: {
            bool ok = false;
            // The lambda gives its outcome through ok, since guarded can return nothing but a
            // Value.
            guarded(n, f, [&] {
                ok = rt::setStatic(obj.asClass(), n->name, v);
                return Value();
            });
            if (!ok) fail(n, f, fmt::format("{} has no writable static field '{}'", typeLabel(obj), n->name));
            return;
        }
        case rt::Type::Null: fail(n, f, fmt::format("Cannot write field '{}' of null", n->name));
        default: fail(n, f, fmt::format("Cannot write field '{}' of {}", n->name, typeLabel(obj)));
    }
}

Value Interp::getIndexed(const Node* n, Frame& f, const Value& obj, const Value& key) {
    switch (obj.type()) {
        case rt::Type::Array:
            if (!key.isNumber()) fail(n, f, fmt::format("An array index must be an Int, not {}", typeLabel(key)));
            return rt::getIndex(obj, rt::toInt(key));
        // Map keys are text, so another type of key is turned into its string form. setIndexed
        // converts in the same way, and both must agree for a written entry to be found again.
        case rt::Type::Map: return key.isString() ? obj.asMap()->get(key.asString()) : obj.asMap()->get(key.toString());
        case rt::Type::Null: fail(n, f, "Cannot index null");
        default: fail(n, f, fmt::format("Cannot index {}", typeLabel(obj)));
    }
}

void Interp::setIndexed(const Node* n, Frame& f, const Value& obj, const Value& key, const Value& v) {
    switch (obj.type()) {
        case rt::Type::Array:
            if (!key.isNumber()) fail(n, f, fmt::format("An array index must be an Int, not {}", typeLabel(key)));
            // A refused write is an error that names the index; setIndex reports it by returning
            // false.
            if (!rt::setIndex(obj, rt::toInt(key), v)) fail(n, f, fmt::format("Array index {} is out of range", rt::toInt(key)));
            return;
        case rt::Type::Map:
            if (key.isString())
                obj.asMap()->set(key.asString(), v);
            else
                obj.asMap()->set(key.toString(), v);
            return;
        case rt::Type::Null: fail(n, f, "Cannot index null");
        default: fail(n, f, fmt::format("Cannot index {}", typeLabel(obj)));
    }
}

// [SECTION] Calls and new

// Runs native code for [n]: an error of a snippet closure it called gains this call's frame;
// any other exception becomes a runtime error here.
template <class Fn>
Value Interp::guarded(const Node* n, Frame& f, Fn&& fn) {
    try {
        return fn();
    } catch (ScriptError& e) {
        // An error that is not a runtime error, such as one from parsing, becomes a runtime error
        // of the snippet at this call.
        if (e.kind() != ScriptError::Kind::Runtime) fail(n, f, e.what());
        // Frames are added while the error travels outwards, so the innermost place stays first.
        // The catch is by reference and the rethrow is bare, which keeps the added frame on the
        // same exception.
        e.addFrame(where(n, f));
        throw;
    } catch (const std::exception& e) {
        fail(n, f, e.what());
    }
}

Value Interp::evalCall(const Node* n, Frame& f) {
    const bool method = n->kind == NodeKind::MethodCall;
    // trace(...) logs with the snippet's file and line unless a variable took the name.
    if (!method && n->kids[0]->kind == NodeKind::Global && n->kids[0]->name == "trace" &&
        !variables_->has("trace")) {
        std::string text;
        for (std::size_t i = 1; i < n->kids.size(); ++i) text += (i > 1 ? ", " : "") + eval(n->kids[i], f).toString();
        rt::log::write(f.closure->program->origin, n->line, text);
        return Value();
    }
    const Node* t = n->kids[0];
    // A plain local target is read after the arguments, without a copy.
    Value target = t->kind == NodeKind::Local ? Value() : eval(t, f);
    // kids[0] is the called value or the receiver, so argument i sits at kids[i] and goes to place
    // i - 1.
    ArgBuffer args(n->kids.size() - 1);
    Value* a = args.data();
    for (std::size_t i = 1; i < n->kids.size(); ++i) a[i - 1] = eval(n->kids[i], f);
    const Value& self = t->kind == NodeKind::Local ? f.slots[t->index] : target;
    return method ? callMember(n, f, self, args.span()) : callValue(n, f, self, args.span());
}

Value Interp::callValue(const Node* n, Frame& f, const Value& callee, std::span<const Value> args) {
    if (!callee.isFunction()) {
        const Node* c = n->kids[0];
        std::string what = c->name.empty() ? std::string(typeLabel(callee)) : fmt::format("'{}'", c->name);
        fail(n, f, fmt::format("{} is not a function ({})", what, typeLabel(callee)));
    }
    // A reference of its own keeps the function alive for the whole call, even if the script
    // assigns something else to the variable it came from.
    const rt::FunctionRef fn = callee.asFunction();
    return guarded(n, f, [&] { return fn->call(args); });
}

Value Interp::callMember(const Node* n, Frame& f, const Value& obj, std::span<const Value> args) {
    switch (obj.type()) {
        case rt::Type::Object: {
            // Copied for the duration of the call, as the method may clear the variable that held
            // the object.
            const rt::ObjectRef o = obj.asObject();
            const rt::ClassInfo* cls = o->getClass();
            const rt::MethodInfo* m = nullptr;
            if (cls && cls == n->cacheClass && n->index == kMethod) {
                m = static_cast<const rt::MethodInfo*>(n->cacheMember);
            } else if (cls && (m = cls->findMethod(n->name))) {
                n->cacheClass = cls;
                n->cacheMember = m;
                const_cast<Node*>(n)->index = kMethod;
            }
            if (m) {
                // A call on a destroyed object does nothing and gives null, although its arguments
                // have already been evaluated.
                if (o->isDestroyed()) return Value();
                rt::CallResult r;
                // The full call result is stored in r because guarded passes on just a Value,
                // while the status is needed below to report wrong arguments.
                guarded(n, f, [&] {
                    r = m->call(*o, args);
                    return Value();
                });
                if (!r.ok()) fail(n, f, rt::describe(r, cls->name(), n->name));
                return std::move(r.value);
            }
            // The class has no such method but does have a field of that name: its value is read
            // and called as a function.
            if (cls && cls->findField(n->name)) return callValue(n, f, getMember(n, f, obj), args);
            if (n->method == Method::toString && args.empty()) return Value(o->toString());
            fail(n, f, fmt::format("{} has no method '{}'", typeLabel(obj), n->name));
        }
        case rt::Type::Class: {
            rt::CallResult r;
            guarded(n, f, [&] {
                r = rt::callStatic(obj.asClass(), n->name, args);
                return Value();
            });
            if (r.status == Status::NoSuchMember)
                fail(n, f, fmt::format("{} has no static method '{}'", typeLabel(obj), n->name));
            if (!r.ok()) fail(n, f, rt::describe(r, typeLabel(obj), n->name));
            return std::move(r.value);
        }
        case rt::Type::Map:
            // An anonymous object's own function field comes before the map methods.
            if (const Value* entry = obj.asMap()->find(n->name)) {
                // Copied out of the map first, because the call may change the map and leave entry
                // pointing at nothing.
                const Value fn = *entry;
                return callValue(n, f, fn, args);
            }
            [[fallthrough]];
        case rt::Type::Array:
        case rt::Type::String: {
            rt::CallResult r;
            guarded(n, f, [&] {
                r = methods::call(obj, n->method, args);
                return Value();
            });
            if (r.status == Status::NoSuchMember)
                fail(n, f, fmt::format("{} has no method '{}'", typeLabel(obj), n->name));
            if (!r.ok()) fail(n, f, rt::describe(r, typeLabel(obj), n->name));
            return std::move(r.value);
        }
        case rt::Type::Null: fail(n, f, fmt::format("Cannot call method '{}' of null", n->name));
        default:
            // Gives toString() to values without methods of their own, such as numbers and
            // booleans.
            if (n->method == Method::toString && args.empty()) return Value(obj.toString());
            fail(n, f, fmt::format("{} has no method '{}'", typeLabel(obj), n->name));
    }
}

Value Interp::evalNew(const Node* n, Frame& f) {
    const Node* classExpr = n->kids[0];
    const rt::ClassInfo* cls = nullptr;
    if (classExpr->kind == NodeKind::Global) {
        const Value* v = variables_->find(classExpr->name);
        // A script variable holding a class takes precedence over the registered class of that
        // name. If the variable holds something else, it is passed over.
        cls = v && v->isClass() ? v->asClass() : rt::resolveClass(n->name);
    } else if (classExpr->kind == NodeKind::Const) {
        // A class that was not found leaves the cache null, so the next evaluation looks it up
        // again and can find one registered in between.
        cls = n->cacheClass ? n->cacheClass : rt::resolveClass(n->name);
        n->cacheClass = cls;
    } else {
        Value v = eval(classExpr, f);
        if (!v.isClass()) fail(n, f, fmt::format("'{}' is not a class ({})", n->name, typeLabel(v)));
        cls = v.asClass();
    }
    ArgBuffer args(n->kids.size() - 1);
    Value* a = args.data();
    for (std::size_t i = 1; i < n->kids.size(); ++i) a[i - 1] = eval(n->kids[i], f);
    // Decided after the arguments have run, so their side effects happen even when the class turns
    // out to be unknown.
    if (!cls) {
        // The language's own containers have no registered class.
        if (n->name == "Map" || n->name.starts_with("haxe.ds.")) return Value::map();
        if (n->name == "Array") return Value::array();
        fail(n, f, fmt::format("Unknown class '{}'", n->name));
    }
    rt::CallResult r;
    guarded(n, f, [&] {
        r = rt::createInstance(cls, args.span());
        return Value();
    });
    if (!r.ok()) fail(n, f, rt::describe(r, cls->name(), "new"));
    return std::move(r.value);
}

// [SECTION] Operators

Value Interp::evalAssign(const Node* n, Frame& f, bool wantValue) {
    const Node* target = n->kids[0];
    const bool compound = n->kind == NodeKind::CompoundAssign;
    switch (target->kind) {
        case NodeKind::Field: {
            std::optional<Value> to;
            // The object expression is evaluated once and serves for both the read and the write,
            // so next().x += 1 calls next() a single time.
            const Value& obj = HSCRIPT_OPERAND(target->kids[0], f, to);
            Value v = eval(n->kids[1], f);
            if (compound) v = binary(n, f, n->op, getMember(target, f, obj), v);
            setMember(target, f, obj, v);
            return wantValue ? v : Value();
        }
        case NodeKind::Index: {
            std::optional<Value> to, tk;
            const Value& obj = HSCRIPT_OPERAND(target->kids[0], f, to);
            const Value& key = HSCRIPT_OPERAND(target->kids[1], f, tk);
            Value v = eval(n->kids[1], f);
            if (compound) v = binary(n, f, n->op, getIndexed(target, f, obj, key), v);
            setIndexed(target, f, obj, key, v);
            return v;
        }
        case NodeKind::Local: {
            // The common statement `x = e` / `x op= e` on a plain local, without copies.
            Value& slot = f.slots[target->index];
            if (compound) {
                std::optional<Value> tmp;
                const Value& v = HSCRIPT_OPERAND(n->kids[1], f, tmp);
                // binary returns a new Value before the slot is overwritten, so reading and
                // assigning the same slot in one statement is sound.
                slot = binary(n, f, n->op, slot, v);
            } else {
                slot = eval(n->kids[1], f);
            }
            return wantValue ? slot : Value();
        }
        default: {
            Value v = eval(n->kids[1], f);
            if (compound) {
                std::optional<Value> tmp;
                v = binary(n, f, n->op, HSCRIPT_OPERAND(target, f, tmp), v);
            }
            store(target, f, v);
            return v;
        }
    }
}

Value Interp::evalIncDec(const Node* n, Frame& f) {
    const Node* target = n->kids[0];
    const bool pre = n->op == Op::PreInc || n->op == Op::PreDec;
    const Op op = n->op == Op::PreInc || n->op == Op::PostInc ? Op::Add : Op::Sub;
    auto step = [&](const Value& old) {
        // Needed because Add joins strings: without this test, ++ on "a" would quietly produce
        // "a1".
        if (!old.isNumber()) fail(n, f, fmt::format("Cannot increment or decrement {}", typeLabel(old)));
        return binary(n, f, op, old, Value(1));
    };
    Value old, now;
    switch (target->kind) {
        case NodeKind::Field: {
            Value obj = eval(target->kids[0], f);
            old = getMember(target, f, obj);
            now = step(old);
            setMember(target, f, obj, now);
            break;
        }
        case NodeKind::Index: {
            // Object and key are evaluated once and reused, so a[i()]++ calls i() a single time
            // and writes back to the element it read.
            Value obj = eval(target->kids[0], f);
            Value key = eval(target->kids[1], f);
            old = getIndexed(target, f, obj, key);
            now = step(old);
            setIndexed(target, f, obj, key, now);
            break;
        }
        default:
            old = eval(target, f);
            now = step(old);
            store(target, f, now);
    }
    // With x = 5, both forms leave 6 in x, but x++ gives 5 and ++x gives 6.
    return pre ? now : old;
}

Value Interp::unary(const Node* n, const Frame& f, const Value& v) const {
    switch (n->op) {
        case Op::Neg:
            // Negated in 64 bits because the result for -2147483648 does not fit an Int; it wraps
            // back to -2147483648, where a 32-bit negation would be undefined.
            if (v.isInt()) return Value(wrap(-static_cast<std::int64_t>(v.asInt())));
            if (v.isFloat()) return Value(-v.asFloat());
            fail(n, f, fmt::format("Cannot negate {}", typeLabel(v)));
        case Op::Not: return Value(!truthy(v));
        case Op::BitNot:
            if (v.isNumber()) return Value(~rt::toInt(v));
            fail(n, f, fmt::format("Cannot apply '~' to {}", typeLabel(v)));
        default: return v;
    }
}

Value Interp::binary(const Node* n, const Frame& f, Op op, const Value& a, const Value& b) const {
    // Two Ints take this shorter path, and their sums, differences and products wrap to 32 bits.
    // Mixed or Float operands go on to the general switch, as do the bit operators.
    if (a.isInt() && b.isInt()) {
        const std::int64_t x = a.asInt(), y = b.asInt();
        switch (op) {
            case Op::Add: return Value(wrap(x + y));
            case Op::Sub: return Value(wrap(x - y));
            case Op::Mul: return Value(wrap(x * y));
            // Division gives a Float even for two Ints: 7 / 2 is 3.5, and 1 / 0 is infinity.
            case Op::Div: return Value(static_cast<double>(x) / static_cast<double>(y));
            case Op::Mod:
                // Integer remainder by zero is undefined in C++ and can stop the process, so NaN
                // is returned, as fmod does for Floats.
                if (y == 0) return Value(std::nan(""));
                // The sign follows the left operand: -7 % 3 is -1. In 64 bits the lowest Int % -1
                // is also well defined.
                return Value(static_cast<std::int32_t>(x % y));
            case Op::Eq: return Value(x == y);
            case Op::Ne: return Value(x != y);
            case Op::Lt: return Value(x < y);
            case Op::Le: return Value(x <= y);
            case Op::Gt: return Value(x > y);
            case Op::Ge: return Value(x >= y);
            default: break;
        }
    }
    switch (op) {
        case Op::Eq: return Value(a == b);
        case Op::Ne: return Value(!(a == b));
        case Op::Add:
            // Numbers are tested first, so 1 + 2.5 is 3.5; one string is enough for joining, so
            // "a" + 1 is "a1".
            if (a.isNumber() && b.isNumber()) return Value(a.toFloat() + b.toFloat());
            if (a.isString() || b.isString()) return Value(a.toString() + b.toString());
            break;
        case Op::Sub:
        case Op::Mul:
        case Op::Div:
        case Op::Mod:
            if (a.isNumber() && b.isNumber()) {
                const double x = a.toFloat(), y = b.toFloat();
                switch (op) {
                    case Op::Sub: return Value(x - y);
                    case Op::Mul: return Value(x * y);
                    case Op::Div: return Value(x / y);
                    default: return Value(std::fmod(x, y));
                }
            }
            break;
        case Op::Shl:
        case Op::Shr:
        case Op::Ushr:
        case Op::BitAnd:
        case Op::BitOr:
        case Op::BitXor:
            if (a.isNumber() && b.isNumber()) {
                const std::int32_t x = rt::toInt(a), y = rt::toInt(b);
                const auto ux = static_cast<std::uint32_t>(x);
                // Keeps the shift count between 0 and 31, since larger or negative counts are
                // undefined in C++. A count of 33 shifts by 1, and -1 shifts by 31.
                const int s = y & 31;
                switch (op) {
                    case Op::Shl: return Value(static_cast<std::int32_t>(ux << s));
                    // Keeps the sign, while Ushr fills with zeros: -8 >> 1 is -4, but -8 >>> 1 is
                    // 2147483644.
                    case Op::Shr: return Value(x >> s);
                    case Op::Ushr: return Value(static_cast<std::int32_t>(ux >> s));
                    case Op::BitAnd: return Value(x & y);
                    case Op::BitOr: return Value(x | y);
                    default: return Value(x ^ y);
                }
            }
            break;
        case Op::Lt:
        case Op::Le:
        case Op::Gt:
        case Op::Ge: {
            int c;
            if (a.isNumber() && b.isNumber()) {
                const double x = a.toFloat(), y = b.toFloat();
                // An ordering with NaN is false for all four operators. The three-way result below
                // cannot express that, as it would treat NaN as equal.
                if (std::isnan(x) || std::isnan(y)) return Value(false);
                c = x < y ? -1 : x > y ? 1 : 0;
            } else if (a.isString() && b.isString()) {
                // Strings are ordered character by character, so "10" comes before "9".
                c = a.asString().compare(b.asString());
            } else {
                fail(n, f, fmt::format("Cannot compare {} and {}", typeLabel(a), typeLabel(b)));
            }
            switch (op) {
                case Op::Lt: return Value(c < 0);
                case Op::Le: return Value(c <= 0);
                case Op::Gt: return Value(c > 0);
                default: return Value(c >= 0);
            }
        }
        default: break;
    }
    // Indexed by the number of the operator, so the order must match the Op enumeration. Operators
    // beyond the end are shown as a question mark.
    static constexpr std::string_view kSpelling[] = {"", "+", "-", "*", "/", "%", "<<", ">>", ">>>", "&", "|", "^"};
    const auto i = static_cast<std::size_t>(op);
    fail(n, f, fmt::format("Cannot apply '{}' to {} and {}", i < std::size(kSpelling) ? kSpelling[i] : "?",
                           typeLabel(a), typeLabel(b)));
}

// [SECTION] Loops, switch, try, cast

Value Interp::evalForIn(const Node* n, Frame& f) {
    Value source = eval(n->kids[0], f);
    const Node* body = n->kids[1];
    bool stop = false;
    if (source.isArray()) {
        // The reference keeps the array alive if the body reassigns the variable. The size is read
        // again before each pass, so elements appended by the body are visited too.
        const rt::ArrayRef items = source.asArray();
        for (std::size_t i = 0; i < items->size() && !stop; ++i) {
            declare(n->local, f, (*items)[i]);
            if (!loopBody(body, f, stop)) break;
        }
        return Value();
    }
    // An iterator ({hasNext, next} or an object with those methods), or something whose
    // iterator() gives one; a plain map iterates over its values.
    if ((source.isMap() || source.isObject()) && !rt::hasField(source, "hasNext") && rt::hasField(source, "iterator")) {
        source = guarded(n, f, [&] {
            rt::CallResult r = rt::callMethod(source, "iterator", {});
            // A failed iterator() call becomes null, which then ends in the "Cannot iterate" error
            // below.
            return r.ok() ? r.value : Value();
        });
        if (source.isArray()) {
            const rt::ArrayRef items = source.asArray();
            for (std::size_t i = 0; i < items->size() && !stop; ++i) {
                declare(n->local, f, (*items)[i]);
                if (!loopBody(body, f, stop)) break;
            }
            return Value();
        }
    }
    if (source.isMap() && !source.asMap()->has("hasNext")) {
        // The values are copied first, so the body may add or remove entries freely; such changes
        // do not affect the passes still to come.
        std::vector<Value> values;
        for (const auto& [k, v] : *source.asMap()) values.push_back(v);
        for (std::size_t i = 0; i < values.size() && !stop; ++i) {
            declare(n->local, f, values[i]);
            if (!loopBody(body, f, stop)) break;
        }
        return Value();
    }
    if (!(source.isMap() || source.isObject()) || !rt::hasField(source, "hasNext"))
        fail(n, f, fmt::format("Cannot iterate over {}", typeLabel(source)));
    auto step = [&](std::string_view name) {
        return guarded(n, f, [&] {
            rt::CallResult r = rt::callMethod(source, name, {});
            if (!r.ok()) throw rt::ScriptError(rt::describe(r, typeLabel(source), name));
            return r.value;
        });
    };
    // hasNext is asked before each next, and next is not called after hasNext has said no or the
    // body has ended the loop.
    while (!stop && truthy(step("hasNext"))) {
        declare(n->local, f, step("next"));
        if (!loopBody(body, f, stop)) break;
    }
    return Value();
}

Value Interp::evalSwitch(const Node* n, Frame& f) {
    Value subject = eval(n->kids[0], f);
    const Node* fallback = nullptr;
    for (std::size_t i = 1; i < n->kids.size(); ++i) {
        const Node* c = n->kids[i];
        // index holds the number of patterns and the last kid is the body: a case for 1 and 2 has
        // index 2 and three kids. A negative index marks the default, which may stand anywhere, as
        // it is used after the other cases have failed.
        if (c->index < 0) {
            fallback = c->kids.back();
            continue;
        }
        for (int k = 0; k < c->index; ++k)
            if (eval(c->kids[static_cast<std::size_t>(k)], f) == subject) return eval(c->kids.back(), f);
    }
    return fallback ? eval(fallback, f) : Value();
}

Value Interp::evalTry(const Node* n, Frame& f) {
    try {
        return eval(n->kids[0], f);
    } catch (const ScriptError& e) {
        // A run stopped by the time limit is not the snippet's to catch.
        if (e.kind() != ScriptError::Kind::Runtime || timedOut_) throw;
        // A script's throw is caught as its value, any other runtime error as its message.
        Value caught = e.isThrow() ? e.value() : Value(e.message());
        for (std::size_t i = 1; i < n->kids.size(); ++i) {
            const Node* c = n->kids[i];
            bool known = true;
            // The first fitting clause wins, and one without a type takes anything. After throw 5,
            // a String clause is passed over and an Int clause receives 5. A type name that cannot
            // be resolved does not match.
            if (!c->name.empty() && !isOfTypeName(caught, c->name, known)) continue;
            flow_ = Flow::Normal;
            declare(c->local, f, caught);
            // Runs outside the try block, so an error raised here leaves evalTry and is not
            // offered to the remaining clauses.
            return eval(c->kids[0], f);
        }
        // No clause fitted, so the original error goes on with its value and frames intact.
        throw;
    }
}

Value Interp::evalCast(const Node* n, Frame& f) {
    Value v = eval(n->kids[0], f);
    // A cast without a type name checks nothing, and null passes a cast to any type, even an
    // unknown one.
    if (n->name.empty() || v.isNull()) return v;
    bool known = true;
    bool ok = isOfTypeName(v, n->name, known);
    if (!known) fail(n, f, fmt::format("Unknown type '{}'", n->name));
    if (!ok) fail(n, f, fmt::format("Cannot cast {} to {}", typeLabel(v), n->name));
    // A cast checks and does not convert: an Int cast to Float comes back as the same Int.
    return v;
}

// [SECTION] Reflection

void Interp::reflect(rt::ClassBuilder<Interp>& c) {
    c.property("variables", [](Interp& i) { return i.variables(); });
}

}  // namespace hscript
