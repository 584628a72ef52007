// Renders a composed song into its two tracks: the instrumental (drums, bass, chords, lead and
// the opponent's voice) and the vocal track (the player's voice alone, so muting it on a miss
// is heard). Both are levelled together so that playing them at once never clips.
#pragma once

#include "content/sound/Buffer.h"
#include "content/sound/Song.h"

namespace content::sound {

struct SongTracks {
    Buffer inst;
    Buffer voices;
};

SongTracks renderSong(const Song& song);

}  // namespace content::sound
