// Draw commands: what the engine's objects hand to a renderer each frame. One list of textured
// quads per camera, in draw order, plus the camera's fill and its flash/fade overlays. A quad's
// transform maps its source rectangle (in texture pixels, origin top-left) into the camera's
// own pixel space; the camera's transform maps that into game-surface pixels.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace backend {

// A texture the renderer knows; 0 means none (the quad is a solid fill of its colour).
using TextureHandle = std::uint64_t;
// A shader program the renderer knows; 0 means the standard program.
using ShaderHandle = std::uint64_t;

// Blend modes by their engine numbers (ADD 0 ... SUBTRACT 14).
enum class BlendMode : std::uint8_t {
    Add = 0, Alpha, Darken, Difference, Erase, Hardlight, Invert, Layer, Lighten, Multiply,
    Normal, Overlay, Screen, Shader, Subtract
};

// Affine 2×3 matrix: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Transform2D {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // This transform followed by [next].
    Transform2D then(const Transform2D& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d, tx * next.a + ty * next.c + next.tx, tx * next.b + ty * next.d + next.ty};
    }
    double applyX(double x, double y) const { return a * x + c * y + tx; }
    double applyY(double x, double y) const { return b * x + d * y + ty; }
};

// Rectangle in pixels.
struct RectF {
    double x = 0, y = 0, width = 0, height = 0;
};

// Colour transform: out = in · multiplier + offset, per channel; channels 0..1, offsets 0..255.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

struct Quad {
    TextureHandle texture = 0;
    // Source rectangle in texture pixels; for a solid fill, the fill's size.
    RectF source;
    Transform2D transform;
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    ShaderHandle shader = 0;
    // Linear filtering when true, nearest when false.
    bool smoothing = true;
};

// A full-camera overlay (flash, fade): ARGB colour already multiplied by its current alpha.
struct Overlay {
    std::uint32_t color = 0;  // 0xAARRGGBB
};

struct CameraCommands {
    // Camera viewport on the game surface, in game pixels.
    RectF viewport;
    // Camera pixels → game-surface pixels (zoom about the viewport centre, angle, shake).
    Transform2D transform;
    // Background fill, 0xAARRGGBB; alpha 0 clears to transparent.
    std::uint32_t bgColor = 0xFF000000u;
    // Camera alpha 0..1 applied when compositing.
    double alpha = 1;
    bool smoothing = false;
    std::vector<Quad> quads;
    // Drawn over the quads in this order: flash, then fade.
    std::vector<Overlay> overlays;
    // Shaders run over the camera's whole image (quads and overlays) in this order, each
    // sampling the result of the one before as its bitmap; 0 entries are skipped.
    std::vector<ShaderHandle> filters;
};

// Everything one frame draws: the cameras in composition order.
struct FrameCommands {
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    std::vector<CameraCommands> cameras;

    // Empties the frame. The cameras' lists are kept, emptied, for addCamera to hand out again,
    // so a scene's lists keep their capacity from frame to frame instead of growing from nothing
    // each time.
    void clear() {
        for (CameraCommands& c : cameras) {
            c.quads.clear();
            c.overlays.clear();
            c.filters.clear();
        }
        std::swap(cameras, spare_);
        cameras.clear();
    }
    // Appends a camera with default settings and empty lists: the roomiest of last frame's that
    // are left, so the busiest cameras get the largest lists whatever order cameras come in.
    CameraCommands& addCamera() {
        CameraCommands& c = cameras.emplace_back();
        CameraCommands* best = nullptr;
        for (CameraCommands& s : spare_)
            if (!best || s.quads.capacity() > best->quads.capacity()) best = &s;
        if (best && best->quads.capacity() > 0) {
            c.quads.swap(best->quads);
            c.overlays.swap(best->overlays);
            c.filters.swap(best->filters);
        }
        return c;
    }

private:
    std::vector<CameraCommands> spare_;  // last frame's cameras, their lists emptied
};

}  // namespace backend
