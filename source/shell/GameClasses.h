// The game's class list: registers every game class with the class registry.
#pragma once

#include "runtime/reflect/ClassDecl.h"

// Registers every class of the game; safe to call twice.
RT_REGISTRATION void registerGameClasses();
