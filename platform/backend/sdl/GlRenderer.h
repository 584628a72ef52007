// GlRenderer: the OpenGL 2.1 renderer. Cameras are drawn in order onto the game surface, each
// with its fill, its quads in order and its flash/fade overlays. A camera that needs a picture of
// its own (alpha below 1, a filter, a runtime shader, a viewport off the pixel grid, or blends
// that would see through a clear fill) renders into its own offscreen buffer, which is then
// composited with its alpha; any other camera draws straight onto the surface, clipped to its
// viewport, which gives the same pixels without the extra pass. When the window is the size of
// the surface, the window itself is the surface; otherwise present() scales the surface into it.
// Consecutive quads with the same texture, shader, blend and smoothing are one draw call; a quad
// drawn by a program that adds nothing over a clear texel is drawn only around the texels that
// show. Quads without a colour transform go through the sprite program (a compact vertex with
// one premultiplied colour, interpolated without perspective where GLSL 1.30 is there); quads
// with one go through the standard program (ShaderTexts.h), and quads with a runtime shader
// through that shader's program, both with the alpha and colour transform in per-vertex
// attributes and the shader's parameter values and extra sampler inputs uploaded when its run
// starts; a shader whose program did not build draws with the standard program. A camera's
// filters then shade its whole buffer in order, each drawing the buffer so far (as `bitmap`)
// into a second buffer that takes its place. Needs a current GL context for its whole life.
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

    // False (with error()) when the standard programs or the buffers could not be made.
    bool isReady() const { return ready_; }
    const std::string& error() const { return error_; }

    void render(const FrameCommands& frame) override;
    const RenderStats& stats() const override { return stats_; }
    bool keepsTextureCopies() const override { return true; }
    bool fillsTexturesInBands() const override { return ready_; }
    void prepareTexture(TextureHandle texture) override;
    ProgramId createProgram(const std::string& vertexText, const std::string& fragmentText,
                            std::string& error) override;
    int programLocation(ProgramId program, const std::string& name, bool uniform) override;

    // Puts the last game surface into the window's default framebuffer of [width] × [height]
    // pixels: scaled by one factor to fit, centred, with black bars, linearly filtered; nothing
    // to do when the frame was drawn straight into the window.
    void presentSurface(int width, int height);
    // Where a [surfaceWidth] × [surfaceHeight] surface lands in a [windowWidth] × [windowHeight]
    // window: the largest uniform scale that fits, centred (bars on the sides or top and bottom).
    static RectF letterbox(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight);
    // The last game surface, straight 0xAARRGGBB, row-major from the top left; [width] and
    // [height] receive its size (0 before the first frame). A frame drawn straight into the
    // window is read from the window's back buffer, which holds it until the next frame on the
    // drivers we run on (Mesa's software rasteriser copies it out on a swap).
    std::vector<std::uint32_t> readSurface(int& width, int& height);
    // Textures held for bitmaps (tests).
    std::size_t textureCount() const { return textures_.size(); }
    // Offscreen buffers held: camera, filter and surface buffers (tests).
    std::size_t bufferCount() const;
    // Sprite programs made so far: the plain two at start, the cut ones on first use (tests).
    std::size_t spriteProgramCount() const {
        return std::size_t{sprite_.isValid()} + untinted_.isValid() + cutSprite_.isValid() + cutUntinted_.isValid();
    }

