// The head-up display: the strum-line marker, the time display and bar, the receptor groups
// and the splash pool (before the chart becomes notes), then the health bar with its icons,
// the score line and the bot-play notice (after the camera start). All of it is drawn by camHUD.
#include "source/gameplay/PlayState.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "source/objects/Character.h"
#include "source/objects/Boyfriend.h"
#include "source/shell/ClientPrefs.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/objects/StrumNote.h"

namespace {

// Packed ARGB, alpha in the top byte. The literal is unsigned and too large for int32_t, so the
// cast keeps the bit pattern in the signed type the colour fields take.
constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);
constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);

// Builds centred white text with a black outline. The zero scroll factor pins it to the screen, so
// camera scrolling doesn't shift it. Callers add it to the state and adjust border, alpha and
// visibility themselves.
std::shared_ptr<flixel::FlxText> hudText(double x, double y, double width, const std::string& text, std::int32_t size,
                                         const std::string& font) {
    auto t = std::make_shared<flixel::FlxText>(x, y, width, text, size);
    t->setFormat(Paths::font(font), size, kWhite, "center", flixel::FlxTextBorderStyle::OUTLINE, kBlack);
    t->scrollFactor->set(0, 0);
    return t;
}

// A character's health colour [r, g, b] as opaque ARGB, each part clamped to 0..255.
std::int32_t healthColor(const rt::ArrayRef& rgb) {
    // A missing array or a short one yields 0 for the absent parts, so a null array gives opaque
    // black. Example: [49, 176, 300] clamps to 49, 176, 255 and packs to 0xFF31B0FF.
    auto part = [&](std::size_t i) -> std::uint32_t {
        if (!rgb || i >= rgb->size()) return 0u;
        return static_cast<std::uint32_t>(std::clamp(rt::toInt((*rgb)[i]), 0, 255));
    };
    return static_cast<std::int32_t>(0xFF000000u | part(0) << 16 | part(1) << 8 | part(2));
}

}  // namespace

// Must run before createHudSecondPart, which places the bot-play text relative to timeBarBG and
// assigns cameras to the objects made here. grpNoteSplashes has to exist already, because it is
// added and filled below.
void PlayState::createHudFirstPart() {
    using flixel::FlxG;
    strumLine = std::make_shared<flixel::FlxSprite>(ClientPrefs::middleScroll ? STRUM_X_MIDDLESCROLL : STRUM_X, 50);
    strumLine->makeGraphic(FlxG::width, 10);
    // With a height of 720 this moves the strum line from y 50 to y 570.
    if (ClientPrefs::downScroll) strumLine->y = FlxG::height - 150;
    strumLine->scrollFactor->set(0, 0);

    const bool showTime = ClientPrefs::timeBarType != "Disabled";
    timeTxt = hudText(STRUM_X + FlxG::width * 0.5 - 248, 19, 400, "", 32, "bold.ttf");
    // Text, background and bar all start at alpha 0, so even when visible is true nothing shows
    // until the alpha is raised.
    timeTxt->alpha = 0;
    timeTxt->borderSize = 2;
    timeTxt->visible = false;
    if (ClientPrefs::downScroll) timeTxt->y = FlxG::height - 44;
    // In this mode the text is the song's title, set once here. A title that isn't a string is
    // converted to text, and without a SONG an empty value is converted.
    if (ClientPrefs::timeBarType == "Song Name") {
        const rt::Value song = SONG ? SONG->get("song") : rt::Value();
        timeTxt->text = song.isString() ? song.asString() : rt::toText(song);
    }
    updateTime = showTime;

    timeBarBG = std::make_shared<AttachedSprite>("timeBar");
    timeBarBG->x = timeTxt->x;
    timeBarBG->y = timeTxt->y + timeTxt->height / 57;
    timeBarBG->scrollFactor->set(0, 0);
    timeBarBG->alpha = 0;
    timeBarBG->visible = showTime;
    timeBarBG->color = kBlack;
    timeBarBG->xAdd = -4535;
    timeBarBG->yAdd = -4535;
    add(timeBarBG);

    // The bar is bound to this object's songPercent field by name, over the range 0 to 1, so
    // renaming the field breaks the bar. shared_from_this needs the state to be owned by a
    // shared_ptr already, which rules out calling this from the constructor.
    timeBar = std::make_shared<flixel::FlxBar>(timeBarBG->x + 4525, timeBarBG->y + 4,
                                               flixel::FlxBarFillDirection::LEFT_TO_RIGHT,
                                               static_cast<int>(timeBarBG->width - 8),
                                               static_cast<int>(timeBarBG->height - 8),
                                               rt::Value(std::static_pointer_cast<rt::Object>(shared_from_this())),
                                               "songPercent", 0, 1);
    timeBar->scrollFactor->set(0, 0);
    timeBar->createFilledBar(kBlack, kWhite);
    // The fill moves in 800 steps; over a three-minute song that is one step about every 0.225
    // seconds.
    timeBar->numDivisions = 800;
    timeBar->alpha = 0;
    timeBar->visible = showTime;
    add(timeBar);
    add(timeTxt);
    timeBarBG->sprTracker = timeBar;

    // Only strumLineNotes is added for drawing here. opponentStrums and playerStrums, made below,
    // are per-side lists that stay out of the state's own members.
    strumLineNotes = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    add(strumLineNotes);
    add(grpNoteSplashes);

    if (ClientPrefs::timeBarType == "Song Name") timeTxt->size = 0;

    // A fully transparent splash puts a first member in the pool before any note is hit.
    auto warmUp = std::make_shared<NoteSplash>(100, 100, 0);
    grpNoteSplashes->add(warmUp);
    warmUp->alpha = 0;

    opponentStrums = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    playerStrums = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
}

