// Window: the application's one window: its attributes, the backend device that shows it (a
// headless device when there is no window) and the stage of its display list.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/WindowDevice.h"
#include "platform/lime/ui/WindowAttributes.h"

namespace openfl {
class Stage;
}

namespace lime {

class Window {
public:
    Window(WindowAttributes attributes, std::unique_ptr<backend::WindowDevice> device);
    ~Window();

    const WindowAttributes& attributes() const { return attributes_; }
    backend::WindowDevice& device() { return *device_; }
    int width() const { return device_->width(); }
    int height() const { return device_->height(); }
    bool getFullscreen() const { return device_->isFullscreen(); }
    void setFullscreen(bool on);
    // A modal box with [message] under [title] and one OK button (headless: logged and recorded).
    void alert(const std::string& message, const std::string& title = "");
    // The display list's root on this window (set by the display layer).
    std::shared_ptr<openfl::Stage> stage;

private:
    WindowAttributes attributes_;
    std::unique_ptr<backend::WindowDevice> device_;
};

}  // namespace lime
