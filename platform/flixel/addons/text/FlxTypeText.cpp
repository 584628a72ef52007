/*
 * Reveals a line character by character by raising shown_, a count into finalChars_, and writing
 * that prefix to text. resetText loads a line and stops typing, start sets typing going, and
 * update turns elapsed seconds into characters. Typing to the end, skip, and start on a line
 * already fully shown all report completion the same way: they set completePending_, which the
 * next update consumes.
 */
#include "platform/flixel/addons/text/FlxTypeText.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"

namespace flixel {

FlxTypeText::FlxTypeText(double x, double y, double width, const std::string& t, std::int32_t size, bool embeddedFont)
    : FlxText(x, y, width, "", size, embeddedFont) {
    // The base class got an empty string, so nothing shows until start or skip is called.
    resetText(t);
}

void FlxTypeText::resetText(const std::string& t) {
    final_ = t;
    // Counting decoded code points keeps a prefix from cutting a multi-byte UTF-8 sequence in
    // half: "é" is two bytes but one step.
    finalChars_ = openfl::decodeUtf8(t);
    typing_ = false;
    completePending_ = false;
    timer_ = 0;
    show(0);
}

// The min keeps shown_ within finalChars_, which the substr call and the comparisons in start,
// skip and update rely on.
void FlxTypeText::show(std::size_t count) {
    shown_ = std::min(count, finalChars_.size());
    text = openfl::encodeUtf8(std::u32string_view(finalChars_).substr(0, shown_));
}

void FlxTypeText::start(double d, bool forceRestart, bool, const rt::Value&, std::function<void()> callback) {
    if (d > 0) delay = d;
    if (callback) completeCallback = std::move(callback);
    if (forceRestart) show(0);
    timer_ = 0;
    completePending_ = false;
    typing_ = shown_ < finalChars_.size();
    // An empty or fully shown line has nothing to type, yet its callback still runs, in the next
    // update rather than inside start.
    if (!typing_) completePending_ = true;
}

void FlxTypeText::skip() {
    // A line that is already complete returns here, so a repeated skip does not trigger the
    // callback again.
    if (!typing_ && shown_ == finalChars_.size()) return;
    show(finalChars_.size());
    typing_ = false;
    completePending_ = true;
}

void FlxTypeText::update(double elapsed) {
    // A line that finished typing (or was skipped) completes one update later.
    if (completePending_) {
        // Cleared before the call, so a callback that starts another line can set the flag again
        // without losing it.
        completePending_ = false;
        // Calling a local copy keeps the function alive even if the callback replaces or clears
        // completeCallback. It may also destroy this object, hence the check that follows.
        if (auto fn = completeCallback) fn();
        if (isDestroyed()) return;
    }
    if (typing_ && !paused) {
        timer_ += elapsed;
        std::size_t next = shown_;
        // Unused time stays in timer_: with delay 0.05, an update of 0.12 shows two characters and
        // carries about 0.02 over.
        while (timer_ >= delay && next < finalChars_.size()) {
            timer_ -= delay;
            ++next;
            // start ignores such a delay, but the public field can hold one; the rest of the line
            // then shows in a single update.
            if (delay <= 0) next = finalChars_.size();
        }
        if (next != shown_) {
            show(next);
            // One sound plays per update that reveals something, however many characters appeared
            // in it.
            if (!sounds.empty()) {
                const auto& s = sounds.size() == 1
                                    ? sounds[0]
                                    : sounds[static_cast<std::size_t>(FlxG::random->randIndex(sounds.size()))];
                if (s) s->play(true);
            }
        }
        if (shown_ >= finalChars_.size()) {
            typing_ = false;
            completePending_ = true;
        }
    }
    FlxText::update(elapsed);
}

void FlxTypeText::destroy() {
    completeCallback = nullptr;
    sounds.clear();
    FlxText::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxTypeText::reflect(rt::ClassBuilder<FlxTypeText>& c) {
    c.base<FlxText>()
        .constructor<double, double, double, std::string, std::int32_t, bool>(
            {"X", "Y", "Width", "Text", "Size", "EmbeddedFont"}, rt::defaults(0, 0, 0, "", 8, true))
        .field("delay", &FlxTypeText::delay)
        .field("paused", &FlxTypeText::paused)
        .field("completeCallback", &FlxTypeText::completeCallback)
        .field("sounds", &FlxTypeText::sounds)
        .method("resetText", &FlxTypeText::resetText)
        .method("start",
                [](FlxTypeText& t, double d, bool force, bool erase, const rt::Value& keys, std::function<void()> cb) {
                    t.start(d, force, erase, keys, std::move(cb));
                },
                rt::defaults(0.05, false, false, rt::Value(), rt::Value()))
        .method("skip", &FlxTypeText::skip);
}

}  // namespace flixel
