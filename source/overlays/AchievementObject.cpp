/*
 * Builds the award panel from one registry row and runs its life as a chain of two tweens. The
 * constructor saves the settings, lays out the box, icon and texts, and starts the fade-in; when
 * that completes, startFadeOut starts the second tween, whose end kills the group and hands
 * control to onFinish. Both tweens write the group's alpha and sit in alphaTween in turn, so
 * destroy can cancel whichever is current. Their callbacks hold a weak reference to token_, which
 * destroy resets, so a late callback does nothing.
 */
#include "source/overlays/AchievementObject.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"

namespace {
// Column [col] of the registry row [index] as text; empty without such a row.
std::string rowText(std::int32_t index, std::size_t col) {
    if (index < 0 || !Achievements::achievementsStuff ||
        static_cast<std::size_t>(index) >= Achievements::achievementsStuff->size())
        return "";
    const rt::Value& row = (*Achievements::achievementsStuff)[static_cast<std::size_t>(index)];
    // A row that is not an array or is too short also reads as empty: a row with one entry gives a
    // name but no description.
    if (!row.isArray() || row.asArray()->size() <= col) return "";
    return (*row.asArray())[col].toString();
}
}  // namespace

AchievementObject::AchievementObject(const std::string& tag, flixel::FlxCameraRef camera) {
    ClientPrefs::saveSettings();
    const std::int32_t index = Achievements::getAchievementIndex(tag);

    backdrop = std::make_shared<flixel::FlxSprite>(60, 50);
    backdrop->makeGraphic(420, 120, static_cast<std::int32_t>(0xFF000000));
    backdrop->scrollFactor->set(0, 0);

    icon = std::make_shared<flixel::FlxSprite>(backdrop->x + 10, backdrop->y + 10);
    if (auto g = Paths::image("achievements/" + tag)) icon->loadGraphic(rt::Value(g));
    icon->scrollFactor->set(0, 0);
    // Two thirds of the loaded width, rounded down: a 150-pixel icon becomes 100 wide.
    // updateHitbox has to follow, because nameText is placed from icon->width.
    icon->setGraphicSize(std::floor(icon->width * (2.0 / 3)));
    icon->updateHitbox();
    icon->antialiasing = ClientPrefs::globalAntialiasing;

    const std::string font = Paths::font("vcr.ttf");
    nameText = std::make_shared<flixel::FlxText>(icon->x + icon->width + 20, icon->y + 16, 280, rowText(index, 0), 16);
    nameText->setFormat(font, 16, static_cast<std::int32_t>(0xFFFFFFFF), "left");
    nameText->scrollFactor->set(0, 0);
    descText = std::make_shared<flixel::FlxText>(nameText->x, nameText->y + 32, 280, rowText(index, 1), 16);
    descText->setFormat(font, 16, static_cast<std::int32_t>(0xFFFFFFFF), "left");
    descText->scrollFactor->set(0, 0);

    add(backdrop);
    add(nameText);
    add(descText);
    add(icon);

    std::vector<flixel::FlxCameraRef> cams;
    // Without a given camera the members draw on the default cameras.
    if (camera) cams = {camera};
    else if (flixel::FlxG::cameras) cams = flixel::FlxG::cameras->defaults;
    // Zero before the first tween step, so the panel does not flash up opaque.
    alpha = 0;
    for (const auto& m : {backdrop, std::static_pointer_cast<flixel::FlxSprite>(nameText),
                          std::static_pointer_cast<flixel::FlxSprite>(descText), icon})
        m->setCameras(cams);

    std::weak_ptr<const bool> alive = token_;
    flixel::TweenOptions in;
    in.onComplete = [this, alive](flixel::FlxTween&) {
        if (alive.lock()) startFadeOut();
    };
    alphaTween = flixel::FlxTween::num(0, 1, 0.5, in, [this, alive](double v) {
        if (alive.lock()) alpha = v;
    });
}

void AchievementObject::startFadeOut() {
    std::weak_ptr<const bool> alive = token_;
    flixel::TweenOptions out;
    // The delay is the hold time, which makes 0.5 + 2.5 + 0.5 = 3.5 s from construction to
    // onFinish.
    out.startDelay = 2.5;
    out.onComplete = [this, alive](flixel::FlxTween&) {
        if (!alive.lock()) return;
        // The finished tween is dropped and the group killed before onFinish runs, so a handler
        // that destroys the panel finds no tween left to cancel.
        alphaTween = nullptr;
        kill();
        if (onFinish) onFinish();
    };
    const double from = alpha;
    alphaTween = flixel::FlxTween::num(from, 0, 0.5, out, [this, alive](double v) {
        if (alive.lock()) alpha = v;
    });
}

void AchievementObject::destroy() {
    if (alphaTween) {
        alphaTween->cancel();
        alphaTween = nullptr;
    }
    token_.reset();
    flixel::FlxSpriteGroup::destroy();
}

#include "runtime/reflect/ClassBuilder.h"

void AchievementObject::reflect(rt::ClassBuilder<AchievementObject>& c) {
    c.base<flixel::FlxSpriteGroupBase>()
        .constructor<std::string, flixel::FlxCameraRef>({"name", "camera"}, rt::defaults(std::string(), flixel::FlxCameraRef()))
        .field("onFinish", &AchievementObject::onFinish)
        .field("alphaTween", &AchievementObject::alphaTween)
        .method("destroy", &AchievementObject::destroy);
}
