// Charts from a composed song: hard follows the sung line note for note (sixteenths and
// sustains), normal keeps the notes on eighth-note steps, easy those on the beat. Each
// section belongs to whoever sings it.
#pragma once

#include "content/common/Json.h"
#include "content/sound/Song.h"

#include <string>

namespace content::sound {

enum class Difficulty { Easy, Normal, Hard };

// The chart file suffix of [difficulty]: "-easy", "" or "-hard".
std::string chartSuffix(Difficulty difficulty);

// Whether [note] is charted at [difficulty].
bool isCharted(const SongNote& note, Difficulty difficulty);

// Sustain length in milliseconds of [note] ([stepMs] per step): notes held three steps or
// more keep the hold for all but their last step.
double sustainMs(const SongNote& note, double stepMs);

// The whole chart file ({"song": {...}}) of [song] at [difficulty], with [opponent] as
// player2 and the stage set explicitly.
Json chartFile(const Song& song, Difficulty difficulty);

}  // namespace content::sound
