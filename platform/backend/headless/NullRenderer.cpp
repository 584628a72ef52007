/*
 * Tallies what drawing a frame would cost and keeps a list of its shaded draws, without touching a
 * GPU. A filter's binding is read during render, because a filter without a program counts as no
 * draw. Batch bindings stay empty until the first shadedDraws call, which fills them once per
 * frame.
 */
#include "platform/backend/headless/NullRenderer.h"

#include "platform/backend/RenderSource.h"

namespace backend {

void NullRenderer::render(const FrameCommands& frame) {
    RenderSource* source = renderSource();
    stats_ = {};
    shaded_.clear();
    bindingsPending_ = false;
    for (std::size_t ci = 0; ci < frame.cameras.size(); ++ci) {
        const CameraCommands& cam = frame.cameras[ci];
        ++stats_.cameras;
        ++stats_.drawCalls;  // the camera's fill
        const Quad* prev = nullptr;
        for (const Quad& q : cam.quads) {
            ++stats_.quads;
            // Only neighbours are compared, so order matters: quads with textures A, A, B, A make
            // three batches, four draw calls with the fill.
            bool sameBatch = prev && prev->texture == q.texture && prev->shader == q.shader &&
                             prev->blend == q.blend && prev->smoothing == q.smoothing;
            if (!sameBatch) {
                ++stats_.drawCalls;
                if (q.shader) {
                    shaded_.push_back(ShadedDraw{ci, q.shader, false, {}});
                    bindingsPending_ = true;
                }
            }
            prev = &q;
        }
        stats_.drawCalls += static_cast<std::int64_t>(cam.overlays.size());
        for (ShaderHandle f : cam.filters) {
            ShadedDraw d{ci, f, true, {}};
            if (!f || !source || !source->shaderBinding(f, d.binding) || !d.binding.program) continue;
            ++stats_.drawCalls;
            shaded_.push_back(std::move(d));
        }
    }
}

const std::vector<NullRenderer::ShadedDraw>& NullRenderer::shadedDraws() const {
    if (bindingsPending_) {
        // Cleared even when there is no render source; the bindings then stay empty until the next
        // render.
        bindingsPending_ = false;
        if (RenderSource* source = renderSource())
            for (ShadedDraw& d : shaded_)
                if (!d.filter) source->shaderBinding(d.shader, d.binding);
    }
    return shaded_;
}

ProgramId NullRenderer::createProgram(const std::string& vertexText, const std::string& fragmentText, std::string&) {
    programs_.push_back({vertexText, fragmentText});
    return programs_.size();
}

int NullRenderer::programLocation(ProgramId program, const std::string& name, bool uniform) {
    // Ids are the 1-based position in programs_, so 0 is free to mean no program.
    if (program == 0 || program > programs_.size()) return -1;
    auto& names = locations_[{program, uniform}];
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    // Taken before the insert, so locations run 0, 1, 2, with attributes and uniforms numbered
    // separately.
    int loc = static_cast<int>(names.size());
    names.emplace(name, loc);
    return loc;
}

}  // namespace backend
