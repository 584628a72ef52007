// GameplaySettingsSubState: the option page of the play settings (controller mode, scroll
// direction, middle scroll, opponent notes, ghost tapping), all check boxes.
#pragma once

#include "source/options/BaseOptionsMenu.h"

namespace options {

class GameplaySettingsSubState : public BaseOptionsMenu {
    RT_CLASS(GameplaySettingsSubState, "options.GameplaySettingsSubState")
    GameplaySettingsSubState();

    // Plays "hitsound" at ClientPrefs.hitsoundVolume (no row of this page uses it).
    void onChangeHitsoundVolume();
};

}  // namespace options
