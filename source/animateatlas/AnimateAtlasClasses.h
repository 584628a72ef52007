// The texture-atlas player's class list: registers every class of source/animateatlas/ with the
// class registry (called from registerGameClasses).
#pragma once

void registerAnimateAtlasClasses();
