// CopyingRenderer: a renderer that keeps its own copy of what it draws, as a window's does, so
// pictures made while it lives may give their pixels up once uploaded.
#pragma once

#include <string>

#include "platform/backend/Renderer.h"

namespace rendertest {

class CopyingRenderer : public backend::Renderer {
public:
    void render(const backend::FrameCommands&) override {}
    const backend::RenderStats& stats() const override { return stats_; }
    bool keepsTextureCopies() const override { return true; }
    backend::ProgramId createProgram(const std::string&, const std::string&, std::string&) override { return 0; }
    int programLocation(backend::ProgramId, const std::string&, bool) override { return -1; }

private:
    backend::RenderStats stats_;
};

}  // namespace rendertest
