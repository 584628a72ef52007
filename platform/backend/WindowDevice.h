// WindowDevice: the window and its event source. The headless device has no window: it reports
// a fixed size and delivers the events of an input replay on their frames.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/InputEvent.h"

namespace backend {

class Renderer;

class WindowDevice {
public:
    virtual ~WindowDevice() = default;
    // Appends the events due for [frame] (1-based frame number) to [out].
    virtual void pollEvents(int frame, std::vector<InputEvent>& out) = 0;
    // Shows the frame just rendered.
    virtual void present() = 0;
    // Size of the drawable area in window pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isFullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual void setTitle(const std::string& title) = 0;
    // The renderer drawing into this window.
    virtual Renderer& renderer() = 0;
    // Shows or hides the pointer over the window (the system cursor).
    virtual void setCursorVisible(bool visible) = 0;
    virtual bool isCursorVisible() const = 0;
};

}  // namespace backend
