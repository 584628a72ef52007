// OutdatedState: the notice that a newer version of the game exists, with the running and the
// newer version. Accept opens the release page in the system browser (accept wins when both are
// pressed together), back goes on without it; either answer, once, plays the cancel sound, fades
// the text out and then changes to a new main menu behind the usual fade.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/flixel/text/FlxText.h"
#include "source/song/MusicBeatState.h"

class OutdatedState : public MusicBeatState {
    RT_CLASS(OutdatedState, "OutdatedState")
    // [transIn]/[transOut] go to the base screen unchanged; the title screen passes none.
    explicit OutdatedState(rt::Value transIn = {}, rt::Value transOut = {});

    // True once the player answered on the current visit; create clears it, so a second visit
    // in the same run answers again.
    static bool leftState;

    // The notice text, centred vertically over a black background.
    std::shared_ptr<flixel::FlxText> warnText;

    // The project's release page, opened by accept.
    static constexpr std::string_view kReleasePage = "https://veldor-engine.invalid/releases";
    // The notice for the running version [running] and the newer one [newer].
    static std::string noticeText(std::string_view running, std::string_view newer);

    void update(double elapsed) override;
    void create() override;
};
