// GlTarget: an offscreen colour buffer (a framebuffer object over an RGBA texture) that cameras
// and the game surface render into. Row 0 of the texture is the top row of the picture.
#pragma once

#include <epoxy/gl.h>

namespace backend {

class GlTarget {
public:
    GlTarget() = default;
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // Makes the buffer [width] × [height] pixels (recreating it only when the size changes);
    // false when the driver refuses the framebuffer.
    bool resize(int width, int height);
    void destroy();
    // Binds the framebuffer and sets the viewport to the whole buffer.
    void bind() const;
    // Sets the texture's filter: linear when [smooth], else nearest.
    void setSmooth(bool smooth);

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint texture() const { return texture_; }

private:
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
    int smooth_ = -1;
};

}  // namespace backend
