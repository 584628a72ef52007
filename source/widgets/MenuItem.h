// MenuItem: a week's title picture in the story menu. It glides to the row slot given by
// targetY (480 + 120 per row) and, once chosen, flashes between white and a cyan tint, one
// cycle every tenth of a second at the frame rate it was made at.
#pragma once

#include <cstdint>
#include <string>

#include "platform/flixel/FlxSprite.h"

class MenuItem : public flixel::FlxSprite {
    RT_CLASS(MenuItem, "MenuItem")
    // The picture "storymenu/" + [weekName] at ([x], [y]).
    MenuItem(double x = 0, double y = 0, const std::string& weekName = "");

    // Row distance from the selected week; may be fractional.
    double targetY = 0;
    // Frames counted since flashing started.
    std::int32_t flashingInt = 0;
    bool isFlashing = false;
    // Frames of one flash cycle (at least 1).
    std::int32_t fakeFramerate = 6;

    void startFlashing() { isFlashing = true; }
    void update(double elapsed) override;

    static constexpr std::int32_t kFlashColor = static_cast<std::int32_t>(0xFF33FFFF);
};
