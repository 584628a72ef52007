/*
 * Converts a composed song into the chart JSON for one difficulty. chartFile first lets noteTypes
 * mark special notes on the complete song, then walks the notes section by section, drops those
 * the difficulty leaves out and adds the events. Because the marking happens before the filtering,
 * the same notes are special at every difficulty. Times are computed from steps and rounded on
 * output, so rounding errors don't build up along the song.
 */
#include "content/sound/Chart.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// Rounds to a thousandth of a millisecond, so 88.23529 becomes 88.235.
double ms3(double ms) { return std::round(ms * 1000.0) / 1000.0; }

// Scales the song's speed and rounds it to one decimal: 2.4 on easy is 2.04, stored as 2.0.
double speedFor(double speed, Difficulty d) {
    const double factor = d == Difficulty::Easy ? 0.85 : d == Difficulty::Hard ? 1.1 : 1.0;
    return std::round(speed * factor * 10.0) / 10.0;
}

}  // namespace

std::string chartSuffix(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "-easy";
        case Difficulty::Normal: return "";
        case Difficulty::Hard: return "-hard";
    }
    return "";
}

// Step 4 is charted everywhere, step 6 on normal and hard, step 7 on hard alone.
bool isCharted(const SongNote& note, Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return note.step % 4 == 0;
        case Difficulty::Normal: return note.step % 2 == 0;
        case Difficulty::Hard: return true;
    }
    return true;
}

// At 100 ms per step, a note of 4 steps holds for 300 ms and one of 2 steps is a plain tap with 0.
double sustainMs(const SongNote& note, double stepMs) {
    return note.length >= 3 ? ms3((note.length - 1) * stepMs) : 0.0;
}

namespace {

// The note type of each song note (empty for a plain one), and the notes to dodge that the
// "Hurt Note" rules add: (index of the note they sit beside, lane).
struct NoteTypes {
    // Runs parallel to song.notes: the same index means the same note.
    std::vector<std::string> type;
    std::vector<std::pair<std::size_t, int>> hurt;
};

NoteTypes noteTypes(const Song& song) {
    NoteTypes out;
    out.type.assign(song.notes.size(), "");
    for (const NoteTypeRule& rule : song.spec.noteTypes) {
        int count = 0;
        for (std::size_t i = 0; i < song.notes.size(); ++i) {
            const SongNote& n = song.notes[i];
            // Candidates lie on multiples of four steps, which even easy keeps, so no marked note
            // is lost to the difficulty filter. A note typed by an earlier rule is skipped and not
            // counted.
            if (n.player != rule.player || n.step % 4 != 0 || !out.type[i].empty()) continue;
            // With every = 4, the 4th, 8th and 12th candidates are taken. The max turns 0 or less
            // into 1 and avoids a modulo by zero.
            if (++count % std::max(1, rule.every) != 0) continue;
            if (rule.type != "Hurt Note") {
                out.type[i] = rule.type;
                continue;
            }
            // A free lane: no note of this singer starts on it or holds through this step.
            bool used[4] = {false, false, false, false};
            // For a note on step 16, a note on step 14 blocks its lane with length 3 but not with
            // length 2. One starting on step 17 blocks its lane too, which leaves a step of room
            // after the hurt note.
            for (const SongNote& o : song.notes)
                if (o.player == n.player && o.step <= n.step + 1 && o.step + std::max(1, o.length) > n.step) used[o.lane] = true;
            // Takes the lowest free lane; when all four are in use, no hurt note is added.
            for (int lane = 0; lane < 4; ++lane)
                if (!used[lane]) {
                    out.hurt.push_back({i, lane});
                    break;
                }
        }
    }
    return out;
}

Json eventList(const Song& song) {
    Json events = Json::array();
    const int sections = int(song.sections.size());
    for (const SongEvent& e : song.spec.events) {
        // Negative sections count from the end: -1 in a song of 40 sections is 39. Numbers past
        // the end are clamped to the last section.
        const int at = std::clamp(e.section < 0 ? sections + e.section : e.section, 0, sections - 1);
        const double ms = ms3(at * kStepsPerSection * song.stepMs());
        events.push(Json::array({ms, Json::array({Json::array({e.name, e.value1, e.value2})})}));
    }
    return events;
}

}  // namespace

Json chartFile(const Song& song, Difficulty difficulty) {
    const double stepMs = song.stepMs();
    const NoteTypes types = noteTypes(song);
    Json sections = Json::array();
    // Carries on across sections, so each note is visited once. This relies on song.notes being
    // sorted by step, as compose leaves them.
    std::size_t next = 0;
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        const int end = int(i + 1) * kStepsPerSection;
        Json notes = Json::array();
        for (; next < song.notes.size() && song.notes[next].step < end; ++next) {
            const SongNote& n = song.notes[next];
            if (!isCharted(n, difficulty)) continue;
            // Each section holds only its singer's notes, so lanes 0-3 are that singer's.
            const std::size_t index = next;
            if (types.type[index].empty()) notes.push(Json::array({ms3(n.step * stepMs), n.lane, sustainMs(n, stepMs)}));
            else notes.push(Json::array({ms3(n.step * stepMs), n.lane, sustainMs(n, stepMs), types.type[index]}));
            for (const auto& [beside, lane] : types.hurt)
                if (beside == index) notes.push(Json::array({ms3(n.step * stepMs), lane, 0.0, "Hurt Note"}));
        }
        sections.push(Json::object({
            {"sectionNotes", std::move(notes)},
            {"sectionBeats", 4},
            {"typeOfSection", 0},
            {"mustHitSection", song.sections[i].playerSings},
            {"gfSection", false},
            {"bpm", song.spec.bpm},
            {"changeBPM", false},
            {"altAnim", false},
        }));
    }
    Json chart = Json::object({
        {"song", song.spec.title},
        {"notes", std::move(sections)},
        {"events", eventList(song)},
        {"bpm", song.spec.bpm},
        {"needsVoices", true},
        {"speed", speedFor(song.spec.speed, difficulty)},
        {"player1", song.spec.player},
        {"player2", song.spec.opponent},
        {"gfVersion", song.spec.girlfriend},
        {"stage", song.spec.stage},
        {"arrowSkin", ""},
        {"splashSkin", "noteSplashes"},
        {"validScore", true},
    });
    return Json::object({{"song", std::move(chart)}});
}

}  // namespace content::sound
