// Clipboard (lime.system.Clipboard): the system clipboard's text. A window backend installs the
// functions that reach the desktop's clipboard while its window is open; without one (headless
// runs, tests) the clipboard is a text kept in memory.
#pragma once

#include <functional>
#include <string>

namespace lime {

class Clipboard {
public:
    // The clipboard's text (UTF-8); empty when it holds none.
    static std::string getText();
    // Replaces the clipboard's text.
    static void setText(const std::string& text);

    // Installs the system clipboard; empty functions restore the in-memory one.
    static void setBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

}  // namespace lime
