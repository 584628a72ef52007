#include "platform/backend/sdl/GlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/backend/ShaderTexts.h"
#include "platform/backend/RenderSource.h"
#include "runtime/log/Log.h"

namespace backend {

// [SECTION] Set-up

GlRenderer::GlRenderer() {
    std::string vs = buildShaderText(defaultShaderSource(ShaderStage::Vertex), ShaderStage::Vertex);
    std::string fs = buildShaderText(defaultShaderSource(ShaderStage::Fragment), ShaderStage::Fragment);
    if (!standard_.create(vs, fs, error_)) {
        error_ = "the standard shader does not build: " + error_;
        return;
    }
    if (!createSpritePrograms(true) && !createSpritePrograms(false)) {
        error_ = "the sprite shader does not build: " + error_;
        return;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    compiled_ = true;
    ready_ = true;
}

void GlRenderer::releaseCompiler() {
    if (!compiled_) return;
    compiled_ = false;
    // A hint the driver may ignore; it needs GL 4.1 or the extension that brought it.
    static const bool available = epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
    if (available) glReleaseShaderCompiler();
}

namespace {

// A sprite program's text for [stage]: with [flat], GLSL 1.30 that interpolates without
// perspective, else GLSL 1.20; [tinted] multiplies by the vertex colour, [cut] drops clear texels.
std::string spriteText(ShaderStage stage, bool flat, bool tinted, bool cut) {
    std::string text = buildShaderText(spriteShaderSource(stage), stage, flat ? 130 : 120);
    if (flat) {
        // Quads are flat (w is 1 at every corner), so interpolating without perspective gives the
        // same values for less work per pixel on a software rasteriser.
        text = stage == ShaderStage::Vertex
                   ? replaceAll(replaceAll(text, "attribute ", "in "), "varying ", "noperspective out ")
                   : replaceAll(text, "varying ", "noperspective in ");
    }
    if (stage == ShaderStage::Vertex) return text;
    if (!tinted) text = replaceAll(text, "gl_FragColor = color * tint;", "gl_FragColor = color;");
    if (cut)
        text = replaceAll(text, "vec4 color = texture2D(bitmap, texCoord);",
                          "vec4 color = texture2D(bitmap, texCoord);\n\tif (color.a < 0.5) discard;");
    return text;
}

}  // namespace

bool GlRenderer::createSpritePrograms(bool flat) {
    flat_ = flat;
    const std::string vs = spriteText(ShaderStage::Vertex, flat, true, false);
    return sprite_.create(vs, spriteText(ShaderStage::Fragment, flat, true, false), error_) &&
           untinted_.create(vs, spriteText(ShaderStage::Fragment, flat, false, false), error_);
}

GlProgram* GlRenderer::cutProgram(bool tinted) {
    GlProgram& p = tinted ? cutSprite_ : cutUntinted_;
    int& state = cutMade_[tinted ? 1 : 0];
    if (state == 0) {
        // Made on first use: a song whose pictures are all drawn smoothed never needs them.
        std::string error;
        const bool made = p.create(spriteText(ShaderStage::Vertex, flat_, tinted, true),
                                   spriteText(ShaderStage::Fragment, flat_, tinted, true), error);
        if (!made) RT_LOG("WINDOW: the cut sprite shader does not build; drawing blended instead: {}", error);
        state = made ? 1 : -1;
        compiled_ = true;
    }
    return state > 0 ? &p : nullptr;
}

GlRenderer::~GlRenderer() {
    textures_.clear();
    cameraTargets_.clear();
    filterTargets_.clear();
    programs_.clear();
    surface_.destroy();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (white_) glDeleteTextures(1, &white_);
}

// [SECTION] Runtime shader programs

ProgramId GlRenderer::createProgram(const std::string& vertexText, const std::string& fragmentText,
                                    std::string& error) {
    auto p = std::make_unique<GlProgram>();
    compiled_ = true;
    if (!p->create(vertexText, fragmentText, error)) return 0;
    p->alikeInAnyTarget = drawsAlikeInAnyTarget(vertexText, fragmentText);
    ProgramId id = nextProgram_++;
    programs_.emplace(id, std::move(p));
    return id;
}

int GlRenderer::programLocation(ProgramId program, const std::string& name, bool uniform) {
    auto it = programs_.find(program);
    if (it == programs_.end()) return -1;
    GLuint id = it->second->id();
    return uniform ? glGetUniformLocation(id, name.c_str()) : glGetAttribLocation(id, name.c_str());
}

GlProgram& GlRenderer::programFor(ShaderHandle shader, const ShaderBinding** binding) {
    *binding = nullptr;
    if (shader == 0) return standard_;
    // Each shader's binding is kept from frame to frame and refilled in place at its first use
    // in a frame: its values may change between frames, its layout rarely does.
    KeptBinding& kept = bindings_[shader];
    if (kept.frame != frame_) {
        kept.frame = frame_;
        RenderSource* source = renderSource();
        if (!source || !source->shaderBinding(shader, kept.binding)) kept.binding.program = 0;
    }
    auto p = programs_.find(kept.binding.program);
    if (p == programs_.end()) return standard_;
    *binding = &kept.binding;
    return *p->second;
}

void GlRenderer::applyBinding(const ShaderBinding& b) {
    for (const ShaderValueUpload& u : b.values) {
        GLint loc = u.location;
        GLsizei n = u.count();
        if (loc < 0 || n <= 0) continue;
        if (!u.uniform) {
            // An attribute the renderer does not fill: one value for every vertex.
            GLfloat v[4] = {0, 0, 0, 1};
            for (int i = 0; i < std::min(u.components, 4); ++i)
                v[i] = u.kind == ShaderValueKind::Float ? u.floats[static_cast<std::size_t>(i)]
                                                        : static_cast<GLfloat>(u.ints[static_cast<std::size_t>(i)]);
            disableArray(loc);
            glVertexAttrib4fv(static_cast<GLuint>(loc), v);
            continue;
        }
        if (u.kind == ShaderValueKind::Float) {
            const GLfloat* f = u.floats.data();
            switch (u.matrixSize) {
                case 2: glUniformMatrix2fv(loc, n, GL_FALSE, f); continue;
                case 3: glUniformMatrix3fv(loc, n, GL_FALSE, f); continue;
                case 4: glUniformMatrix4fv(loc, n, GL_FALSE, f); continue;
                default: break;
            }
            switch (u.components) {
                case 2: glUniform2fv(loc, n, f); break;
                case 3: glUniform3fv(loc, n, f); break;
                case 4: glUniform4fv(loc, n, f); break;
                default: glUniform1fv(loc, n, f); break;
            }
        } else {
            const GLint* i = u.ints.data();
            switch (u.components) {
                case 2: glUniform2iv(loc, n, i); break;
                case 3: glUniform3iv(loc, n, i); break;
                case 4: glUniform4iv(loc, n, i); break;
                default: glUniform1iv(loc, n, i); break;
            }
        }
    }
    GLint unit = 1;
    for (const ShaderSamplerUpload& smp : b.samplers) {
        if (smp.location < 0) continue;
        // The unit is chosen before the input is looked up: a first upload binds the texture on
        // the active unit, which must not be the unit of the input before.
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        GlTextureCache::Entry* e = textures_.acquire(smp.texture, frame_);
        if (!e) continue;
        glBindTexture(GL_TEXTURE_2D, e->id);
        // Inputs sample nearest; this also gives a fresh texture its filter, without which it
        // would be incomplete (no mipmaps) and read as black.
        GlTextureCache::setSmooth(*e, false);
        glUniform1i(smp.location, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::useSpriteProgram() {
    if (!compact_) flush();
    compact_ = true;
}

void GlRenderer::useProgram(GlProgram& p, const View& view) {
    current_ = &p;
    compact_ = isSpriteProgram(&p);
    glUseProgram(p.id());
    // View pixels (top-left origin) to clip space. Offscreen targets keep row 0 at the top of
    // the picture, so only the window's framebuffer is flipped.
    float sy = view.window ? -1.0f : 1.0f;
    const float m[16] = {2.0f / static_cast<float>(view.width), 0, 0, 0,
                         0, sy * 2.0f / static_cast<float>(view.height), 0, 0,
                         0, 0, -1, 0,
                         -1, -sy, 0, 1};
    if (p.uMatrix >= 0) glUniformMatrix4fv(p.uMatrix, 1, GL_FALSE, m);
    if (p.uBitmap >= 0) glUniform1i(p.uBitmap, 0);
    if (isSpriteProgram(&p)) return;
    // A program without the sprite attribute `alpha` (a vertex text of its own) takes the draw's
    // alpha and colour transform through the openfl_* attributes instead (see flush()).
    const bool spriteAttributes = p.aAlpha >= 0;
    if (p.uOpenflHasColorTransform >= 0) glUniform1i(p.uOpenflHasColorTransform, spriteAttributes ? 0 : 1);
    // Every quad carries a colour transform (identity most of the time, which gives the same
    // colour), so quads never split batches over it.
    if (p.uHasTransform >= 0) glUniform1i(p.uHasTransform, 1);
    if (p.uHasColorTransform >= 0) glUniform1i(p.uHasColorTransform, 1);
    // The display object's own alpha and colour transform are identity: constant attributes.
    if (!spriteAttributes) return;
    if (p.aOpenflAlpha >= 0) {
        disableArray(p.aOpenflAlpha);
        glVertexAttrib1f(static_cast<GLuint>(p.aOpenflAlpha), 1.0f);
    }
    if (p.aOpenflColorMultiplier >= 0) {
        disableArray(p.aOpenflColorMultiplier);
        glVertexAttrib4f(static_cast<GLuint>(p.aOpenflColorMultiplier), 1, 1, 1, 1);
    }
    if (p.aOpenflColorOffset >= 0) {
        disableArray(p.aOpenflColorOffset);
        glVertexAttrib4f(static_cast<GLuint>(p.aOpenflColorOffset), 0, 0, 0, 0);
    }
}

void GlRenderer::setArrays(std::uint32_t mask) {
    for (std::uint32_t changed = arrays_ ^ mask; changed; changed &= changed - 1) {
        auto loc = static_cast<GLuint>(__builtin_ctz(changed));
        if (mask & (1u << loc)) glEnableVertexAttribArray(loc);
        else glDisableVertexAttribArray(loc);
    }
    arrays_ = mask;
}

void GlRenderer::disableArray(GLint location) {
    if (location < 0 || location >= 32) return;
    setArrays(arrays_ & ~(1u << location));
}

void GlRenderer::applyBlend(BlendMode blend) {
    // Colours are premultiplied throughout.
    glEnable(GL_BLEND);
    switch (blend) {
        case BlendMode::Add:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
            break;
        case BlendMode::Subtract:
            // Destination minus source; the destination keeps its alpha.
            glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Lighten:
            glBlendEquation(GL_MAX);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Darken:
            glBlendEquation(GL_MIN);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        default:
            glBlendEquation(GL_FUNC_ADD);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// [SECTION] Batches

namespace {

// A quad whose colour transform is a tint and an alpha in 0..1, which the sprite program's one
// premultiplied vertex colour gives exactly.
bool isPlain(const ColorTransform& c) {
    auto unit = [](double v) { return v >= 0 && v <= 1; };
    return c.redOffset == 0 && c.greenOffset == 0 && c.blueOffset == 0 && c.alphaOffset == 0 &&
           unit(c.redMultiplier) && unit(c.greenMultiplier) && unit(c.blueMultiplier) && unit(c.alphaMultiplier);
}

std::uint8_t unitByte(double v) { return static_cast<std::uint8_t>(v * 255.0 + 0.5); }

// Blends that give the same pixels drawn straight onto what lies below as drawn onto a clear
// buffer composited over it ("over" is associative; the others are not).
bool isOver(BlendMode b) {
    switch (b) {
        case BlendMode::Add:
        case BlendMode::Multiply:
        case BlendMode::Screen:
        case BlendMode::Subtract:
        case BlendMode::Lighten:
        case BlendMode::Darken: return false;
        default: return true;
    }
}

bool isWhole(double v) { return v == std::floor(v); }

// Quads sent before the GL is told to start drawing them: the frame's first part is rasterised
// while the rest is still being sent, instead of all of it after the last draw call (the software
// rasteriser runs its drawing threads beside the sending thread). Large enough to keep the
// hand-overs few: a frame of a thousand sprites makes none.
constexpr std::size_t kQuadsPerHandOver = 4096;

}  // namespace

void GlRenderer::beginBatch(const Quad& q, GlTextureCache::Entry* texture) {
    batch_.texture = q.texture;
    batch_.shader = q.shader;
    batch_.blend = q.blend;
    batch_.smoothing = q.smoothing;
    batch_.replace = false;
    batch_.coverage = nullptr;
    if (q.texture == 0) {
        batch_.glTexture = white_;
        batch_.textureWidth = batch_.textureHeight = 1;
    } else if (texture) {
        batch_.glTexture = texture->id;
        batch_.textureWidth = static_cast<float>(texture->width);
        batch_.textureHeight = static_cast<float>(texture->height);
        GlTextureCache::setSmooth(*texture, q.smoothing);
        // The sprite and standard programs give 0 for a clear texel, colour offsets or not, which
        // every blend but darken (a minimum) adds as nothing. A runtime shader may draw anything
        // there: those runs, and darkened ones, are drawn whole.
        if (q.shader == 0 && q.blend != BlendMode::Darken && texture->coverage.isKnown())
            batch_.coverage = &texture->coverage;
    } else {
        batch_.glTexture = 0;  // no live bitmap behind the handle: the run draws nothing
    }
}

bool GlRenderer::visiblePart(const Quad& q, const Transform2D& t, double& x0, double& y0, double& x1,
                             double& y1) const {
    const int spread = batch_.smoothing ? 1 : 0;
    RectF shown;
    if (!batch_.coverage->visibleTexels(q.source, spread, shown)) return false;
    // The cut runs a quarter texel (beyond the filter's reach) clear of the texels that show, so
    // the rasteriser's rounding of the new corners moves the edge only over clear texels. That
    // needs a texel to be at least 1/64 pixel across in every direction: the smallest stretch of
    // [t] is at least |det| / (its Frobenius norm).
    const double det = std::abs(t.a * t.d - t.b * t.c);
    if (det * 64 < std::sqrt(t.a * t.a + t.b * t.b + t.c * t.c + t.d * t.d)) return true;
    const double margin = spread + 0.25;
    x0 = std::max(0.0, shown.x - margin - q.source.x);
    y0 = std::max(0.0, shown.y - margin - q.source.y);
    x1 = std::min(q.source.width, shown.x + shown.width + margin - q.source.x);
    y1 = std::min(q.source.height, shown.y + shown.height + margin - q.source.y);
    return x1 > x0 && y1 > y0;
}

void GlRenderer::appendQuad(const Quad& q, const Transform2D& toTarget) {
    if (batch_.glTexture == 0) return;
    Transform2D t = q.transform.then(toTarget);
    double x0 = 0, y0 = 0, x1 = q.source.width, y1 = q.source.height;
    if (batch_.coverage && !visiblePart(q, t, x0, y0, x1, y1)) return;
    const double lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
    bool solid = q.texture == 0;
    const ColorTransform& c = q.color;
    if (compact_) {
        const double a = c.alphaMultiplier;
        const std::uint8_t color[4] = {unitByte(c.redMultiplier * a), unitByte(c.greenMultiplier * a),
                                       unitByte(c.blueMultiplier * a), unitByte(a)};
        tinted_ = tinted_ || (color[0] & color[1] & color[2] & color[3]) != 0xFF;
        translucent_ = translucent_ || color[3] != 0xFF;
        for (int i = 0; i < 4; ++i) {
            SpriteVertex v;
            v.x = static_cast<float>(t.applyX(lx[i], ly[i]));
            v.y = static_cast<float>(t.applyY(lx[i], ly[i]));
            v.u = solid ? 0.5f : static_cast<float>((q.source.x + lx[i]) / batch_.textureWidth);
            v.v = solid ? 0.5f : static_cast<float>((q.source.y + ly[i]) / batch_.textureHeight);
            std::copy(color, color + 4, v.color);
            spriteVertices_.push_back(v);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        Vertex v;
        v.x = static_cast<float>(t.applyX(lx[i], ly[i]));
        v.y = static_cast<float>(t.applyY(lx[i], ly[i]));
        v.u = solid ? 0.5f : static_cast<float>((q.source.x + lx[i]) / batch_.textureWidth);
        v.v = solid ? 0.5f : static_cast<float>((q.source.y + ly[i]) / batch_.textureHeight);
        v.alpha = static_cast<float>(c.alphaMultiplier);
        v.multiplier[0] = static_cast<float>(c.redMultiplier);
        v.multiplier[1] = static_cast<float>(c.greenMultiplier);
        v.multiplier[2] = static_cast<float>(c.blueMultiplier);
        v.multiplier[3] = 1.0f;  // alpha goes through the alpha attribute
        v.offset[0] = static_cast<float>(c.redOffset);
        v.offset[1] = static_cast<float>(c.greenOffset);
        v.offset[2] = static_cast<float>(c.blueOffset);
        v.offset[3] = static_cast<float>(c.alphaOffset);
        vertices_.push_back(v);
    }
}

void GlRenderer::flush() {
    const bool compact = compact_;
    std::size_t count = compact ? spriteVertices_.size() : vertices_.size();
    if (count == 0 || batch_.glTexture == 0 || (!compact && !current_)) {
        vertices_.clear();
        spriteVertices_.clear();
        tinted_ = false;
        translucent_ = false;
        return;
    }
    // Opaque quads of an opaque-or-clear picture, drawn nearest with the normal blend, give each
    // pixel either the texel or what was there: no blending needed.
    GlProgram* cutBy = compact && batch_.coverage && batch_.coverage->isOpaqueOrClear() && !batch_.smoothing &&
                               batch_.blend == BlendMode::Normal && !translucent_
                           ? cutProgram(tinted_)
                           : nullptr;
    const bool cut = cutBy != nullptr;
    if (compact) {
        // Quads all white and opaque skip the tint: the texture as it is.
        GlProgram& want = cut ? *cutBy : (tinted_ ? sprite_ : untinted_);
        if (current_ != &want) useProgram(want, view_);
    }
    std::size_t quads = count / 4;
    if (quads > indexQuads_) {
        // One index list serves every batch: two triangles per quad.
        std::size_t capacity = std::max<std::size_t>(quads, indexQuads_ * 2);
        std::vector<GLuint> idx(capacity * 6);
        for (std::size_t i = 0; i < capacity; ++i) {
            auto b = static_cast<GLuint>(i * 4);
            const GLuint tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(tri, tri + 6, idx.begin() + static_cast<std::ptrdiff_t>(i * 6));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)), idx.data(),
                     GL_STATIC_DRAW);
        indexQuads_ = capacity;
    }
    GlProgram& p = *current_;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    std::uint32_t mask = 0;
    auto attrib = [&mask](GLint loc, int size, GLenum type, GLsizei stride, std::size_t offset) {
        if (loc < 0 || loc >= 32) return;
        mask |= 1u << loc;
        glVertexAttribPointer(static_cast<GLuint>(loc), size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    if (compact) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(SpriteVertex)), spriteVertices_.data(),
                     GL_STREAM_DRAW);
        constexpr auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
        attrib(p.aPosition, 2, GL_FLOAT, stride, offsetof(SpriteVertex, x));
        attrib(p.aTextureCoord, 2, GL_FLOAT, stride, offsetof(SpriteVertex, u));
        attrib(p.aColor, 4, GL_UNSIGNED_BYTE, stride, offsetof(SpriteVertex, color));
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
        attrib(p.aPosition, 2, GL_FLOAT, stride, offsetof(Vertex, x));
        attrib(p.aTextureCoord, 2, GL_FLOAT, stride, offsetof(Vertex, u));
        attrib(p.aAlpha, 1, GL_FLOAT, stride, offsetof(Vertex, alpha));
        attrib(p.aColorMultiplier, 4, GL_FLOAT, stride, offsetof(Vertex, multiplier));
        attrib(p.aColorOffset, 4, GL_FLOAT, stride, offsetof(Vertex, offset));
        if (p.aAlpha < 0) {
            attrib(p.aOpenflAlpha, 1, GL_FLOAT, stride, offsetof(Vertex, alpha));
            attrib(p.aOpenflColorMultiplier, 4, GL_FLOAT, stride, offsetof(Vertex, multiplier));
            attrib(p.aOpenflColorOffset, 4, GL_FLOAT, stride, offsetof(Vertex, offset));
        }
        if (p.uTextureSize >= 0) glUniform2f(p.uTextureSize, batch_.textureWidth, batch_.textureHeight);
    }
    setArrays(mask);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.glTexture);
    if (batch_.replace || cut) glDisable(GL_BLEND);
    else applyBlend(batch_.blend);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (std::size_t first = 0; first < quads;) {
        std::size_t n = std::min(quads - first, kQuadsPerHandOver - quadsSinceHandOver_);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * sizeof(GLuint)));
        first += n;
        quadsSinceHandOver_ += n;
        if (quadsSinceHandOver_ == kQuadsPerHandOver) {
            glFlush();
            quadsSinceHandOver_ = 0;
        }
    }
    vertices_.clear();
    spriteVertices_.clear();
    tinted_ = false;
    translucent_ = false;
}

void GlRenderer::drawTexturedRect(GLuint texture, float texW, float texH, double x, double y, double w, double h,
                                  double alpha, bool replace) {
    Quad q;
    q.texture = 1;  // any non-zero handle: the rectangle samples [texture] over its whole size
    q.source = {0, 0, texW, texH};
    q.transform = {w / texW, 0, 0, h / texH, x, y};
    q.color.alphaMultiplier = alpha;
    batch_ = {};
    batch_.glTexture = texture;
    batch_.textureWidth = texW;
    batch_.textureHeight = texH;
    batch_.replace = replace;
    appendQuad(q, Transform2D{});
    flush();
}

// [SECTION] Frames

void GlRenderer::bindView(const View& view) {
    view_ = view;
    current_ = nullptr;  // programs take the new view's matrix when next bound
    if (view.window) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, view.width, view.height);
    } else {
        surface_.bind();
    }
}

