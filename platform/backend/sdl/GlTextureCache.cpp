/*
 * Keeps one GL texture per picture handle and brings it up to date from the render source. A draw
 * goes through acquire(), which uploads a stale picture whole; a picture still decoding goes
 * through prepare() into filling_, and fillBands() then adds its rows as they arrive. Both paths
 * end by setting the entry's version, which is how acquire() knows that the texture holds the
 * picture. If a draw needs a picture that is only partly filled, acquire() waits in fillAll()
 * until that filling ends. Sweeping drops the entries whose handle the source no longer has.
 */
#include "platform/backend/sdl/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "platform/backend/Premultiply.h"

namespace backend {

GlTextureCache::~GlTextureCache() { clear(); }

void GlTextureCache::clear() {
    for (auto& [handle, e] : entries_)
        if (e.id) glDeleteTextures(1, &e.id);
    entries_.clear();
    filling_.clear();
}

void GlTextureCache::premultiply(const std::uint32_t* argb, std::size_t count, std::uint8_t* rgba) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t p = argb[i];
        std::uint32_t a = p >> 24;
        // Bytes are stored one at a time, so they lie in memory as R, G, B, A on any machine, as
        // GL_RGBA with GL_UNSIGNED_BYTE reads them. For 0x80FF0000, a is 128 and the red channel
        // going in is 255.
        rgba[i * 4 + 0] = premultiplyChannel((p >> 16) & 0xFF, a);
        rgba[i * 4 + 1] = premultiplyChannel((p >> 8) & 0xFF, a);
        rgba[i * 4 + 2] = premultiplyChannel(p & 0xFF, a);
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
}

