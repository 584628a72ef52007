/*
 * Picks an award's icon by its unlock state and keeps it beside a tracked sprite. The unlock state
 * is read only when the image is reloaded, so an award unlocked later needs another reload.
 */
#include "source/widgets/AttachedAchievement.h"

#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

AttachedAchievement::AttachedAchievement(double x, double y, const std::string& name) : flixel::FlxSprite(x, y) {
    changeAchievement(name);
    antialiasing = ClientPrefs::globalAntialiasing;
}

// The tag must be stored first, since the reload reads it.
void AttachedAchievement::changeAchievement(const std::string& name) {
    tag = name;
    reloadAchievementImage();
}

void AttachedAchievement::reloadAchievementImage() {
    const std::string key =
        Achievements::isAchievementUnlocked(tag) ? "achievements/" + tag : std::string("achievements/lockedachievement");
    // When no image is found the current graphic stays, and the scaling below still runs.
    if (auto g = Paths::image(key)) loadGraphic(rt::Value(g));
    // Sets an absolute scale, so repeated reloads do not shrink the icon further; updateHitbox
    // must follow to fit the new size.
    scale->set(0.7, 0.7);
    updateHitbox();
}

void AttachedAchievement::update(double elapsed) {
    if (sprTracker) setPosition(sprTracker->x - 130, sprTracker->y + 25);
    flixel::FlxSprite::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void AttachedAchievement::reflect(rt::ClassBuilder<AttachedAchievement>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::string>({"x", "y", "name"}, rt::defaults(0.0, 0.0, std::string()))
        .field("sprTracker", &AttachedAchievement::sprTracker)
        .field("tag", &AttachedAchievement::tag)
        .method("changeAchievement", &AttachedAchievement::changeAchievement)
        .method("reloadAchievementImage", &AttachedAchievement::reloadAchievementImage)
        .method("update", &AttachedAchievement::update);
}
