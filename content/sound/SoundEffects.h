// The short interface and gameplay sounds: menu scroll, confirm and cancel, the three miss
// sounds, the loss sound, the countdown voices and the retry jingle of the game-over screen.
#pragma once

#include "content/sound/Buffer.h"

namespace content::sound {

// A soft tick, about 70 ms.
Buffer scrollMenu();
// A bright rising two-note chime.
Buffer confirmMenu();
// A falling two-note tone.
Buffer cancelMenu();
// A short dull "bonk" for a missed note; [variant] 1..3 changes pitch and colour.
Buffer missNote(int variant);
// The sound of losing: a sagging, falling wah over a thud, about 2.2 s.
Buffer lossSound();
// Countdown word [index]: 3, 2, 1 or 0 for "go"; spoken, compressed, at most [maxSeconds].
Buffer countdownVoice(int index, double maxSeconds);
// The retry jingle: a rising run into a held major chord, about 3 s.
Buffer gameOverEnd();

}  // namespace content::sound
