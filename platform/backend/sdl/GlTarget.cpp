/*
 * Keeps a framebuffer and its texture as a pair: resize() ends with both or with neither, and
 * setSmooth() remembers the filter last set. These calls change GL's current bindings, so callers
 * bind again what they need.
 */
#include "platform/backend/sdl/GlTarget.h"

namespace backend {

GlTarget::~GlTarget() { destroy(); }

void GlTarget::destroy() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
    // -1 equals neither filter state, so the next setSmooth() really sets the filter on a new
    // texture.
    smooth_ = -1;
}

bool GlTarget::resize(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_) return true;
    destroy();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL's default minifying filter expects mipmaps, which this texture has not; without a filter
    // set here it could not be sampled.
    setSmooth(false);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // After a rebuild framebuffer 0 is bound, so bind() must come before drawing into this buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        destroy();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void GlTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void GlTarget::setSmooth(bool smooth) {
    if (!texture_ || smooth_ == static_cast<int>(smooth)) return;
    smooth_ = smooth;
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace backend
