/*
 * Turns a dialog request into a helper command line, runs it to completion and translates the exit
 * code and captured output into an answer.
 */
#include "platform/dialogs/NativeFileDialog.h"

#include "platform/dialogs/Process.h"

namespace dialogs {

DialogAnswer NativeFileDialog::ask(const DialogRequest& request) {
    ProcessResult r = runAndCapture(dialogCommand(helper_, request));
    if (!r.error.empty()) return DialogAnswer::failed(r.error);
    return dialogAnswer(r.exitCode, r.output);
}

}  // namespace dialogs
