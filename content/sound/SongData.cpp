// The data files that come from the songs and the week list: every chart, the week files and
// the week list, the default stage and the title's intro lines.
#include "content/common/Files.h"
#include "content/common/Json.h"
#include "content/sound/Catalogue.h"
#include "content/sound/Chart.h"
#include "content/sound/SongList.h"
#include "runtime/log/Log.h"

#include <cmath>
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

// The free-play icon of a song: its opponent's health icon.
std::string iconOf(const std::string& opponent) {
    if (opponent == "kiri") return "kiri-pixel";
    if (opponent == "kiri-ghost") return "ghost-pixel";
    return opponent;
}

Json weekFile(const WeekSpec& w) {
    Json songs = Json::array();
    for (const SongSpec& s : w.songs) songs.push(Json::array({s.title, iconOf(s.opponent), rgb(s.colour)}));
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
        {"hideStoryMode", w.hideStoryMode},
        {"hideFreeplay", false},
        {"difficulties", ""},
    });
}

struct StageSpec {
    const char* name;
    const char* directory;
    double zoom;
    bool pixel;
    int bf[2], gf[2], dad[2];
    bool hideGirlfriend = false;
    int camBf[2] = {0, 0}, camDad[2] = {0, 0};
};

// The nine built-in stages. The characters' records put a singer's feet 540 below its spot, so
// each spot is the stage's floor line (650 on the first stage, up to 760 in the school) less
// 540; the friend stands between the singers, a little back.
const StageSpec kStages[] = {
    {"stage", "", 0.85, false, {830, 110}, {430, 120}, {70, 110}},
    {"spooky", "week2", 1.0, false, {820, 180}, {420, 190}, {120, 180}},
    {"philly", "week3", 0.95, false, {860, 160}, {430, 170}, {80, 160}},
    {"limo", "week4", 0.9, false, {1030, 80}, {430, 220}, {80, 80}, false, {-200, 0}, {0, 0}},
    {"mall", "week5", 0.8, false, {960, 200}, {470, 210}, {0, 200}, false, {0, -100}, {0, -100}},
    {"mallEvil", "week5", 1.05, false, {1000, 200}, {470, 210}, {60, 200}},
    {"school", "week6", 1.05, true, {960, 220}, {560, 220}, {180, 220}, false, {-100, -100}, {0, 0}},
    {"schoolEvil", "week6", 1.05, true, {960, 220}, {560, 220}, {180, 220}},
    {"tank", "", 0.9, false, {860, 160}, {330, 170}, {20, 160}, false, {0, 0}, {80, 0}},
};

Json pair(const int v[2]) { return Json::array({v[0], v[1]}); }

Json stageFile(const StageSpec& s) {
    return Json::object({
        {"directory", s.directory},
        {"defaultZoom", s.zoom},
        {"isPixelStage", s.pixel},
        {"boyfriend", pair(s.bf)},
        {"girlfriend", pair(s.gf)},
        {"opponent", pair(s.dad)},
        {"hide_girlfriend", s.hideGirlfriend},
        {"camera_boyfriend", pair(s.camBf)},
        {"camera_opponent", pair(s.camDad)},
        {"camera_girlfriend", Json::array({0, 0})},
        {"camera_speed", 1},
    });
}

// The speaker character's shots: a chart whose notes are [ms, lane] over the song, one per
// beat in the player's sections and every other beat elsewhere.
Json speakerChart(const Song& song) {
    Json sections = Json::array();
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        Json notes = Json::array();
        const int every = song.sections[i].playerSings ? 4 : 8;
        for (int st = 0; st < kStepsPerSection; st += every) {
            const int step = int(i) * kStepsPerSection + st;
            notes.push(Json::array({std::round(step * song.stepMs() * 1000.0) / 1000.0, (step / every) % 4, 0}));
        }
        sections.push(Json::object({{"sectionNotes", std::move(notes)}, {"sectionBeats", 4}, {"mustHitSection", true},
                                    {"typeOfSection", 0}}));
    }
    return Json::object({{"song", Json::object({{"song", "picospeaker"}, {"notes", std::move(sections)},
                                                 {"bpm", song.spec.bpm}, {"speed", 1}, {"needsVoices", false},
                                                 {"player1", "bf"}, {"player2", "dad"}, {"stage", song.spec.stage},
                                                 {"events", Json::array()}, {"validScore", false}})}});
}

// Every character the content ships, for the editors' lists (the folder scan finds them too).
const char* const kCharacterList =
    "bf\nbf-pixel\nbf-holding-gf\ndad\ngf\ngf-car\ngf-christmas\ngf-pixel\ngf-tankmen\npico-speaker\n"
    "spooky\nvolt\nmarigold\ntinsel\nfrostbite\nkiri\nkiri-ghost\nbrass";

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
                if (spec.girlfriend == "pico-speaker")
                    writeFile(assets / "data" / spec.folder / "picospeaker.json", speakerChart(song).dump("\t") + "\n");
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
        std::string stages;
        for (const StageSpec& st : kStages) {
            writeFile(assets / "stages" / (std::string(st.name) + ".json"), stageFile(st).dump("\t") + "\n");
            stages += std::string(stages.empty() ? "" : "\n") + st.name;
        }
        writeFile(assets / "data" / "stageList.txt", stages);
        writeFile(assets / "data" / "characterList.txt", kCharacterList);
        writeFile(assets / "data" / "introText.txt", kIntroText);
        writeWeekIntros(assets);
    } catch (const std::exception& e) {
        RT_LOG("SOUND: song data not written: {}", e.what());
        return false;
    }
    return true;
}

}  // namespace content::sound
