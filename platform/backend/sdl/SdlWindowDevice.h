// SdlWindowDevice: the desktop window. An SDL2 window with an OpenGL 2.1 compatibility context
// (libepoxy), drawn by a GlRenderer; SDL's events become engine input events (plus those of an
// input replay, on their frames, and those queued in-process); game controllers are opened as
// they connect. It also serves the desktop's clipboard and native message box. Screenshots
// requested for a frame are written when that frame is presented.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/WindowDevice.h"
#include "platform/backend/headless/InputReplay.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/DeviceOptions.h"
#include "platform/backend/WindowSettings.h"

struct SDL_Window;
struct _SDL_GameController;

namespace backend {

class SdlWindowDevice : public WindowDevice {
public:
    // Opens the window for [settings]; null with [error] (one line) when SDL, the window, a GL
    // 2.1 context with GLSL 1.20 and framebuffer objects, or the renderer cannot be had.
    static std::unique_ptr<SdlWindowDevice> open(const WindowSettings& settings,
                                                 std::vector<ScreenshotRequest> screenshots, InputReplay replay,
                                                 std::string& error);
    ~SdlWindowDevice() override;

    void pollEvents(int frame, std::vector<InputEvent>& out) override;
    void queue(InputEvent event) override { queued_.push_back(std::move(event)); }
    void present() override;
    void showFrame() override;
    int width() const override;
    int height() const override;
    bool isFullscreen() const override;
    void setFullscreen(bool on) override;
    void setTitle(const std::string& title) override;
    Renderer& renderer() override { return *renderer_; }
    // The system cursor, shown or hidden through SDL (only on a change).
    void setCursorVisible(bool visible) override;
    bool isCursorVisible() const override { return cursorVisible_; }
    bool hasDesktop() const override { return true; }
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    // The native box, over the window; logged when SDL cannot show it.
    void showMessageBox(MessageBoxIcon icon, const std::string& title, const std::string& message) override;
    GlRenderer& glRenderer() { return *renderer_; }

    // Writes the last game surface to [file] as PNG; false (with a log line) on failure.
    bool writeScreenshot(const std::string& file);
    // "<GL_VERSION> / GLSL <GL_SHADING_LANGUAGE_VERSION> / <GL_RENDERER>".
    const std::string& glDescription() const { return glDescription_; }

private:
    bool cursorVisible_ = true;
    // A frame handed to the GPU by present() and not yet swapped onto the screen.
    bool framePending_ = false;
    SdlWindowDevice() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::vector<ScreenshotRequest> screenshots_;
    InputReplay replay_;
    std::size_t nextReplay_ = 0;
    // Events queued in-process, delivered with the next poll.
    std::vector<InputEvent> queued_;
    int frame_ = 0;
    // Open controllers by SDL instance id.
    std::map<int, _SDL_GameController*> controllers_;
    std::string glDescription_;
};

}  // namespace backend
