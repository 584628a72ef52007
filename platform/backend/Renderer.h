// Renderer: consumes one frame of draw commands. The headless renderer counts; the window
// renderer draws through OpenGL. Renderers also compile the programs of runtime shaders; the
// renderer made last (and still alive) is the current one, which new shaders compile on.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/DrawCommands.h"
#include "platform/backend/ShaderBinding.h"

namespace backend {

// Counters of the last rendered frame.
struct RenderStats {
    // Draw calls: a run of consecutive quads with the same texture, shader, blend and smoothing
    // inside one camera is one call; each camera's fill, each overlay and each camera filter
    // whose program built is one more.
    std::int64_t drawCalls = 0;
    std::int64_t quads = 0;
    std::int64_t cameras = 0;
};

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders [frame]; stats() then describes it.
    virtual void render(const FrameCommands& frame) = 0;
    virtual const RenderStats& stats() const = 0;
    // True when the renderer keeps its own copy of each picture it draws (a texture), so a
    // picture that can be had again may free its pixels once uploaded.
    virtual bool keepsTextureCopies() const { return false; }
    // True when the renderer can make a picture's texture before the picture has decoded and
    // fill it a band of rows at a time as they decode (prepareTexture), so that a big picture
    // is never held whole beside its texture.
    virtual bool fillsTexturesInBands() const { return false; }
    // Makes the texture of [texture] now and fills in the rows decoded so far; the rest follow
    // whenever the renderer looks again (another prepareTexture, each frame, or a draw that
    // needs the picture, which waits for all of it).
    virtual void prepareTexture(TextureHandle /*texture*/) {}

    // Compiles and links a program from final GLSL texts; 0 with the reason in [error] when it
    // does not build. Programs live as long as the renderer.
    virtual ProgramId createProgram(const std::string& vertexText, const std::string& fragmentText,
                                    std::string& error) = 0;
    // Location of [name] in [program]: a uniform when [uniform], else an attribute; -1 when the
    // program has no such active name.
    virtual int programLocation(ProgramId program, const std::string& name, bool uniform) = 0;

    // Unique for the process's lifetime (never reused), so holders can tell a renderer from a
    // later one made at the same address.
    std::uint64_t serial() const { return serial_; }
    // The newest live renderer, or null.
    static Renderer* current();
    // The live renderer of [serial], or null once it is gone.
    static Renderer* find(std::uint64_t serial);

private:
    std::uint64_t serial_;
};

}  // namespace backend
