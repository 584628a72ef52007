/*
 * Plays a video file through libvlc and draws it as a camera of its own. libvlc's threads write
 * pictures into the back buffer of a Player and swap it to the front; frame() copies a new front
 * picture into bitmapData, and render() scales that to the surface. End and error events are
 * posted to the game loop and end in onPlayerEvent. A generation number, raised by play() and
 * stop(), lets late events and failure reports be recognised and dropped.
 */
#include "platform/vlc/VlcBitmap.h"

#include <vlc/vlc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/lime/app/Application.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/openfl/display/DisplayObjectContainer.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace vlc {

// [SECTION] libvlc state shared with the decoder threads

struct VlcBitmap::Player {
    libvlc_media_player_t* mp = nullptr;
    // Weak, so that an event waiting in the queue does not keep the bitmap alive.
    std::weak_ptr<VlcBitmap> owner;
    // The owner's generation_ when this player was made; onPlayerEvent compares the two.
    int generation = 0;
    // Guarded by mutex: the decoder fills back, display() swaps it into front.
    std::mutex mutex;
    unsigned width = 0, height = 0;
    std::vector<std::uint32_t> back, front;
    // Counts displayed pictures. frame() uses it to spot a new one, and zero at the end of
    // playback means that nothing was decoded.
    std::uint64_t serial = 0;

    // libvlc calls this on its own threads: hand the event to the game-loop thread.
    static void onEvent(const libvlc_event_t* e, void* opaque) {
        auto* p = static_cast<Player*>(opaque);
        bool ended = e->type == libvlc_MediaPlayerEndReached;
        // Owner and generation are copied out because the Player may be gone by the time the
        // posted lambda runs.
        std::weak_ptr<VlcBitmap> owner = p->owner;
        int generation = p->generation;
        lime::MainThreadQueue::post([owner, generation, ended] {
            if (auto self = owner.lock()) self->onPlayerEvent(generation, ended);
        });
    }
};

namespace {

// The one libvlc instance of the process, made on first use and kept to the end (its threads
// must not be torn down by static destructors).
libvlc_instance_t* sharedInstance(std::string& error) {
    // The start is tried once. After a failure instance stays null and why keeps its text, so
    // later calls report the same reason without trying again.
    static std::once_flag once;
    static libvlc_instance_t* instance = nullptr;
    static std::string why;
    std::call_once(once, [] {
        // Software decoding only: the frames must land in memory anyway, and probing GPU
        // decoders first only costs time (and fails on machines without one).
        std::vector<const char*> args = {"--quiet", "--no-video-title-show", "--no-stats", "--avcodec-hw=none"};
        auto* app = lime::Application::current();
        if (!app || app->options.audio != lime::AudioBackend::OpenAL) args.push_back("--no-audio");
        instance = libvlc_new(static_cast<int>(args.size()), args.data());
        if (!instance) {
            const char* msg = libvlc_errmsg();
            why = msg && *msg ? msg : "libvlc could not start (are its plugins installed?)";
        }
    });
    error = why;
    return instance;
}

// Decoded pictures: 32-bit RGB (memory order B, G, R, unused), rows without padding.
unsigned formatSetup(void** opaque, char* chroma, unsigned* width, unsigned* height, unsigned* pitches, unsigned* lines) {
    // libvlc passes the address of the opaque pointer here, hence the extra dereference. Returning
    // 0 refuses the format; otherwise the result is the number of picture buffers.
    auto* p = static_cast<VlcBitmap::Player*>(*opaque);
    if (*width == 0 || *height == 0 || *width > openfl::BitmapData::kMaxSide || *height > openfl::BitmapData::kMaxSide)
        return 0;
    std::memcpy(chroma, "RV32", 4);
    // Four bytes per pixel: a width of 1920 gives a pitch of 7680 bytes.
    pitches[0] = *width * 4;
    lines[0] = *height;
    // frame() reads the size and the front buffer on the game-loop thread, so all of them change
    // under one lock.
    std::lock_guard lock(p->mutex);
    p->width = *width;
    p->height = *height;
    p->back.assign(static_cast<std::size_t>(*width) * *height, 0);
    p->front.assign(p->back.size(), 0);
    return 1;
}

// Nothing to free: the buffers are vectors of the Player and go with it.
void formatCleanup(void*) {}

void* lockPicture(void* opaque, void** planes) {
    auto* p = static_cast<VlcBitmap::Player*>(opaque);
    // Asked anew for each picture, because displayPicture swaps the two vectors and so changes the
    // address.
    planes[0] = p->back.data();
    return nullptr;
}

void unlockPicture(void*, void*, void* const*) {}

void displayPicture(void* opaque, void*) {
    auto* p = static_cast<VlcBitmap::Player*>(opaque);
    std::lock_guard lock(p->mutex);
    p->back.swap(p->front);
    ++p->serial;
}

}  // namespace

