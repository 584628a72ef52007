// Renderer: consumes one frame of draw commands. The headless renderer counts; the window
// renderer draws through OpenGL.
#pragma once

#include <cstdint>

#include "platform/backend/DrawCommands.h"

namespace backend {

// Counters of the last rendered frame.
struct RenderStats {
    // Draw calls: a run of consecutive quads with the same texture, shader, blend and smoothing
    // inside one camera is one call; each camera's fill and each overlay is one more.
    std::int64_t drawCalls = 0;
    std::int64_t quads = 0;
    std::int64_t cameras = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Renders [frame]; stats() then describes it.
    virtual void render(const FrameCommands& frame) = 0;
    virtual const RenderStats& stats() const = 0;
};

}  // namespace backend
