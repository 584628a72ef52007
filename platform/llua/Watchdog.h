// The limits every script state runs under: time, memory and nesting. A state's allocator
// counts its heap against a budget; a count hook checks the clock while a script call runs;
// every entry from the game into a script passes a CallScope, which counts how deeply calls
// nest across all states. A script over a limit is "stopped": every further hook fire, host
// call, pcall and coroutine.resume in it raises the same error, so it cannot catch its way out,
// and its host closes it once the call returns. The JIT compiler is off in script states:
// compiled loops never call count hooks. Game-loop thread only.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/llua/State.h"

struct lua_State;

namespace llua {

// A script call (top level, hook, callback) that runs longer than this is stopped (seconds).
constexpr double kCallSecondsLimit = 5.0;
// The Lua heap of one script state (bytes).
constexpr std::size_t kMemoryLimit = std::size_t{256} << 20;
// Calls from the game into scripts nested inside one another, over all states (a hook that
// calls callOnLuas of itself).
constexpr int kMaxCallDepth = 64;
// coroutine.resume (and coroutine.wrap's functions) nested inside one another in one state.
constexpr int kMaxResumeDepth = 128;
// string.gsub calls with a function replacement nested inside one another in one state (each
// runs the function from C, so the nesting is on the C stack).
constexpr int kMaxGsubDepth = 128;
// Instructions between two clock checks of the count hook.
constexpr int kHookInstructions = 10000;

// The limits in force; tests shorten them. A state takes its memory limit when it opens.
struct Limits {
    double callSeconds = kCallSecondsLimit;
    std::size_t memoryBytes = kMemoryLimit;
    // Off only to measure what the watchdog costs: a state opened while it is off keeps the JIT
    // and gets no count hook, no stop-keeping pcall or coroutine functions and no call checks
    // (its heap is still counted).
    bool watchdog = true;
};
Limits& limits();

namespace detail {
// The calls from the game into scripts that are running now, outermost first. The clock of the
// outermost call starts at the first check inside it (a hook fire or a nested entry), so an
// entry itself costs no clock read.
struct Nest {
    // active[0..depth) in use; an entry past kMaxCallDepth is refused before it is kept.
    std::array<StateRecord*, kMaxCallDepth> active{};
    int depth = 0;
    std::uint64_t serial = 0;       // counts outermost entries
    std::uint64_t clockSerial = 0;  // the outermost entry [start] belongs to
    std::chrono::steady_clock::time_point start;
};
extern Nest theNest;
}  // namespace detail

// A state's watchdog record, for a host that enters the same state often: looked up once, it
// stays valid until the state closes.
using Watch = detail::StateRecord*;
inline Watch watchOf(lua_State* L) { return detail::record(L); }

// Marks one entry from the game into a script of [L] for as long as it lives: nested entries
// share the clock of the outermost one. An entry is refused (refused() true, and [L] is
// stopped) when it would nest deeper than kMaxCallDepth, or when the outermost call has
// already run past the time limit; a refused entry must not run Lua code.
class CallScope {
public:
    explicit CallScope(lua_State* L) : CallScope(watchOf(L)) {}
    // Written here so that a hook call of the game, an outermost entry into a running state,
    // costs a few instructions; the other entries take the checks of enterChecked.
    explicit CallScope(Watch rec) {
        if (rec == nullptr || !rec->watched) return;
        if (rec->stopped || detail::theNest.depth != 0) {
            enterChecked(rec);
            return;
        }
        // The outermost entry: no call runs in any state, so every count starts from zero.
        detail::Nest& n = detail::theNest;
        ++n.serial;
        n.active[0] = rec;
        n.depth = 1;
        rec->calls = 1;
        rec->resumeDepth = rec->gsubDepth = 0;
        entered_ = rec;
    }
    ~CallScope() {
        if (entered_ == nullptr) return;
        --detail::theNest.depth;
        --entered_->calls;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    bool refused() const { return refused_; }
    // Why the entry was refused ("" when it was not); read it before the state closes.
    std::string reason() const;

private:
    // An entry into a stopped state or nested inside a running call: the depth and the clock.
    void enterChecked(detail::StateRecord* rec);
    void enter(detail::StateRecord* rec) {
        detail::Nest& n = detail::theNest;
        if (n.depth == 0) ++n.serial;
        n.active[static_cast<std::size_t>(n.depth++)] = rec;
        if (rec->calls++ == 0) rec->resumeDepth = rec->gsubDepth = 0;
        entered_ = rec;
    }
    // The state entered, null when none was.
    Watch entered_ = nullptr;
    bool refused_ = false;
    // A refusal over time; any other one leaves its reason as the state's stop reason. (No text
    // is kept here, so an entry that runs has nothing to free.)
    bool overTime_ = false;
    Watch refusedState_ = nullptr;
};

// True when [L]'s state was stopped by a limit (or by stopScript).
bool isStopped(lua_State* L);
// Why [L]'s state was stopped ("" when it was not).
std::string stopReason(lua_State* L);
// Stops [L]'s state with [reason] (the first reason is kept).
void stopScript(lua_State* L, const std::string& reason);
// Raises [L]'s stop error in [L] (a Lua error; does not return).
int raiseStop(lua_State* L);
// The Lua heap [L]'s state uses now (bytes).
std::size_t memoryUsed(lua_State* L);

namespace detail {
// The allocator of script states; its user data is the state's record.
void* allocate(void* ud, void* ptr, std::size_t oldSize, std::size_t newSize);
// Sets up the limits of a state that openState has just made: the count hook, the JIT
// compiler off, pcall, xpcall and the coroutine functions that keep a stop, string.gsub's
// nesting counted, and no way to give a userdata a __gc.
void installWatchdog(lua_State* L);
}  // namespace detail

}  // namespace llua
