// TitleState: the first screen of every run. Each creation runs the start of a visit in a fixed
// order (caches, global mods and the first enabled mod, engine keys, players, one intro line,
// the main save slot, settings, scores, the layout file, the completed weeks), opens the
// flashing-lights warning until the save holds that setting, or else starts rich presence once
// per run and, a second later on the first showing, the beat-timed intro: lines of bold text on
// the beats of the menu music, then a white flash that reveals the logo, the dancer and the
// press-enter text. Later showings reveal the scene at once. Confirm leads to the main menu.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "runtime/value/Value.h"
#include "source/widgets/Alphabet.h"
#include "source/objects/ColorSwap.h"
#include "source/song/MusicBeatState.h"

class TitleState : public MusicBeatState {
    RT_CLASS(TitleState, "TitleState")
    TitleState() = default;

    // Key codes handed to the engine's sound keys on every visit; the saved volume bindings
    // replace them (ClientPrefs.reloadControls).
    static std::vector<int> muteKeys;
    static std::vector<int> volumeDownKeys;
    static std::vector<int> volumeUpKeys;
    // True once the first intro of the run has been built.
    static bool initialized;
    // The newer version the update notice shows; empty until something writes it by name.
    static std::string updateVersion;
    // Takes the jingle road when the intro is skipped; only access by name sets it.
    static bool playJingle;
    // The title has been confirmed and left: the intro script stops.
    static bool closedState;

    flixel::FlxSpriteRef blackScreen;
    std::shared_ptr<flixel::FlxGroup> credGroup;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> textGroup;
    flixel::FlxSpriteRef ngSpr;
    std::array<std::int32_t, 2> titleTextColors = {static_cast<std::int32_t>(0xFF33FFFF),
                                                   static_cast<std::int32_t>(0xFF3333CC)};
    std::array<double, 2> titleTextAlphas = {1, 0.64};
    std::vector<std::string> curWacky;
    // Go to the update notice instead of the main menu when the title is confirmed.
    bool mustUpdate = false;
    rt::MapRef titleJSON;
    flixel::FlxSpriteRef logoBl;
    flixel::FlxSpriteRef gfDance;
    bool danceLeft = false;
    flixel::FlxSpriteRef titleText;
    std::shared_ptr<ColorSwap> swagShader;
    bool transitioning = false;
    bool newTitle = false;
    double titleTimer = 0;
    std::int32_t sickBeats = 0;
    bool skippedIntro = false;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void startIntro();
    void skipIntro();
    // The intro lines file: one list of "--" parts per line.
    std::vector<std::vector<std::string>> getIntroTextShit();
    void createCoolText(const std::vector<std::string>& textArray, double offset = 0);
    void addMoreText(const std::string& text, double offset = 0);
    void deleteCoolText();

    // The statics back to their start values (tests).
    static void reset();

private:
    double layoutNumber(std::string_view key) const;
    void playMenuMusic();
    void leaveIntro(double flashSeconds);
};
