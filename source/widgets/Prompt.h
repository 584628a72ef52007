// Prompt: a small modal yes/no overlay: a grey rounded panel with a thin black frame in the
// middle of the screen, a centred line of text and two buttons (accept, cancel). Each button
// runs its callback, if any, and closes the overlay; with goAnyway the accept callback runs as
// soon as the overlay opens and nothing is shown. Answered with the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/ui/FlxButton.h"
#include "source/song/MusicBeatSubstate.h"

class Prompt : public MusicBeatSubstate {
    RT_CLASS(Prompt, "Prompt")
    // [acceptLabel] and [cancelLabel] default to "OK" and "CANCEL" (each independently).
    Prompt(const std::string& promptText = "", std::int32_t defaultSelected = 0, std::function<void()> okCallback = nullptr,
           std::function<void()> cancelCallback = nullptr, bool acceptOnDefault = false,
           std::optional<std::string> acceptLabel = std::nullopt, std::optional<std::string> cancelLabel = std::nullopt);

    // The initial selection given to the constructor; stored only.
    std::int32_t selected = 0;
    std::function<void()> okc;
    std::function<void()> cancelc;
    // The question.
    std::string theText;
    // Accept at once without showing anything.
    bool goAnyway = false;
    // The grey panel (300 × 150) and the black one behind it (304 × 154) that frames it.
    flixel::FlxSpriteRef panel;
    flixel::FlxSpriteRef panelbg;
    flixel::FlxButtonRef buttonAccept;
    flixel::FlxButtonRef buttonNo;
    // Side of the square cleared at each panel corner, pixels.
    std::int32_t cornerSize = 10;

    void create() override;
    // Gives [sprite] a [width] × [height] panel of [color] (ARGB) with rounded corners.
    void makeSelectorGraphic(flixel::FlxSprite& sprite, int width, int height, std::int32_t color) const;
    // Draws one rounded corner of [color] into [sprite]'s picture; the flags mirror it to the right
    // and to the bottom.
    void drawCircleCornerOnSelector(flixel::FlxSprite& sprite, bool flipX, bool flipY, std::int32_t color) const;
};