bool GlRenderer::drawsDirect(const CameraCommands& cam) {
    if (cam.alpha < 1) return false;
    const RectF& v = cam.viewport;
    if (!isWhole(v.x) || !isWhole(v.y) || !isWhole(v.width) || !isWhole(v.height) || v.width < 1 || v.height < 1)
        return false;
    const ShaderBinding* binding = nullptr;
    for (ShaderHandle f : cam.filters) {
        programFor(f, &binding);
        if (binding) return false;
    }
    // Over an opaque fill every blend but Darken (which can lower alpha) keeps the buffer opaque,
    // so compositing it would just copy it; over a clear or translucent fill only "over" does.
    const bool opaque = (cam.bgColor >> 24) == 0xFF;
    ShaderHandle checked = 0;
    for (const Quad& q : cam.quads) {
        if (opaque ? q.blend == BlendMode::Darken : !isOver(q.blend)) return false;
        // A runtime shader may read where a fragment lies (gl_FragCoord), which differs between a
        // buffer and the target, and its colours need not be premultiplied, which only an opaque
        // fill composites as it draws: buffered unless neither holds.
        if (q.shader && q.shader != checked) {
            const GlProgram& program = programFor(q.shader, &binding);
            if (binding && !(opaque && program.alikeInAnyTarget)) return false;
            checked = q.shader;
        }
    }
    return true;
}