void GlTextureCache::allocate(Entry& e, int w, int h) {
    if (!e.id) {
        glGenTextures(1, &e.id);
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The new texture has no filter of ours yet; -1 makes the next setSmooth() set one. A
        // texture that is only given new storage keeps its filter, so its smooth value stays.
        e.smooth = -1;
    } else {
        glBindTexture(GL_TEXTURE_2D, e.id);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    e.storedWidth = w;
    e.storedHeight = h;
}

void GlTextureCache::upload(Entry& e, const TexturePixels& pixels) {
    const int w = pixels.solid ? 1 : pixels.width, h = pixels.solid ? 1 : pixels.height;
    // A whole upload ends any filling in bands, so the half-built row count and coverage must not
    // outlive it.
    e.filledRows = -1;
    e.filling = TexelCoverage();
    // Storage of the right size is reused and only overwritten. Version 0 marks a new entry or one
    // whose filling has not finished, and such an entry gets fresh storage.
    if (e.storedWidth != w || e.storedHeight != h || e.version == 0 || !e.id) {
        allocate(e, w, h);
    } else {
        glBindTexture(GL_TEXTURE_2D, e.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    if (pixels.solid) {
        std::uint8_t rgba[4];
        premultiply(&pixels.solidColor, 1, rgba);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else if (pixels.premultiplied) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.premultiplied);
    } else {
        // Premultiplied a band of rows at a time, so a big picture needs no second full copy.
        const std::size_t rowPixels = static_cast<std::size_t>(w);
        // At most 65536 pixels a band, but at least one row. A picture 1280 wide gets 51 rows a
        // band, so 720 rows take 15 uploads, the last of 6 rows; one wider than 65536 divides to 0
        // and goes row by row.
        const int band = std::max(1, static_cast<int>(65536 / rowPixels));
        std::vector<std::uint8_t> rgba(rowPixels * static_cast<std::size_t>(std::min(band, h)) * 4);
        for (int y = 0; y < h; y += band) {
            int rows = std::min(band, h - y);
            premultiply(pixels.argb + static_cast<std::size_t>(y) * rowPixels, rowPixels * static_cast<std::size_t>(rows),
                        rgba.data());
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
    }
    if (pixels.solid) e.coverage = TexelCoverage();
    else if (pixels.premultiplied) e.coverage = TexelCoverage::fromRgba(pixels.premultiplied, w, h);
    else e.coverage = TexelCoverage::fromArgb(pixels.argb, w, h);
    // The picture's size, not the stored one: a solid 200 × 100 picture is stored as 1 × 1 but
    // keeps 200 and 100 here, which acquire() compares with the source.
    e.width = pixels.width;
    e.height = pixels.height;
    e.version = pixels.version;
}

void GlTextureCache::prepare(TextureHandle handle) {
    // A screen being built asks for its pictures before its first frame: the textures of pictures
    // gone since the last frame (the screen before's, once freed) go first, not beside the new
    // ones until that frame.
    sweepGone();
    // A handle is listed once however often it is prepared, so a pass does not fill the same
    // texture twice.
    if (std::find(filling_.begin(), filling_.end(), handle) == filling_.end()) filling_.push_back(handle);
    fillAll(0);
}

void GlTextureCache::fillInBands() {
    if (!filling_.empty()) fillAll(0);
}

bool GlTextureCache::fillBands(TextureHandle handle) {
    RenderSource* source = renderSource();
    TexturePixels pixels;
    auto it = entries_.find(handle);
    if (!source || !source->texturePixels(handle, pixels, false)) {
        if (it != entries_.end()) forget(it);
        return false;
    }
    if (!pixels.inBands || pixels.solid) {
        // No longer decoding in bands: what is in the texture is not the picture, so the next
        // acquire uploads it whole.
        if (it != entries_.end()) {
            it->second.version = 0;
            it->second.filledRows = -1;
            it->second.filling = TexelCoverage();
        }
        return false;
    }
    Entry& e = entries_[handle];
    const int w = pixels.width, h = pixels.height;
    // The first band makes storage for the whole picture; later calls only add rows to it.
    if (e.filledRows < 0) {
        allocate(e, w, h);
        e.width = w;
        e.height = h;
        e.version = 0;  // not the picture until every row is in
        e.filledRows = 0;
        e.filling = TexelCoverage::forRows(w, h);
    }
    const int ready = std::min(pixels.readyRows, h);
    // Only rows not yet uploaded are sent. With 100 rows in and 160 ready, rows 100 to 159 go up,
    // read from 100 × w × 4 bytes into the picture.
    if (pixels.premultiplied && ready > e.filledRows) {
        const std::uint8_t* rows = pixels.premultiplied + static_cast<std::size_t>(e.filledRows) * static_cast<std::size_t>(w) * 4;
        glBindTexture(GL_TEXTURE_2D, e.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, e.filledRows, w, ready - e.filledRows, GL_RGBA, GL_UNSIGNED_BYTE, rows);
        e.filling.addRgbaRows(rows, e.filledRows, ready - e.filledRows);
        e.filledRows = ready;
        source->textureRowsUploaded(handle, ready);
    }
    // True keeps the handle in filling_. Having every row is not enough: the source must also have
    // marked the decoding as done.
    if (!pixels.bandsDone || e.filledRows < h) return true;
    // The coverage becomes usable only together with the full picture. With the version set as
    // well, an acquire() of the unchanged picture finds nothing stale and uploads nothing.
    e.coverage = std::move(e.filling);
    e.filling = TexelCoverage();
    e.filledRows = -1;
    e.version = pixels.version;
    source->textureUploaded(handle, pixels.version);
    return false;
}

void GlTextureCache::fillAll(TextureHandle until) {
    RenderSource* source = renderSource();
    GLint bound = 0;
    // Filling binds textures of its own, and it can run from acquire() in the middle of drawing;
    // the caller's binding is put back at the end.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    for (;;) {
        // Read before the pass, so that rows decoded while it runs count as progress beyond the
        // value handed to awaitPictureProgress().
        const std::uint64_t seen = source ? source->pictureProgress() : 0;
        bool waiting = false;
        // fillBands may drop entries but never adds to the list while it runs.
        std::erase_if(filling_, [&](TextureHandle h) {
            const bool more = fillBands(h);
            // Only the handle asked for makes the loop wait. The others are moved on in each pass,
            // but a slow one among them does not hold up the caller.
            if (more && h == until) waiting = true;
            return !more;
        });
        if (!waiting || !source) break;
        source->awaitPictureProgress(seen);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

GlTextureCache::Entry* GlTextureCache::acquire(TextureHandle handle, std::uint64_t frame) {
    auto it = entries_.find(handle);
    // Repeated draws of a picture in one frame end here without asking the source again; a change
    // made meanwhile shows up in a later frame.
    if (it != entries_.end() && it->second.checkedFrame == frame) return it->second.id ? &it->second : nullptr;
    if (it != entries_.end() && it->second.filledRows >= 0) {
        // A picture filled in bands is drawn whole: wait for the rest of its rows, filling the
        // others meanwhile.
        fillAll(handle);
        // Filling may have erased the entry, when its picture went away, so the old iterator
        // cannot be used. The drop lambda below captures it by reference and sees the new one.
        it = entries_.find(handle);
    }
    RenderSource* source = renderSource();
    TexturePixels pixels;
    auto drop = [&] {
        if (it != entries_.end()) forget(it);
        return nullptr;
    };
    if (!source || !source->texturePixels(handle, pixels, false)) return drop();
    bool stale = it == entries_.end() || !it->second.id || it->second.version != pixels.version ||
                 it->second.width != pixels.width || it->second.height != pixels.height;
    // The pixels themselves only when an upload needs them (whole, not the rows decoded so far).
    if (stale && !pixels.solid && (pixels.inBands || (!pixels.argb && !pixels.premultiplied))) {
        // Emptied first, so that nothing from the first answer is taken for part of the second.
        pixels = TexturePixels();
        if (!source->texturePixels(handle, pixels, true)) return drop();
    }
    // Creates the entry on first use. Entries of an unordered_map do not move when others are
    // added, so the returned pointer holds until this entry is erased.
    Entry& e = entries_[handle];
    e.checkedFrame = frame;
    if (stale) {
        upload(e, pixels);
        source->textureUploaded(handle, pixels.version);
    }
    return &e;
}

void GlTextureCache::setSmooth(Entry& e, bool smooth) {
    // Bound even when the filter is already right, because callers may count on this call to bind
    // the texture.
    glBindTexture(GL_TEXTURE_2D, e.id);
    if (e.smooth == static_cast<int>(smooth)) return;
    e.smooth = smooth;
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

GlTextureCache::Entries::iterator GlTextureCache::forget(Entries::iterator it) {
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    return entries_.erase(it);
}

void GlTextureCache::sweepGone() {
    RenderSource* source = renderSource();
    // The sweep is skipped only when both counts are known and equal; a source that does not count
    // is swept every time.
    if (source && sweptGone_ != RenderSource::kGoneUncounted && source->picturesGone() == sweptGone_) return;
    sweep();
}

void GlTextureCache::sweep() {
    RenderSource* source = renderSource();
    // Read before looking, so a picture going meanwhile is looked for again next time.
    sweptGone_ = source ? source->picturesGone() : RenderSource::kGoneUncounted;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!source || !source->hasTexture(it->first)) {
            std::erase(filling_, it->first);
            // Erasing invalidates the iterator, so the loop goes on from the one forget() returns.
            it = forget(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backend
