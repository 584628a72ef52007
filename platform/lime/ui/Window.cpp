/*
 * Ties a window to its backend device and, when that device has a desktop, points the shared
 * clipboard and message-box hooks at it until the window is destroyed. An alert goes through the
 * message box, not straight to the device.
 */
#include "platform/lime/ui/Window.h"

#include "platform/dialogs/MessageBox.h"
#include "platform/lime/system/Clipboard.h"

namespace lime {

Window::Window(WindowAttributes attributes, std::unique_ptr<backend::WindowDevice> device)
    : attributes_(std::move(attributes)), device_(std::move(device)) {
    device_->setTitle(attributes_.title);
    // This goes directly to the device, so onFullscreenChange is not raised for the starting
    // state.
    if (attributes_.fullscreen) device_->setFullscreen(true);
    if (!device_->hasDesktop()) return;
    // The hooks capture this raw pointer. It stays valid because device_ owns the object and the
    // destructor's body unhooks them before the members are destroyed.
    backend::WindowDevice* d = device_.get();
    Clipboard::setBackend([d] { return d->clipboardText(); }, [d](const std::string& text) { d->setClipboardText(text); });
    dialogs::MessageBox::setPresenter([d](dialogs::MessageBoxKind kind, std::string_view title, std::string_view message) {
        d->showMessageBox(kind == dialogs::MessageBoxKind::Error ? backend::MessageBoxIcon::Error
                                                                 : backend::MessageBoxIcon::Information,
                          std::string(title), std::string(message));
    });
    servesDesktop_ = true;
}

Window::~Window() {
    if (!servesDesktop_) return;
    Clipboard::setBackend(nullptr, nullptr);
    dialogs::MessageBox::setPresenter(nullptr);
}

void Window::setFullscreen(bool on) {
    // Asking for the state already held does not notify the listener.
    if (device_->isFullscreen() == on) return;
    device_->setFullscreen(on);
    if (onFullscreenChange) onFullscreenChange(on);
}

void Window::alert(const std::string& message, const std::string& title) {
    dialogs::MessageBox::alert(message, title);
}

}  // namespace lime
