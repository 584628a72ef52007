// HeadlessWindow: the window device of runs without a display. It has a fixed size (changed only
// by replayed resize events), a full-screen flag, a NullRenderer, and delivers the events of an
// input replay on their frames; tests can also queue events directly.
#pragma once

#include <deque>
#include <utility>

#include "platform/backend/WindowDevice.h"
#include "platform/backend/headless/InputReplay.h"
#include "platform/backend/headless/NullRenderer.h"

namespace backend {

class HeadlessWindow : public WindowDevice {
public:
    HeadlessWindow(int width, int height, InputReplay replay = {});

    void pollEvents(int frame, std::vector<InputEvent>& out) override;
    void present() override { ++presented_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool isFullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    void setTitle(const std::string& title) override { title_ = title; }
    Renderer& renderer() override { return renderer_; }
    void setCursorVisible(bool visible) override { cursorVisible_ = visible; }
    bool isCursorVisible() const override { return cursorVisible_; }

    void queue(InputEvent event) override { pending_.push_back(std::move(event)); }
    const std::string& title() const { return title_; }
    int presentedFrames() const { return presented_; }

private:
    int width_;
    int height_;
    bool fullscreen_ = false;
    bool cursorVisible_ = true;
    std::string title_;
    int presented_ = 0;
    InputReplay replay_;
    std::size_t next_ = 0;
    std::deque<InputEvent> pending_;
    NullRenderer renderer_;
};

}  // namespace backend
