// NullRenderer: the headless renderer. Draws nothing; counts quads and draw calls exactly as the
// window renderer batches them (see RenderStats).
#pragma once

#include "platform/backend/Renderer.h"

namespace backend {

class NullRenderer : public Renderer {
public:
    void render(const FrameCommands& frame) override;
    const RenderStats& stats() const override { return stats_; }

private:
    RenderStats stats_;
};

}  // namespace backend
