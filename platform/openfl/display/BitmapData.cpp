#include "platform/openfl/display/BitmapData.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <condition_variable>
#include <mutex>

#include "platform/backend/Premultiply.h"
#include "platform/openfl/display/DecodeWorkers.h"
#include "platform/openfl/display/DisplayObject.h"
#include "platform/openfl/display/PixelBuffer.h"
#include "platform/openfl/display/PngDecode.h"
#include "platform/openfl/display/DisplayRaster.h"
#include "platform/backend/Renderer.h"
#include "platform/openfl/display/DisplayRenderSource.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/EnumInfo.h"

namespace openfl {

// [SECTION] Handles of live bitmaps

namespace {

// Handle → bitmap, for every bitmap that was ever asked for its handle. A handle names a slot
// of the table (low half) and how many bitmaps the slot has held (high half, never 0), so a slot
// left by a gone bitmap serves again under a new handle and an old handle never finds the new
// bitmap. Registering is a push onto a list, no hashing or allocation per bitmap; slots of gone
// bitmaps are collected once the slots in use have doubled since the last collection, so it
// stays constant time on average however many bitmaps are alive.
class LiveBitmaps {
public:
    backend::TextureHandle add(std::weak_ptr<BitmapData> bitmap) {
        if (used_ >= collectAt_) collect();
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        if (++slot.uses == 0) slot.uses = 1;  // wrapped after 2^32 bitmaps in one slot
        slot.bitmap = std::move(bitmap);
        slot.inUse = true;
        ++used_;
        return (static_cast<backend::TextureHandle>(slot.uses) << 32) | index;
    }

    std::shared_ptr<BitmapData> find(backend::TextureHandle handle) const {
        const auto index = static_cast<std::size_t>(handle & 0xFFFFFFFFu);
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        if (!slot.inUse || slot.uses != static_cast<std::uint32_t>(handle >> 32)) return nullptr;
        return slot.bitmap.lock();
    }

private:
    struct Slot {
        std::weak_ptr<BitmapData> bitmap;
        std::uint32_t uses = 0;
        bool inUse = false;
    };

    void collect() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (!slot.inUse || !slot.bitmap.expired()) continue;
            slot.bitmap.reset();
            slot.inUse = false;
            free_.push_back(static_cast<std::uint32_t>(i));
            --used_;
        }
        collectAt_ = std::max<std::size_t>(64, used_ * 2);
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t used_ = 0;
    std::size_t collectAt_ = 64;  // slots in use that trigger the next collection
};

LiveBitmaps& liveBitmaps() {
    static LiveBitmaps live;
    return live;
}

// Bitmaps with a handle disposed or destroyed so far (a bitmap may go on any thread that drops
// it last).
std::atomic<std::uint64_t> gHandlesGone{0};

// Straight colour as four 0..1 channels.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba unpack(std::uint32_t c) {
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, (c >> 24) / 255.0};
}

// A coordinate as a whole pixel index, floored, kept in a range that cannot overflow (NaN: 0).
int pixelIndex(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::floor(v), -1.0e6, 1.0e6));
}

std::uint32_t channel(double v) { return static_cast<std::uint32_t>(std::floor(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5)); }

std::uint32_t pack(const Rgba& c) {
    return (channel(c.a) << 24) | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

// The separable blend function B(backdrop, source) of a mode; normal for the modes without one.
double blendChannel(backend::BlendMode mode, double cb, double cs) {
    switch (mode) {
        case backend::BlendMode::Add: return std::min(1.0, cb + cs);
        case backend::BlendMode::Multiply: return cb * cs;
        case backend::BlendMode::Screen: return cb + cs - cb * cs;
        default: return cs;
    }
}

// Lays [s] over [d]: the blend mode mixes the colours where the backdrop is opaque, then the
// result is composited source-over.
Rgba composite(const Rgba& d, Rgba s, backend::BlendMode mode) {
    if (mode != backend::BlendMode::Normal && d.a > 0) {
        s.r = (1 - d.a) * s.r + d.a * blendChannel(mode, d.r, s.r);
        s.g = (1 - d.a) * s.g + d.a * blendChannel(mode, d.g, s.g);
        s.b = (1 - d.a) * s.b + d.a * blendChannel(mode, d.b, s.b);
    }
    double outA = s.a + d.a * (1 - s.a);
    if (outA <= 0) return {};
    auto mix = [&](double sc, double dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / outA; };
    return {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), outA};
}

