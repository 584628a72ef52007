// Everything the sound generator writes: the list of audio files with the function that makes
// them, and the song data (charts, weeks, stage, intro text) derived from the same songs.
#pragma once

#include "content/sound/Buffer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content::sound {

// One unit of work: [make] returns one buffer per entry of [paths] (a song's two tracks are
// made together because they are levelled together).
struct AudioJob {
    std::vector<std::string> paths;  // relative to the run folder, e.g. "assets/sounds/scrollMenu.ogg"
    std::function<std::vector<Buffer>()> make;
};

// Every audio file, in a fixed order; each job is independent and may run on any thread.
std::vector<AudioJob> audioJobs();

// Writes the charts, week list and weeks, stage and intro text under [root]/assets/.
bool writeSongData(const std::filesystem::path& root);
// The dialogue file and the song script that open each story week's first song (under assets/).
void writeWeekIntros(const std::filesystem::path& assets);

}  // namespace content::sound
