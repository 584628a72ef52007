// Window: the application's one window: its attributes and the backend device that shows it (a
// headless device when there is no window). While it shows a device with a desktop, the
// clipboard and the message boxes go through that device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/WindowDevice.h"
#include "platform/lime/ui/WindowAttributes.h"

namespace lime {

class Window {
public:
    Window(WindowAttributes attributes, std::unique_ptr<backend::WindowDevice> device);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowAttributes& attributes() const { return attributes_; }
    backend::WindowDevice& device() { return *device_; }
    int width() const { return device_->width(); }
    int height() const { return device_->height(); }
    bool getFullscreen() const { return device_->isFullscreen(); }
    // Enters or leaves full screen; a change is then passed to onFullscreenChange.
    void setFullscreen(bool on);
    // A modal box with [message] under [title] and one OK button (headless: logged and recorded).
    void alert(const std::string& message, const std::string& title = "");
    // Called with the new state after setFullscreen changed it (the display layer raises its
    // full-screen event from here).
    std::function<void(bool fullscreen)> onFullscreenChange;

private:
    WindowAttributes attributes_;
    std::unique_ptr<backend::WindowDevice> device_;
    // True while this window serves the clipboard and message boxes through its device.
    bool servesDesktop_ = false;
};

}  // namespace lime
