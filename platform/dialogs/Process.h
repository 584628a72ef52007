// Process: starts helper programs (file-dialog helpers, the URL opener) from an argument vector
// through posix_spawn. Nothing goes through a shell, so no part of an argument (a file name, a
// URL) can change what runs. The first element of the vector is the program, looked up in PATH.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dialogs {

// What a finished helper gave back.
struct ProcessResult {
    // Exit code 0..255, or -1 when the program could not start or was ended by a signal.
    int exitCode = -1;
    // Everything it wrote to standard output.
    std::string output;
    // Why it did not start (empty when it ran).
    std::string error;
};

// Runs [argv] with standard input and standard error on /dev/null, collects standard output
// and waits for the end. Blocks: call it from a worker thread.
ProcessResult runAndCapture(const std::vector<std::string>& argv);

// Starts [argv] in its own session with all three standard streams on /dev/null and returns at
// once; a background thread reaps it. False (with [error] filled) when it could not start.
bool spawnDetached(const std::vector<std::string>& argv, std::string* error = nullptr);

// The full path of the executable [name] found in PATH, or nullopt.
std::optional<std::string> findProgram(const std::string& name);

}  // namespace dialogs
