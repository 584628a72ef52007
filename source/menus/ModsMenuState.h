// ModsMenuState: the screen that lists the mod folders and switches each on or off, editing the
// mod list modsList.txt in the working directory (one "folder|1" or "folder|0" line per mod, in
// load order). Entering merges the saved list with the folders under mods/ and writes it back at
// once; leaving writes it again. Each mod is a row with its name, icon and, when selected, its
// description and three buttons; the background takes the selected mod's colour. Leaving after a
// change that concerns a mod asking for a restart resets the game to the title screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/ui/FlxButton.h"
#include "source/widgets/AttachedSprite.h"
#include "source/shell/ModMetadata.h"
#include "source/song/MusicBeatState.h"

class ModsMenuState : public MusicBeatState {
    RT_CLASS(ModsMenuState, "ModsMenuState")
    ModsMenuState() = default;

    // One line of the mod list being edited.
    struct Entry {
        std::string folder;
        bool enabled = false;
    };

    // The shown mods, one per row, in list order.
    std::vector<ModMetadataRef> mods;
    flixel::FlxSpriteRef bg;
    // ARGB the background is heading for.
    std::int32_t intendedColor = 0;
    std::shared_ptr<flixel::FlxTween> colorTween;
    flixel::FlxTextRef noModsTxt;
    // The dark rounded box behind the selected row.
    std::shared_ptr<AttachedSprite> selector;
    flixel::FlxTextRef descriptionTxt;
    // Leaving restarts the game; never cleared during a visit.
    bool needaReset = false;
    flixel::FlxButtonRef buttonDisableAll;
    flixel::FlxButtonRef buttonEnableAll;
    flixel::FlxButtonRef buttonToggle;
    std::vector<flixel::FlxButtonRef> buttonsArray;
    // The list in file order.
    std::vector<Entry> modsList;
    std::vector<flixel::FlxBasicRef> visibleWhenNoMods;
    std::vector<flixel::FlxBasicRef> visibleWhenHasMods;
    // Phase of the empty-list message's pulse, degrees.
    double noModsSine = 0;
    bool canExit = true;
    // Side of the selector's curved corners, pixels.
    std::int32_t cornerSize = 11;

    // The selected row, kept between visits.
    static std::int32_t curSelected;
    // Background with no mods, and the colour of a mod that names none.
    static constexpr std::int32_t defaultColor = static_cast<std::int32_t>(0xFF665AFF);

    void create() override;
    void update(double elapsed) override;
    // Appends [entry] unless its folder (exact comparison) is listed already.
    void addToModsList(const Entry& entry);
    void changeSelection(std::int32_t change = 0);
    void updateButtonToggle();
    // Places rows, description and buttons; [elapsed] -1 places them at once.
    void updatePosition(double elapsed = -1);
    // Writes modsList.txt and rebuilds the global mods.
    void saveTxt();
    // Moves the selected mod by [change] in both lists (nothing on this screen calls it).
    void moveMod(std::int32_t change, bool skipResetCheck = false);
    void makeSelectorGraphic();
    void drawCircleCornerOnSelector(bool flipX, bool flipY);
    static void setAllLabelsOffset(const flixel::FlxButtonRef& button, double x, double y);

    // The text saveTxt writes for [list].
    static std::string listText(const std::vector<Entry>& list);

private:
    void buildList();
    void leave();
    void playScroll(double volume = 1);
    void afterButton();
};
