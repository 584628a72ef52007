// BitmapData (openfl.display): a rectangle of 32-bit pixels in memory, the picture behind every
// graphic. Pixels are stored straight (not premultiplied) as 0xAARRGGBB, row by row from the top
// left. PNG decoding and encoding go through stb_image / stb_image_write; the pixel operations
// (fill, copy, affine draw) run on the CPU and bump version() so renderers know to re-upload.
// The pixels are stored only when needed: a bitmap of one colour (new, or filled whole) keeps
// just that colour, and a decoded picture (or one its owner can draw again, see setRedraw) the
// renderer has uploaded may give its pixels up, to decode or draw them again when something reads
// them (from the file's bytes kept, or, for a file its owner can read again, from the file once
// more if it is still the same). Images may decode on a few decode threads (decodeInBackground);
// where the renderer keeps its own copy of each picture, those decodes are made ready for upload
// there (premultiplied), so the picture is never held as straight pixels unless something reads
// them; a big one goes up a band of rows at a time as it decodes, where the renderer can take it
// so, its decode waiting while too many of its rows wait for upload.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/DrawCommands.h"
#include "platform/openfl/geom/ColorTransform.h"
#include "platform/openfl/geom/Matrix.h"
#include "platform/openfl/geom/Point.h"
#include "platform/openfl/geom/Rectangle.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace openfl {

class BitmapData : public rt::Object {
    RT_CLASS(BitmapData, "openfl.display.BitmapData")
    // Largest width or height accepted, in pixels; bigger requests give an empty bitmap.
    static constexpr int kMaxSide = 8192;

    // A [width] × [height] bitmap filled with [fillColor] (ARGB). A bitmap that is not
    // [transparent] keeps every pixel opaque.
    BitmapData(int width = 0, int height = 0, bool transparent = true, std::uint32_t fillColor = 0);
    ~BitmapData() override;

    // Decodes the PNG (or other stb-readable image) at [path], relative to the working
    // directory and confined to it (exact name first, then ignoring case); null on failure.
    static std::shared_ptr<BitmapData> fromFile(const std::string& path);
    // Reads again the file a picture was decoded from: its bytes as they are now, or why they
    // cannot be read (a few words for the log line).
    using ReadFile = std::function<rt::Result<std::string, std::string>()>;
    // Decodes an encoded image held in [bytes]; [name] labels the log line on failure. Where the
    // pixels may be given up once uploaded, they are decoded again when read: from a copy of
    // [bytes] kept, or, with [readAgain] (for a file the game itself ships, which nothing else
    // writes to), from the file read again, kept only as its size and checksum; a file no longer
    // the same (changed, gone, unreadable) is not decoded and the picture reads clear (logged).
    static std::shared_ptr<BitmapData> fromBytes(std::string_view bytes, std::string_view name = "bytes",
                                                 ReadFile readAgain = {});
    // Decodes [bytes] as fromBytes does, on the decode threads: the size comes from the image's
    // header at once and the pixels are waited for when first read or uploaded, so the images a
    // screen loads decode side by side while it is built. Null (logged) when the header does not
    // read or is too large; a picture whose data then fails to decode reads clear (logged once).
    // [bytes] are let go once decoded when [readAgain] is given (see fromBytes).
    static std::shared_ptr<BitmapData> decodeInBackground(std::string bytes, std::string name,
                                                          ReadFile readAgain = {});
    // False: decodeInBackground decodes at once on the calling thread (benchmarks compare both).
    static void setBackgroundDecoding(bool on);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    // (0, 0, width, height), a fresh rectangle.
    RectangleRef rect() const { return std::make_shared<Rectangle>(0, 0, width_, height_); }

