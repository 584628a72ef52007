// The top-level failure mechanism: an error type that remembers where it was raised, the guard
// that turns an error escaping the program's body into "Called from " stack lines on standard
// output, the "Error" box and the return value -1, and an optional handler for fatal signals.
// Call stacks are read with GCC's libbacktrace (debug info and the symbol table of the program).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Return addresses of a call stack, innermost frame first.
using CallStack = std::vector<std::uintptr_t>;

// The stack of the caller of this function (its own frame left out), minus [skip] more frames
// nearest to it; at most 128 frames.
CallStack captureCallStack(int skip = 0);

// One "Called from <function> (<file> line <n>)" line per frame of [stack] (inlined calls get
// their own line), down to and including main. A frame without debug info shows the symbol or
// the address only.
std::vector<std::string> describeCallStack(const CallStack& stack);

// Base of the errors that may reach the top level; captures the call stack where it is made.
class Error : public std::exception {
public:
    explicit Error(std::string message);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }
    // The text the error box shows for this error.
    virtual std::string toString() const { return message_; }
    // True when the thrown error value is null (see NullError).
    virtual bool isNull() const { return false; }
    // Where the error was made; its first frame is the function that made it.
    const CallStack& callStack() const { return stack_; }

private:
    std::string message_;
    CallStack stack_;
};

// An error whose value is null; its string form is "null".
class NullError : public Error {
public:
    NullError();
    std::string toString() const override { return "null"; }
    bool isNull() const override { return true; }
};

// Shows a failure to the user: [title] is "Error", [message] the error's string form.
using ErrorBoxHook = std::function<void(std::string_view title, std::string_view message)>;
// Installs the box the top level shows; an empty hook restores the default, which logs the
// message.
void setErrorBoxHook(ErrorBoxHook hook);

// Receives each stack line (without newline); an empty writer restores the default, which
// writes the line to standard output.
using StackWriter = std::function<void(std::string_view line)>;
void setStackWriter(StackWriter writer);

// Runs [body] and returns what it returns. When an exception escapes it: writes the stack lines
// (for an rt::Error the stack where it was made, for any other exception the stack of this
// guard, as that is all that is left), calls the error box hook with "Error" and the error's
// string form (what() of a standard exception), and returns -1.
int runGuarded(const std::function<int()>& body);

// What runGuarded does with an rt::Error that escapes its body, for a caller that handles the
// error and goes on: writes the stack lines of [error] and shows the error box with its string
// form.
void reportError(const Error& error);

// Makes SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT write the stack lines of the failing
// thread to standard output and end the process with exit code 255, without the box. The
// handler stays async-signal-safe, so its function names are not demangled.
void installFatalSignalHandlers();

}  // namespace rt
