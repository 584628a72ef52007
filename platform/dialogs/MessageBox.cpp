/*
 * Routes each box to the installed presenter, or logs and records it when there is none. Presenter
 * and records live in one shared state without a lock, so calls from several threads must be
 * serialised by the callers.
 */
#include "platform/dialogs/MessageBox.h"

#include "runtime/log/CrashHandler.h"
#include "runtime/log/Log.h"

namespace dialogs {

namespace {
struct BoxState {
    MessageBoxPresenter presenter;
    std::vector<RecordedMessage> recorded;
};
// Built on first use, so it is ready even for calls made during static initialisation.
BoxState& state() {
    static BoxState s;
    return s;
}
}  // namespace

void MessageBox::show(std::string_view title, std::string_view message, MessageBoxKind kind) {
    auto& s = state();
    if (s.presenter) {
        // Copied, so a presenter that replaces itself while showing stays alive.
        MessageBoxPresenter presenter = s.presenter;
        presenter(kind, title, message);
        return;
    }
    RT_LOG("MESSAGE BOX: [{}] {}", title, message);
    // The views may not outlive this call, so the record owns copies.
    s.recorded.push_back({std::string(title), std::string(message)});
}

void MessageBox::alert(std::string_view message, std::string_view title) {
    show(title, message, MessageBoxKind::Information);
}

void MessageBox::setPresenter(MessageBoxPresenter presenter) { state().presenter = std::move(presenter); }

void MessageBox::installErrorBox() {
    // The hook goes through show(), which looks up the presenter per box, so a presenter installed
    // later is used too.
    rt::setErrorBoxHook([](std::string_view title, std::string_view message) {
        MessageBox::show(title, message, MessageBoxKind::Error);
    });
}

const std::vector<RecordedMessage>& MessageBox::recorded() { return state().recorded; }

void MessageBox::clearRecorded() { state().recorded.clear(); }

}  // namespace dialogs
