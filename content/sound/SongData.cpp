// The data files that come from the songs and the week list: every chart, the week files and
// the week list, the default stage and the title's intro lines.
#include "content/common/Files.h"
#include "content/common/Json.h"
#include "content/sound/Catalogue.h"
#include "content/sound/Chart.h"
#include "content/sound/SongList.h"
#include "runtime/log/Log.h"

#include <stdexcept>

namespace content::sound {

namespace {

// Pairs shown two at a time on the title intro; no trailing empty line.
const char* const kIntroText =
    "keep the beat--keep your cool\n"
    "arrows up--spirits higher\n"
    "one more verse--one more round\n"
    "louder than the rain--softer than the snare\n"
    "left down up right--that is all it takes\n"
    "sing it back--if you can\n"
    "tap along--no one is watching\n"
    "the rooftop waits--bring a microphone\n"
    "count it in--three two one\n"
    "hold the long notes--let go on time";

Json rgb(const std::array<int, 3>& c) { return Json::array({c[0], c[1], c[2]}); }

Json weekFile(const WeekSpec& w) {
    Json songs = Json::array();
    for (const SongSpec& s : w.songs) songs.push(Json::array({s.title, w.icon, rgb(s.colour)}));
    return Json::object({
        {"songs", std::move(songs)},
        {"weekCharacters", Json::array({w.characters[0], w.characters[1], w.characters[2]})},
        {"weekBackground", w.background},
        {"weekBefore", w.weekBefore},
        {"storyName", w.storyName},
        {"weekName", w.weekName},
        {"freeplayColor", rgb(w.colour)},
        {"startUnlocked", true},
        {"hiddenUntilUnlocked", false},
        {"hideStoryMode", false},
        {"hideFreeplay", false},
        {"difficulties", ""},
    });
}

// The one stage of the first week. With the characters' own offsets every pair of feet lands
// near y 670, on the front floor; the friend stands between the two singers, a little back.
Json stageFile() {
    return Json::object({
        {"directory", ""},
        {"defaultZoom", 0.85},
        {"isPixelStage", false},
        {"boyfriend", Json::array({830, 110})},
        {"girlfriend", Json::array({430, 120})},
        {"opponent", Json::array({70, 110})},
        {"hide_girlfriend", false},
        {"camera_boyfriend", Json::array({0, 0})},
        {"camera_opponent", Json::array({0, 0})},
        {"camera_girlfriend", Json::array({0, 0})},
        {"camera_speed", 1},
    });
}

}  // namespace

bool writeSongData(const std::filesystem::path& root) {
    const std::filesystem::path assets = root / "assets";
    try {
        std::string list;
        for (const WeekSpec& week : builtInWeeks()) {
            if (!list.empty()) list += "\n";
            list += week.file;
            writeFile(assets / "weeks" / (week.file + ".json"), weekFile(week).dump("\t") + "\n");
            for (const SongSpec& spec : week.songs) {
                const Song song = compose(spec);
                for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
                    const std::string text = chartFile(song, d).dump("\t") + "\n";
                    writeFile(assets / "data" / spec.folder / (spec.folder + chartSuffix(d) + ".json"), text);
                    // The game's fallback when no chart is set reads the tutorial from here.
                    if (spec.folder == "tutorial" && d == Difficulty::Normal)
                        writeFile(assets / "data" / "tutorial.json", text);
                }
            }
        }
        writeFile(assets / "weeks" / "weekList.txt", list);
        writeFile(assets / "stages" / "stage.json", stageFile().dump("\t") + "\n");
        writeFile(assets / "data" / "introText.txt", kIntroText);
    } catch (const std::exception& e) {
        RT_LOG("SOUND: song data not written: {}", e.what());
        return false;
    }
    return true;
}

}  // namespace content::sound
