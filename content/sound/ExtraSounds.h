// The sounds and music of the stages, intros, cut-scenes, dialogue boxes, pixel stages and
// editors: thunder, trains, cars, lights, typing blips, the tank game-over lines and the
// cut-scene and dialogue music.
#pragma once

#include "content/sound/Buffer.h"

#include <string>

namespace content::sound {

// A short bright click for note hits and the editor's hit sounds.
Buffer hitsound();
// The chart editor's metronome: a wooden tick.
Buffer metronomeTick();
// The friend's hit sound [n] 1..4: a short sung "ah" on four pitches.
Buffer friendHit(int n);
// Dialogue typing blip and the box closing swoosh.
Buffer dialogueBlip();
Buffer dialogueClose();
// A thunder clap; [variant] 1 or 2.
Buffer thunder(int variant);
// A train passing: rumble that swells, clacks, a horn; about 8 s.
Buffer trainPasses();
// A car speeding past; [variant] 0 or 1.
Buffer carPass(int variant);
// Falling crash for the henchmen.
Buffer dancerDeath();
// A big switch clunk with the hum dying (off) or starting (on).
Buffer lightsSwitch(bool on);
// The pixel text-list box: typing blip, advance click, the angry box thump and growl.
Buffer pixelText();
Buffer clickText();
Buffer angryTextBox();
Buffer angryGrowl();
// The school's thorns intro: a rising screech into a burst and a fading hiss, about 5 s.
Buffer senpaiDies();
// One spoken line at most [maxSeconds] long (espeak-ng), with a little room; a blip without it.
Buffer spokenLine(const std::string& text, int pitch, double maxSeconds);
// [b] bit-crushed and held down to a lower rate, for the pixel stages.
Buffer crushed(Buffer b);

// Music for the cut-scenes and boxes ([seconds] long, not looped unless said).
Buffer tankTalkTrack(double seconds, std::uint64_t seed);  // tense march under the tank talks
Buffer distortoLoop();      // the tank cut-scene music, gritty, looped
Buffer lunchboxLoop(bool scary);  // the school box music: a chirpy or a haunted version
Buffer offsetLoop();        // the calibration loop at 128 BPM: a clear four-on-the-floor

}  // namespace content::sound
