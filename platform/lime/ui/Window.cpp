#include "platform/lime/ui/Window.h"

#include "platform/dialogs/MessageBox.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/events/FullScreenEvent.h"

namespace lime {

Window::Window(WindowAttributes attributes, std::unique_ptr<backend::WindowDevice> device)
    : attributes_(std::move(attributes)), device_(std::move(device)) {
    device_->setTitle(attributes_.title);
    if (attributes_.fullscreen) device_->setFullscreen(true);
}

Window::~Window() = default;

void Window::setFullscreen(bool on) {
    if (device_->isFullscreen() == on) return;
    device_->setFullscreen(on);
    if (stage) {
        openfl::FullScreenEvent e(openfl::FullScreenEvent::FULL_SCREEN, false, false, on, true);
        stage->dispatchEvent(e);
    }
}

}  // namespace lime

namespace lime {

void Window::alert(const std::string& message, const std::string& title) {
    dialogs::MessageBox::alert(message, title);
}

}  // namespace lime
