// Character: an animated sprite built from its character file (characters/<name>.json, a mod's
// copy before the built-in one, the default character's file when neither exists). It plays
// animations with their offsets, dances (an idle animation or a left/right pair), returns to
// dancing after singing, after a "hey" or "cheer" and after a special animation, follows a
// finished animation with its "-loop" variant, and as the speaker character plays shots from a
// chart of its own. The owner (the gameplay screen, an editor preview) decides when to dance
// and what to sing. Depends on Paths, the chart loader, the song clock and, by name, the live
// gameplay screen and the texture-atlas frame maker. Game-loop thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "runtime/value/Value.h"

class Character : public flixel::FlxSprite {
    RT_CLASS(Character, "Character")
    // The character [character] at ([x], [y]) on the player's side when [isPlayer].
    Character(double x = 0, double y = 0, const std::string& character = "bf", bool isPlayer = false);

    // The character whose file is used when the requested one is missing.
    static std::string DEFAULT_CHARACTER;

    // Animation name → [x, y] sprite offset while it plays.
    rt::MapRef animOffsets = std::make_shared<rt::ValueMap>();
    // Set by the character editor: no dancing, and update does only the sprite's work.
    bool debugMode = false;
    // The player's side: mirrored once more, and the opponent's hold rule does not run.
    bool isPlayer = false;
    // The character's name (its file name), also when the default file stood in.
    std::string curCharacter = DEFAULT_CHARACTER;
    // A colour tween callers may keep here; the character itself does not use it.
    rt::Value colorTween;
    // Seconds spent in a sing animation.
    double holdTimer = 0;
    // Seconds left of a "hey" or "cheer" animation; set by callers.
    double heyTimer = 0;
    // A special animation (set by callers after playAnim) is playing; dancing waits for its end.
    bool specialAnim = false;
    // The speaker character's pending chart notes ([time ms, lane, ...]), ascending by time.
    rt::ArrayRef animationNotes = std::make_shared<rt::Array>();
    // Kept for the gameplay screen; the character neither sets nor reads it.
    bool stunned = false;
    // Hold factor of sing animations (in steps × 1.1).
    double singDuration = 4;
    // Appended to "idle", "danceLeft" and "danceRight".
    std::string idleSuffix;
    // Dances left and right instead of playing "idle".
    bool danceIdle = false;
    // dance does nothing (the speaker character).
    bool skipDance = false;
    std::string healthIcon = "face";
    // The file's animation records as read (shared with the file).
    rt::ArrayRef animationsArray = std::make_shared<rt::Array>();
    // Placement and camera offsets [x, y] from the file.
    rt::ArrayRef positionArray = pair(0, 0);
    rt::ArrayRef cameraPosition = pair(0, 0);
    // The offsets table has an entry for a miss animation of some lane.
    bool hasMissAnimations = false;
    std::string imageFile;
    // The file's "scale" when it is not 1 (0 when the file has none).
    double jsonScale = 1;
    bool noAntialiasing = false;
    // The file's "flip_x", before the player-side mirroring.
    bool originalFlipX = false;
    // Health-bar colour [r, g, b], 0..255.
    rt::ArrayRef healthColorArray = triple(255, 0, 0);
    // The side of the left/right dance (true after "danceRight").
    bool danced = false;
    // Beats between two dance calls; read by the gameplay screen.
    std::int32_t danceEveryNumBeats = 2;
    // True only until the first recalculateDanceIdle.
    bool settingCharacterUp = true;

    void update(double elapsed) override;
    // The idle animation, or the next half of the left/right dance (not forced).
    void dance();
    // Plays [name] through the animation controller and applies its offset.
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    // Stores the offset ([x], [y]) of animation [name], replacing an earlier one.
    void addOffset(const std::string& name, double x = 0, double y = 0);
    // An animation [name] of the frames with [anim] as prefix, 24 frames per second, not looped.
    void quickAnimAdd(const std::string& name, const std::string& anim);
    // Re-derives danceIdle and danceEveryNumBeats from the animations present.
    void recalculateDanceIdle();
    // The speaker character's notes from the current song's "picospeaker" chart.
    void loadMappedAnims();
    // -1, 0 or 1 as note [a]'s time (element 0) is less than, equal to or greater than [b]'s.
    static std::int32_t sortAnims(const rt::Value& a, const rt::Value& b);

    // Puts the statics back to their start values (tests).
    static void reset();

protected:
    // The current animation's name; "" with none.
    std::string currentName() const;
    bool currentFinished() const;

private:
    static rt::ArrayRef pair(double a, double b);
    static rt::ArrayRef triple(std::int32_t a, std::int32_t b, std::int32_t c);
    // Reads the character file, loads the image and adds the animations (construction steps).
    void loadFile();
    void loadFrames(const std::string& key);
};