void GlRenderer::countCamera(const CameraCommands& cam) {
    ++stats_.drawCalls;  // the fill
    const Quad* prev = nullptr;
    for (const Quad& q : cam.quads) {
        ++stats_.quads;
        if (!(prev && prev->texture == q.texture && prev->shader == q.shader && prev->blend == q.blend &&
              prev->smoothing == q.smoothing))
            ++stats_.drawCalls;
        prev = &q;
    }
    stats_.drawCalls += static_cast<std::int64_t>(cam.overlays.size());
    const ShaderBinding* binding = nullptr;
    for (ShaderHandle f : cam.filters) {
        programFor(f, &binding);
        if (binding) ++stats_.drawCalls;
    }
}

void GlRenderer::drawContent(const CameraCommands& cam, const Transform2D& toTarget, const RectF& viewport,
                             const View& view) {
    ShaderHandle applied = 0;  // the runtime shader whose values are uploaded
    bool custom = false;
    batch_ = {};
    current_ = nullptr;  // every program is bound again for this view
    compact_ = false;
    const Quad* prev = nullptr;
    for (const Quad& q : cam.quads) {
        ++stats_.quads;
        bool same = prev && prev->texture == q.texture && prev->shader == q.shader && prev->blend == q.blend &&
                    prev->smoothing == q.smoothing;
        if (!same) {
            flush();
            ++stats_.drawCalls;
            const ShaderBinding* binding = nullptr;
            GlProgram& p = programFor(q.shader, &binding);
            custom = binding != nullptr;
            // Two shaders may share a program with different values: a new shader re-uploads.
            if (custom && (&p != current_ || q.shader != applied)) {
                useProgram(p, view);
                applyBinding(*binding);
                applied = q.shader;
            }
            beginBatch(q, q.texture ? textures_.acquire(q.texture, frame_) : nullptr);
        }
        if (!custom) {
            // A run starts on the sprite programs and moves to the standard one, for the rest of
            // the run, at its first quad with a colour transform.
            if (!same) useSpriteProgram();
            if (compact_ && !isPlain(q.color)) {
                flush();
                useProgram(standard_, view);
                applied = 0;
            }
        }
        appendQuad(q, toTarget);
        prev = &q;
    }
    flush();
    for (const Overlay& o : cam.overlays) {
        ++stats_.drawCalls;
        Quad q;
        q.source = {0, 0, viewport.width, viewport.height};
        q.transform.tx = viewport.x;
        q.transform.ty = viewport.y;
        q.color = {((o.color >> 16) & 0xFF) / 255.0, ((o.color >> 8) & 0xFF) / 255.0, (o.color & 0xFF) / 255.0,
                   (o.color >> 24) / 255.0};
        if (isPlain(q.color)) useSpriteProgram();
        else useProgram(standard_, view);
        batch_ = {};
        beginBatch(q, nullptr);
        appendQuad(q, Transform2D{});
        flush();
    }
}

