#include "platform/backend/sdl/GlRenderer.h"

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
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    ready_ = true;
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
    if (!p->create(vertexText, fragmentText, error)) return 0;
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
    auto it = bindings_.find(shader);
    if (it == bindings_.end()) {
        ShaderBinding b;
        if (RenderSource* source = renderSource()) source->shaderBinding(shader, b);
        it = bindings_.emplace(shader, std::move(b)).first;
    }
    auto p = programs_.find(it->second.program);
    if (p == programs_.end()) return standard_;
    *binding = &it->second;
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
            glDisableVertexAttribArray(static_cast<GLuint>(loc));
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
        GlTextureCache::Entry* e = textures_.acquire(smp.texture, frame_);
        if (!e) continue;
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, e->id);
        // Inputs sample nearest; this also gives a fresh texture its filter, without which it
        // would be incomplete (no mipmaps) and read as black.
        GlTextureCache::setSmooth(*e, false);
        glUniform1i(smp.location, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::useProgram(GlProgram& p, int targetWidth, int targetHeight, bool flipY) {
    current_ = &p;
    glUseProgram(p.id());
    // Target pixels (top-left origin) to clip space. Offscreen targets keep row 0 at the top of
    // the picture, so only the window's framebuffer is flipped.
    float sy = flipY ? -1.0f : 1.0f;
    const float m[16] = {2.0f / static_cast<float>(targetWidth), 0, 0, 0,
                         0, sy * 2.0f / static_cast<float>(targetHeight), 0, 0,
                         0, 0, -1, 0,
                         -1, -sy, 0, 1};
    if (p.uMatrix >= 0) glUniformMatrix4fv(p.uMatrix, 1, GL_FALSE, m);
    if (p.uBitmap >= 0) glUniform1i(p.uBitmap, 0);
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
        glDisableVertexAttribArray(static_cast<GLuint>(p.aOpenflAlpha));
        glVertexAttrib1f(static_cast<GLuint>(p.aOpenflAlpha), 1.0f);
    }
    if (p.aOpenflColorMultiplier >= 0) {
        glDisableVertexAttribArray(static_cast<GLuint>(p.aOpenflColorMultiplier));
        glVertexAttrib4f(static_cast<GLuint>(p.aOpenflColorMultiplier), 1, 1, 1, 1);
    }
    if (p.aOpenflColorOffset >= 0) {
        glDisableVertexAttribArray(static_cast<GLuint>(p.aOpenflColorOffset));
        glVertexAttrib4f(static_cast<GLuint>(p.aOpenflColorOffset), 0, 0, 0, 0);
    }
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

void GlRenderer::beginBatch(const Quad& q, GlTextureCache::Entry* texture) {
    batch_.texture = q.texture;
    batch_.shader = q.shader;
    batch_.blend = q.blend;
    batch_.smoothing = q.smoothing;
    batch_.open = true;
    if (q.texture == 0) {
        batch_.glTexture = white_;
        batch_.textureWidth = batch_.textureHeight = 1;
    } else if (texture) {
        batch_.glTexture = texture->id;
        batch_.textureWidth = static_cast<float>(texture->width);
        batch_.textureHeight = static_cast<float>(texture->height);
        GlTextureCache::setSmooth(*texture, q.smoothing);
    } else {
        batch_.glTexture = 0;  // no live bitmap behind the handle: the run draws nothing
    }
}

void GlRenderer::appendQuad(const Quad& q, const Transform2D& toTarget) {
    if (batch_.glTexture == 0) return;
    Transform2D t = q.transform.then(toTarget);
    double w = q.source.width, h = q.source.height;
    const double lx[4] = {0, w, w, 0}, ly[4] = {0, 0, h, h};
    bool solid = q.texture == 0;
    const ColorTransform& c = q.color;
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
    if (!batch_.open) return;
    batch_.open = false;
    if (vertices_.empty() || batch_.glTexture == 0) {
        vertices_.clear();
        return;
    }
    std::size_t quads = vertices_.size() / 4;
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
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    auto attrib = [](GLint loc, int size, std::size_t offset) {
        if (loc < 0) return;
        glEnableVertexAttribArray(static_cast<GLuint>(loc));
        glVertexAttribPointer(static_cast<GLuint>(loc), size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attrib(p.aPosition, 2, offsetof(Vertex, x));
    attrib(p.aTextureCoord, 2, offsetof(Vertex, u));
    attrib(p.aAlpha, 1, offsetof(Vertex, alpha));
    attrib(p.aColorMultiplier, 4, offsetof(Vertex, multiplier));
    attrib(p.aColorOffset, 4, offsetof(Vertex, offset));
    if (p.aAlpha < 0) {
        attrib(p.aOpenflAlpha, 1, offsetof(Vertex, alpha));
        attrib(p.aOpenflColorMultiplier, 4, offsetof(Vertex, multiplier));
        attrib(p.aOpenflColorOffset, 4, offsetof(Vertex, offset));
    }
    if (p.uTextureSize >= 0) glUniform2f(p.uTextureSize, batch_.textureWidth, batch_.textureHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.glTexture);
    applyBlend(batch_.blend);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    vertices_.clear();
}

void GlRenderer::drawTexturedRect(GLuint texture, float texW, float texH, double x, double y, double w, double h,
                                  double alpha) {
    Quad q;
    q.texture = 1;  // any non-zero handle: the rectangle samples [texture] over its whole size
    q.source = {0, 0, texW, texH};
    q.transform = {w / texW, 0, 0, h / texH, x, y};
    q.color.alphaMultiplier = alpha;
    batch_ = {};
    batch_.open = true;
    batch_.glTexture = texture;
    batch_.textureWidth = texW;
    batch_.textureHeight = texH;
    appendQuad(q, Transform2D{});
    flush();
}

// [SECTION] Frames

void GlRenderer::drawCamera(std::size_t index, const CameraCommands& cam) {
    if (cameraTargets_.size() <= index) cameraTargets_.push_back(std::make_unique<GlTarget>());
    GlTarget& target = *cameraTargets_[index];
    int w = std::max(1, static_cast<int>(std::floor(cam.viewport.width + 0.5)));
    int h = std::max(1, static_cast<int>(std::floor(cam.viewport.height + 0.5)));
    ++stats_.drawCalls;  // the fill
    if (!target.resize(w, h)) {
        RT_LOG("WINDOW: cannot make a {}x{} camera buffer", w, h);
        return;
    }
    target.bind();
    std::uint32_t bg = cam.bgColor;
    float a = static_cast<float>(bg >> 24) / 255.0f;
    glClearColor(static_cast<float>((bg >> 16) & 0xFF) / 255.0f * a, static_cast<float>((bg >> 8) & 0xFF) / 255.0f * a,
                 static_cast<float>(bg & 0xFF) / 255.0f * a, a);
    glClear(GL_COLOR_BUFFER_BIT);

    // Camera pixels → this buffer's pixels: the camera's transform without its position.
    Transform2D toTarget = cam.transform;
    toTarget.tx -= cam.viewport.x;
    toTarget.ty -= cam.viewport.y;
    GlProgram* program = nullptr;
    ShaderHandle programShader = 0;
    batch_ = {};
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
            // Two shaders may share a program with different values: a new shader re-uploads.
            if (&p != program || q.shader != programShader) {
                program = &p;
                programShader = q.shader;
                useProgram(p, w, h, false);
                if (binding) applyBinding(*binding);
            }
            beginBatch(q, q.texture ? textures_.acquire(q.texture, frame_) : nullptr);
        }
        appendQuad(q, toTarget);
        prev = &q;
    }
    flush();
    if (!cam.overlays.empty()) {
        useProgram(standard_, w, h, false);
        for (const Overlay& o : cam.overlays) {
            ++stats_.drawCalls;
            Quad q;
            q.source = {0, 0, static_cast<double>(w), static_cast<double>(h)};
            q.color = {((o.color >> 16) & 0xFF) / 255.0, ((o.color >> 8) & 0xFF) / 255.0, (o.color & 0xFF) / 255.0,
                       (o.color >> 24) / 255.0};
            batch_ = {};
            beginBatch(q, nullptr);
            appendQuad(q, Transform2D{});
            flush();
        }
    }
    applyFilters(index, cam, w, h);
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
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        useProgram(p, w, h, false);
        applyBinding(*binding);
        src.setSmooth(false);
        drawTexturedRect(src.texture(), static_cast<float>(w), static_cast<float>(h), 0, 0, w, h, 1.0);
        std::swap(cameraTargets_[index], filterTargets_[index]);
    }
}

