// TitleState: the first screen. This is the least title screen the program shell needs: its
// create runs the start of every visit in the fixed order (caches, global mods, sound keys,
// players, the main save slot, settings, scores), then opens the flashing-lights warning until
// the save holds that setting, or else starts rich presence once per run. The
// title screen's own issue replaces the intro, its menus and its art; the statics here stay.
#pragma once

#include <string>
#include <vector>

#include "source/MusicBeatState.h"

class TitleState : public MusicBeatState {
    RT_CLASS(TitleState, "TitleState")
    TitleState() = default;

    // Key codes handed to the engine's sound keys on every visit; the saved volume bindings
    // replace them (ClientPrefs.reloadControls).
    static std::vector<int> muteKeys;
    static std::vector<int> volumeDownKeys;
    static std::vector<int> volumeUpKeys;
    // The newer version the update notice shows; empty until something writes it by name.
    static std::string updateVersion;

    // Go to the update notice instead of the main menu when the intro is left.
    bool mustUpdate = false;

    void create() override;

    // The statics back to their start values (tests).
    static void reset();
};