void GlRenderer::drawBuffered(std::size_t index, const CameraCommands& cam) {
    if (cameraTargets_.size() <= index) cameraTargets_.resize(index + 1);
    if (!cameraTargets_[index]) cameraTargets_[index] = std::make_unique<GlTarget>();
    GlTarget& target = *cameraTargets_[index];
    int w = std::max(1, static_cast<int>(std::floor(cam.viewport.width + 0.5)));
    int h = std::max(1, static_cast<int>(std::floor(cam.viewport.height + 0.5)));
    ++stats_.drawCalls;  // the fill
    if (!target.resize(w, h)) {
        RT_LOG("WINDOW: cannot make a {}x{} camera buffer", w, h);
        return;
    }
    target.bind();
    view_ = {w, h, false};
    current_ = nullptr;
    std::uint32_t bg = cam.bgColor;
    float a = static_cast<float>(bg >> 24) / 255.0f;
    glClearColor(static_cast<float>((bg >> 16) & 0xFF) / 255.0f * a, static_cast<float>((bg >> 8) & 0xFF) / 255.0f * a,
                 static_cast<float>(bg & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Camera pixels → this buffer's pixels: the camera's transform without its position.
    Transform2D toTarget = cam.transform;
    toTarget.tx -= cam.viewport.x;
    toTarget.ty -= cam.viewport.y;
    View view{w, h, false};
    drawContent(cam, toTarget, {0, 0, static_cast<double>(w), static_cast<double>(h)}, view);
    applyFilters(index, cam, w, h);
}

void GlRenderer::drawDirect(const CameraCommands& cam, const View& view) {
    const RectF& v = cam.viewport;
    ++stats_.drawCalls;  // the fill
    // Clip to the viewport, as the camera's own buffer would (scissor boxes count rows bottom up).
    auto x = static_cast<GLint>(v.x), y = static_cast<GLint>(v.y);
    auto w = static_cast<GLsizei>(v.width), h = static_cast<GLsizei>(v.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, view.window ? view.height - y - h : y, w, h);
    std::uint32_t bg = cam.bgColor, alpha = bg >> 24;
    double r = ((bg >> 16) & 0xFF) / 255.0, g = ((bg >> 8) & 0xFF) / 255.0, b = (bg & 0xFF) / 255.0;
    if (alpha == 0xFF) {
        glClearColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (alpha > 0) {
        Quad q;
        q.source = {0, 0, v.width, v.height};
        q.transform.tx = v.x;
        q.transform.ty = v.y;
        q.color = {r, g, b, alpha / 255.0};
        useSpriteProgram();
        batch_ = {};
        beginBatch(q, nullptr);
        appendQuad(q, Transform2D{});
        flush();
    }
    drawContent(cam, cam.transform, v, view);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::applyFilters(std::size_t index, const CameraCommands& cam, int w, int h) {
    for (ShaderHandle f : cam.filters) {
        const ShaderBinding* binding = nullptr;
        GlProgram& p = programFor(f, &binding);
        if (!binding) continue;  // no such shader, or its program did not build: no filter
        if (filterTargets_.size() <= index) filterTargets_.resize(index + 1);
        if (!filterTargets_[index]) filterTargets_[index] = std::make_unique<GlTarget>();
        GlTarget& dst = *filterTargets_[index];
        if (!dst.resize(w, h)) {
            RT_LOG("WINDOW: cannot make a {}x{} filter buffer", w, h);
            return;
        }
        ++stats_.drawCalls;
        GlTarget& src = *cameraTargets_[index];
        dst.bind();
        view_ = {w, h, false};
        useProgram(p, view_);
        applyBinding(*binding);
        src.setSmooth(false);
        // The pass covers the whole buffer and is written as it is: no clear needed.
        drawTexturedRect(src.texture(), static_cast<float>(w), static_cast<float>(h), 0, 0, w, h, 1.0, true);
        std::swap(cameraTargets_[index], filterTargets_[index]);
    }
}

void GlRenderer::prepareTexture(TextureHandle texture) {
    if (ready_) textures_.prepare(texture);
}

void GlRenderer::render(const FrameCommands& frame) {
    stats_ = {};
    if (!ready_) return;
    ++frame_;
    quadsSinceHandOver_ = 0;
    // The programs built since the last frame (at start, or a screen's shaders) are all built.
    releaseCompiler();
    textures_.sweep();
    // Pictures being filled in bands move on each frame, drawn or not, so their rows do not wait
    // in memory for a first draw.
    textures_.fillInBands();
    // Bindings of shaders not drawn last frame go (a shader that is gone is never asked again).
    std::erase_if(bindings_, [this](const auto& e) { return e.second.frame + 1 < frame_; });
    inWindow_ = false;
    int sw = frame.surfaceWidth, sh = frame.surfaceHeight;
    if (sw <= 0 || sh <= 0) return;
    // The window is the surface when it has the surface's size: no surface buffer, no scaling.
    int ww = 0, wh = 0;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_GL_GetDrawableSize(window, &ww, &wh);
    View view{sw, sh, ww == sw && wh == sh};
    if (view.window) {
        surface_.destroy();
        windowWidth_ = ww;
        windowHeight_ = wh;
    } else if (!surface_.resize(sw, sh)) {
        RT_LOG("WINDOW: cannot make the {}x{} game surface", sw, sh);
        return;
    }
    inWindow_ = view.window;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    bindView(view);
    // The surface starts black, unless the first camera's opaque fill covers all of it.
    bool firstDirect = !frame.cameras.empty() && frame.cameras[0].alpha > 0 && drawsDirect(frame.cameras[0]);
    if (!firstDirect || (frame.cameras[0].bgColor >> 24) != 0xFF || frame.cameras[0].viewport.x > 0 ||
        frame.cameras[0].viewport.y > 0 || frame.cameras[0].viewport.x + frame.cameras[0].viewport.width < sw ||
        frame.cameras[0].viewport.y + frame.cameras[0].viewport.height < sh) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        const CameraCommands& cam = frame.cameras[i];
        ++stats_.cameras;
        bool direct = cam.alpha > 0 && (i == 0 ? firstDirect : drawsDirect(cam));
        if (cam.alpha <= 0 || direct) {
            // No buffer of its own this frame: free it.
            if (i < cameraTargets_.size()) cameraTargets_[i].reset();
            if (i < filterTargets_.size()) filterTargets_[i].reset();
        }
        if (cam.alpha <= 0) {
            countCamera(cam);  // shows nothing
        } else if (direct) {
            drawDirect(cam, view);
        } else {
            drawBuffered(i, cam);
            bindView(view);
            if (i >= cameraTargets_.size() || !cameraTargets_[i] || !cameraTargets_[i]->texture()) continue;
            GlTarget& target = *cameraTargets_[i];
            target.setSmooth(cam.smoothing);
            useSpriteProgram();
            drawTexturedRect(target.texture(), static_cast<float>(target.width()),
                             static_cast<float>(target.height()), cam.viewport.x, cam.viewport.y, target.width(),
                             target.height(), std::min(1.0, cam.alpha));
        }
    }
    if (cameraTargets_.size() > frame.cameras.size()) cameraTargets_.resize(frame.cameras.size());
    if (filterTargets_.size() > frame.cameras.size()) filterTargets_.resize(frame.cameras.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::size_t GlRenderer::bufferCount() const {
    std::size_t n = surface_.texture() ? 1 : 0;
    for (const auto& t : cameraTargets_) n += t && t->texture() ? 1 : 0;
    for (const auto& t : filterTargets_) n += t && t->texture() ? 1 : 0;
    return n;
}

void GlRenderer::presentSurface(int width, int height) {
    if (!ready_ || width <= 0 || height <= 0) return;
    if (inWindow_) return;  // the frame is in the window already
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    RectF r = surface_.texture() ? letterbox(surface_.width(), surface_.height(), width, height) : RectF{};
    // Black bars only where the surface leaves some.
    if (r.x > 0 || r.y > 0 || r.x + r.width < width || r.y + r.height < height) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!surface_.texture()) return;
    view_ = {width, height, true};
    current_ = nullptr;
    useSpriteProgram();
    surface_.setSmooth(true);
    drawTexturedRect(surface_.texture(), static_cast<float>(surface_.width()), static_cast<float>(surface_.height()),
                     r.x, r.y, r.width, r.height, 1.0, true);
}

RectF GlRenderer::letterbox(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight) {
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return {};
    double scale = std::min(static_cast<double>(windowWidth) / surfaceWidth,
                            static_cast<double>(windowHeight) / surfaceHeight);
    double w = surfaceWidth * scale, h = surfaceHeight * scale;
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

std::vector<std::uint32_t> GlRenderer::readSurface(int& width, int& height) {
    std::vector<std::uint32_t> out;
    if (inWindow_) {
        width = windowWidth_;
        height = windowHeight_;
    } else {
        width = surface_.width();
        height = surface_.height();
        if (!surface_.texture()) return out;
    }
    if (width <= 0 || height <= 0) return out;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    if (inWindow_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
    } else {
        surface_.bind();
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The window's rows run bottom up, and it shows its colour channels only.
        std::size_t row = i / static_cast<std::size_t>(width), col = i % static_cast<std::size_t>(width);
        std::size_t from = inWindow_ ? (static_cast<std::size_t>(height) - 1 - row) * width + col : i;
        std::uint32_t r = rgba[from * 4], g = rgba[from * 4 + 1], b = rgba[from * 4 + 2];
        std::uint32_t a = inWindow_ ? 255 : rgba[from * 4 + 3];
        if (a > 0 && a < 255) {
            r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
            g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
            b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
        }
        out[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return out;
}

}  // namespace backend
