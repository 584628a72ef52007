// A song's music of a chosen length for the benchmarks: silence encoded as Ogg Vorbis by the
// content generator's encoder and written as the song's Inst.ogg and Voices.ogg into a mod folder of the
// benchmark's own under the run folder's mods/, so a generated chart with that folder as the
// current mod folder plays to its end and ends as any song does, when its music ends. The
// folder goes when the object does, and also when the process exits, aborts or is stopped by a
// signal; folders left by runs that were killed outright go when the next one starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

class ScratchSong {
public:
    // Writes mods/<folder()>/songs/<[song]'s folder>/Inst.ogg and Voices.ogg, each [seconds] long
    // (stereo, 44100 Hz), relative to the working directory. Throws std::runtime_error (saying
    // what failed) when they cannot be written; nothing is left behind then. One at a time.
    ScratchSong(std::string_view song, double seconds);
    ~ScratchSong();
    ScratchSong(const ScratchSong&) = delete;
    ScratchSong& operator=(const ScratchSong&) = delete;

    // The mod folder's name directly under mods/ (the value for Paths::currentModDirectory).
    const std::string& folder() const { return folder_; }

    // Names of the scratch folders start with this, followed by the process id.
    static constexpr std::string_view FOLDER_PREFIX = "bench-scratch-song-";

private:
    // Removes the folder and puts the signal handlers back; does nothing the second time.
    void remove();

    std::string folder_;
};

}  // namespace bench
