// WeekEditorFreeplayState: the week editor's second page. The week's songs scroll as the
// free-play menu lists them, each with its health icon, over a background tinted with the
// selected song's colour; the icon name and the colour of the selected song are edited here.
// It works on the same week record as the first page, which it opens again with "Story Mode".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"
#include "source/objects/HealthIcon.h"
#include "source/song/MusicBeatState.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class WeekEditorFreeplayState : public MusicBeatState {
    RT_CLASS(WeekEditorFreeplayState, "editors.WeekEditorFreeplayState")
    // The page on [weekFile] (the same record); null gives a new default week.
    explicit WeekEditorFreeplayState(rt::MapRef weekFile = nullptr);

    rt::MapRef weekFile;
    std::shared_ptr<flixel::FlxSprite> bg;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpSongs;
    // One icon per song, in row order.
    std::vector<std::shared_ptr<HealthIcon>> iconArray;
    // Index of the selected song.
    std::int32_t curSelected = 0;
    flixel::FlxUITabMenuRef UI_box;
    flixel::FlxUINumericStepperRef bgColorStepperR;
    flixel::FlxUINumericStepperRef bgColorStepperG;
    flixel::FlxUINumericStepperRef bgColorStepperB;
    flixel::FlxUIInputTextRef iconInputText;
    // The save dialog and the note about a failed save.
    EditorFilesRef pageFiles;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    void addEditorBox();
    void addFreeplayUI();
    // Moves the selection by [change] rows, wrapping, and fills the widgets from the new row.
    void changeSelection(std::int32_t change = 0);
    // Writes the steppers, rounded, into the selected row's colour and tints the background.
    void updateBG();
};

}  // namespace editors
