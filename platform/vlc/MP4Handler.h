// MP4Handler (vlc): plays a video cut-scene over the whole game. playVideo(path) puts a
// VlcBitmap on top of the root display container and plays the file; the music is not paused.
// When the video ends, or cannot be played (missing file, no decoder: one log line, then the
// finish comes at the next frame), the picture is removed and finishCallback runs once, on the
// game-loop thread. The handler keeps itself alive while it plays, so a screen need not hold
// it. There is no skip key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/vlc/VlcBitmap.h"

namespace vlc {

class MP4Handler : public rt::Object {
    RT_CLASS(MP4Handler, "vlc.MP4Handler")
    MP4Handler() = default;

    // Runs once when the video has finished (or failed).
    std::function<void()> finishCallback;

    // Plays the video file at [path] over the game; with [repeat] it starts again at the end
    // and only a failure finishes it. A second call while one plays is ignored (logged).
    void playVideo(const std::string& path, bool repeat = false);

    // The display object showing the video (null before playVideo).
    const VlcBitmapRef& bitmap() const { return bitmap_; }
    // True from playVideo() until the finish.
    bool isPlaying() const { return bitmap_ && !finished_; }

private:
    void finish();

    VlcBitmapRef bitmap_;
    std::shared_ptr<MP4Handler> self_;
    bool finished_ = false;
};

}  // namespace vlc