void GlRenderer::composite(const FrameCommands& frame) {
    surface_.bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    useProgram(standard_, surface_.width(), surface_.height(), false);
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        const CameraCommands& cam = frame.cameras[i];
        GlTarget& target = *cameraTargets_[i];
        if (!target.texture() || cam.alpha <= 0) continue;
        target.setSmooth(cam.smoothing);
        drawTexturedRect(target.texture(), static_cast<float>(target.width()), static_cast<float>(target.height()),
                         cam.viewport.x, cam.viewport.y, target.width(), target.height(), std::min(1.0, cam.alpha));
    }
}

void GlRenderer::render(const FrameCommands& frame) {
    stats_ = {};
    if (!ready_) return;
    ++frame_;
    textures_.sweep();
    bindings_.clear();
    int sw = frame.surfaceWidth, sh = frame.surfaceHeight;
    if (sw <= 0 || sh <= 0) return;
    if (!surface_.resize(sw, sh)) {
        RT_LOG("WINDOW: cannot make the {}x{} game surface", sw, sh);
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    for (std::size_t i = 0; i < frame.cameras.size(); ++i) {
        ++stats_.cameras;
        drawCamera(i, frame.cameras[i]);
    }
    composite(frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::presentSurface(int width, int height) {
    if (!ready_ || width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!surface_.texture()) return;
    RectF r = letterbox(surface_.width(), surface_.height(), width, height);
    useProgram(standard_, width, height, true);
    surface_.setSmooth(true);
    drawTexturedRect(surface_.texture(), static_cast<float>(surface_.width()), static_cast<float>(surface_.height()),
                     r.x, r.y, r.width, r.height, 1.0);
}

RectF GlRenderer::letterbox(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight) {
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return {};
    double scale = std::min(static_cast<double>(windowWidth) / surfaceWidth,
                            static_cast<double>(windowHeight) / surfaceHeight);
    double w = surfaceWidth * scale, h = surfaceHeight * scale;
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

std::vector<std::uint32_t> GlRenderer::readSurface(int& width, int& height) {
    width = surface_.width();
    height = surface_.height();
    std::vector<std::uint32_t> out;
    if (!surface_.texture()) return out;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    surface_.bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::uint32_t r = rgba[i * 4], g = rgba[i * 4 + 1], b = rgba[i * 4 + 2], a = rgba[i * 4 + 3];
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
