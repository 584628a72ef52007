// GlTextureCache: the GL textures of pictures, by the handle draw commands carry. A picture (read
// through the render source) is uploaded on first use and again when its version changes (at
// most once per frame), as premultiplied RGBA, and its texture is freed once the picture is
// disposed or gone: at the next frame, or before a new picture's texture is prepared. A picture
// of one colour is a 1 × 1 texture stretched over its size; after an upload the source is told,
// so it may free its own copy of the pixels. Each upload also notes which texels show
// (TexelCoverage), for the renderer to draw only those parts of a quad.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/DrawCommands.h"
#include "platform/backend/RenderSource.h"
#include "platform/backend/TexelCoverage.h"

namespace backend {

class GlTextureCache {
public:
    struct Entry {
        GLuint id = 0;
        // The picture's size (texture coordinates run over it).
        int width = 0;
        int height = 0;
        // The GL texture's own size: the picture's, or 1 × 1 for one colour.
        int storedWidth = 0;
        int storedHeight = 0;
        std::uint64_t version = 0;
        std::uint64_t checkedFrame = 0;
        int smooth = -1;
        // Which texels show, from the last upload (unknown for a picture of one colour).
        TexelCoverage coverage;
        // While the texture is filled a band of rows at a time: the rows in so far (else -1),
        // and which of their texels show.
        int filledRows = -1;
        TexelCoverage filling;
    };

    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture of [handle] for frame [frame], uploaded or refreshed as needed; null when no
    // live, non-empty picture has that handle.
    Entry* acquire(TextureHandle handle, std::uint64_t frame);
    // Makes the texture of [handle], whose picture is still decoding in bands, and fills in the
    // rows decoded so far (the rest by fillInBands or when a draw acquires it).
    void prepare(TextureHandle handle);
    // Fills the textures being filled in bands with the rows decoded since; waits for none.
    void fillInBands();
    // Sets [entry]'s filter: linear when [smooth], else nearest (binds the texture).
    static void setSmooth(Entry& entry, bool smooth);
    // Frees the textures whose picture was disposed or is gone.
    void sweep();
    // sweep(), when the source counts a picture gone since the last one (or does not count).
    void sweepGone();
    void clear();
    std::size_t size() const { return entries_.size(); }
    // Textures still being filled in bands.
    std::size_t fillingCount() const { return filling_.size(); }

    // Straight 0xAARRGGBB pixels to premultiplied RGBA bytes.
    static void premultiply(const std::uint32_t* argb, std::size_t count, std::uint8_t* rgba);

private:
    static void upload(Entry& entry, const TexturePixels& pixels);
    // Makes [entry]'s GL texture if it has none and gives it storage of [w] × [h] (binds it).
    static void allocate(Entry& entry, int w, int h);
    // Moves the filling of [handle] on; false once it is no longer filled in bands (all rows
    // in, or the picture gone, read or changed meanwhile).
    bool fillBands(TextureHandle handle);
    // fillBands on every texture being filled (restoring the bound texture); [until] set: waits
    // for decoding rows until that one is no longer being filled.
    void fillAll(TextureHandle until);

    using Entries = std::unordered_map<TextureHandle, Entry>;
    // Deletes [it]'s GL texture and its entry; the entry after it.
    Entries::iterator forget(Entries::iterator it);

    Entries entries_;
    std::vector<TextureHandle> filling_;
    // The source's count of gone pictures at the last sweep.
    std::uint64_t sweptGone_ = RenderSource::kGoneUncounted;
};

}  // namespace backend
