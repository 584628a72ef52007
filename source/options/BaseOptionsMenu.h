// BaseOptionsMenu: the overlay that shows one page of settings as a list of Option rows and edits
// them with the menu keys: a check box per boolean row, a value text beside every other row,
// the help text of the selected row, the page title and an optional preview character. Changes
// go straight into ClientPrefs; the page never saves (the options hub does when it closes).
// A concrete page sets title, rpcTitle and its rows, then calls buildPage() from its constructor.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedText.h"
#include "source/objects/Character.h"
#include "source/widgets/CheckboxThingie.h"
#include "source/song/MusicBeatSubstate.h"
#include "source/options/Option.h"

namespace options {

class BaseOptionsMenu : public MusicBeatSubstate {
    RT_CLASS(BaseOptionsMenu, "options.BaseOptionsMenu")
    // Builds the page at once from what is set (a plain page titled "Options").
    BaseOptionsMenu();

    OptionRef curOption;
    std::int32_t curSelected = 0;
    std::vector<OptionRef> optionsArray;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    std::shared_ptr<flixel::FlxTypedGroup<CheckboxThingie>> checkboxGroup;
    std::shared_ptr<flixel::FlxTypedGroup<AttachedText>> grpTexts;
    std::shared_ptr<Character> boyfriend;
    flixel::FlxSpriteRef descBox;
    std::shared_ptr<flixel::FlxText> descText;
    std::string title;
    std::string rpcTitle;
    // Frames left before ACCEPT, left, right and RESET are taken.
    std::int32_t nextAccept = 5;
    // Seconds left or right has been held on the selected row.
    double holdTime = 0;
    // The running, unrounded value while holding.
    double holdValue = 0;

    // Appends [option]; a row bound to no setting is left out.
    void addOption(const OptionRef& option);
    void changeSelection(std::int32_t change = 0);
    void updateTextFrom(const OptionRef& option);
    void reloadCheckboxes();
    void reloadBoyfriend();
    void clearHold();
    void update(double elapsed) override;

protected:
    struct Deferred {};
    // For concrete pages: nothing is built until buildPage().
    explicit BaseOptionsMenu(Deferred) {}
    void buildPage();
    // Expires with the page, so row callbacks can tell whether it is still there.
    const std::shared_ptr<const bool> lifeToken_ = std::make_shared<const bool>(true);

private:
    void clampHold(const Option& option);
};

}  // namespace options