// [SECTION] Playback

VlcBitmap::VlcBitmap() = default;

// Only the player is released here: dispose() needs shared_from_this(), which no longer works
// during destruction.
VlcBitmap::~VlcBitmap() { releasePlayer(); }

bool VlcBitmap::play(const std::string& path) {
    // The old player goes first, and the new generation then makes its queued events and reports
    // stale.
    releasePlayer();
    ++generation_;
    path_ = path;
    // Set before the checks, because the report that fail() posts is dropped unless playing_ is
    // still true.
    playing_ = true;
    if (!rt::fs::isFile(path)) {
        fail("no such file");
        return false;
    }
    std::string error;
    libvlc_instance_t* instance = sharedInstance(error);
    if (!instance) {
        fail(error);
        return false;
    }
    libvlc_media_t* media = libvlc_media_new_path(instance, path.c_str());
    if (!media) {
        fail("libvlc cannot open the media");
        return false;
    }
    libvlc_media_player_t* mp = libvlc_media_player_new_from_media(media);
    // The player holds its own reference to the media, so ours can go whether or not the player
    // was made.
    libvlc_media_release(media);
    if (!mp) {
        fail("libvlc cannot make a player");
        return false;
    }
    player_ = std::make_shared<Player>();
    player_->mp = mp;
    player_->owner = std::static_pointer_cast<VlcBitmap>(shared_from_this());
    player_->generation = generation_;
    libvlc_video_set_format_callbacks(mp, formatSetup, formatCleanup);
    // The raw Player pointer reaches the picture callbacks and formatSetup, so the Player must
    // outlive mp's playback; releasePlayer() keeps that order.
    libvlc_video_set_callbacks(mp, lockPicture, unlockPicture, displayPicture, player_.get());

    libvlc_event_manager_t* events = libvlc_media_player_event_manager(mp);
    // Attached before playback starts, so that an early error is not missed.
    libvlc_event_attach(events, libvlc_MediaPlayerEndReached, &Player::onEvent, player_.get());
    libvlc_event_attach(events, libvlc_MediaPlayerEncounteredError, &Player::onEvent, player_.get());
    // A new player knows nothing of the volume chosen earlier, so the stored value is applied
    // again.
    setVolume(volume_);
    if (libvlc_media_player_play(mp) != 0) {
        releasePlayer();
        fail("libvlc cannot start playing");
        return false;
    }
    return true;
}

void VlcBitmap::fail(const std::string& message) {
    RT_LOG("VIDEO: [{}] cannot play: {}", path_, message);
    std::weak_ptr<VlcBitmap> owner = std::static_pointer_cast<VlcBitmap>(shared_from_this());
    int generation = generation_;
    // Reported at the next frame, like every other outcome of play().
    lime::MainThreadQueue::post([owner, generation, message] {
        auto self = owner.lock();
        // A stop() or a newer play() in the meantime makes this report stale.
        if (!self || generation != self->generation_ || !self->playing_) return;
        self->playing_ = false;
        // Called through a copy, since the handler may clear onError while it runs, as
        // MP4Handler::finish does.
        auto callback = self->onError;
        if (callback) callback(message);
    });
}