    // ARGB at ([x], [y]); 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // RGB at ([x], [y]) without alpha.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFFu; }
    // Stores [argb] at ([x], [y]); outside the bitmap nothing happens.
    void setPixel32(int x, int y, std::uint32_t argb);
    // Stores [rgb] fully opaque.
    void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, rgb | 0xFF000000u); }

    // Sets every pixel of [rect] (clipped to the bitmap) to [argb]; no blending, so a
    // transparent colour clears. A null [rect] fills nothing.
    void fillRect(const RectangleRef& rect, std::uint32_t argb);
    // Copies [sourceRect] of [source] to [destPoint] here. Pixels are replaced, or with
    // [mergeAlpha] laid over what is there. [alphaBitmapData] and [alphaPoint] are accepted
    // and not used.
    void copyPixels(const std::shared_ptr<BitmapData>& source, const RectangleRef& sourceRect,
                    const PointRef& destPoint, const rt::ObjectRef& alphaBitmapData = nullptr,
                    const PointRef& alphaPoint = nullptr, bool mergeAlpha = false);
    // Draws [source] (a BitmapData) through [matrix] (null: identity), [colorTransform]
    // (null: none) and [blend] (a blend mode name or number; null: normal), clipped to
    // [clipRect] in this bitmap's pixels, nearest or bilinear by [smoothing].
    void draw(const rt::ObjectRef& source, const MatrixRef& matrix = nullptr,
              const ColorTransformRef& colorTransform = nullptr, const rt::Value& blend = rt::Value(),
              const RectangleRef& clipRect = nullptr, bool smoothing = false);
    // The same for C++ callers (display-list rasterising): [clip] in this bitmap's pixels.
    void drawBitmap(const BitmapData& source, const backend::Transform2D& transform,
                    const backend::ColorTransform* color, backend::BlendMode blend,
                    const backend::RectF* clip, bool smoothing);

    std::shared_ptr<BitmapData> clone() const;
    // Frees the pixels; the bitmap becomes 0 × 0 and every operation does nothing.
    void dispose();
    bool isDisposed() const { return isDestroyed(); }

    // The picture as PNG file bytes (empty for an empty bitmap).
    std::string encodePng() const;

    // Pixels, width × height, row-major, straight ARGB (stored first if they were not).
    const std::vector<std::uint32_t>& pixelData() const {
        storePixels();
        return pixels_;
    }
    // True, with the colour in [argb], while every pixel is that colour and none is stored.
    bool solidColor(std::uint32_t& argb) const;
    // True while the pixels are in memory (stored, not one colour, given up nor still decoding).
    bool hasPixels() const { return !solid_ && !released_ && !decoding_; }
    // For renderers: the picture as width × height premultiplied RGBA bytes while it is a decode
    // made ready for upload that nothing has read or changed (waits for the decode); else null.
    const std::uint8_t* uploadReadyPixels() const;
    // For renderers filling a texture in bands (backend::Renderer::prepareTexture): true while
    // the picture is such a decode still made for upload, which nothing has read or changed;
    // [rgba] is then its premultiplied RGBA bytes, of which the first [rows] rows are decoded
    // ([done] once all are). Waits for nothing.
    bool uploadRows(const std::uint8_t*& rgba, int& rows, bool& done) const;
    // The renderer holds the first [rows] rows of such a picture: their memory goes back.
    void releaseRows(int rows);
    // Pictures of at least this many decoded bytes are uploaded in bands as they decode where
    // the renderer can, rather than held whole beside their texture (2 MiB: below that the
    // second copy is small).
    static constexpr std::size_t kBandedUploadBytes = 2u << 20;
    // A picture going up in bands has its whole texture from the start, so every decoded row
    // that waits for upload is held twice. Its decode waits once more than this many bytes of
    // its rows wait (the main thread uploads them between the other steps of building a screen,
    // and at each frame).
    static constexpr std::size_t kMostBytesWaitingForUpload = 1u << 20;
    // The longest one such wait lasts: a main thread busy elsewhere for longer slows the decode to
    // a band per wait, and never stops it.
    static constexpr std::chrono::milliseconds kMostWaitForUpload{50};
    // Bytes held for the encoded file beside the picture (0 when none is kept, or the file is
    // read again instead).
    std::size_t encodedBytes() const { return encoded_ ? encoded_->size() : 0; }
    // Bytes held for pixels: 0 while the bitmap is one colour or its pixels are given up.
    std::size_t pixelBytes() const { return pixels_.capacity() * sizeof(std::uint32_t); }
    // The renderer now holds [version] of the picture: the pixels are freed if that is still the
    // picture and it can be made again exactly (a decoded image, or a redrawable picture, not
    // changed since, or a file read again that is still the same).
    void releasePixels(std::uint64_t version);
    // Fills [pixels] (width × height, all 0) with the picture exactly as it is now.
    using Redraw = std::function<void(std::vector<std::uint32_t>& pixels)>;
    // Says that [redraw] draws the current picture again exactly, so its pixels may be given up
    // once uploaded and drawn again when read. Any later change of the pixels forgets it.
    void setRedraw(std::shared_ptr<const Redraw> redraw);
    // Counts changes of the pixels; a renderer re-uploads when it differs from what it saw.
    std::uint64_t version() const { return version_; }
    // The handle draw commands carry for this bitmap (never 0); see fromTextureHandle.
    backend::TextureHandle textureHandle() const;
    // The live bitmap behind [handle], or null.
    static std::shared_ptr<BitmapData> fromTextureHandle(backend::TextureHandle handle);
    // Counts the bitmaps with a handle that were disposed or destroyed so far (only grows): a
    // renderer looks for textures to free when it has moved.
    static std::uint64_t handlesGone();

    // A blend mode from a script value: its name ("add", "multiply"; any case), its engine
    // number, or an enum value of that name; anything else is normal.
    static backend::BlendMode blendFromValue(const rt::Value& v);

