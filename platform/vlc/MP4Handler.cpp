/*
 * Runs one cut-scene at a time: playVideo builds a new VlcBitmap, wires its callbacks to finish,
 * adds it to the root container and starts it. An ending and a failure both lead to finish, which
 * takes the picture down and then calls finishCallback.
 */
#include "platform/vlc/MP4Handler.h"

#include "platform/openfl/Lib.h"
#include "runtime/log/Log.h"

namespace vlc {

void MP4Handler::playVideo(const std::string& path, bool repeat) {
    RT_FAIL_IF(isPlaying(), , "a video is already playing");
    finished_ = false;
    bitmap_ = std::make_shared<VlcBitmap>();
    bitmap_->repeat = repeat;
    // Weak, because the handler holds the bitmap and the bitmap holds these lambdas; strong
    // pointers would form a cycle.
    std::weak_ptr<MP4Handler> weak = std::static_pointer_cast<MP4Handler>(shared_from_this());
    bitmap_->onComplete = [weak] {
        if (auto self = weak.lock()) self->finish();
    };
    bitmap_->onError = [weak](const std::string&) {
        if (auto self = weak.lock()) self->finish();
    };
    // On top of everything the root container draws (the game, the frame-rate counter).
    if (auto root = openfl::Lib::current()) root->addChild(bitmap_);
    self_ = std::static_pointer_cast<MP4Handler>(shared_from_this());
    // The result can be ignored: a failure also reaches finish, through onError.
    bitmap_->play(path);
}

// Setting finished_ first makes a repeated call do nothing and lets the callback start another
// video, since isPlaying is already false.
void MP4Handler::finish() {
    if (finished_) return;
    finished_ = true;
    // Released only after the callback, which may drop the last other reference.
    auto keep = std::move(self_);
    bitmap_->onComplete = nullptr;
    bitmap_->onError = nullptr;
    bitmap_->dispose();
    auto callback = finishCallback;
    if (callback) callback();
}

}  // namespace vlc

#include "runtime/reflect/ClassBuilder.h"

namespace vlc {

void MP4Handler::reflect(rt::ClassBuilder<MP4Handler>& c) {
    c.base<rt::Object>()
        .constructor<>({})
        .method("playVideo", &MP4Handler::playVideo, rt::defaults(false))
        .property("isPlaying", &MP4Handler::isPlaying)
        .property("bitmap", [](MP4Handler& h) { return h.bitmap(); })
        .property("finishCallback", [](MP4Handler&) { return rt::Value(); },
                  [](MP4Handler& h, const std::function<void()>& fn) { h.finishCallback = fn; });
}

}  // namespace vlc
