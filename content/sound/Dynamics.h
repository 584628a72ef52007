// Level control for finished parts and mixes: a feed-forward compressor, a soft limiter that
// keeps a mix below full scale without hard clipping, and a small stereo room reverb.
#pragma once

#include "content/sound/Buffer.h"

namespace content::sound {

// Compresses [buffer] in place: above [thresholdDb] the level rises at 1/[ratio]; attack and
// release in seconds; [makeupDb] is added afterwards.
void compress(Buffer& buffer, float thresholdDb, float ratio, double attack, double release,
              float makeupDb = 0.0f);

// Gain-rides [buffer] so no sample exceeds [ceiling] (linear), with a fast attack and a
// [release] in seconds, then softly saturates whatever still pokes above it.
void limit(Buffer& buffer, float ceiling, double release = 0.08);

// Returns the wet signal of a small room reverb over [dry] ([size] 0..1, [damp] 0..1); the
// result is as long as [dry] plus [tailSeconds].
Buffer reverb(const Buffer& dry, float size, float damp, double tailSeconds);

// Decibels to a linear gain.
float dbGain(float db);

}  // namespace content::sound
