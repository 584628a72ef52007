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
    // width × height pixels, row-major from the top left, straight 0xAARRGGBB.
    const std::uint32_t* argb = nullptr;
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
    virtual bool texturePixels(TextureHandle texture, TexturePixels& out) = 0;
    // True while [texture] names a live picture (false once it is disposed or gone).
    virtual bool hasTexture(TextureHandle texture) = 0;
    // Fills [out] with what a draw with [shader] uploads; false (with [out] empty) when no live
    // shader has that handle.
    virtual bool shaderBinding(ShaderHandle shader, ShaderBinding& out) = 0;
};

// The installed source, or null.
RenderSource* renderSource();
// Installs [source] (not owned; it must outlive every renderer); null uninstalls.
void setRenderSource(RenderSource* source);

}  // namespace backend
