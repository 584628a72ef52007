// NullRenderer: the headless renderer. Draws nothing; counts quads and draw calls exactly as the
// window renderer batches them (see RenderStats). Runtime shader programs "build" without a GPU:
// each gets an id and its names get locations in the order they are first asked for. Every
// shaded draw (a batch with a shader, or a camera filter) is recorded with its binding, so tests
// see which values would be uploaded. A batch's binding is read when the draws are first asked
// for after the frame, not during it: a headless frame then costs no upload lists.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/backend/Renderer.h"

namespace backend {

class NullRenderer : public Renderer {
public:
    // One shaded draw of the last frame.
    struct ShadedDraw {
        std::size_t camera = 0;
        ShaderHandle shader = 0;
        // True for a camera filter, false for a batch of quads.
        bool filter = false;
        ShaderBinding binding;
    };
    // A program made by createProgram.
    struct ProgramRecord {
        std::string vertexText;
        std::string fragmentText;
    };

    void render(const FrameCommands& frame) override;
    const RenderStats& stats() const override { return stats_; }
    ProgramId createProgram(const std::string& vertexText, const std::string& fragmentText,
                            std::string& error) override;
    int programLocation(ProgramId program, const std::string& name, bool uniform) override;

    // The shaded draws of the last frame, their bindings read from the shaders as they stand.
    const std::vector<ShadedDraw>& shadedDraws() const;
    // Programs made so far, by id - 1.
    const std::vector<ProgramRecord>& programs() const { return programs_; }

private:
    RenderStats stats_;
    mutable std::vector<ShadedDraw> shaded_;
    // True while the batches' bindings of the last frame have not been read yet.
    mutable bool bindingsPending_ = false;
    std::vector<ProgramRecord> programs_;
    // (program, uniform?, name) → location
    std::map<std::pair<ProgramId, bool>, std::map<std::string, int>> locations_;
};

}  // namespace backend