Rgba applyColor(Rgba c, const backend::ColorTransform& t) {
    c.r = std::clamp(c.r * t.redMultiplier + t.redOffset / 255.0, 0.0, 1.0);
    c.g = std::clamp(c.g * t.greenMultiplier + t.greenOffset / 255.0, 0.0, 1.0);
    c.b = std::clamp(c.b * t.blueMultiplier + t.blueOffset / 255.0, 0.0, 1.0);
    c.a = std::clamp(c.a * t.alphaMultiplier + t.alphaOffset / 255.0, 0.0, 1.0);
    return c;
}

}  // namespace

// [SECTION] Construction and decoding

BitmapData::BitmapData(int w, int h, bool transparent, std::uint32_t fillColor)
    : transparent_(transparent) {
    if (w > kMaxSide || h > kMaxSide) {
        RT_LOG("IMAGE: bitmap of {} x {} refused (largest side {})", w, h, kMaxSide);
        w = h = 0;
    }
    width_ = std::max(w, 0);
    height_ = std::max(h, 0);
    solid_ = true;
    solidColor_ = fix(fillColor);
}

namespace {

// Straight ARGB from stb's RGBA bytes.
void argbFromRgba(const unsigned char* rgba, std::vector<std::uint32_t>& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        out[i] = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
}

std::atomic<bool> backgroundDecoding{true};

// zlib's crc32 of [bytes]: enough to tell a file changed since it was decoded (not an attack:
// only the game's own files are read again so).
std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

// What a decode thread makes of one picture, and how the main thread waits for it.
struct BitmapData::Decoding {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    // Made ready for upload: [premultiplied] instead of [pixels].
    bool forUpload = false;
    // Set before the job starts, for a decode made for upload: the rows are handed on a band at
    // a time ([readyRows]) while the job runs, so a renderer can upload them as they come.
    bool inBands = false;
    // Rows from the top decoded and premultiplied (stored by the decode thread; read without
    // the lock, so the rows' bytes are seen once the count is).
    std::atomic<int> readyRows{0};
    // Rows whose memory was given back, uploaded (stored by the main thread, read by the decode
    // thread to know how many rows wait for upload).
    std::atomic<int> releasedRows{0};
    // Set (under [mutex]) once the main thread waits for the whole picture: the decode thread
    // then no longer waits for uploads.
    bool unthrottled = false;
    std::condition_variable uploaded;   // rows were uploaded, or [unthrottled] set
    std::vector<std::uint32_t> pixels;  // width × height straight ARGB
    PixelBuffer premultiplied;          // width × height premultiplied RGBA (made with the job)
    std::string failure;                // why the decode failed; empty on success
    std::string name;                   // labels the log line
    bool wantsChecksum = false;         // set before the job starts: the bytes' crc32 into [crc]
    std::uint32_t crc = 0;

    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        unthrottled = true;
        uploaded.notify_all();
        done.wait(lock, [this] { return finished; });
    }

    // Main thread: the first [rows] rows are uploaded and their memory given back.
    void rowsUploaded(int rows) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            releasedRows.store(rows, std::memory_order_release);
        }
        uploaded.notify_all();
    }

    // Decode thread, with [rows] rows of [rowBytes] bytes decoded: while more than
    // kMostBytesWaitingForUpload of them wait for upload, waits for the main thread to take them,
    // for at most kMostWaitForUpload. No wait when nothing will upload them: [alone] (nothing
    // else holds the job) or the threads are stopping.
    void awaitUpload(int rows, std::size_t rowBytes, bool alone) {
        auto tooMany = [&] {
            return static_cast<std::size_t>(rows - releasedRows.load(std::memory_order_acquire)) * rowBytes >
                   kMostBytesWaitingForUpload;
        };
        if (alone || !tooMany() || DecodeWorkers::instance().stopping()) return;
        std::unique_lock<std::mutex> lock(mutex);
        uploaded.wait_for(lock, kMostWaitForUpload, [&] { return unthrottled || !tooMany(); });
    }
};

