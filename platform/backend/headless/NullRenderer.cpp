#include "platform/backend/headless/NullRenderer.h"

namespace backend {

void NullRenderer::render(const FrameCommands& frame) {
    stats_ = {};
    for (const CameraCommands& cam : frame.cameras) {
        ++stats_.cameras;
        ++stats_.drawCalls;  // the camera's fill
        const Quad* prev = nullptr;
        for (const Quad& q : cam.quads) {
            ++stats_.quads;
            bool sameBatch = prev && prev->texture == q.texture && prev->shader == q.shader &&
                             prev->blend == q.blend && prev->smoothing == q.smoothing;
            if (!sameBatch) ++stats_.drawCalls;
            prev = &q;
        }
        stats_.drawCalls += static_cast<std::int64_t>(cam.overlays.size());
    }
}

}  // namespace backend
