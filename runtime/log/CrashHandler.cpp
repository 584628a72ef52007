#include "runtime/log/CrashHandler.h"

#include "runtime/log/Log.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <csignal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace rt {

namespace {

constexpr int kMaxFrames = 128;

// [SECTION] libbacktrace state
// One state for the whole process, made on first use and kept: libbacktrace caches the parsed
// debug info in it and has no way to free it.
backtrace_state* stateOrNull() {
    static backtrace_state* state =
        backtrace_create_state(nullptr, /*threaded=*/1, [](void*, const char*, int) {}, nullptr);
    return state;
}

void ignoreError(void*, const char*, int) {}

struct Collected {
    std::uintptr_t* pcs;
    int count;
};

int collectPc(void* data, std::uintptr_t pc) {
    auto* out = static_cast<Collected*>(data);
    // libbacktrace ends some stacks with an all-ones sentinel address.
    if (pc == 0 || pc == ~std::uintptr_t{0}) return 0;
    out->pcs[out->count++] = pc;
    return out->count >= kMaxFrames ? 1 : 0;
}

// [SECTION] describing frames
struct Frame {
    std::string function;  // demangled when possible; empty when unknown
    std::string file;      // empty without debug info
    int line = 0;
};

std::string demangle(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : name;
    std::free(plain);
    return out;
}

std::string formatFrame(const Frame& frame, std::uintptr_t pc) {
    std::string line = "Called from ";
    if (!frame.function.empty()) {
        line += frame.function;
    } else {
        char address[32];
        std::snprintf(address, sizeof address, "0x%zx", static_cast<std::size_t>(pc));
        line += address;
    }
    if (!frame.file.empty()) line += " (" + frame.file + " line " + std::to_string(frame.line) + ")";
    return line;
}

// [SECTION] hooks
std::mutex& hookLock() {
    static std::mutex m;
    return m;
}
ErrorBoxHook& boxHook() {
    static ErrorBoxHook hook;
    return hook;
}
StackWriter& stackWriter() {
    static StackWriter writer;
    return writer;
}

void writeStackLine(std::string_view line) {
    StackWriter writer;
    {
        std::lock_guard<std::mutex> guard(hookLock());
        writer = stackWriter();
    }
    if (writer) {
        writer(line);
        return;
    }
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void showErrorBox(std::string_view message) {
    ErrorBoxHook hook;
    {
        std::lock_guard<std::mutex> guard(hookLock());
        hook = boxHook();
    }
    if (hook) {
        hook("Error", message);
        return;
    }
    RT_LOG("Error: {}", message);
}

void report(const CallStack& stack, std::string_view message) {
    std::vector<std::string> lines = describeCallStack(stack);
    if (lines.empty()) lines.emplace_back("Called from (unknown)");
    for (const std::string& line : lines) writeStackLine(line);
    showErrorBox(message);
}

// [SECTION] fatal signals
// Everything below runs inside a signal handler: no allocation, no locks, no stdio.
struct SignalLine {
    char text[1024];
    std::size_t size = 0;

    void add(const char* s) {
        while (*s && size < sizeof text - 1) text[size++] = *s++;
    }
    void addNumber(std::uintptr_t value, unsigned base) {
        char digits[32];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && n < 32);
        while (n > 0 && size < sizeof text - 1) text[size++] = digits[--n];
    }
    void flush() {
        text[size++] = '\n';
        for (std::size_t done = 0; done < size;) {
            ssize_t n = ::write(STDOUT_FILENO, text + done, size - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        size = 0;
    }
};

struct SignalFrame {
    std::uintptr_t pc;
    bool printed;
    bool reachedMain;
};

void signalSymbol(void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    auto* frame = static_cast<SignalFrame*>(data);
    SignalLine line;
    line.add("Called from ");
    if (symbol) {
        line.add(symbol);
    } else {
        line.add("0x");
        line.addNumber(frame->pc, 16);
    }
    line.flush();
    frame->printed = true;
    if (symbol && std::strcmp(symbol, "main") == 0) frame->reachedMain = true;
}

int signalPcInfo(void* data, std::uintptr_t, const char* file, int lineNumber, const char* function) {
    auto* frame = static_cast<SignalFrame*>(data);
    if (!function) return 0;
    SignalLine line;
    line.add("Called from ");
    line.add(function);
    if (file) {
        line.add(" (");
        line.add(file);
        line.add(" line ");
        line.addNumber(static_cast<std::uintptr_t>(lineNumber), 10);
        line.add(")");
    }
    line.flush();
    frame->printed = true;
    if (std::strcmp(function, "main") == 0) frame->reachedMain = true;
    return 0;
}

void onFatalSignal(int) {
    backtrace_state* state = stateOrNull();
    std::uintptr_t pcs[kMaxFrames];
    Collected collected{pcs, 0};
    // Frame 0 is this handler and frame 1 the kernel's signal return trampoline.
    if (state) backtrace_simple(state, 2, collectPc, ignoreError, &collected);
    for (int i = 0; i < collected.count; ++i) {
        SignalFrame frame{pcs[i], false, false};
        backtrace_pcinfo(state, pcs[i], signalPcInfo, ignoreError, &frame);
        if (!frame.printed) backtrace_syminfo(state, pcs[i], signalSymbol, ignoreError, &frame);
        if (frame.reachedMain) break;
    }
    if (collected.count == 0) {
        SignalLine line;
        line.add("Called from (unknown)");
        line.flush();
    }
    ::_exit(255);
}

}  // namespace

// [SECTION] public API
__attribute__((noinline)) CallStack captureCallStack(int skip) {
    std::uintptr_t pcs[kMaxFrames];
    Collected collected{pcs, 0};
    // Skip this function's own frame plus what the caller asked for.
    if (backtrace_state* state = stateOrNull()) {
        backtrace_simple(state, 1 + std::max(skip, 0), collectPc, ignoreError, &collected);
    }
    return CallStack(pcs, pcs + collected.count);
}

std::vector<std::string> describeCallStack(const CallStack& stack) {
    std::vector<std::string> lines;
    backtrace_state* state = stateOrNull();
    if (!state) return lines;
    for (std::uintptr_t pc : stack) {
        std::vector<Frame> frames;
        backtrace_pcinfo(
            state, pc,
            [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
                if (function) {
                    static_cast<std::vector<Frame>*>(data)->push_back(
                        Frame{demangle(function), file ? file : "", line});
                }
                return 0;
            },
            ignoreError, &frames);
        // Debug info names functions without their class or namespace; the symbol table has
        // the full name of the real (outermost) function of the address, so prefer it there.
        std::string symbol;
        backtrace_syminfo(
            state, pc,
            [](void* data, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
                if (name) *static_cast<std::string*>(data) = demangle(name);
            },
            ignoreError, &symbol);
        if (frames.empty()) frames.push_back(Frame{});
        if (!symbol.empty()) frames.back().function = symbol;
        bool reachedMain = false;
        for (const Frame& frame : frames) {
            lines.push_back(formatFrame(frame, pc));
            reachedMain = reachedMain || frame.function == "main";
        }
        // Frames below main belong to the C library's start-up code.
        if (reachedMain) break;
    }
    return lines;
}

__attribute__((noinline)) Error::Error(std::string message)
    : message_(std::move(message)), stack_(captureCallStack(1)) {}

NullError::NullError() : Error("null") {}

void setErrorBoxHook(ErrorBoxHook hook) {
    std::lock_guard<std::mutex> guard(hookLock());
    boxHook() = std::move(hook);
}

void setStackWriter(StackWriter writer) {
    std::lock_guard<std::mutex> guard(hookLock());
    stackWriter() = std::move(writer);
}

void reportError(const Error& error) { report(error.callStack(), error.toString()); }

int runGuarded(const std::function<int()>& body) {
    try {
        return body();
    } catch (const Error& error) {
        report(error.callStack(), error.toString());
    } catch (const std::exception& error) {
        report(captureCallStack(), error.what());
    } catch (...) {
        report(captureCallStack(), "unknown error");
    }
    return -1;
}

void installFatalSignalHandlers() {
    // Made now so that the handler never has to create it.
    if (!stateOrNull()) return;
    // A separate stack lets the handler run after a stack overflow.
    static char alternateStack[256 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // One shot: a fault inside the handler ends the process the default way.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) ::sigaction(sig, &action, nullptr);
}

}  // namespace rt