namespace {

static_assert(std::endian::native == std::endian::little, "Bgra bytes are read as 0xAARRGGBB words");

// Decodes [bytes] (a [w] × [h] picture) into [out] (w × h × 4 bytes) in [layout]: PNG files with
// libpng, straight into [out]; anything libpng does not take (other formats, files it finds too
// damaged) with stb_image, copied. False, with [failure] set, when neither reads it. [rowsDone]
// hears how many rows from the top are final, as they come; once it has heard of any, a file
// libpng then finds damaged is not read again by the other decoder (those rows are handed on).
bool decodeInto(const std::string& bytes, int w, int h, PngLayout layout, unsigned char* out, std::string& failure,
                const std::function<void(int rows)>& rowsDone = {}) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::string pngFailure;
    bool told = false;
    std::function<void(int)> tell;
    if (rowsDone)
        tell = [&](int rows) {
            told = true;
            rowsDone(rows);
        };
    if (bytes.size() >= 8 && std::memcmp(data, kSignature, 8) == 0 &&
        decodePngInto(data, bytes.size(), w, h, layout, out, pngFailure, tell))
        return true;
    if (told) {
        failure = pngFailure;
        return false;
    }
    int dw = 0, dh = 0, dn = 0;
    unsigned char* rgba = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &dw, &dh, &dn, 4);
    if (!rgba) {
        const char* why = stbi_failure_reason();
        failure = !pngFailure.empty() ? pngFailure : why ? why : "unknown";
        return false;
    }
    const bool fits = dw == w && dh == h;
    if (!fits) {
        failure = "the size differs from the header's";
    } else if (layout == PngLayout::Rgba) {
        std::memcpy(out, rgba, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    } else {
        for (std::size_t i = 0, n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h); i < n; ++i) {
            out[i * 4] = rgba[i * 4 + 2], out[i * 4 + 1] = rgba[i * 4 + 1], out[i * 4 + 2] = rgba[i * 4];
            out[i * 4 + 3] = rgba[i * 4 + 3];
        }
    }
    stbi_image_free(rgba);
    if (fits && rowsDone) rowsDone(h);
    return fits;
}

}  // namespace

void BitmapData::takeDecoding() const {
    const std::shared_ptr<Decoding> job = std::move(decoding_);
    decoding_.reset();
    job->wait();
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (!job->failure.empty()) {
        RT_LOG("IMAGE: [{}] cannot decode: {}", job->name, job->failure);
        encoded_.reset();
        file_.reset();
        pixels_.assign(count, 0);
        released_ = false;
        return;
    }
    if (file_) file_->crc = job->crc;
    if (job->forUpload) {
        // Premultiplied bytes do not give the straight colours back exactly: decode again.
        released_ = true;
        return;
    }
    pixels_ = std::move(job->pixels);
    released_ = false;
}

const std::uint8_t* BitmapData::uploadReadyPixels() const {
    // Rows already given back are gone: the picture is then decoded again as straight pixels.
    if (!decoding_ || !decoding_->forUpload || decoding_->releasedRows.load(std::memory_order_relaxed) > 0)
        return nullptr;
    decoding_->wait();
    if (!decoding_->failure.empty()) {
        takeDecoding();
        return nullptr;
    }
    return decoding_->premultiplied.data();
}

bool BitmapData::uploadRows(const std::uint8_t*& rgba, int& rows, bool& done) const {
    if (!decoding_ || !decoding_->inBands) return false;
    Decoding& job = *decoding_;
    bool finished = false;
    {
        std::lock_guard<std::mutex> lock(job.mutex);
        finished = job.finished;
    }
    if (finished && !job.failure.empty()) {
        takeDecoding();  // the picture reads clear, as any failed decode
        return false;
    }
    rows = job.readyRows.load(std::memory_order_acquire);
    done = finished;
    rgba = job.premultiplied.data();
    return true;
}

void BitmapData::releaseRows(int rows) {
    if (!decoding_ || !decoding_->inBands) return;
    Decoding& job = *decoding_;
    rows = std::min(rows, job.readyRows.load(std::memory_order_acquire));
    if (rows <= job.releasedRows.load(std::memory_order_relaxed)) return;
    job.premultiplied.releaseFront(static_cast<std::size_t>(rows) * static_cast<std::size_t>(width_) * 4);
    job.rowsUploaded(rows);
}

