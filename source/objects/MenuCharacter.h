// MenuCharacter: one character above the story menu's week list, described by its file
// images/menucharacters/<name>.json (atlas, idle and confirm prefixes, scale, draw offset, flip).
// A name with no file anywhere shows the default character from the assets; the empty name hides it.
#pragma once

#include <optional>
#include <string>

#include "platform/flixel/FlxSprite.h"

class MenuCharacter : public flixel::FlxSprite {
    RT_CLASS(MenuCharacter, "MenuCharacter")
    explicit MenuCharacter(double x = 0, const std::string& character = "bf");

    // Shown character; empty when hidden; unset before the first load.
    std::optional<std::string> character;
    bool hasConfirmAnimation = false;

    static std::string DEFAULT_CHARACTER;

    // Shows [name] (nothing at all when it is the one shown).
    void changeCharacter(const std::string& name = "bf");
};
