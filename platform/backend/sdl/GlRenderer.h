// GlRenderer: the OpenGL 2.1 renderer. Each camera renders into its own offscreen buffer (its
// fill, its quads in order, then its flash/fade overlays); the cameras are then composited in
// order, each with its alpha, onto the game surface, which present() scales into the window.
// Consecutive quads with the same texture, shader, blend and smoothing are one draw call. Quads
// go through the standard program (ShaderTexts.h) or their runtime shader's program, with their
// alpha and colour transform in the per-vertex attributes and the shader's parameter values and
// extra sampler inputs uploaded when its run starts; a shader whose program did not build draws
// with the standard program. A camera's filters then shade its whole buffer in order, each
// drawing the buffer so far (as `bitmap`) into a second buffer that takes its place. Needs a
// current GL context for its whole life.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/Renderer.h"
#include "platform/backend/sdl/GlProgram.h"
#include "platform/backend/sdl/GlTarget.h"
#include "platform/backend/sdl/GlTextureCache.h"

namespace backend {

class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False (with error()) when the standard program or the buffers could not be made.
    bool isReady() const { return ready_; }
    const std::string& error() const { return error_; }

    void render(const FrameCommands& frame) override;
    const RenderStats& stats() const override { return stats_; }
    ProgramId createProgram(const std::string& vertexText, const std::string& fragmentText,
                            std::string& error) override;
    int programLocation(ProgramId program, const std::string& name, bool uniform) override;

    // Draws the last game surface into the window's default framebuffer of [width] × [height]
    // pixels: scaled by one factor to fit, centred, with black bars, linearly filtered.
    void presentSurface(int width, int height);
    // Where a [surfaceWidth] × [surfaceHeight] surface lands in a [windowWidth] × [windowHeight]
    // window: the largest uniform scale that fits, centred (bars on the sides or top and bottom).
    static RectF letterbox(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight);
    // The last game surface, straight 0xAARRGGBB, row-major from the top left; [width] and
    // [height] receive its size (0 before the first frame).
    std::vector<std::uint32_t> readSurface(int& width, int& height);
    // Textures held for bitmaps (tests).
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct Vertex {
        float x, y, u, v;
        float alpha;
        float multiplier[4];
        float offset[4];
    };
    struct Batch {
        TextureHandle texture = 0;
        ShaderHandle shader = 0;
        BlendMode blend = BlendMode::Normal;
        bool smoothing = true;
        GLuint glTexture = 0;
        float textureWidth = 1, textureHeight = 1;
        bool open = false;
    };

    // The program of [shader] (its binding, resolved once per frame, in [binding]); the
    // standard program for 0 or a shader without a built program.
    GlProgram& programFor(ShaderHandle shader, const ShaderBinding** binding);
    void useProgram(GlProgram& program, int targetWidth, int targetHeight, bool flipY);
    // Uploads [binding]'s values and binds its sampler inputs (texture units 1 and up).
    void applyBinding(const ShaderBinding& binding);
    // Runs [cam]'s filters over camera buffer [index] ([w] × [h]).
    void applyFilters(std::size_t index, const CameraCommands& cam, int w, int h);
    void beginBatch(const Quad& q, GlTextureCache::Entry* texture);
    void appendQuad(const Quad& q, const Transform2D& toTarget);
    void flush();
    void drawCamera(std::size_t index, const CameraCommands& cam);
    void composite(const FrameCommands& frame);
    // A target-filling rectangle of [texture] at ([x], [y], [w], [h]) with [alpha] (premultiplied
    // normal blend), drawn at once.
    void drawTexturedRect(GLuint texture, float texW, float texH, double x, double y, double w, double h, double alpha);
    static void applyBlend(BlendMode blend);

    bool ready_ = false;
    std::string error_;
    RenderStats stats_;
    std::uint64_t frame_ = 0;
    GlProgram standard_;
    GlProgram* current_ = nullptr;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexQuads_ = 0;
    GLuint white_ = 0;
    GlTextureCache textures_;
    std::vector<std::unique_ptr<GlTarget>> cameraTargets_;
    // The second buffer of each camera that filters draw into.
    std::vector<std::unique_ptr<GlTarget>> filterTargets_;
    std::unordered_map<ProgramId, std::unique_ptr<GlProgram>> programs_;
    ProgramId nextProgram_ = 1;
    // Shader bindings resolved this frame.
    std::unordered_map<ShaderHandle, ShaderBinding> bindings_;
    GlTarget surface_;
    std::vector<Vertex> vertices_;
    Batch batch_;
};

}  // namespace backend
