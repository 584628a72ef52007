// The texture-atlas player's class list: registers every class of source/animateatlas/ with the
// class registry (called from registerGameClasses).
#pragma once

#include "runtime/reflect/ClassDecl.h"

RT_REGISTRATION void registerAnimateAtlasClasses();
