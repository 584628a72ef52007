// Boyfriend: the player's character (and the dead player of the game-over overlay): a Character
// on the player's side that times its own singing, returns from a finished miss to "idle" and
// follows "firstDeath" with "deathLoop" once the death sequence is under way.
#pragma once

#include <string>

#include "source/objects/Character.h"

class Boyfriend : public Character {
    RT_CLASS(Boyfriend, "Boyfriend")
    // The player character [character] at ([x], [y]).
    Boyfriend(double x = 0, double y = 0, const std::string& character = "bf");

    // Set by the game-over overlay once the death sequence is under way.
    bool startedDeath = false;

    void update(double elapsed) override;
};
