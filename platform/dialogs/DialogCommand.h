// DialogCommand: the argument vectors that start the desktop's file-dialog helpers (zenity,
// kdialog) for a request, and how their exit code and output become an answer. Kept apart from
// the process handling so the vectors can be checked without opening a dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/FileDialogBackend.h"

namespace dialogs {

enum class DialogHelper { Zenity, KDialog };

// The full argument vector for [helper] (element 0 is the program name) showing [request].
std::vector<std::string> dialogCommand(DialogHelper helper, const DialogRequest& request);

// The answer from a helper's [exitCode] and standard [output]: 0 with a path is a choice (one
// trailing newline removed), 1 is a cancel, anything else (or 0 without a path) a failure.
DialogAnswer dialogAnswer(int exitCode, const std::string& output);

}  // namespace dialogs
