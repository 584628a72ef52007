// FlxTypeText: a FlxText that types its text out one character at a time. resetText sets the
// line to type (showing nothing); start begins typing at one character per `delay` seconds
// (several per update when an update is longer); skip shows the whole line at once. When the
// whole line shows, completeCallback runs in the next update. Each typed character plays one
// of `sounds` (the first when there is one, else a random one). `text` always holds what is
// shown so far.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/text/FlxText.h"

namespace flixel {

class FlxSound;

class FlxTypeText : public FlxText {
    RT_CLASS(FlxTypeText, "flixel.addons.text.FlxTypeText")
    FlxTypeText(double x = 0, double y = 0, double width = 0, const std::string& text = "", std::int32_t size = 8,
                bool embeddedFont = true);

    // Seconds per character.
    double delay = 0.05;
    // While true, typing waits.
    bool paused = false;
    // Runs once in the update after the whole line shows.
    std::function<void()> completeCallback;
    // Played per typed character.
    std::vector<std::shared_ptr<FlxSound>> sounds;

    // The line to type; what shows becomes empty.
    void resetText(const std::string& text);
    // Starts typing at [delay] seconds per character ([delay] ≤ 0 keeps the current one).
    // [forceRestart] starts from the first character, else typing goes on from what shows.
    // [skipKeys] is accepted (skipping is the caller's). [callback] replaces completeCallback
    // when given.
    void start(double delay = 0.05, bool forceRestart = false, bool autoErase = false, const rt::Value& skipKeys = {},
               std::function<void()> callback = nullptr);
    // Shows the whole line now; the completion follows in the next update.
    void skip();
    // True while characters are still to come.
    bool isTyping() const { return typing_; }
    // The whole line being typed.
    const std::string& finalText() const { return final_; }

    void update(double elapsed) override;
    void destroy() override;

private:
    void show(std::size_t count);
    std::string final_;
    std::u32string finalChars_;
    std::size_t shown_ = 0;
    double timer_ = 0;
    bool typing_ = false;
    bool completePending_ = false;
};

}  // namespace flixel
