/*
 * Turns an icon name into a two-frame sprite and keeps it in place. The constructor and
 * swapOldIcon both go through changeIcon, which picks the image, cuts it in half, stores the
 * centring offsets and plays the frame pair. updateHitbox puts those stored offsets over the ones
 * the base class computes, so the order inside changeIcon matters.
 */
#include "source/objects/HealthIcon.h"

#include <cmath>

#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"

HealthIcon::HealthIcon(const std::string& character, bool player) : FlxSprite(0, 0) {
    isOldIcon = character == "bf-old";
    // Set before changeIcon, which reads it as the mirror flag of the animation.
    isPlayer = player;
    changeIcon(character);
    scrollFactor->set(0, 0);
}

void HealthIcon::changeIcon(const std::string& character) {
    if (character == char_) return;
    auto exists = [](const std::string& key) {
        return Paths::fileExists("images/" + key + ".png", lime::AssetType::IMAGE);
    };
    // Icon names come from character files and scripts: one that would leave the image folders
    // counts as missing and gets the face icon.
    std::string key = "icons/icon-face";
    if (ContentPath::isSafe(character, "ICON")) {
        if (exists("icons/" + character)) key = "icons/" + character;
        else if (exists("icons/icon-" + character)) key = "icons/icon-" + character;
    }

    const rt::Value graphic(Paths::image(key));
    // The first load gives the whole image's size, from which the second takes its cells: 300x150
    // is cut into two of 150x150.
    loadGraphic(graphic);
    loadGraphic(graphic, true, static_cast<int>(std::floor(width / 2)), static_cast<int>(std::floor(height)));
    // Both offsets come from the width: icons are square by design.
    const double centre = (width - 150) / 2;
    if (!iconOffsets) iconOffsets = std::make_shared<rt::Array>();
    if (iconOffsets->size() < 2) iconOffsets->resize(2);
    (*iconOffsets)[0] = rt::Value(centre);
    (*iconOffsets)[1] = rt::Value(centre);
    // Must follow the writes above, since it reads iconOffsets.
    updateHitbox();

    animation->add(character, {0, 1}, 0, false, isPlayer);
    animation->play(character);
    // Keeps the name asked for, even when the face icon was loaded instead.
    char_ = character;

    antialiasing = rt::str::endsWith(character, "-pixel") ? false : ClientPrefs::globalAntialiasing;
}

void HealthIcon::swapOldIcon() {
    isOldIcon = !isOldIcon;
    changeIcon(isOldIcon ? "bf-old" : "bf");
}

void HealthIcon::update(double elapsed) {
    FlxSprite::update(elapsed);
    if (const auto& tracker = sprTracker) setPosition(tracker->x + tracker->width + 12, tracker->y - 30);
}

void HealthIcon::updateHitbox() {
    FlxSprite::updateHitbox();
    auto element = [&](std::size_t i) -> double {
        if (!iconOffsets || i >= iconOffsets->size()) return 0;
        return rt::toNumber((*iconOffsets)[i]);
    };
    // A missing list or element counts as 0.
    offset->x = element(0);
    offset->y = element(1);
}

#include "runtime/reflect/ClassBuilder.h"

void HealthIcon::reflect(rt::ClassBuilder<HealthIcon>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<std::string, bool>({"char", "isPlayer"}, rt::defaults("bf", false))
        .field("sprTracker", &HealthIcon::sprTracker)
        .field("isOldIcon", &HealthIcon::isOldIcon)
        .field("isPlayer", &HealthIcon::isPlayer)
        .field("char", &HealthIcon::char_)
        .field("iconOffsets", &HealthIcon::iconOffsets)
        .method("changeIcon", &HealthIcon::changeIcon)
        .method("getCharacter", &HealthIcon::getCharacter)
        .method("swapOldIcon", &HealthIcon::swapOldIcon)
        .method("updateHitbox", &HealthIcon::updateHitbox);
}
