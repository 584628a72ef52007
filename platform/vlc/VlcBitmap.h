// VlcBitmap (vlc): a display object that plays a video file with libvlc. Decoding runs on
// libvlc's threads into a memory frame buffer (32-bit RGB, through the video and format
// callbacks); each frame of the game loop copies the newest decoded frame into bitmapData,
// whose version then changes so the renderer uploads it again. The picture is fitted into the
// whole game surface (centred, aspect kept, black bars). End and error events from libvlc are
// posted to the game-loop thread (lime::MainThreadQueue), where onComplete / onError run.
// All players share one libvlc instance; in runs whose audio backend is not the real device,
// libvlc is started without audio output.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/display/DisplayObject.h"

namespace vlc {

class VlcBitmap : public openfl::DisplayObject {
    RT_CLASS(VlcBitmap, "vlc.VlcBitmap")
    VlcBitmap();
    ~VlcBitmap() override;

    // Opens the video file at [path] and starts playing it. A missing file, a libvlc that
    // cannot start or a media it cannot open logs one line and fires onError at the next frame;
    // the result is then false.
    bool play(const std::string& path);
    void pause();
    void resume();
    // Stops playback; no end event follows.
    void stop();
    // Jumps to [timeMs] milliseconds from the start.
    void seek(double timeMs);

    // Length of the media in milliseconds (0 while unknown).
    double getLength() const;
    // Playback position in milliseconds.
    double getTime() const;
    // Frame rate of the video (0 while unknown).
    double getFps() const;
    // Audio volume 0..1 (libvlc's 0..100); applies now and to later plays.
    double getVolume() const { return volume_; }
    void setVolume(double v);

    // Start again at the end instead of completing.
    bool repeat = false;
    // Runs on the game-loop thread when the media has played to its end (not with repeat).
    std::function<void()> onComplete;
    // Runs on the game-loop thread when the media cannot be played; [message] says why.
    std::function<void(const std::string& message)> onError;

    // The current picture (null until the first frame arrives).
    openfl::BitmapDataRef bitmapData;
    // True from play() until the end, an error or stop().
    bool isPlaying() const { return playing_; }
    // Frames copied into bitmapData so far.
    int framesShown() const { return framesShown_; }

    void frame(double deltaMs) override;
    void render(backend::FrameCommands& out) override;
    // Stops and frees the player; later calls do nothing.
    void dispose();

    // Opaque libvlc state (defined in the .cpp).
    struct Player;

private:
    void fail(const std::string& message);
    void onPlayerEvent(int generation, bool ended);
    void releasePlayer();

    std::shared_ptr<Player> player_;
    std::string path_;
    double volume_ = 1;
    bool playing_ = false;
    int generation_ = 0;
    int framesShown_ = 0;
    std::uint64_t shownSerial_ = 0;
};

using VlcBitmapRef = std::shared_ptr<VlcBitmap>;

}  // namespace vlc
