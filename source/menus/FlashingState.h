// FlashingState: the flashing-lights warning the title screen opens on every start until the
// save holds a flashing-lights setting. Accept turns flashing lights off, saves the settings and
// blinks the text; back leaves the setting and fades the text out (back wins when both are
// pressed together). Either answer is given once per run and ends in a new title screen,
// switched to at once and opened without its fade.
#pragma once

#include <memory>

#include "platform/flixel/text/FlxText.h"
#include "source/song/MusicBeatState.h"

class FlashingState : public MusicBeatState {
    RT_CLASS(FlashingState, "FlashingState")
    // [transIn]/[transOut] go to the base screen unchanged; the title screen passes none.
    explicit FlashingState(rt::Value transIn = {}, rt::Value transOut = {});

    // True once the player answered; stays true for the rest of the run.
    static bool leftState;

    // The warning text, centred vertically over a black background.
    std::shared_ptr<flixel::FlxText> warnText;

    // The warning text as shown (183 characters).
    static const char* const kWarning;

    void update(double elapsed) override;
    void create() override;
};