void VlcBitmap::onPlayerEvent(int generation, bool ended) {
    // Drops events of an earlier play or from before a stop(), and any second event once the first
    // has cleared playing_.
    if (generation != generation_ || !playing_) return;
    // Repeating keeps the player and the generation, so the next end event passes the check above
    // and loops again. An error is not an end and goes on to the failure path.
    if (ended && repeat && player_) {
        // Stopping from libvlc's own event thread would deadlock; here it is safe.
        libvlc_media_player_stop(player_->mp);
        libvlc_media_player_play(player_->mp);
        return;
    }
    playing_ = false;
    bool decodedAny = false;
    if (player_) {
        std::lock_guard lock(player_->mutex);
        decodedAny = player_->serial > 0;
    }
    // An end without a single picture means libvlc could not decode the file (no codec).
    if (ended && decodedAny) {
        // The copy keeps the function alive if the handler clears onComplete or disposes this
        // object.
        auto callback = onComplete;
        if (callback) callback();
        return;
    }
    std::string why = ended ? "no picture could be decoded" : "libvlc reported a playback error";
    RT_LOG("VIDEO: [{}] cannot play: {}", path_, why);
    auto callback = onError;
    if (callback) callback(why);
}

// playing_ stays true while paused, so render() goes on drawing the last picture.
void VlcBitmap::pause() {
    if (player_) libvlc_media_player_set_pause(player_->mp, 1);
}

void VlcBitmap::resume() {
    if (player_) libvlc_media_player_set_pause(player_->mp, 0);
}

// The new generation discards an end event that is already queued. The player itself is kept until
// play(), dispose() or the destructor releases it.
void VlcBitmap::stop() {
    playing_ = false;
    ++generation_;
    if (player_) libvlc_media_player_stop(player_->mp);
}

void VlcBitmap::seek(double timeMs) {
    // A negative time becomes 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    if (player_) libvlc_media_player_set_time(player_->mp, static_cast<libvlc_time_t>(std::max(0.0, timeMs)));
}

double VlcBitmap::getLength() const {
    if (!player_) return 0;
    // libvlc answers -1 when it has no length, which becomes 0 here.
    return static_cast<double>(std::max<libvlc_time_t>(0, libvlc_media_player_get_length(player_->mp)));
}

double VlcBitmap::getTime() const {
    if (!player_) return 0;
    return static_cast<double>(std::max<libvlc_time_t>(0, libvlc_media_player_get_time(player_->mp)));
}

// Takes the first video track with a non-zero rate, kept by libvlc as a fraction: 30000 / 1001
// gives about 29.97. Both the media reference and the track list belong to the caller and are
// released here.
double VlcBitmap::getFps() const {
    if (!player_) return 0;
    libvlc_media_t* media = libvlc_media_player_get_media(player_->mp);
    if (!media) return 0;
    double fps = 0;
    libvlc_media_track_t** tracks = nullptr;
    unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count && fps == 0; ++i) {
        const libvlc_media_track_t* t = tracks[i];
        if (t->i_type == libvlc_track_video && t->video && t->video->i_frame_rate_den != 0)
            fps = static_cast<double>(t->video->i_frame_rate_num) / t->video->i_frame_rate_den;
    }
    if (tracks) libvlc_media_tracks_release(tracks, count);
    libvlc_media_release(media);
    return fps;
}

void VlcBitmap::setVolume(double v) {
    // NaN is replaced first, since std::clamp would let it through to the integer conversion
    // below.
    volume_ = std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0);
    // Rounds to the nearest percent: 0.333 gives 33.3 + 0.5, floored to 33.
    if (player_) libvlc_audio_set_volume(player_->mp, static_cast<int>(std::floor(volume_ * 100 + 0.5)));
}

void VlcBitmap::releasePlayer() {
    if (!player_) return;
    libvlc_event_manager_t* events = libvlc_media_player_event_manager(player_->mp);
    // Detaching needs the same event, function and pointer that play() attached.
    libvlc_event_detach(events, libvlc_MediaPlayerEndReached, &Player::onEvent, player_.get());
    libvlc_event_detach(events, libvlc_MediaPlayerEncounteredError, &Player::onEvent, player_.get());
    // Joins libvlc's threads: no callback touches the buffers after this.
    libvlc_media_player_stop(player_->mp);
    libvlc_media_player_release(player_->mp);
    // Comes last, because libvlc held this Player's raw address until the stop above.
    player_.reset();
}

void VlcBitmap::dispose() {
    // Makes a second call harmless, including one made while the parent removes this child.
    if (isDestroyed()) return;
    stop();
    releasePlayer();
    bitmapData.reset();
    markDestroyed();
    if (auto p = parent()) p->removeChild(std::static_pointer_cast<openfl::DisplayObject>(shared_from_this()));
}

// [SECTION] Frames and drawing

