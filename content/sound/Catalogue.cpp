/*
 * Builds the list that pairs output paths with the functions that render them. Building the list
 * renders nothing: each job holds a closure that does its work when make is called, with the
 * values it needs captured by copy. Songs give two buffers per job, while the other jobs go
 * through one() and give a single buffer. The folder at the start of a path matters beyond this
 * list, because the manifest writer derives a file's library from the first folder under assets/.
 */
#include "content/sound/Catalogue.h"

#include "content/sound/ExtraSounds.h"
#include "content/sound/Loops.h"
#include "content/sound/SongList.h"
#include "content/sound/SongRender.h"
#include "content/sound/SoundEffects.h"

namespace content::sound {

namespace {

// Adapts a function that returns a single buffer to the vector form AudioJob expects, so the one
// path and the one buffer line up. Parameterless generators such as scrollMenu are passed by name;
// those that take arguments are wrapped in a lambda by the caller.
AudioJob one(std::string path, std::function<Buffer()> make) {
    return {{std::move(path)}, [make] { return std::vector<Buffer>{make()}; }};
}

}  // namespace

std::vector<AudioJob> audioJobs() {
    // Countdown words must fit in one beat of the fastest song.
    const double beat = 60.0 / 170.0;
    std::vector<AudioJob> jobs;
    // Songs first: they take longest, so they start first on the thread pool.
    for (const WeekSpec& week : builtInWeeks()) {
        for (const SongSpec& spec : week.songs) {
            const std::string dir = "assets/songs/" + spec.folder + "/";
            // The spec is captured by copy because the job runs after this loop has ended.
            // Composing happens inside the job too, so that work also moves to the thread that
            // runs it. The buffers must come back in the order of the paths, Inst before Voices,
            // since they are matched by position.
            jobs.push_back({{dir + "Inst.ogg", dir + "Voices.ogg"}, [spec] {
                                SongTracks t = renderSong(compose(spec));
                                return std::vector<Buffer>{std::move(t.inst), std::move(t.voices)};
                            }});
        }
    }
    // From here on the order has no effect on the sound: no job reads a file that another one
    // writes.
    jobs.push_back(one("assets/sounds/scrollMenu.ogg", scrollMenu));
    jobs.push_back(one("assets/sounds/confirmMenu.ogg", confirmMenu));
    jobs.push_back(one("assets/sounds/cancelMenu.ogg", cancelMenu));
    jobs.push_back(one("assets/music/rainyVeldor.ogg", rainyTitleLoop));
    jobs.push_back(one("assets/music/freakyMenu.ogg", menuLoop));
    jobs.push_back(one("assets/shared/music/tea-time.ogg", pauseLoop));
    jobs.push_back(one("assets/shared/music/gameOver.ogg", gameOverLoop));
    jobs.push_back(one("assets/shared/music/gameOverEnd.ogg", gameOverEnd));
    jobs.push_back(one("assets/shared/sounds/tkn_loss_sfx.ogg", lossSound));
    // The first argument is the number spoken, with 0 standing for "go". The second is the time
    // limit of one beat, 60 / 170 or about 0.353 s, which is captured by copy because beat is a
    // local of this function.
    jobs.push_back(one("assets/shared/sounds/intro3.ogg", [beat] { return countdownVoice(3, beat); }));
    jobs.push_back(one("assets/shared/sounds/intro2.ogg", [beat] { return countdownVoice(2, beat); }));
    jobs.push_back(one("assets/shared/sounds/intro1.ogg", [beat] { return countdownVoice(1, beat); }));
    jobs.push_back(one("assets/shared/sounds/introGo.ogg", [beat] { return countdownVoice(0, beat); }));
    // Gives missnote1 to missnote3. The number in the file name is also the argument, and v is
    // captured by value because the loop variable is gone when the job runs.
    for (int v = 1; v <= 3; ++v)
        jobs.push_back(one("assets/shared/sounds/missnote" + std::to_string(v) + ".ogg", [v] { return missNote(v); }));

    // Pixel stages: the countdown, loss sound and game-over music crushed down.
    const char* const kIntro[] = {"introGo", "intro1", "intro2", "intro3"};
    // The index into kIntro doubles as the countdown number, so the order of the names matters: 0
    // is introGo and 3 is intro3.
    for (int i = 0; i < 4; ++i)
        jobs.push_back(one(std::string("assets/shared/sounds/") + kIntro[i] + "-pixel.ogg",
                           [beat, i] { return crushed(countdownVoice(i, beat)); }));
    // Renders the plain sound again and crushes that, instead of loading the finished file, so
    // this job need not wait for the uncrushed one.
    jobs.push_back(one("assets/shared/sounds/tkn_loss_sfx-pixel.ogg", [] { return crushed(lossSound()); }));
    jobs.push_back(one("assets/shared/music/gameOver-pixel.ogg", [] { return crushed(gameOverLoop()); }));
    jobs.push_back(one("assets/shared/music/gameOverEnd-pixel.ogg", [] { return crushed(gameOverEnd()); }));

    // Editors and dialogue.
    jobs.push_back(one("assets/sounds/Metronome_Tick.ogg", metronomeTick));
    for (int n = 1; n <= 4; ++n)
        jobs.push_back(one("assets/sounds/GF_" + std::to_string(n) + ".ogg", [n] { return friendHit(n); }));
    jobs.push_back(one("assets/music/offsetSong.ogg", offsetLoop));
    jobs.push_back(one("assets/shared/sounds/hitsound.ogg", hitsound));
    jobs.push_back(one("assets/shared/sounds/dialogue.ogg", dialogueBlip));
    jobs.push_back(one("assets/shared/sounds/dialogueClose.ogg", dialogueClose));

    // Stage sounds, each in the library of its stage.
    jobs.push_back(one("assets/week2/sounds/thunder_1.ogg", [] { return thunder(1); }));
    jobs.push_back(one("assets/week2/sounds/thunder_2.ogg", [] { return thunder(2); }));
    jobs.push_back(one("assets/week3/sounds/train_passes.ogg", trainPasses));
    jobs.push_back(one("assets/week4/sounds/carPass0.ogg", [] { return carPass(0); }));
    jobs.push_back(one("assets/week4/sounds/carPass1.ogg", [] { return carPass(1); }));
    jobs.push_back(one("assets/week4/sounds/dancerdeath.ogg", dancerDeath));
    // The flag tells the two directions apart: false for shutting off, true for turning on.
    jobs.push_back(one("assets/week5/sounds/Lights_Shut_off.ogg", [] { return lightsSwitch(false); }));
    jobs.push_back(one("assets/week5/sounds/Lights_Turn_On.ogg", [] { return lightsSwitch(true); }));
    jobs.push_back(one("assets/week6/sounds/pixelText.ogg", pixelText));
    jobs.push_back(one("assets/week6/sounds/clickText.ogg", clickText));
    jobs.push_back(one("assets/week6/sounds/ANGRY_TEXT_BOX.ogg", angryTextBox));
    jobs.push_back(one("assets/week6/sounds/ANGRY.ogg", angryGrowl));
    jobs.push_back(one("assets/week6/sounds/Senpai_Dies.ogg", senpaiDies));
    jobs.push_back(one("assets/week6/music/Lunchbox.ogg", [] { return lunchboxLoop(false); }));
    jobs.push_back(one("assets/week6/music/LunchboxScary.ogg", [] { return lunchboxLoop(true); }));

    // The tank stage's cut-scenes and game-over lines live in shared, like the stage.
    jobs.push_back(one("assets/shared/sounds/wellWellWell.ogg", [] { return spokenLine("well, well, well. look who marched in", 38, 3.0); }));
    jobs.push_back(one("assets/shared/sounds/killYou.ogg", [] { return spokenLine("this ends on the downbeat", 34, 2.5); }));
    jobs.push_back(one("assets/shared/sounds/bfBeep.ogg", [] { return spokenLine("bee bop", 80, 0.8); }));
    jobs.push_back(one("assets/shared/sounds/tankSong2.ogg", [] { return tankTalkTrack(11.5, 151); }));
    jobs.push_back(one("assets/shared/sounds/stressCutscene.ogg", [] { return tankTalkTrack(35.5, 161); }));
    jobs.push_back(one("assets/shared/music/DISTORTO.ogg", distortoLoop));
    // Static storage lets the jobs read a line by index after this function has returned, without
    // capturing the array. The position of a line fixes its file number, so inserting one in the
    // middle shifts the files that follow.
    static const char* const kLines[] = {
        "back in line, recruit",          "you call that a rhythm",        "left, right, left. you missed",
        "again, from the top",            "the drum waits for no one",     "march it off and try again",
        "that was out of step",           "the parade is not over",        "eyes front, ears open",
        "keep time or keep quiet",        "one more lap, soldier",         "the sand remembers that one",
        "hold the line next time",        "your boots are out of tune",    "dismissed. for now",
        "I have heard better tin cans",   "count it in, then count again", "the brass section is laughing",
        "that beat got away from you",    "fall in and follow the drum",   "no medals for that",
        "try it slower. then faster",     "you will get the hang of it",   "the dust settles. you do not",
        "report back at the next verse",
    };
    // The bound must match the number of strings in kLines. File numbers start at 1, so index 0
    // becomes treskGameover-1 and index 24 treskGameover-25. The second argument cycles through
    // 30, 33, 36, 39 and 42 to vary neighbouring lines: index 4 gets 42 and index 5 is back at 30.
    for (int i = 0; i < 25; ++i)
        jobs.push_back(one("assets/shared/sounds/treskGameover/treskGameover-" + std::to_string(i + 1) + ".ogg",
                           [i] { return spokenLine(kLines[i], 30 + (i % 5) * 3, 3.5); }));
    return jobs;
}

}  // namespace content::sound
