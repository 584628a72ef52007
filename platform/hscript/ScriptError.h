// ScriptError: the failure of a snippet. A parse error lists every error found, one
// "file:line: Error at 'tok': message" line each (nothing of that snippet runs); a runtime
// error has its message and the "file:line in fn" frames from where it happened outwards.
// A script's own uncaught throw is a runtime error that keeps the thrown value.
#pragma once

#include <string>
#include <vector>

#include "runtime/reflect/ScriptError.h"

namespace hscript {

class ScriptError : public rt::ScriptError {
public:
    enum class Kind { Parse, Runtime };
    struct Frame {
        std::string file;
        int line = 0;
        std::string function;
    };

    // A parse failure with its error lines in source order.
    static ScriptError parse(std::vector<std::string> errors);
    // A runtime failure at [where]; [thrown] is the value of a script's throw (isThrow true).
    static ScriptError runtime(std::string message, Frame where, rt::Value thrown = {}, bool isThrow = false);

    // The full text: every parse error line, or the message line and the frames.
    const char* what() const noexcept override { return text_.c_str(); }
    Kind kind() const { return kind_; }
    // The runtime message without location (what a catch of a runtime error sees).
    const std::string& message() const { return message_; }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<Frame>& frames() const { return frames_; }
    bool isThrow() const { return isThrow_; }
    // The line of the first parse error or of the innermost frame; 0 when unknown.
    int line() const;

    // Appends the caller's frame as the error leaves a call.
    void addFrame(Frame frame);

private:
    ScriptError(Kind kind, std::string message, rt::Value value);
    void rebuild();

    Kind kind_;
    std::string message_;
    std::vector<std::string> errors_;
    std::vector<Frame> frames_;
    bool isThrow_ = false;
    int firstLine_ = 0;
    std::string text_;
};

}  // namespace hscript
