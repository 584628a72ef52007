// The dialogue that opens each story week: for the first song of every week shown in story
// mode, the tutorial included, a dialogue file (data/<song>/dialogue.json: the week's opponent
// and the player talking in turn) and a song script (data/<song>/intro-dialogue.lua) that opens
// it through the startDialogue host function before the countdown, once, in story mode.
#include "content/common/Files.h"
#include "content/common/Json.h"
#include "content/sound/Catalogue.h"
#include "content/sound/SongList.h"

#include <map>
#include <vector>

namespace content::sound {

namespace {

struct Line {
    bool player;  // the player speaks (right), else the week's opponent (left)
    const char* expression;
    const char* text;
    bool loud = false;  // the spiky bubble
};

struct Intro {
    const char* portrait;  // the opponent's portrait under images/dialogue/
    std::vector<Line> lines;
};

const std::map<std::string, Intro>& intros() {
    static const std::map<std::string, Intro> kIntros = {
        {"tutorial",
         {"gf",
          {{false, "happy", "Warm-up time! Watch the arrows climb to the top."},
           {true, "talk", "And press each one as it lands?"},
           {false, "talk", "Right on the beat. Follow my lead!"}}}},
        {"week1",
         {"dad",
          {{false, "smug", "So you want to sing on my rooftop?"},
           {true, "worried", "Um... yes, sir!"},
           {false, "talk", "Then keep up with me, kid.", true}}}},
        {"week2",
         {"spooky",
          {{false, "happy", "Welcome to the lantern house!"},
           {true, "worried", "Is that thunder or the bass?"},
           {false, "talk", "Both! Let's make it creak."}}}},
        {"week3",
         {"volt", {{false, "talk", "This circuit runs on rhythm. Plug in."}, {true, "happy", "Turn the signal up!"}}}},
        {"week4",
         {"marigold",
          {{false, "happy", "Hop in, the sunset won't wait."}, {true, "talk", "Drive, I'll keep the beat!"}}}},
        {"week5",
         {"tinsel",
          {{false, "happy", "The market's open! One song per stall."},
           {true, "happy", "Then let's sing the whole street!"}}}},
        {"week6",
         {"kiri", {{false, "talk", "Recess is short. Sing fast!"}, {true, "talk", "Short and sharp, like the bell."}}}},
        {"week7",
         {"brass",
          {{false, "talk", "The parade marches on the beat. Fall in!"},
           {true, "worried", "Left, right... left, right!"},
           {false, "happy", "Now you've got it. Forward!", true}}}},
    };
    return kIntros;
}

// Opens the dialogue once, in story mode, before the first countdown; the countdown then
// starts when the box closes.
const char* const kIntroScript =
    "-- Opens this song's dialogue before the countdown, once, in story mode.\n"
    "local opened = false\n"
    "\n"
    "function onStartCountdown()\n"
    "    if isStoryMode and not seenCutscene and not opened then\n"
    "        opened = true\n"
    "        startDialogue('dialogue')\n"
    "        return Function_Stop\n"
    "    end\n"
    "    return Function_Continue\n"
    "end\n";

Json dialogueFile(const Intro& intro) {
    Json lines = Json::array();
    for (const Line& l : intro.lines)
        lines.push(Json::object({{"portrait", l.player ? "bf" : intro.portrait},
                                 {"expression", l.expression},
                                 {"text", l.text},
                                 {"boxState", l.loud ? "angry" : "normal"},
                                 {"speed", 0.05},
                                 {"sound", ""}}));
    return Json::object({{"dialogue", std::move(lines)}});
}

}  // namespace

void writeWeekIntros(const std::filesystem::path& assets) {
    for (const WeekSpec& week : builtInWeeks()) {
        if (week.hideStoryMode || week.songs.empty()) continue;
        const auto intro = intros().find(week.file);
        if (intro == intros().end()) continue;
        const std::filesystem::path folder = assets / "data" / week.songs.front().folder;
        writeFile(folder / "dialogue.json", dialogueFile(intro->second).dump("\t") + "\n");
        writeFile(folder / "intro-dialogue.lua", kIntroScript);
    }
}

}  // namespace content::sound
