// Encodes a stereo buffer as an Ogg Vorbis file through libvorbisenc (VBR), writing to a
// temporary name first and renaming, so a failed run never leaves half a file behind.
#pragma once

#include "content/sound/Buffer.h"

#include <filesystem>

namespace content::sound {

// Writes [buffer] to [path] at VBR [quality] (-0.1 .. 1.0); creates missing folders. Samples
// are clamped to [-1, 1]. Returns false (and logs why) on failure.
bool writeOgg(const std::filesystem::path& path, const Buffer& buffer, float quality = 0.4f);

}  // namespace content::sound