void VlcBitmap::frame(double) {
    if (!player_) return;
    // Only the copy is made under the lock; the slower pixel loop runs after it, so the decoder is
    // not held up.
    std::vector<std::uint32_t> pixels;
    unsigned w = 0, h = 0;
    {
        std::lock_guard lock(player_->mutex);
        if (player_->serial == shownSerial_ || player_->front.empty()) return;
        shownSerial_ = player_->serial;
        pixels = player_->front;
        w = player_->width;
        h = player_->height;
    }
    // The decoder's buffer may have padding rows (and columns) below the picture: keep only the
    // video's own size.
    unsigned vw = 0, vh = 0;
    // Zero means success. A 1920x1080 video in a 1920x1088 buffer keeps 1080 rows; an unknown
    // size, or one larger than the buffer, falls back to the whole buffer.
    if (libvlc_video_get_size(player_->mp, 0, &vw, &vh) != 0 || vw == 0 || vh == 0 || vw > w || vh > h) {
        vw = w;
        vh = h;
    }
    int iw = static_cast<int>(vw), ih = static_cast<int>(vh);
    // The bitmap is reused while the size stays the same, and replaced when it changes.
    if (!bitmapData || bitmapData->width() != iw || bitmapData->height() != ih)
        bitmapData = std::make_shared<openfl::BitmapData>(iw, ih, false, 0xFF000000u);
    // Rows lie w pixels apart even when fewer are kept: with w = 1920, pixel (5, 2) is at 2 * 1920
    // + 5 = 3845.
    for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
            bitmapData->setPixel32(x, y, pixels[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)]);
    ++framesShown_;
}

void VlcBitmap::render(backend::FrameCommands& out) {
    // Once playback has ended nothing is drawn, even if bitmapData still holds the last picture.
    if (!playing_ || out.surfaceWidth <= 0 || out.surfaceHeight <= 0) return;
    backend::CameraCommands cam;
    double sw = out.surfaceWidth, sh = out.surfaceHeight;
    cam.viewport = {0, 0, sw, sh};
    cam.bgColor = 0xFF000000u;
    cam.alpha = alpha;
    cam.smoothing = true;
    // Before the first picture the camera is still sent, with its background alone.
    if (bitmapData && bitmapData->width() > 0 && bitmapData->height() > 0) {
        double w = bitmapData->width(), h = bitmapData->height();
        // The smaller ratio makes the whole picture fit: 640x480 on 1280x720 gives min(2, 1.5) =
        // 1.5, so 960x720 with an x offset of (1280 - 960) / 2 = 160 and a y offset of 0.
        double scale = std::min(sw / w, sh / h);
        backend::Quad q;
        q.texture = bitmapData->textureHandle();
        q.source = {0, 0, w, h};
        q.transform = {scale, 0, 0, scale, (sw - w * scale) / 2, (sh - h * scale) / 2};
        q.smoothing = true;
        cam.quads.push_back(q);
    }
    out.cameras.push_back(std::move(cam));
}

}  // namespace vlc

#include "runtime/reflect/ClassBuilder.h"

namespace vlc {

// For scripts onComplete is there to be assigned: reading it gives an empty rt::Value, not the
// stored function.
void VlcBitmap::reflect(rt::ClassBuilder<VlcBitmap>& c) {
    c.base<openfl::DisplayObject>()
        .constructor<>({})
        .method("play", &VlcBitmap::play)
        .method("pause", &VlcBitmap::pause)
        .method("resume", &VlcBitmap::resume)
        .method("stop", &VlcBitmap::stop)
        .method("seek", &VlcBitmap::seek)
        .method("getLength", &VlcBitmap::getLength)
        .method("getTime", &VlcBitmap::getTime)
        .method("getFps", &VlcBitmap::getFps)
        .method("dispose", &VlcBitmap::dispose)
        .property("volume", &VlcBitmap::getVolume, &VlcBitmap::setVolume)
        .property("isPlaying", &VlcBitmap::isPlaying)
        .field("repeat", &VlcBitmap::repeat)
        .field("bitmapData", &VlcBitmap::bitmapData)
        .property("onComplete", [](VlcBitmap&) { return rt::Value(); },
                  [](VlcBitmap& v, const std::function<void()>& fn) { v.onComplete = fn; });
}

}  // namespace vlc
