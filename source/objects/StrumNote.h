// StrumNote: one receptor arrow, the fixed arrow at the end of a lane that notes scroll towards.
// It rests on "static" in the atlas colours, shows "pressed" while its key is held without a
// note and "confirm" on a hit; only those two take the player's arrow colour. resetAnim counts
// down to a return to "static" (the opponent's and bot play's confirms). Reads the settings, the
// asset paths and the gameplay screen's skin and pixel-stage statics (PlayStateStatics.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "source/objects/ColorSwap.h"

class StrumNote : public flixel::FlxSprite {
    RT_CLASS(StrumNote, "StrumNote")
    // A receptor at ([x], [y]) for lane [leData] of side [player] (0 opponent, 1 player).
    StrumNote(double x = 0, double y = 0, std::int32_t leData = 0, std::int32_t player = 0);

    void set_texture(std::string v);

    // Lane colour of the "pressed" and "confirm" looks; its shader is the sprite's.
    std::shared_ptr<ColorSwap> colorSwap = std::make_shared<ColorSwap>();
    // Seconds left until the receptor returns to "static"; 0 = none pending.
    double resetAnim = 0;
    // Lane 0..3 (left, down, up, right).
    std::int32_t noteData = 0;
    // Scroll direction in degrees.
    double direction = 90;
    bool downScroll = false;
    bool sustainReduce = true;
    // 0 for the opponent's strum line, 1 for the player's.
    std::int32_t player = 0;
    // Skin image name; writes reload it.
    flixel::Property<StrumNote, std::string, &StrumNote::set_texture> texture{this};

    // The idle look and the final x; the creator calls it right after adding the receptor to
    // its strum line.
    void postAddedToGroup();
    // Plays [anim] (from its start when [force]), centres offsets and origin on the frame and
    // sets the colour: none on "static", the lane's arrow colour otherwise.
    void playAnim(const std::string& anim, bool force = false);
    // Loads the skin named by texture and every animation, keeping the current one.
    void reloadNote();
    // The resetAnim countdown, the confirm centring, then the sprite's update.
    void update(double elapsed) override;
};