void BitmapData::storePixels() const {
    if (decoding_) takeDecoding();
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (solid_) {
        pixels_.assign(count, solidColor_);
        solid_ = false;
        return;
    }
    if (!released_) return;
    released_ = false;
    pixels_.assign(count, 0);
    if (redraw_) {
        (*redraw_)(pixels_);
        return;
    }
    std::string readAgain;
    const std::string* bytes = encoded_.get();
    if (!bytes && file_) {
        if (!readFileAgain(readAgain)) return;  // logged; the picture reads clear
        bytes = &readAgain;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* rgba = bytes && bytes->size() <= static_cast<std::size_t>(INT32_MAX)
                              ? stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                      static_cast<int>(bytes->size()), &w, &h, &n, 4)
                              : nullptr;
    if (!rgba || w != width_ || h != height_) {
        // Bytes that decoded once decode again; should they not, the picture reads clear.
        RT_LOG("IMAGE: cannot decode a {} x {} picture again", width_, height_);
    } else {
        argbFromRgba(rgba, pixels_);
    }
    if (rgba) stbi_image_free(rgba);
}

bool BitmapData::readFileAgain(std::string& bytes) const {
    auto again = file_->read();
    std::string why;
    if (!again.ok()) why = again.error();
    else if (again.value().size() != file_->size || checksum(again.value()) != file_->crc)
        why = "the file changed since it was decoded";
    if (why.empty()) {
        bytes = std::move(again).value();
        return true;
    }
    // Once: the picture now holds its clear pixels, and nothing makes it again.
    RT_LOG("IMAGE: [{}] cannot decode the picture again, it reads clear: {}", file_->name, why);
    file_.reset();
    return false;
}

bool BitmapData::solidColor(std::uint32_t& argb) const {
    if (!solid_) return false;
    argb = solidColor_;
    return true;
}

void BitmapData::releasePixels(std::uint64_t version) {
    if (decoding_) {
        // A decode made for upload, now uploaded: the decoder's bytes go, and reads decode again.
        if (version != version_ || !decoding_->forUpload || isDestroyed()) return;
        decoding_->wait();
        if (!decoding_->failure.empty()) return;
        if (file_) file_->crc = decoding_->crc;
        decoding_.reset();
        released_ = true;
        return;
    }
    if (version != version_ || solid_ || released_ || (!encoded_ && !file_ && !redraw_) || isDestroyed()) return;
    pixels_.clear();
    pixels_.shrink_to_fit();
    released_ = true;
}

void BitmapData::setRedraw(std::shared_ptr<const Redraw> redraw) {
    if (solid_ || released_ || isDestroyed()) return;
    redraw_ = std::move(redraw);
}

BitmapDataRef BitmapData::fromBytes(std::string_view bytes, std::string_view name, ReadFile readAgain) {
    int w = 0, h = 0, n = 0;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        RT_LOG("IMAGE: [{}] cannot decode: no data", name);
        return nullptr;
    }
    // The size from the header first: a small file can claim a picture of gigabytes.
    if (stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                              &w, &h, &n) &&
        (w > kMaxSide || h > kMaxSide)) {
        RT_LOG("IMAGE: [{}] cannot decode: {} x {} is larger than {}", name, w, h, kMaxSide);
        return nullptr;
    }
    unsigned char* rgba = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!rgba) {
        RT_LOG("IMAGE: [{}] cannot decode: {}", name, stbi_failure_reason());
        return nullptr;
    }
    if (w > kMaxSide || h > kMaxSide) {
        stbi_image_free(rgba);
        RT_LOG("IMAGE: [{}] cannot decode: {} x {} is larger than {}", name, w, h, kMaxSide);
        return nullptr;
    }
    auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
    bmp->solid_ = false;
    bmp->pixels_.resize(static_cast<std::size_t>(bmp->width_) * static_cast<std::size_t>(bmp->height_));
    argbFromRgba(rgba, bmp->pixels_);
    stbi_image_free(rgba);
    // Kept (or the means to read them again), where a renderer holds its own copy of what it
    // draws, so the pixels can be given up once uploaded and decoded again when read.
    backend::Renderer* renderer = backend::Renderer::current();
    if (renderer && renderer->keepsTextureCopies()) {
        if (readAgain)
            bmp->file_ = std::make_shared<SourceFile>(
                SourceFile{std::move(readAgain), std::string(name), bytes.size(), checksum(bytes)});
        else
            bmp->encoded_ = std::make_shared<const std::string>(bytes);
    }
    return bmp;
}

