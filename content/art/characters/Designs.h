// The built-in cast: each design is used by its character sheet, its health icon, its story
// menu character and (for the dancer) the title screen.
#pragma once

#include "content/art/characters/Mascot.h"

namespace content {

// The player: a short singer with an orange spiky tuft and a teal hoodie, facing left.
MascotDesign playerDesign();
// The first opponent: a tall crooner in a mustard suit with shades and a moustache, facing right.
MascotDesign opponentDesign();
// The cheering friend on her boombox: pink buns, cyan headphones, facing front.
MascotDesign friendDesign();

// The rest pose of each (mic held at the chest).
MascotPose restPose();

// Health-bar colours (0..255).
inline constexpr int kPlayerRgb[3] = {49, 190, 190};
inline constexpr int kOpponentRgb[3] = {214, 160, 42};
inline constexpr int kFriendRgb[3] = {240, 96, 160};

// The boombox the friend stands on, drawn with its top centre at (x, y); [pulse] 0..1 swells
// the speaker cones.
void drawBoombox(cairo_t* cr, double x, double y, double pulse);

} // namespace content
