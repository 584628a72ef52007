// GlProgram: one linked GLSL program and the locations of the standard attributes and uniforms
// the renderer fills on every draw (-1 where the program does not use one).
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace backend {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles [vertexText] and [fragmentText] (final texts, markers already expanded) and links
    // them; false with the driver's log in [error] when either step fails.
    bool create(const std::string& vertexText, const std::string& fragmentText, std::string& error);
    void destroy();
    bool isValid() const { return id_ != 0; }
    GLuint id() const { return id_; }

    // Per-vertex attributes.
    GLint aPosition = -1, aTextureCoord = -1;
    GLint aOpenflAlpha = -1, aOpenflColorMultiplier = -1, aOpenflColorOffset = -1;
    GLint aAlpha = -1, aColorMultiplier = -1, aColorOffset = -1;
    // The sprite program's premultiplied vertex colour.
    GLint aColor = -1;
    // Uniforms.
    GLint uMatrix = -1, uOpenflHasColorTransform = -1, uTextureSize = -1, uBitmap = -1;
    GLint uHasTransform = -1, uHasColorTransform = -1;
    // A runtime program that draws the same pixels into a camera's buffer as straight into the
    // window (see drawsAlikeInAnyTarget), so its quads need no buffer.
    bool alikeInAnyTarget = false;

private:
    GLuint id_ = 0;
};

}  // namespace backend
