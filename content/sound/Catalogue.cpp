#include "content/sound/Catalogue.h"

#include "content/sound/Loops.h"
#include "content/sound/SongList.h"
#include "content/sound/SongRender.h"
#include "content/sound/SoundEffects.h"

namespace content::sound {

namespace {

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
            jobs.push_back({{dir + "Inst.ogg", dir + "Voices.ogg"}, [spec] {
                                SongTracks t = renderSong(compose(spec));
                                return std::vector<Buffer>{std::move(t.inst), std::move(t.voices)};
                            }});
        }
    }
    jobs.push_back(one("assets/sounds/scrollMenu.ogg", scrollMenu));
    jobs.push_back(one("assets/sounds/confirmMenu.ogg", confirmMenu));
    jobs.push_back(one("assets/sounds/cancelMenu.ogg", cancelMenu));
    jobs.push_back(one("assets/music/rainyVeldor.ogg", rainyTitleLoop));
    jobs.push_back(one("assets/music/freakyMenu.ogg", menuLoop));
    jobs.push_back(one("assets/shared/music/tea-time.ogg", pauseLoop));
    jobs.push_back(one("assets/shared/music/gameOver.ogg", gameOverLoop));
    jobs.push_back(one("assets/shared/music/gameOverEnd.ogg", gameOverEnd));
    jobs.push_back(one("assets/shared/sounds/tkn_loss_sfx.ogg", lossSound));
    jobs.push_back(one("assets/shared/sounds/intro3.ogg", [beat] { return countdownVoice(3, beat); }));
    jobs.push_back(one("assets/shared/sounds/intro2.ogg", [beat] { return countdownVoice(2, beat); }));
    jobs.push_back(one("assets/shared/sounds/intro1.ogg", [beat] { return countdownVoice(1, beat); }));
    jobs.push_back(one("assets/shared/sounds/introGo.ogg", [beat] { return countdownVoice(0, beat); }));
    for (int v = 1; v <= 3; ++v)
        jobs.push_back(one("assets/shared/sounds/missnote" + std::to_string(v) + ".ogg", [v] { return missNote(v); }));
    return jobs;
}

}  // namespace content::sound
