// DialogueCharacter: a speaking portrait of the JSON dialogue box, read from its file in
// images/dialogue/ (the mods first, then the assets, then the assets' "bf"). Each expression
// has a talking animation (its name) and an idle one (its name + "-IDLE"), each with its own
// sprite offset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class DialogueCharacter : public flixel::FlxSprite {
    RT_CLASS(DialogueCharacter, "DialogueCharacter")
    // The portrait [character] (empty: DEFAULT_CHARACTER) at ([x], [y]), loaded, nothing playing.
    DialogueCharacter(double x = 0, double y = 0, const std::string& character = "");
    ~DialogueCharacter() override;

    static std::string IDLE_SUFFIX;
    static std::string DEFAULT_CHARACTER;
    static double DEFAULT_SCALE;

    // The portrait's definition record.
    rt::MapRef jsonFile;
    // The expressions by their "anim" name.
    rt::MapRef dialogueAnimations = std::make_shared<rt::ValueMap>();
    // Resting x of a side portrait, resting y of a centred one (set by the dialogue box).
    double startingPos = 0;
    // Talking animations loop (the portrait editor's ghosts).
    bool isGhost = false;
    std::string curCharacter = "bf";
    std::int32_t skiptimer = 0;
    std::int32_t skipping = 0;

    // Reads the definition of [character] into jsonFile. A missing fallback or a file that does
    // not parse throws ContentError.
    void reloadCharacterJson(const std::string& character);
    void reloadAnimations();
    // Plays expression [animName] (unknown or empty: a random one), idle when [playIdle], with its offset.
    void playAnim(const std::string& animName = "", bool playIdle = false);
    // A talking animation is current.
    bool animationIsLoop() const;
    // The file's "dialogue_pos" ("" when absent or not a string).
    std::string dialoguePos() const;
};
