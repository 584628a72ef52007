/*
 * Sends clipboard reads and writes to the installed functions, or to one process-wide string where
 * a function is absent.
 */
#include "platform/lime/system/Clipboard.h"

namespace lime {

namespace {
struct ClipboardState {
    std::string text;
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
};
ClipboardState& state() {
    static ClipboardState s;
    return s;
}
}  // namespace

std::string Clipboard::getText() {
    auto& s = state();
    return s.get ? s.get() : s.text;
}

void Clipboard::setText(const std::string& text) {
    auto& s = state();
    // An installed setter leaves the in-memory text as it was, so that older text returns once the
    // functions are removed.
    if (s.set) s.set(text);
    else s.text = text;
}

void Clipboard::setBackend(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    auto& s = state();
    s.get = std::move(get);
    s.set = std::move(set);
}

}  // namespace lime
