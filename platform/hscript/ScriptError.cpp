/*
 * Builds parse and runtime failures through two factories that fill the fields and then format the
 * text. Every later frame formats it again, so what() only hands out a stored string. A pointer
 * from what() must not be kept across addFrame.
 */
#include "platform/hscript/ScriptError.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

namespace hscript {

// The base is initialized before message_, so only the later use may move the string.
ScriptError::ScriptError(Kind kind, std::string message, rt::Value value)
    : rt::ScriptError(message, std::move(value)), kind_(kind), message_(std::move(message)) {}

ScriptError ScriptError::parse(std::vector<std::string> errors) {
    ScriptError e(Kind::Parse, errors.empty() ? std::string() : errors.front(), {});
    e.errors_ = std::move(errors);
    e.rebuild();
    return e;
}

ScriptError ScriptError::runtime(std::string message, Frame where, rt::Value thrown, bool isThrow) {
    ScriptError e(Kind::Runtime, std::move(message), std::move(thrown));
    e.isThrow_ = isThrow;
    // Read before the move below empties where.
    e.firstLine_ = where.line;
    e.frames_.push_back(std::move(where));
    e.rebuild();
    return e;
}

int ScriptError::line() const { return firstLine_; }

void ScriptError::addFrame(Frame frame) {
    // Frames stay bounded: a deep recursion reports its innermost and outermost calls.
    constexpr std::size_t kMaxFrames = 32;
    // When full, the last slot is overwritten: frames 0 to 30 stay innermost, slot 31 holds the
    // latest caller.
    if (frames_.size() >= kMaxFrames) frames_.pop_back();
    frames_.push_back(std::move(frame));
    rebuild();
}

void ScriptError::rebuild() {
    text_.clear();
    if (kind_ == Kind::Parse) {
        for (std::size_t i = 0; i < errors_.size(); ++i) {
            if (i) text_ += '\n';
            text_ += errors_[i];
        }
        if (!errors_.empty()) {
            // "file:LINE: Error at ..." gives the first error's line.
            std::size_t colon = errors_.front().find(':');
            // atoi stops at the second colon: "hscript:12: Error" gives 12.
            firstLine_ = colon == std::string::npos ? 0 : std::atoi(errors_.front().c_str() + colon + 1);
        }
        return;
    }
    // Needs a frame; runtime() pushes one before rebuilding.
    const Frame& first = frames_.front();
    text_ = fmt::format("{}:{}: {}", first.file, first.line, message_);
    for (const Frame& f : frames_) text_ += fmt::format("\n  {}:{} in {}", f.file, f.line, f.function);
}

}  // namespace hscript