void BitmapData::setBackgroundDecoding(bool on) { backgroundDecoding = on; }

BitmapDataRef BitmapData::decodeInBackground(std::string bytes, std::string name, ReadFile readAgain) {
    if (!backgroundDecoding) return fromBytes(bytes, name, std::move(readAgain));
    int w = 0, h = 0, n = 0;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        RT_LOG("IMAGE: [{}] cannot decode: no data", name);
        return nullptr;
    }
    if (!stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), &w,
                               &h, &n)) {
        RT_LOG("IMAGE: [{}] cannot decode: {}", name, stbi_failure_reason());
        return nullptr;
    }
    if (w > kMaxSide || h > kMaxSide || w <= 0 || h <= 0) {
        RT_LOG("IMAGE: [{}] cannot decode: {} x {} is larger than {}", name, w, h, kMaxSide);
        return nullptr;
    }
    auto bmp = std::make_shared<BitmapData>(w, h, true, 0);
    bmp->solid_ = false;
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    auto job = std::make_shared<Decoding>();
    job->name = std::move(name);
    // Where the renderer keeps its own copy, the picture is wanted for upload and then given up,
    // so the decode thread premultiplies the decoder's bytes in place and nothing else is made.
    backend::Renderer* renderer = backend::Renderer::current();
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (renderer && renderer->keepsTextureCopies()) {
        // The file's bytes go once decoded where it can be read again: only their size and
        // checksum (made on the decode thread) are kept.
        if (readAgain) {
            bmp->file_ = std::make_shared<SourceFile>(SourceFile{std::move(readAgain), job->name, encoded->size(), 0});
            job->wantsChecksum = true;
        } else {
            bmp->encoded_ = encoded;
        }
        job->forUpload = true;
        // Mapped now but untouched, so it takes memory only as the rows decode into it. A big
        // picture goes up a band at a time where the renderer can: its texture is made now and
        // each band's memory goes back once uploaded, so it is never held twice.
        job->premultiplied = PixelBuffer(count * 4);
        job->inBands = job->premultiplied.data() && count * 4 >= kBandedUploadBytes && renderer->fillsTexturesInBands();
    }
    bmp->decoding_ = job;
    DecodeWorkers::instance().submit([job, encoded, w, h, count] {
        std::string failure;
        std::vector<std::uint32_t> pixels;
        if (job->forUpload) {
            unsigned char* out = job->premultiplied.data();
            const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
            int premultipliedRows = 0;
            // Each band of a banded decode is premultiplied as it comes, while its bytes are still in
            // the cache.
            auto rowsDone = [&](int rows) {
                backend::premultiplyRgbaInPlace(out + static_cast<std::size_t>(premultipliedRows) * rowBytes,
                                                static_cast<std::size_t>(rows - premultipliedRows) * static_cast<std::size_t>(w));
                premultipliedRows = rows;
                if (!job->inBands) return;
                job->readyRows.store(rows, std::memory_order_release);
                DecodeWorkers::instance().notifyProgress();
                if (rows < h) job->awaitUpload(rows, rowBytes, job.use_count() == 1);
            };
            // Only a banded decode hears of its rows as they come: once rows are handed on, a file
            // libpng then finds damaged is not read again by the other decoder. One uploaded whole
            // still is, and is premultiplied once it has decoded; a banded one's rows may still be
            // read by the renderer, so only a whole one's memory goes back at once on a failure.
            if (!out) failure = "out of memory";
            else if (job->inBands) decodeInto(*encoded, w, h, PngLayout::Rgba, out, failure, rowsDone);
            else if (decodeInto(*encoded, w, h, PngLayout::Rgba, out, failure)) rowsDone(h);
            else job->premultiplied.release();
        } else {
            pixels.resize(count);
            if (!decodeInto(*encoded, w, h, PngLayout::Bgra, reinterpret_cast<unsigned char*>(pixels.data()), failure))
                pixels = {};
        }
        // After the decode, so a banded upload's first rows do not wait for it.
        const std::uint32_t crc = job->wantsChecksum ? checksum(*encoded) : 0;
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->pixels = std::move(pixels);
            job->failure = std::move(failure);
            job->crc = crc;
            job->finished = true;
        }
        job->done.notify_all();
        if (job->inBands) DecodeWorkers::instance().notifyProgress();
    });
    if (job->inBands) renderer->prepareTexture(bmp->textureHandle());
    return bmp;
}

