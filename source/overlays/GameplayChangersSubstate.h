// GameplayChangersSubstate: the overlay in which the player sets the gameplay modifiers before
// playing: the scroll type and the scroll speed, each a GameplayOption row written into
// ClientPrefs.gameplaySettings at once. Left and right step a value (held: it runs after half
// a second), reset puts the defaults back, back closes the overlay and saves the settings.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedText.h"
#include "source/widgets/CheckboxThingie.h"
#include "source/overlays/GameplayOption.h"
#include "source/song/MusicBeatSubstate.h"

class GameplayChangersSubstate : public MusicBeatSubstate {
    RT_CLASS(GameplayChangersSubstate, "GameplayChangersSubstate")
    GameplayChangersSubstate();

    GameplayOptionRef curOption;
    std::int32_t curSelected = 0;
    std::vector<GameplayOptionRef> optionsArray;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    std::shared_ptr<flixel::FlxTypedGroup<CheckboxThingie>> checkboxGroup;
    std::shared_ptr<flixel::FlxTypedGroup<AttachedText>> grpTexts;
    std::int32_t nextAccept = 5;
    double holdTime = 0;
    double holdValue = 0;

    void getOptions();
    GameplayOptionRef getOptionByName(const std::string& name) const;
    void updateTextFrom(const GameplayOptionRef& option);
    void changeSelection(std::int32_t change = 0);
    void clearHold();
    void reloadCheckboxes();
    void update(double elapsed) override;

    // [value] in its shortest decimal form: 1 as "1", 1.05 as "1.05".
    static std::string numberText(double value);
};
