/*
 * Replays prepared answers in first-in, first-out order and logs each request. One mutex guards
 * both containers, so a test can queue or inspect from another thread than the one asking.
 */
#include "platform/dialogs/ScriptedFileDialog.h"

namespace dialogs {

void ScriptedFileDialog::choose(std::string path) {
    std::lock_guard lock(mutex_);
    answers_.push_back(DialogAnswer::chosen(std::move(path)));
}

void ScriptedFileDialog::cancel() {
    std::lock_guard lock(mutex_);
    answers_.push_back(DialogAnswer::cancelled());
}

void ScriptedFileDialog::fail(std::string reason) {
    std::lock_guard lock(mutex_);
    answers_.push_back(DialogAnswer::failed(std::move(reason)));
}

// Returns a copy, which stays valid while further dialogs are recorded.
std::vector<DialogRequest> ScriptedFileDialog::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t ScriptedFileDialog::pending() const {
    std::lock_guard lock(mutex_);
    return answers_.size();
}

DialogAnswer ScriptedFileDialog::ask(const DialogRequest& request) {
    std::lock_guard lock(mutex_);
    // Recorded before the queue is checked, so a dialog cancelled for want of an answer is logged
    // too.
    requests_.push_back(request);
    if (answers_.empty()) return DialogAnswer::cancelled();
    DialogAnswer a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

}  // namespace dialogs