private:
    std::uint32_t fix(std::uint32_t argb) const { return transparent_ ? argb : (argb | 0xFF000000u); }
    void touch() { ++version_; }
    // Makes [pixels_] hold the picture: takes a background decode's pixels, fills in a solid
    // colour, or decodes given-up pixels.
    void storePixels() const;
    // A decode running on the decode threads (see decodeInBackground).
    struct Decoding;
    // Waits for [decoding_] and lets it go: its straight pixels become [pixels_]; a decode made
    // for upload leaves the picture given up (decoded again from [encoded_] or [file_]); a failed
    // one clear.
    void takeDecoding() const;
    // The file of [file_] read again into [bytes]; false (logged, [file_] forgotten) when it
    // cannot be read or is no longer the file decoded.
    bool readFileAgain(std::string& bytes) const;
    // storePixels() before a write: the image bytes no longer describe the picture.
    void changePixels() {
        storePixels();
        encoded_.reset();
        file_.reset();
        redraw_.reset();
    }

    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    // Empty while [solid_] (every pixel is [solidColor_]) or [released_] (decoded again from
    // [encoded_], or drawn again by [redraw_], on demand).
    mutable std::vector<std::uint32_t> pixels_;
    mutable bool solid_ = false;
    std::uint32_t solidColor_ = 0;
    mutable bool released_ = false;
    // The image bytes the pixels were decoded from, while they are unchanged since.
    mutable std::shared_ptr<const std::string> encoded_;
    // In place of [encoded_]: how to read the file decoded again, with the size and checksum
    // (zlib's crc32) of its bytes then, so only the same file is decoded again.
    struct SourceFile {
        ReadFile read;
        std::string name;  // labels the log line
        std::size_t size = 0;
        std::uint32_t crc = 0;  // set once the decode has run
    };
    mutable std::shared_ptr<SourceFile> file_;
    // The background decode of the picture, until its pixels are taken or uploaded.
    mutable std::shared_ptr<Decoding> decoding_;
    // What draws the picture again, while it is unchanged since.
    std::shared_ptr<const Redraw> redraw_;
    std::uint64_t version_ = 1;
    // 0 until the first textureHandle() registers the bitmap.
    mutable backend::TextureHandle handle_ = 0;
};

using BitmapDataRef = std::shared_ptr<BitmapData>;

}  // namespace openfl
