// OptionsState: the options hub between the main menu and the settings pages: a centred list of
// page names ("Controls", "Gameplay") with markers beside the selected one. ACCEPT opens the page
// as an overlay; BACK returns to the main menu. The hub is where settings become persistent: it
// saves them when it is created and whenever one of its pages closes (never on BACK).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"
#include "source/song/MusicBeatState.h"

namespace options {

class OptionsState : public MusicBeatState {
    RT_CLASS(OptionsState, "options.OptionsState")
    explicit OptionsState(rt::Value transIn = {}, rt::Value transOut = {});

    // The page names, in display order. "Graphics" and "Adjust Delay and Combo" are understood
    // by openSelectedSubstate too, but not listed.
    std::vector<std::string> options;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    AlphabetRef selectorLeft;
    AlphabetRef selectorRight;
    // Selected row; kept between visits during a run.
    static std::int32_t curSelected;

    void create() override;
    void changeSelection(std::int32_t change = 0);
    void openSelectedSubstate(const std::string& label);
    void update(double elapsed) override;
    // Closes the open page, then saves every setting.
    void closeSubState() override;
};

}  // namespace options