BitmapDataRef BitmapData::fromFile(const std::string& path) {
    if (auto confined = rt::fs::confine(".", path); !confined) {
        RT_LOG("IMAGE: {}", confined.error().message());
        return nullptr;
    }
    auto found = rt::fs::resolveCaseInsensitive(".", path);
    if (!found) {
        RT_LOG("IMAGE: [{}] cannot open: no such file under the working directory", path);
        return nullptr;
    }
    auto bytes = rt::fs::readBytes(*found, rt::fs::ReadKind::Image);
    if (!bytes) {
        RT_LOG("IMAGE: {}", bytes.error().message());
        return nullptr;
    }
    const auto& v = bytes.value();
    return fromBytes(std::string_view(reinterpret_cast<const char*>(v.data()), v.size()), path);
}

std::string BitmapData::encodePng() const {
    if (width_ == 0 || height_ == 0) return {};
    storePixels();
    std::vector<unsigned char> rgba(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        std::uint32_t c = pixels_[i];
        rgba[i * 4] = (c >> 16) & 0xFF, rgba[i * 4 + 1] = (c >> 8) & 0xFF, rgba[i * 4 + 2] = c & 0xFF;
        rgba[i * 4 + 3] = c >> 24;
    }
    std::string out;
    auto sink = [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(sink, &out, width_, height_, 4, rgba.data(), width_ * 4);
    return out;
}

BitmapDataRef BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(0, 0, transparent_, 0);
    copy->width_ = width_;
    copy->height_ = height_;
    if (solid_) {
        copy->solidColor_ = solidColor_;
        return copy;
    }
    storePixels();
    copy->solid_ = false;
    copy->pixels_ = pixels_;
    return copy;
}

BitmapData::~BitmapData() {
    if (handle_ != 0 && !isDestroyed()) gHandlesGone.fetch_add(1, std::memory_order_relaxed);
}

void BitmapData::dispose() {
    if (isDestroyed()) return;
    if (handle_ != 0) gHandlesGone.fetch_add(1, std::memory_order_relaxed);
    pixels_.clear();
    pixels_.shrink_to_fit();
    solid_ = released_ = false;
    encoded_.reset();
    file_.reset();
    redraw_.reset();
    decoding_.reset();
    width_ = height_ = 0;
    touch();
    markDestroyed();
}

backend::TextureHandle BitmapData::textureHandle() const {
    if (handle_ == 0) {
        auto self = std::const_pointer_cast<BitmapData>(
            std::static_pointer_cast<const BitmapData>(shared_from_this()));
        handle_ = liveBitmaps().add(self);
        installDisplayRenderSource();
    }
    return handle_;
}

BitmapDataRef BitmapData::fromTextureHandle(backend::TextureHandle handle) { return liveBitmaps().find(handle); }

std::uint64_t BitmapData::handlesGone() { return gHandlesGone.load(std::memory_order_relaxed); }

backend::BlendMode BitmapData::blendFromValue(const rt::Value& v) {
    static constexpr std::array<std::string_view, 15> names = {
        "add", "alpha", "darken", "difference", "erase", "hardlight", "invert", "layer",
        "lighten", "multiply", "normal", "overlay", "screen", "shader", "subtract"};
    std::string name;
    if (v.isInt()) {
        int n = v.asInt();
        return n >= 0 && n < 15 ? static_cast<backend::BlendMode>(n) : backend::BlendMode::Normal;
    }
    if (v.isString()) name = v.asString();
    else if (v.isEnum() && v.asEnum()) name = v.asEnum()->name;
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<backend::BlendMode>(i);
    return backend::BlendMode::Normal;
}

// [SECTION] Pixel operations

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    if (solid_) return solidColor_;
    storePixels();
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    changePixels();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = fix(argb);
    touch();
}

