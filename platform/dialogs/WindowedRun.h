// WindowedRun: whether the running program shows a window. The dialogs that need the desktop
// (native file dialogs, opening an address in the browser) ask it. The engine's application
// installs the question when it starts; until then every run counts as headless.
#pragma once

#include <functional>

namespace dialogs {

// Installs [query], the answer to isWindowedRun(); empty makes every run headless.
void setWindowedRunQuery(std::function<bool()> query);
// True when the running program has asked for a window.
bool isWindowedRun();

}  // namespace dialogs
