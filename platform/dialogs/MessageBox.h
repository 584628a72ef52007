// MessageBox: modal boxes with one OK button, for the top-level "Error" box and script alerts.
// A window backend installs the native box while its window is open; otherwise (headless runs)
// each box is logged, recorded and answered at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

enum class MessageBoxKind { Error, Information };

// Shows one box: [kind] picks the icon. Returns once it is closed.
using MessageBoxPresenter = std::function<void(MessageBoxKind kind, std::string_view title, std::string_view message)>;

// A box shown while no presenter was installed.
struct RecordedMessage {
    std::string title;
    std::string message;
};

class MessageBox {
public:
    // Shows [message] under [title]; returns when the user has closed it (at once when logged).
    static void show(std::string_view title, std::string_view message, MessageBoxKind kind = MessageBoxKind::Error);
    // lime's window.alert: an information box.
    static void alert(std::string_view message, std::string_view title);

    // Installs the native box; an empty presenter restores logging.
    static void setPresenter(MessageBoxPresenter presenter);
    // Makes the top-level failure show its "Error" box through show().
    static void installErrorBox();

    // Boxes logged since the last clear (tests).
    static const std::vector<RecordedMessage>& recorded();
    static void clearRecorded();
};

}  // namespace dialogs
