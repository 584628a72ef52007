// CreditsState: the credits roll: sprite-font rows, each a section title or a credited entry
// with its icon, over a desaturated backdrop tinted with the selected entry's colour, and the
// entry's description in a box at the foot of the screen. ACCEPT opens the entry's link. Rows
// come from the data/credits.txt of the mods (enabled mods of the list first, then the other
// folders the list does not disable, then the mods root) and last from the screen's own rows.
//
// data/credits.txt: one row per line, fields separated by "::": name, icon (an image under
// "credits/"), description ("\n" written as backslash-n makes a line break), link, colour (hex
// RRGGBB, or 0xAARRGGBB). A line of one field is a title; the mod folder is appended to a row
// of five or more fields; each file's rows end with one blank title.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedSprite.h"
#include "source/song/MusicBeatState.h"

class CreditsState : public MusicBeatState {
    RT_CLASS(CreditsState, "CreditsState")
    CreditsState() = default;

    using Row = std::vector<std::string>;

    // Index of the selected row in creditsStuff; -1 until the rows are built.
    std::int32_t curSelected = -1;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    // Icons of the selectable rows, in row order.
    std::vector<std::shared_ptr<AttachedSprite>> iconArray;
    // Every row in display order.
    std::vector<Row> creditsStuff;
    flixel::FlxSpriteRef bg;
    flixel::FlxTextRef descText;
    // ARGB the backdrop is heading for.
    std::int32_t intendedColor = 0;
    std::shared_ptr<flixel::FlxTween> colorTween;
    std::shared_ptr<AttachedSprite> descBox;
    // Vertical offset of the description box, pixels.
    double offsetThing = -75;
    // Set once BACK was handled; input is ignored afterwards.
    bool quitting = false;
    // Seconds up or down has been held.
    double holdTime = 0;
    std::shared_ptr<flixel::FlxTween> moveTween;
    // Mod folders already read or skipped.
    std::vector<std::string> modsAdded;

    void create() override;
    void update(double elapsed) override;
    // Moves to the next selectable row in the direction of [change], [change] rows at a time.
    void changeSelection(std::int32_t change = 0);
    // Reads [folder]'s data/credits.txt once ("" or blanks: the mods root's).
    void pushModCreditsToList(const std::string& folder);
    // The selected row's colour field as ARGB; white when the row has none.
    std::int32_t getCurrentBGColor() const;
    // True when the row at [index] has fewer than two fields (a title or a spacer).
    bool unselectableCheck(std::int32_t index) const;

    // The rows of one credits file's [text] for mod [folder], ending with the spacer.
    static std::vector<Row> parseCredits(const std::string& text, const std::string& folder);
    // The screen's own rows, after every mod's.
    static std::vector<Row> builtInRows();
};