void BitmapData::fillRect(const RectangleRef& r, std::uint32_t argb) {
    if (!r) return;
    int x0 = std::max(0, pixelIndex(r->x)), y0 = std::max(0, pixelIndex(r->y));
    int x1 = std::min(width_, pixelIndex(r->x + r->width)), y1 = std::min(height_, pixelIndex(r->y + r->height));
    if (x1 <= x0 || y1 <= y0) return;
    std::uint32_t c = fix(argb);
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        // The whole bitmap: one colour again, with no pixels stored.
        pixels_.clear();
        pixels_.shrink_to_fit();
        solid_ = true;
        released_ = false;
        encoded_.reset();
        file_.reset();
        redraw_.reset();
        decoding_.reset();
        solidColor_ = c;
        touch();
        return;
    }
    changePixels();
    for (int y = y0; y < y1; ++y) std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0, c);
    touch();
}

void BitmapData::copyPixels(const BitmapDataRef& source, const RectangleRef& sourceRect, const PointRef& destPoint,
                            const rt::ObjectRef&, const PointRef&, bool mergeAlpha) {
    if (!source || !sourceRect || !destPoint) return;
    source->storePixels();
    changePixels();
    // Copying a bitmap onto itself reads from a snapshot of the pixels as they were.
    const bool self = source.get() == this;
    const std::vector<std::uint32_t> snapshot = self ? pixels_ : std::vector<std::uint32_t>{};
    const std::vector<std::uint32_t>& src = self ? snapshot : source->pixels_;
    const int sw = source->width_, sh = source->height_;
    int sx = pixelIndex(sourceRect->x), sy = pixelIndex(sourceRect->y);
    int w = pixelIndex(sourceRect->width), h = pixelIndex(sourceRect->height);
    int dx = pixelIndex(destPoint->x), dy = pixelIndex(destPoint->y);
    // The part of the rectangle that lies inside both bitmaps.
    int i0 = std::max({0, -sx, -dx}), i1 = std::min({w, sw - sx, width_ - dx});
    int j0 = std::max({0, -sy, -dy}), j1 = std::min({h, sh - sy, height_ - dy});
    bool changed = false;
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            std::uint32_t c = src[static_cast<std::size_t>(sy + j) * sw + (sx + i)];
            std::uint32_t& d = pixels_[static_cast<std::size_t>(dy + j) * width_ + (dx + i)];
            if (!source->transparent_) c |= 0xFF000000u;
            d = fix(mergeAlpha ? pack(composite(unpack(d), unpack(c), backend::BlendMode::Normal)) : c);
            changed = true;
        }
    }
    if (changed) touch();
}

void BitmapData::draw(const rt::ObjectRef& source, const MatrixRef& matrix, const ColorTransformRef& colorTransform,
                      const rt::Value& blend, const RectangleRef& clipRect, bool smoothing) {
    auto bmp = std::dynamic_pointer_cast<BitmapData>(source);
    auto tree = std::dynamic_pointer_cast<DisplayObject>(source);
    RT_FAIL_IF(!bmp && !tree, , "BitmapData.draw: the source is neither a BitmapData nor a display object");
    backend::Transform2D t = matrix ? matrix->toTransform() : backend::Transform2D{};
    backend::ColorTransform ct;
    if (colorTransform) ct = colorTransform->toColor();
    backend::RectF clip;
    if (clipRect) clip = {clipRect->x, clipRect->y, clipRect->width, clipRect->height};
    if (tree) {
        drawDisplayObject(*this, *tree, t, colorTransform ? &ct : nullptr, clipRect ? &clip : nullptr, smoothing);
        return;
    }
    drawBitmap(*bmp, t, colorTransform ? &ct : nullptr, blendFromValue(blend), clipRect ? &clip : nullptr, smoothing);
}

