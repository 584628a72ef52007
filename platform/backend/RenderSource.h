// RenderSource: what a renderer reads behind the handles of draw commands: the pixels of a
// texture and the program and values of a runtime shader. The display layer implements it and
// installs it when it hands out its first handle; without one, textured quads draw nothing and
// shaded ones use the standard program.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/backend/DrawCommands.h"
#include "platform/backend/ShaderBinding.h"

namespace backend {

// A texture's picture for upload.
struct TexturePixels {
    // width × height pixels, row-major from the top left, straight 0xAARRGGBB; null for a
    // picture of one colour, or when the pixels were not asked for and are not in memory.
    const std::uint32_t* argb = nullptr;
    // Instead of [argb]: width × height pixels as premultiplied RGBA bytes, ready to upload as
    // they are (a picture decoded for upload that nothing has read yet).
    const std::uint8_t* premultiplied = nullptr;
    // Asked without the pixels, of a picture still decoding that can be uploaded a band of rows
    // at a time: [premultiplied] is the whole picture's bytes, of which the first [readyRows]
    // rows are decoded (null while none is), and [bandsDone] is set once every row is.
    bool inBands = false;
    int readyRows = 0;
    bool bandsDone = false;
    // Every pixel is [solidColor] (straight 0xAARRGGBB); no pixels are given.
    bool solid = false;
    std::uint32_t solidColor = 0;
    int width = 0;
    int height = 0;
    // Changes whenever the pixels do; a renderer re-uploads when it differs from what it saw.
    std::uint64_t version = 0;
    // Keeps the picture (and so [argb]) alive while the renderer reads it.
    std::shared_ptr<const void> owner;
};

class RenderSource {
public:
    virtual ~RenderSource() = default;
    // Fills [out] with the picture of [texture]; false when no live, non-empty picture has it.
    // Without [withPixels], pixels that are not in memory are not fetched (the size, version
    // and solid colour are enough to tell whether an upload is needed).
    virtual bool texturePixels(TextureHandle texture, TexturePixels& out, bool withPixels) = 0;
    // The renderer now holds [version] of [texture]'s picture; the source may free its copy.
    virtual void textureUploaded(TextureHandle texture, std::uint64_t version) = 0;
    // The renderer holds the first [rows] rows of [texture]'s picture, being uploaded in bands:
    // the source may free their copy.
    virtual void textureRowsUploaded(TextureHandle, int /*rows*/) {}
    // Counts the bands of rows decoded so far (of every picture); awaitPictureProgress(count)
    // waits (a short while at most) until it passes [count].
    virtual std::uint64_t pictureProgress() { return 0; }
    virtual void awaitPictureProgress(std::uint64_t /*count*/) {}
    // True while [texture] names a live picture (false once it is disposed or gone).
    virtual bool hasTexture(TextureHandle texture) = 0;
    // Counts the pictures with a handle that were disposed or are gone so far (it only grows),
    // so a renderer looks for textures to free only when it moved; a source that does not count
    // gives kGoneUncounted, and the renderer then always looks.
    static constexpr std::uint64_t kGoneUncounted = ~std::uint64_t{0};
    virtual std::uint64_t picturesGone() { return kGoneUncounted; }
    // Fills [out] with what a draw with [shader] uploads; false (with [out] empty) when no live
    // shader has that handle.
    virtual bool shaderBinding(ShaderHandle shader, ShaderBinding& out) = 0;
};

// The installed source, or null.
RenderSource* renderSource();
// Installs [source] (not owned; it must outlive every renderer); null uninstalls.
void setRenderSource(RenderSource* source);

}  // namespace backend
