// ScriptedFileDialog: the test backend. Each dialog takes the next canned answer from a queue
// (a path, a cancel or a failure) and the requests are recorded; with the queue empty a dialog
// is cancelled. Answers at once, so the events arrive at the next drain of the main-thread queue.
#pragma once

#include <deque>
#include <mutex>

#include "platform/dialogs/FileDialogBackend.h"

namespace dialogs {

class ScriptedFileDialog : public FileDialogBackend {
public:
    // Queue the answer of a later dialog.
    void choose(std::string path);
    void cancel();
    void fail(std::string reason);

    // Every request asked so far, in order.
    std::vector<DialogRequest> requests() const;
    // Answers still queued.
    std::size_t pending() const;

    DialogAnswer ask(const DialogRequest& request) override;
    bool blocks() const override { return false; }
    std::string name() const override { return "scripted"; }

private:
    mutable std::mutex mutex_;
    std::deque<DialogAnswer> answers_;
    std::vector<DialogRequest> requests_;
};

}  // namespace dialogs
