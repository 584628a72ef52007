// The game's class list: registers every game class with the class registry.
#pragma once

// Registers every class of the game; safe to call twice.
void registerGameClasses();