private:
    // The vertex of runtime shaders and of the standard program: the openfl_* attributes'
    // sources, 52 bytes.
    struct Vertex {
        float x, y, u, v;
        float alpha;
        float multiplier[4];
        float offset[4];
    };
    // The sprite program's vertex: 20 bytes, the colour premultiplied by its alpha.
    struct SpriteVertex {
        float x, y, u, v;
        std::uint8_t color[4];
    };
    struct Batch {
        TextureHandle texture = 0;
        ShaderHandle shader = 0;
        BlendMode blend = BlendMode::Normal;
        bool smoothing = true;
        GLuint glTexture = 0;
        float textureWidth = 1, textureHeight = 1;
        // Writes the program's output as it is (a pass that covers its whole target).
        bool replace = false;
        // Which texels of the texture show, when the run's quads may be drawn only over those.
        const TexelCoverage* coverage = nullptr;
    };
    // The framebuffer being drawn into: its size, and whether it is the window's (rows bottom up).
    struct View {
        int width = 1, height = 1;
        bool window = false;
    };

    // Builds the plain sprite programs: with [flat], GLSL 1.30 texts that interpolate without
    // perspective; otherwise the GLSL 1.20 ones (the cut programs later take the same).
    bool createSpritePrograms(bool flat);
    // The cut sprite program, [tinted] or not, made on its first use; null when it does not build
    // (logged once), and the run is drawn blended by the plain one, which gives the same pixels.
    GlProgram* cutProgram(bool tinted);
    bool isSpriteProgram(const GlProgram* p) const {
        return p == &sprite_ || p == &untinted_ || p == &cutSprite_ || p == &cutUntinted_;
    }
    // The program of [shader] (its binding, refilled once per frame, in [binding]); the
    // standard program for 0 or a shader without a built program.
    GlProgram& programFor(ShaderHandle shader, const ShaderBinding** binding);
    void useProgram(GlProgram& program, const View& view);
    // Gathers compact vertices for the sprite programs; flush() binds the one they need.
    void useSpriteProgram();
    // Uploads [binding]'s values and binds its sampler inputs (texture units 1 and up).
    void applyBinding(const ShaderBinding& binding);
    // Runs [cam]'s filters over camera buffer [index] ([w] × [h]).
    void applyFilters(std::size_t index, const CameraCommands& cam, int w, int h);
    void beginBatch(const Quad& q, GlTextureCache::Entry* texture);
    void appendQuad(const Quad& q, const Transform2D& toTarget);
    // Narrows [q]'s source rectangle, drawn by [t], to the part that can change a pixel: [x0] ..
    // [x1], [y0] .. [y1] in source-rectangle pixels; false when no pixel would change.
    bool visiblePart(const Quad& q, const Transform2D& t, double& x0, double& y0, double& x1, double& y1) const;
    // Draws the vertices gathered so far with the bound program.
    void flush();
    // Enables exactly the vertex arrays in [mask] (one bit per attribute location).
    void setArrays(std::uint32_t mask);
    void disableArray(GLint location);
    // True when [cam] can draw straight onto the target with the pixels its own buffer would give.
    bool drawsDirect(const CameraCommands& cam);
    // Counts [cam] as drawn without drawing it (a camera that shows nothing).
    void countCamera(const CameraCommands& cam);
    // [cam]'s quads and overlays onto the bound [view], camera pixels mapped by [toTarget], with
    // its viewport at [viewport] in view pixels.
    void drawContent(const CameraCommands& cam, const Transform2D& toTarget, const RectF& viewport, const View& view);
    void drawBuffered(std::size_t index, const CameraCommands& cam);
    void drawDirect(const CameraCommands& cam, const View& view);
    void bindView(const View& view);
    // A rectangle of [texture] at ([x], [y], [w], [h]) with [alpha] (premultiplied normal blend,
    // or written as it is when [replace]), drawn at once.
    void drawTexturedRect(GLuint texture, float texW, float texH, double x, double y, double w, double h,
                          double alpha, bool replace = false);
    static void applyBlend(BlendMode blend);
    // Once programs were built: the driver may free what its shader compiler set up for them
    // (several MiB), to set it up again for the next build.
    void releaseCompiler();

    bool ready_ = false;
    std::string error_;
    RenderStats stats_;
    std::uint64_t frame_ = 0;
    GlProgram standard_;
    GlProgram sprite_;
    // The sprite program for quads that are all white and opaque: the texture as it is.
    GlProgram untinted_;
    // Both again for opaque quads of a picture whose texels are opaque or clear, drawn nearest
    // with the normal blend: clear texels are dropped and the rest written without blending,
    // the same pixels for less work.
    GlProgram cutSprite_;
    GlProgram cutUntinted_;
    // Whether each cut program ([0] untinted, [1] tinted) is made: 0 not yet tried, 1 made, -1 failed.
    int cutMade_[2] = {0, 0};
    // The sprite programs' texts are GLSL 1.30 that interpolates without perspective.
    bool flat_ = false;
    // A program was built since the driver last let its shader compiler go (releaseCompiler).
    bool compiled_ = false;
    GlProgram* current_ = nullptr;
    View view_;
    // Vertices go to [spriteVertices_] for the sprite programs; [tinted_] once one is not white.
    bool compact_ = false;
    bool tinted_ = false;
    // [translucent_] once one has an alpha below 1.
    bool translucent_ = false;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexQuads_ = 0;
    // Quads drawn this frame since the GL was last told to start drawing.
    std::size_t quadsSinceHandOver_ = 0;
    std::uint32_t arrays_ = 0;
    GLuint white_ = 0;
    GlTextureCache textures_;
    std::vector<std::unique_ptr<GlTarget>> cameraTargets_;
    // The second buffer of each camera that filters draw into.
    std::vector<std::unique_ptr<GlTarget>> filterTargets_;
    std::unordered_map<ProgramId, std::unique_ptr<GlProgram>> programs_;
    ProgramId nextProgram_ = 1;
    // Shader bindings, each with the frame it was last filled in.
    struct KeptBinding {
        ShaderBinding binding;
        std::uint64_t frame = 0;
    };
    std::unordered_map<ShaderHandle, KeptBinding> bindings_;
    GlTarget surface_;
    // The last frame went straight into the window ([windowWidth_] × [windowHeight_]).
    bool inWindow_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<SpriteVertex> spriteVertices_;
    Batch batch_;
};

}  // namespace backend
