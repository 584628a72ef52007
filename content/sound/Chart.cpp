#include "content/sound/Chart.h"

#include <cmath>

namespace content::sound {

namespace {

double ms3(double ms) { return std::round(ms * 1000.0) / 1000.0; }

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

bool isCharted(const SongNote& note, Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return note.step % 4 == 0;
        case Difficulty::Normal: return note.step % 2 == 0;
        case Difficulty::Hard: return true;
    }
    return true;
}

double sustainMs(const SongNote& note, double stepMs) {
    return note.length >= 3 ? ms3((note.length - 1) * stepMs) : 0.0;
}

Json chartFile(const Song& song, Difficulty difficulty) {
    const double stepMs = song.stepMs();
    Json sections = Json::array();
    std::size_t next = 0;
    for (std::size_t i = 0; i < song.sections.size(); ++i) {
        const int end = int(i + 1) * kStepsPerSection;
        Json notes = Json::array();
        for (; next < song.notes.size() && song.notes[next].step < end; ++next) {
            const SongNote& n = song.notes[next];
            if (!isCharted(n, difficulty)) continue;
            // Each section holds only its singer's notes, so lanes 0-3 are that singer's.
            notes.push(Json::array({ms3(n.step * stepMs), n.lane, sustainMs(n, stepMs)}));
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
        {"events", Json::array()},
        {"bpm", song.spec.bpm},
        {"needsVoices", true},
        {"speed", speedFor(song.spec.speed, difficulty)},
        {"player1", "bf"},
        {"player2", song.spec.opponent},
        {"gfVersion", "gf"},
        {"stage", "stage"},
        {"arrowSkin", ""},
        {"splashSkin", "noteSplashes"},
        {"validScore", true},
    });
    return Json::object({{"song", std::move(chart)}});
}

}  // namespace content::sound
