// Awards earned on the gameplay screen: the checks at the end of a song, while keys are held and
// when the limo's dancers fall, the pop-up on the top camera, and the end of the song going on
// once every pop-up has gone.
#include <algorithm>
#include <string>

#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/Achievements.h"
#include "source/objects/Boyfriend.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/WeekData.h"

namespace {

bool setting(std::string_view name) { return rt::toBool(ClientPrefs::getGameplaySetting(name, rt::Value(false))); }

}  // namespace

std::string PlayState::checkForAchievement(const std::vector<std::string>& names) {
    if (chartingMode) return {};
    const bool usedPractice = setting("practice") || setting("botplay");
    for (const std::string& name : names) {
        if (Achievements::isAchievementUnlocked(name) || cpuControlled) continue;
        const rt::Value weekFile = WeekData::getWeekFileName();
        const std::string week = weekFile.isString() ? weekFile.asString() : std::string();
        bool earned = !week.empty() && name.find(week) != std::string::npos && rt::str::endsWith(name, "nomiss") &&
                      isStoryMode && campaignMisses + songMisses < 1 && CoolUtil::difficultyString() == "HARD" &&
                      storyPlaylist.size() <= 1 && !changedDifficulty && !usedPractice;
        if (!earned) {
            if (name == "ur_bad") {
                earned = ratingPercent < 0.2 && !practiceMode;
            } else if (name == "ur_good") {
                earned = ratingPercent >= 1 && !usedPractice;
            } else if (name == "hype") {
                earned = !boyfriendIdled && !usedPractice;
            } else if (name == "two_keys") {
                earned = !usedPractice && std::count(keysPressed.begin(), keysPressed.end(), true) <= 2;
            } else if (name == "toastie") {
                earned = !ClientPrefs::shaders && ClientPrefs::lowQuality && !ClientPrefs::globalAntialiasing;
            } else if (name == "debugger") {
                const rt::Value song = SONG ? SONG->get("song") : rt::Value();
                earned = song.isString() && Paths::formatToSongPath(song.asString()) == "test" && !usedPractice;
            } else if (name == "oversinging") {
                earned = boyfriend && boyfriend->holdTimer >= 10 && !usedPractice;
            } else if (name == "roadkill_enthusiast") {
                earned = Achievements::henchmenDeath >= 100;
            }
        }
        if (earned) {
            Achievements::unlockAchievement(name);
            return name;
        }
    }
    return {};
}

// The award names tried at the end of a song, in order.
const std::vector<std::string>& PlayState::endSongAwards() {
    static const std::vector<std::string> names{"week1_nomiss", "week2_nomiss", "week3_nomiss", "week4_nomiss",
                                                "week5_nomiss", "week6_nomiss", "week7_nomiss", "ur_bad",
                                                "ur_good",      "hype",         "two_keys",     "toastie",
                                                "debugger"};
    return names;
}

void PlayState::startAchievement(const std::string& name) {
    auto popup = std::make_shared<AchievementObject>(name, camOther);
    std::weak_ptr<PlayState> self = std::static_pointer_cast<PlayState>(shared_from_this());
    popup->onFinish = [self] {
        if (auto s = self.lock()) s->achievementEnd();
    };
    achievementObj = rt::Value(popup);
    add(popup);
    RT_LOG("Giving achievement {}", name);
}

void PlayState::achievementEnd() {
    achievementObj = rt::Value();
    // The end of the song marks itself as a cut-scene before it waits for a pop-up, so a song
    // that is ending goes on here whatever that flag says; otherwise it would never leave.
    if (endingSong) endSong();
}
