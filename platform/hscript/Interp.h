// Interp: runs parsed snippets over runtime values. Names that are no local of the snippet are
// looked up in [variables] (the host's presets and added classes; the live table). Member
// access, calls and `new` go through the class registry, so getters and setters run. Functions
// of a snippet become rt::Function values the engine can hold as callbacks (tweens, timers,
// animation callbacks); an error in one that the engine calls later is logged with its line and
// the call gives null. Calls nested deeper than kMaxCallDepth, or using more than
// kMaxStackBytes of the C++ stack, are an error of the snippet. A run (a snippet, or a closure
// the engine calls) that lasts longer than runSecondsLimit() is stopped: loop passes and calls
// are counted, the clock is read every kStepsPerCheck of them, and the error it raises cannot
// be caught by the snippet's own try.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/hscript/Ast.h"
#include "platform/hscript/ScriptError.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace hscript {

struct Frame;
struct Closure;
struct Cell;

class Interp : public rt::Object {
    RT_CLASS(Interp, "hscript.Interp")

public:
    static constexpr int kMaxCallDepth = 400;
    static constexpr std::uintptr_t kMaxStackBytes = 2u << 20;
    // A run lasting longer than this is stopped (seconds).
    static constexpr double kMaxRunSeconds = 5.0;
    // Loop passes and calls between two clock checks (a power of two).
    static constexpr std::uint32_t kStepsPerCheck = 1u << 14;
    // The time limit in force (seconds); tests shorten it.
    static double& runSecondsLimit();

    // A new interpreter with an empty variables table.
    static std::shared_ptr<Interp> create();

    // The names snippets see besides their own locals; shared, so adding to it adds a name for
    // every later snippet.
    const rt::MapRef& variables() const { return variables_; }

    // Runs [program] and returns the value of its last statement (or of a top-level return).
    // Throws ScriptError on a runtime error or an uncaught throw.
    rt::Value execute(const ProgramRef& program);

    // True while a snippet or a closure of this interpreter runs.
    bool isRunning() const { return depth_ > 0; }
    // True when the time limit stopped the current or the last run.
    bool timedOut() const { return timedOut_; }

    // Runs one closure (the body of a snippet function value).
    rt::Value callClosure(const Closure& closure, std::span<const rt::Value> args);

    ~Interp() override;

private:
    Interp();
    std::shared_ptr<Cell> newCell(rt::Value v);
    enum class Flow : std::uint8_t { Normal, Break, Continue, Return };

    rt::Value eval(const Node* n, Frame& f);
    rt::Value run(const Closure& closure, std::span<const rt::Value> args);
    [[noreturn]] void fail(const Node* n, const Frame& f, std::string message) const;
    ScriptError::Frame where(const Node* n, const Frame& f) const;
    template <class Fn>
    rt::Value guarded(const Node* n, Frame& f, Fn&& fn);

    rt::Value global(const Node* n, Frame& f);
    void store(const Node* target, Frame& f, rt::Value v);
    void declare(const LocalVar* local, Frame& f, rt::Value v);
    rt::Value getMember(const Node* n, Frame& f, const rt::Value& obj);
    void setMember(const Node* n, Frame& f, const rt::Value& obj, const rt::Value& v);
    rt::Value getIndexed(const Node* n, Frame& f, const rt::Value& obj, const rt::Value& key);
    void setIndexed(const Node* n, Frame& f, const rt::Value& obj, const rt::Value& key, const rt::Value& v);
    rt::Value callValue(const Node* n, Frame& f, const rt::Value& callee, std::span<const rt::Value> args);
    rt::Value callMember(const Node* n, Frame& f, const rt::Value& obj, std::span<const rt::Value> args);
    rt::Value evalCall(const Node* n, Frame& f);
    rt::Value evalNew(const Node* n, Frame& f);
    rt::Value evalAssign(const Node* n, Frame& f, bool wantValue);
    void exec(const Node* n, Frame& f);
    rt::Value evalIncDec(const Node* n, Frame& f);
    rt::Value evalForIn(const Node* n, Frame& f);
    rt::Value evalSwitch(const Node* n, Frame& f);
    rt::Value evalTry(const Node* n, Frame& f);
    rt::Value evalCast(const Node* n, Frame& f);
    rt::Value binary(const Node* n, const Frame& f, Op op, const rt::Value& a, const rt::Value& b) const;
    rt::Value unary(const Node* n, const Frame& f, const rt::Value& v) const;
    rt::Value makeClosure(const FunctionProto* proto, Frame& f);
    bool loopBody(const Node* body, Frame& f, bool& stop);
    // Counts one loop pass or call at [n]; past the time limit, the run's error.
    void countStep(const Node* n, const Frame& f) {
        if (timedOut_ || (++steps_ & (kStepsPerCheck - 1)) == 0) checkClock(n, f);
    }
    void checkClock(const Node* n, const Frame& f);

    rt::MapRef variables_;
    int depth_ = 0;
    std::uintptr_t stackBase_ = 0;
    // The time limit: steps counted, outermost runs begun, the run whose clock started at
    // [runStart_] (the clock starts at the first check, so a short run reads no clock).
    std::uint32_t steps_ = 0;
    std::uint64_t runSerial_ = 0;
    std::uint64_t clockSerial_ = 0;
    std::chrono::steady_clock::time_point runStart_;
    bool timedOut_ = false;
    Flow flow_ = Flow::Normal;
    rt::Value returnValue_;
    std::vector<std::weak_ptr<Cell>> cells_;  // every cell made, to empty them at the end
    std::size_t cellsCompactAt_ = 1024;
};

}  // namespace hscript