void BitmapData::drawBitmap(const BitmapData& source, const backend::Transform2D& t, const backend::ColorTransform* color,
                            backend::BlendMode blend, const backend::RectF* clip, bool smoothing) {
    const int sw = source.width_, sh = source.height_;
    if (sw == 0 || sh == 0 || width_ == 0 || height_ == 0) return;
    source.storePixels();
    changePixels();
    double det = t.a * t.d - t.b * t.c;
    if (det == 0 || !std::isfinite(det)) return;
    // Inverse transform: destination pixel centre → source coordinates.
    double ia = t.d / det, ib = -t.b / det, ic = -t.c / det, id = t.a / det;
    double itx = -(ia * t.tx + ic * t.ty), ity = -(ib * t.tx + id * t.ty);

    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double cx[4] = {0, double(sw), 0, double(sw)}, cy[4] = {0, 0, double(sh), double(sh)};
    for (int k = 0; k < 4; ++k) {
        double px = t.applyX(cx[k], cy[k]), py = t.applyY(cx[k], cy[k]);
        minX = std::min(minX, px), maxX = std::max(maxX, px), minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
    double lx = 0, ly = 0, hx = width_, hy = height_;
    if (clip) {
        lx = std::max(lx, clip->x), ly = std::max(ly, clip->y);
        hx = std::min(hx, clip->x + clip->width), hy = std::min(hy, clip->y + clip->height);
    }
    // Pixels whose centres can fall inside both the transformed source and the clip.
    int x0 = std::max(0, pixelIndex(std::max(minX, lx))), x1 = std::min(width_, pixelIndex(std::min(maxX, hx)) + 1);
    int y0 = std::max(0, pixelIndex(std::max(minY, ly))), y1 = std::min(height_, pixelIndex(std::min(maxY, hy)) + 1);
    // A copy when drawing a bitmap into itself.
    const std::vector<std::uint32_t> srcCopy = (&source == this) ? source.pixels_ : std::vector<std::uint32_t>{};
    const std::vector<std::uint32_t>& sp = (&source == this) ? srcCopy : source.pixels_;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, sw - 1), y = std::clamp(y, 0, sh - 1);
        return unpack(sp[static_cast<std::size_t>(y) * sw + x]);
    };
    bool changed = false;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            double px = x + 0.5, py = y + 0.5;
            if (clip && (px < lx || py < ly || px >= hx || py >= hy)) continue;
            double u = ia * px + ic * py + itx, v = ib * px + id * py + ity;
            if (!(u >= 0 && v >= 0 && u < sw && v < sh)) continue;  // NaN fails too
            Rgba s;
            if (!smoothing) {
                s = at(static_cast<int>(u), static_cast<int>(v));
            } else {
                // Bilinear on premultiplied colour, so transparent neighbours add no fringe.
                double fu = u - 0.5, fv = v - 0.5;
                int iu = static_cast<int>(std::floor(fu)), iv = static_cast<int>(std::floor(fv));
                double wx = fu - iu, wy = fv - iv;
                Rgba acc;
                const int du[4] = {0, 1, 0, 1}, dv[4] = {0, 0, 1, 1};
                const double wgt[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
                for (int k = 0; k < 4; ++k) {
                    Rgba c = at(iu + du[k], iv + dv[k]);
                    acc.r += c.r * c.a * wgt[k], acc.g += c.g * c.a * wgt[k], acc.b += c.b * c.a * wgt[k];
                    acc.a += c.a * wgt[k];
                }
                if (acc.a > 0) s = {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a};
            }
            if (color) s = applyColor(s, *color);
            std::uint32_t& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
            d = fix(pack(composite(unpack(d), s, blend)));
            changed = true;
        }
    }
    if (changed) touch();
}

// [SECTION] Reflection

void BitmapData::reflect(rt::ClassBuilder<BitmapData>& c) {
    c.base<rt::Object>()
        .constructor<int, int, bool, std::uint32_t>({"width", "height", "transparent", "fillColor"},
                                                    rt::defaults(true, 0))
        .staticMethod("fromFile", [](const std::string& path) { return fromFile(path); })
        .property("width", &BitmapData::width)
        .property("height", &BitmapData::height)
        .property("transparent", &BitmapData::transparent)
        .property("rect", &BitmapData::rect)
        .method("getPixel32", &BitmapData::getPixel32)
        .method("getPixel", &BitmapData::getPixel)
        .method("setPixel32", &BitmapData::setPixel32)
        .method("setPixel", &BitmapData::setPixel)
        .method("fillRect", &BitmapData::fillRect)
        .method("copyPixels", &BitmapData::copyPixels, rt::defaults(rt::Value(), rt::Value(), false))
        .method("draw", &BitmapData::draw,
                rt::defaults(rt::Value(), rt::Value(), rt::Value(), rt::Value(), false))
        .method("clone", &BitmapData::clone)
        .method("dispose", &BitmapData::dispose);
}

}  // namespace openfl
