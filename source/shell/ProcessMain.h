// ProcessMain: the process entry's body. Registers every layer's classes, reads the engine's
// command line and runs ApplicationMain.main under the top-level handler.
#pragma once

#include <functional>
#include <span>
#include <string_view>

// Runs [body] under the top-level handler: an error escaping it writes its call stack to
// standard output ("Called from " lines), shows the "Error" box with the error's text ("null"
// for a null error) and gives -1; otherwise [body]'s result.
int runTopLevel(const std::function<int()>& body);

// The whole run for the command line [args] (without the program name): the exit code (2 for a
// command line the engine refuses, -1 after the "Error" box).
int processMain(std::span<const std::string_view> args);