void PlayState::createHudSecondPart() {
    using flixel::FlxG;
    healthBarBG = std::make_shared<AttachedSprite>("healthBar");
    healthBarBG->y = FlxG::height * 0.89;
    healthBarBG->screenCenter(flixel::FlxAxes::X);
    healthBarBG->scrollFactor->set(0, 0);
    healthBarBG->visible = !ClientPrefs::hideHud;
    healthBarBG->xAdd = -4;
    healthBarBG->yAdd = -4;
    add(healthBarBG);
    // Has to come before the bar is built, since the bar, the icons and the score text all take
    // their y from this one. At height 720 it is 79.2 instead of 640.8.
    if (ClientPrefs::downScroll) healthBarBG->y = 0.11 * FlxG::height;

    // Bound by name to this object's health, from 0 to 2, so a value of 1 fills half. The fill
    // grows from the right, the player's side.
    healthBar = std::make_shared<flixel::FlxBar>(healthBarBG->x + 4, healthBarBG->y + 4,
                                                 flixel::FlxBarFillDirection::RIGHT_TO_LEFT,
                                                 static_cast<int>(healthBarBG->width - 8),
                                                 static_cast<int>(healthBarBG->height - 8),
                                                 rt::Value(std::static_pointer_cast<rt::Object>(shared_from_this())),
                                                 "health", 0, 2);
    healthBar->scrollFactor->set(0, 0);
    healthBar->visible = !ClientPrefs::hideHud;
    healthBar->alpha = ClientPrefs::healthBarAlpha;
    add(healthBar);
    healthBarBG->sprTracker = healthBar;

    iconP1 = std::make_shared<HealthIcon>(boyfriend->healthIcon, true);
    iconP2 = std::make_shared<HealthIcon>(dad->healthIcon, false);
    for (const auto& icon : {iconP1, iconP2}) {
        icon->y = healthBar->y - 75;
        icon->visible = !ClientPrefs::hideHud;
        icon->alpha = ClientPrefs::healthBarAlpha;
        add(icon);
    }
    // The bar must exist by now, otherwise the call returns without colouring anything.
    reloadHealthBarColors();

    scoreTxt = hudText(0, healthBarBG->y + 36, FlxG::width, "", 20, "joycon.ttf");
    scoreTxt->borderSize = 2.25;
    scoreTxt->visible = !ClientPrefs::hideHud;
    add(scoreTxt);

    // Equal margins of 400 keep the centred text in the middle: at width 1280 the box runs from
    // 400 to 880.
    botplayTxt = hudText(400, timeBarBG->y + 55, FlxG::width - 800, "Auto Play", 32, "arcade.TTF");
    botplayTxt->borderSize = 2.25;
    botplayTxt->visible = cpuControlled;
    add(botplayTxt);
    if (ClientPrefs::downScroll) botplayTxt->y = timeBarBG->y - 78;

    const std::vector<flixel::FlxCameraRef> hud{camHUD};
    // Anything left out of this list would be drawn by its default cameras instead of the HUD one.
    // Null entries are skipped, so optional objects may be absent.
    for (const flixel::FlxBasicRef& object :
         std::initializer_list<flixel::FlxBasicRef>{strumLineNotes, grpNoteSplashes, notes, healthBar, healthBarBG, iconP1,
                                                    iconP2, scoreTxt, botplayTxt, timeBar, timeBarBG, timeTxt})
        if (object) object->setCameras(hud);
    if (auto box = doof.asObjectOf<flixel::FlxBasic>()) box->setCameras(hud);
}

// Can be called again whenever either character changes. The first colour is the empty part,
// showing the opponent's side, and the second is the filled part for the player. updateBar then
// redraws with the new colours.
void PlayState::reloadHealthBarColors() {
    if (!healthBar || !dad || !boyfriend) return;
    healthBar->createFilledBar(healthColor(dad->healthColorArray), healthColor(boyfriend->healthColorArray));
    healthBar->updateBar();
}
