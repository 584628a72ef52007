// PauseSubState: the overlay over a paused song. It darkens the song, shows the song name, the
// difficulty and the death count top right (with practice and charting marks), loops quiet pause
// music and offers rows in the bold sprite font: resume, restart, bot play, end the song at once,
// leave for the menus; in charting mode a row also leaves charting mode. It draws on the camera
// that was last in the engine's list when it opened. restartSong is also reached by scripts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/text/FlxText.h"
#include "source/widgets/Alphabet.h"
#include "source/song/MusicBeatSubstate.h"

class PauseSubState : public MusicBeatSubstate {
    RT_CLASS(PauseSubState, "PauseSubState")
    // [x], [y] (the player character's screen position) are accepted and unused.
    PauseSubState(double x = 0, double y = 0);
    ~PauseSubState() override;

    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpMenuShit;
    // The rows shown now: menuItemsOG or difficultyChoices (told apart by identity).
    rt::ArrayRef menuItems;
    rt::ArrayRef menuItemsOG;
    rt::ArrayRef difficultyChoices;
    std::int32_t curSelected = 0;
    flixel::FlxSoundRef pauseMusic;
    std::shared_ptr<flixel::FlxText> practiceText;
    std::shared_ptr<flixel::FlxText> skipTimeText;
    std::shared_ptr<Alphabet> skipTimeTracker;
    // Milliseconds a "Skip Time" row would jump to.
    double curTime = 0;
    // Seconds left or right has been held on a "Skip Time" row.
    double holdTime = 0;
    // Seconds during which a controller accept is ignored after opening.
    double cantUnpause = 0.1;

    // The pause-music track; null: the pause-music setting.
    static std::optional<std::string> songName;

    void update(double elapsed) override;
    void destroy() override;
    // Rebuilds the row texts from menuItems.
    void regenMenu();
    // Moves the selection by [change] rows, wrapping.
    void changeSelection(std::int32_t change = 0);
    void deleteSkipTimeText();
    void updateSkipTextStuff();
    void updateSkipTimeText();

    // Restarts the song: with the fades, or at once when [noTrans].
    static void restartSong(bool noTrans = false);

private:
    void accept();
    std::string selectedText() const;
};
