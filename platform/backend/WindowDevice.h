// WindowDevice: the window and its event source, and the desktop services that come with a
// window (clipboard, message boxes). The headless device has no window: it reports a fixed size,
// delivers the events of an input replay on their frames and offers no desktop. Both deliver the
// events queued in-process with their next poll.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/InputEvent.h"

namespace backend {

class Renderer;

enum class MessageBoxIcon { Error, Information };

class WindowDevice {
public:
    virtual ~WindowDevice() = default;
    // Appends the events due for [frame] (1-based frame number) to [out].
    virtual void pollEvents(int frame, std::vector<InputEvent>& out) = 0;
    // Queues [event] for the next poll, after the device's own and the replay's: how an
    // in-process host (tests, tools) presses keys and moves the mouse, with or without a window.
    virtual void queue(InputEvent event) = 0;
    // Finishes the frame just rendered (screenshots due, the surface into the window) and hands it
    // to the GPU; it reaches the screen at the next showFrame().
    virtual void present() = 0;
    // Puts the frame handed over by present() on screen; nothing when none waits. The loop calls it
    // as late as it can, after the next frame's update and draw lists, so that work runs while the
    // GPU (or the software rasteriser's threads) draws the frame instead of after it.
    virtual void showFrame() {}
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

    // True when the device reaches the desktop's clipboard and message boxes; the calls below
    // do nothing without it.
    virtual bool hasDesktop() const { return false; }
    // The desktop clipboard's text (UTF-8); empty when it holds none.
    virtual std::string clipboardText() { return {}; }
    virtual void setClipboardText(const std::string&) {}
    // Shows a modal box with [message] under [title] and one OK button; returns once it is closed.
    virtual void showMessageBox(MessageBoxIcon, const std::string&, const std::string&) {}
};

}  // namespace backend
