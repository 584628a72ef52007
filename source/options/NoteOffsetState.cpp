/*
 * Runs a screen for adjusting, over a looping song, where the rating and combo numbers appear and
 * how far notes are delayed. create() builds a stage on the game camera and the controls on the
 * HUD camera; update() then serves one of two modes chosen by onComboMenu, and ACCEPT switches
 * between them. Edits go straight into ClientPrefs, and the display is refreshed from there by
 * repositionCombo() or updateNoteDelay(). The music time is passed to Conductor each frame, and
 * beatHit() gives the visible beat that the delay is judged against.
 */
#include "source/options/NoteOffsetState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyList.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/BGSprite.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/overlays/CustomFadeTransition.h"
#include "source/shell/Paths.h"
#include "source/options/OptionsState.h"

namespace options {

namespace {

constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);
constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);

rt::Value asValue(const std::shared_ptr<rt::Object>& object) { return rt::Value(object); }

// The borders count as inside. The point and the object must be in the same coordinates, which is
// why the mouse is read through camHUD.
bool inside(const flixel::FlxPoint& p, const flixel::FlxObject& o) {
    return p.x >= o.x && p.x <= o.x + o.width && p.y >= o.y && p.y <= o.y + o.height;
}

}  // namespace

NoteOffsetState::NoteOffsetState(rt::Value transIn, rt::Value transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

// Entries 0 and 1 are x and y of the rating, 2 and 3 those of the numbers. A missing list, a short
// list or an entry that is not a number reads as 0; a fraction is cut towards zero, so -2.7 gives
// -2.
std::int32_t NoteOffsetState::offset(std::size_t i) {
    const auto& list = ClientPrefs::comboOffset;
    if (!list || i >= list->size() || !(*list)[i].isNumber()) return 0;
    return (*list)[i].isInt() ? (*list)[i].asInt() : static_cast<std::int32_t>((*list)[i].toFloat());
}

// Creates or pads the list to four entries before writing, so an index from 0 to 3 is valid even
// on an empty setting. Larger indexes are not checked.
void NoteOffsetState::setOffset(std::size_t i, std::int32_t value) {
    if (!ClientPrefs::comboOffset) ClientPrefs::comboOffset = std::make_shared<rt::Array>();
    auto& list = *ClientPrefs::comboOffset;
    while (list.size() < 4) list.push_back(0);
    list[i] = value;
}

// The order of the steps matters: cameras come before the objects placed on them, and updateMode()
// comes after all the objects whose visibility it sets.
void NoteOffsetState::create() {
    camGame = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    camOther = std::make_shared<flixel::FlxCamera>();
    // A zero colour is fully transparent; without it the two upper cameras would cover the stage.
    camHUD->bgColor = 0;
    camOther->bgColor = 0;
    flixel::FlxG::cameras->reset(camGame);
    flixel::FlxG::cameras->add(camHUD, false);
    flixel::FlxG::cameras->add(camOther, false);
    // Objects that set no camera of their own, such as the stage, the characters and the beat
    // text, are drawn here. The other two cameras were added with false so that they do not
    // receive them as well.
    flixel::FlxG::cameras->setDefaultDrawTarget(camGame, true);
    // camOther was added last and so lies on top, which lets the fade cover the HUD too.
    CustomFadeTransition::nextCamera = camOther;
    flixel::FlxG::camera()->scroll->set(120, 130);
    persistentUpdate = true;
    flixel::FlxG::sound->pause();

    // One scroll factor serves both axes. A scale of 0 means the image keeps its own size, and
    // decorative props are left out in low quality, which leaves the back and the front.
    struct Prop {
        const char* image;
        double x, y, scroll, scale;
        bool flip, decorative;
    };
    static constexpr Prop kStage[] = {
        {"stageback", -600, -200, 0.9, 0, false, false},     {"stagefront", -650, 600, 0.9, 1.1, false, false},
        {"stage_light", -125, -100, 0.9, 1.1, false, true},  {"stage_light", 1225, -100, 0.9, 1.1, true, true},
        {"stagecurtains", -500, -300, 1.3, 0.9, false, true},
    };
    for (const Prop& p : kStage) {
        if (p.decorative && ClientPrefs::lowQuality) continue;
        auto prop = std::make_shared<BGSprite>(p.image, p.x, p.y, p.scroll, p.scroll);
        if (p.scale > 0) {
            // Only the width is given, so the height follows in proportion. updateHitbox() must
            // come after it to bring width, height and offset in line with the new size.
            prop->setGraphicSize(static_cast<int>(prop->width * p.scale));
            prop->updateHitbox();
        }
        if (p.flip) prop->flipX = true;
        add(prop);
    }

    gf = std::make_shared<Character>(400, 130, "gf");
    // The character's own position offset is added to its spot on the stage.
    gf->x += rt::getIndex(rt::Value(gf->positionArray), 0).toFloat();
    gf->y += rt::getIndex(rt::Value(gf->positionArray), 1).toFloat();
    gf->scrollFactor->set(0.95, 0.95);
    boyfriend = std::make_shared<Character>(770, 100, "bf", true);
    boyfriend->x += rt::getIndex(rt::Value(boyfriend->positionArray), 0).toFloat();
    boyfriend->y += rt::getIndex(rt::Value(boyfriend->positionArray), 1).toFloat();
    add(gf);
    add(boyfriend);

    // This text is not added to the state, so it is not drawn; only its x matters, as the anchor
    // for repositionCombo(). With a screen width of 1280 it is 448.
    coolText = std::make_shared<flixel::FlxText>(0, 0, 0, "", 32);
    coolText->screenCenter();
    coolText->x = flixel::FlxG::width * 0.35;

    const std::vector<flixel::FlxCameraRef> hud{camHUD};
    rating = std::make_shared<flixel::FlxSprite>();
    rating->loadGraphic(rt::Value(Paths::image("sick")));
    rating->setCameras(hud);
    rating->setGraphicSize(static_cast<int>(rating->width * 0.7));
    rating->updateHitbox();
    rating->antialiasing = ClientPrefs::globalAntialiasing;
    add(rating);

    comboNums = std::make_shared<flixel::FlxSpriteGroup>();
    comboNums->setCameras(hud);
    add(comboNums);
    // Three random digits form a sample combo, placed at 0, 43 and 86 inside the group.
    for (int n = 0; n < 3; ++n) {
        const std::int32_t digit = flixel::FlxG::random->randInt(0, 9);
        auto num = std::make_shared<flixel::FlxSprite>(43 * n);
        num->loadGraphic(rt::Value(Paths::image("num" + std::to_string(digit))));
        num->setCameras(hud);
        num->setGraphicSize(static_cast<int>(num->width * 0.5));
        num->updateHitbox();
        num->antialiasing = ClientPrefs::globalAntialiasing;
        comboNums->add(num);
    }

    dumbTexts = std::make_shared<flixel::FlxTypedGroup<flixel::FlxText>>();
    dumbTexts->setCameras(hud);
    add(dumbTexts);
    createTexts();
    // Needs the rating, the numbers, the anchor and the four texts to exist, and fills those texts
    // as its last step.
    repositionCombo();

    beatText = std::make_shared<Alphabet>(0, 0, "Beat Hit!", true);
    beatText->scaleX = 0.6;
    beatText->scaleY = 0.6;
    beatText->x += 260;
    beatText->alpha = 0;
    // Constant downward pull; beatHit() gives the upward push against it.
    beatText->acceleration->y = 250;
    beatText->visible = false;
    add(beatText);

    timeTxt = std::make_shared<flixel::FlxText>(0, 600, flixel::FlxG::width, "", 32);
    timeTxt->setFormat(Paths::font("vcr.ttf"), 32, kWhite, "center", flixel::FlxTextBorderStyle::OUTLINE, kBlack);
    timeTxt->scrollFactor->set(0, 0);
    timeTxt->borderSize = 2;
    timeTxt->visible = false;
    timeTxt->setCameras(hud);

    // The bar value has to be loaded before updateNoteDelay(), which writes it back to the
    // setting; calling it earlier would overwrite the stored delay. timeTxt must exist by then
    // too.
    barPercent = ClientPrefs::noteOffset;
    updateNoteDelay();

    timeBarBG = std::make_shared<flixel::FlxSprite>(0, timeTxt->y + 8);
    timeBarBG->loadGraphic(rt::Value(Paths::image("timeBar")));
    timeBarBG->setGraphicSize(static_cast<int>(timeBarBG->width * 1.2));
    timeBarBG->updateHitbox();
    timeBarBG->setCameras(hud);
    timeBarBG->screenCenter(flixel::FlxAxes::X);
    timeBarBG->visible = false;

    // The bar reads its value from this object by the name "barPercent", so the field must stay
    // registered under that name in reflect(). shared_from_this() needs an owning pointer, which
    // does not exist yet in the constructor. The bar is 8 smaller than its frame and starts 4
    // lower, leaving a border of 4 on each side.
    timeBar = std::make_shared<flixel::FlxBar>(0, timeBarBG->y + 4, flixel::FlxBarFillDirection::LEFT_TO_RIGHT,
                                               static_cast<int>(timeBarBG->width - 8), static_cast<int>(timeBarBG->height - 8),
                                               asValue(shared_from_this()), "barPercent", delayMin, delayMax);
    timeBar->scrollFactor->set(0, 0);
    timeBar->screenCenter(flixel::FlxAxes::X);
    timeBar->createFilledBar(kBlack, kWhite);
    timeBar->numDivisions = 800;
    timeBar->visible = false;
    timeBar->setCameras(hud);
    // Added from back to front: frame, bar, then the text over both.
    add(timeBarBG);
    add(timeBar);
    add(timeTxt);

    auto blackBox = std::make_shared<flixel::FlxSprite>();
    blackBox->makeGraphic(flixel::FlxG::width, 40, kBlack);
    blackBox->scrollFactor->set(0, 0);
    blackBox->alpha = 0.6;
    blackBox->setCameras(hud);
    add(blackBox);

    changeModeText = std::make_shared<flixel::FlxText>(0, 4, flixel::FlxG::width, "", 32);
    changeModeText->setFormat(Paths::font("vcr.ttf"), 32, kWhite, "center");
    changeModeText->scrollFactor->set(0, 0);
    changeModeText->setCameras(hud);
    add(changeModeText);
    updateMode();

    // Has to match the tempo of the song, or the beats drift away from what is heard. At 128 a
    // beat lasts 468.75 ms.
    Conductor::changeBPM(128);
    // A missing song plays nothing; the screen works without it.
    if (auto song = Paths::music("offsetSong"))
        flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(song)), 1, true);

    MusicBeatState::create();
}

// Makes the four lines empty; reloadTexts() fills them. The last two are moved down by 24, so the
// lines sit at 48, 78, 132 and 162 and form two pairs.
void NoteOffsetState::createTexts() {
    for (int n = 0; n < 4; ++n) {
        auto text = std::make_shared<flixel::FlxText>(10, 48 + n * 30, 0, "", 24);
        text->setFormat(Paths::font("vcr.ttf"), 24, kWhite, "left", flixel::FlxTextBorderStyle::OUTLINE, kBlack);
        text->scrollFactor->set(0, 0);
        text->borderSize = 2;
        dumbTexts->add(text);
        text->setCameras({camHUD});
        if (n > 1) text->y += 24;
    }
}

void NoteOffsetState::reloadTexts() {
    auto pair = [](std::int32_t a, std::int32_t b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; };
    // A null entry marks a line that shows values rather than a fixed label.
    const char* const lines[] = {"Rating Offset:", nullptr, "Numbers Offset:", nullptr};
    for (std::size_t i = 0; i < dumbTexts->members.size() && i < 4; ++i) {
        const auto& text = dumbTexts->members[i];
        if (!text) continue;
        if (lines[i]) text->text = std::string(lines[i]);
        else text->text = i == 1 ? pair(offset(0), offset(1)) : pair(offset(2), offset(3));
    }
}

// Starts again from the screen centre on each call, so repeated calls do not add up. A positive y
// offset moves things up: with 10, the rating sits 70 above its centred place, and the numbers 70
// below theirs instead of 80.
void NoteOffsetState::repositionCombo() {
    rating->screenCenter();
    rating->x = coolText->x - 40 + offset(0);
    rating->y -= 60 + offset(1);

    comboNums->screenCenter();
    comboNums->x = coolText->x - 90 + offset(2);
    comboNums->y += 80 - offset(3);
    reloadTexts();
}

// Shows the objects of one mode and hides those of the other. The mouse pointer appears only in
// combo mode, where things can be dragged.
void NoteOffsetState::updateMode() {
    rating->visible = onComboMenu;
    comboNums->visible = onComboMenu;
    dumbTexts->visible = onComboMenu;
    timeBarBG->visible = !onComboMenu;
    timeBar->visible = !onComboMenu;
    timeTxt->visible = !onComboMenu;
    beatText->visible = !onComboMenu;
    changeModeText->text = std::string(onComboMenu ? "< COMBO OFFSET (PRESS ACCEPT TO SWITCH) >"
                                                   : "< NOTE/BEAT DELAY (PRESS ACCEPT TO SWITCH) >");
    if (flixel::FlxG::mouse) flixel::FlxG::mouse->visible = onComboMenu;
}

void NoteOffsetState::updateNoteDelay() {
    // Rounds to the nearest whole number with halves going up: 12.5 gives 13 and -12.5 gives -12.
    // barPercent itself keeps its fraction.
    ClientPrefs::noteOffset = static_cast<std::int32_t>(std::floor(barPercent + 0.5));
    timeTxt->text = "Current offset: " + std::to_string(static_cast<std::int64_t>(std::floor(barPercent))) + " ms";
}

void NoteOffsetState::limitBar() {
    barPercent = std::max<double>(delayMin, std::min<double>(barPercent, delayMax));
}

void NoteOffsetState::update(double elapsed) {
    auto input = controls();
    const auto& keys = flixel::FlxG::keys;
    // SHIFT makes the combo offset keys step by 10; the delay mode does not use it.
    const int addNum = keys && keys->pressed->check(flixel::FlxKey::fromString("SHIFT")) ? 10 : 1;

    if (onComboMenu) {
        struct ComboKey {
            const char* key;
            std::size_t entry;
            int sign;
        };
        // These are fixed keyboard keys, not the player's bindings. UP and W add because a
        // positive y offset means higher: SHIFT with UP turns a rating offset of 5 into 15.
        // Several keys in one frame all count, and the display is refreshed once.
        static constexpr ComboKey kComboKeys[] = {{"LEFT", 0, -1}, {"RIGHT", 0, 1}, {"UP", 1, 1}, {"DOWN", 1, -1},
                                                  {"A", 2, -1},    {"D", 2, 1},     {"W", 3, 1},  {"S", 3, -1}};
        bool moved = false;
        for (const ComboKey& k : kComboKeys) {
            if (keys && keys->justPressed->check(flixel::FlxKey::fromString(k.key))) {
                setOffset(k.entry, offset(k.entry) + k.sign * addNum);
                moved = true;
            }
        }
        if (moved) repositionCombo();

        const auto& mouse = flixel::FlxG::mouse;
        if (mouse && mouse->justPressed()) {
            // Three states: null when nothing is held, true for the numbers, false for the rating.
            // A press outside both leaves it null, so later movement drags nothing.
            holdingObjectType = rt::Value();
            auto at = mouse->getScreenPosition(camHUD);
            startMousePos->set(at->x, at->y);
            // The numbers are tested first because they are drawn over the rating, so they win
            // where the two overlap.
            if (inside(*startMousePos, *comboNums)) {
                holdingObjectType = true;
                // The drag is measured from this stored start, not from the previous frame, so
                // rounding errors do not build up.
                startComboOffset->set(offset(2), offset(3));
            } else if (inside(*startMousePos, *rating)) {
                holdingObjectType = false;
                startComboOffset->set(offset(0), offset(1));
            }
        }
        if (mouse && mouse->justReleased()) {
            holdingObjectType = rt::Value();
        } else if (mouse && !holdingObjectType.isNull() && mouse->justMoved) {
            auto p = mouse->getScreenPosition(camHUD);
            const std::size_t first = holdingObjectType.asBool() ? 2 : 0;
            // Example: pressed at x 300 with an offset of 20 and moved to 312.4, the sum is 32.4
            // and the new offset 32.
            setOffset(first, static_cast<std::int32_t>(std::floor(p->x - startMousePos->x + startComboOffset->x + 0.5)));
            // Screen y grows downwards but the offset grows upwards, hence the two sign changes.
            // Pressed at y 200 with an offset of 10 and moved up to 190, the inner value rounds to
            // -20 and the offset becomes 20.
            setOffset(first + 1,
                      -static_cast<std::int32_t>(std::floor((p->y - startMousePos->y) - startComboOffset->y + 0.5)));
            repositionCombo();
        }

        if (input && input->RESET()) {
            for (std::size_t i = 0; i < 4; ++i) setOffset(i, 0);
            repositionCombo();
        }
    } else if (input) {
        if (input->UI_LEFT_P()) {
            // A tap starts from the stored whole number, not from the bar's fraction: after a hold
            // that ended at 12.7 and stored 13, one tap right gives 14.
            barPercent = ClientPrefs::noteOffset - 1;
            limitBar();
            updateNoteDelay();
        } else if (input->UI_RIGHT_P()) {
            barPercent = ClientPrefs::noteOffset + 1;
            limitBar();
            updateNoteDelay();
        }
        // Left wins when both directions are held.
        const double direction = input->UI_LEFT() ? -1 : 1;
        const bool held = input->UI_LEFT() || input->UI_RIGHT();
        if (held) holdTime += elapsed;
        // Releasing either direction restarts the wait, even if the other is still held.
        if (input->UI_LEFT_R() || input->UI_RIGHT_R()) {
            holdTime = 0;
        } else if (holdTime > 0.5) {
            // After half a second the value moves by 100 ms per second, about 1.67 per frame at 60
            // frames per second. The fraction has to stay in barPercent, or such small steps would
            // be lost to rounding.
            barPercent += elapsed * 100 * direction;
            limitBar();
            updateNoteDelay();
        }
        if (input->RESET()) {
            // Without this, a direction still held would move the value away from 0 at once.
            holdTime = 0;
            barPercent = 0;
            updateNoteDelay();
        }
    }

    if (input && input->ACCEPT()) {
        onComboMenu = !onComboMenu;
        // A hold never carries over a mode switch: the repeat needs a direction held again.
        holdTime = 0;
        updateMode();
    }

    if (input && input->BACK()) {
        // The tweens act on the camera and the beat text, so they are stopped before the state is
        // left.
        if (zoomTween) zoomTween->cancel();
        if (beatTween) beatTween->cancel();
        CustomFadeTransition::nextCamera = camOther;
        persistentUpdate = false;
        MusicBeatState::switchState(std::make_shared<OptionsState>());
        if (auto music = Paths::music("freakyMenu"))
            flixel::FlxG::sound->playMusic(rt::Value(std::static_pointer_cast<rt::Object>(music)), 1, true);
        if (flixel::FlxG::mouse) flixel::FlxG::mouse->visible = false;
    }

    // Set before the base update, so that it already works with the time of this frame.
    if (flixel::FlxG::sound->music) Conductor::songPosition = flixel::FlxG::sound->music->getTime();
    MusicBeatState::update(elapsed);
}

void NoteOffsetState::beatHit() {
    MusicBeatState::beatHit();
    // A second call for the same beat would restart the zoom and the text, so it is dropped here.
    if (lastBeatHit == curBeat) return;

    if (curBeat % 2 == 0) {
        boyfriend->dance();
        gf->dance();
    }
    // True on beats 2, 6, 10 and so on. At 128 beats per minute they are 1.875 s apart, longer
    // than the tweens of one second started below.
    if (curBeat % 4 == 2) {
        flixel::FlxG::camera()->zoom = 1.15;
        // An earlier tween still running would go on writing the zoom against the new one.
        if (zoomTween) zoomTween->cancel();
        // The state holds the tweens, and their callbacks would hold the state if this were a
        // strong pointer, so neither might be released.
        std::weak_ptr<NoteOffsetState> self = std::static_pointer_cast<NoteOffsetState>(shared_from_this());
        flixel::TweenOptions zoomOptions;
        zoomOptions.ease = flixel::FlxEase::circOut;
        zoomOptions.onComplete = [self](flixel::FlxTween&) {
            if (auto s = self.lock()) s->zoomTween = nullptr;
        };
        zoomTween = flixel::FlxTween::tween(asValue(flixel::FlxG::camera()), flixel::TweenTargets{{"zoom", 1}}, 1, zoomOptions);

        beatText->alpha = 1;
        beatText->y = 320;
        // With the pull of 250 set in create(), the text climbs about 45 pixels from 320, turns
        // after 0.6 s and falls while it fades.
        beatText->velocity->y = -150;
        if (beatTween) beatTween->cancel();
        flixel::TweenOptions fadeOptions;
        fadeOptions.ease = flixel::FlxEase::sineIn;
        fadeOptions.onComplete = [self](flixel::FlxTween&) {
            if (auto s = self.lock()) s->beatTween = nullptr;
        };
        beatTween = flixel::FlxTween::tween(asValue(beatText), flixel::TweenTargets{{"alpha", 0}}, 1, fadeOptions);
    }
    lastBeatHit = curBeat;
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// Besides access by name, this registration feeds the delay bar, which looks up "barPercent" here.
// Renaming an entry breaks whoever uses the old name, with no compile error.
void options::NoteOffsetState::reflect(rt::ClassBuilder<NoteOffsetState>& c) {
    c.base<MusicBeatState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .field("boyfriend", &NoteOffsetState::boyfriend)
        .field("gf", &NoteOffsetState::gf)
        .field("camHUD", &NoteOffsetState::camHUD)
        .field("camGame", &NoteOffsetState::camGame)
        .field("camOther", &NoteOffsetState::camOther)
        .field("coolText", &NoteOffsetState::coolText)
        .field("rating", &NoteOffsetState::rating)
        .field("comboNums", &NoteOffsetState::comboNums)
        .field("dumbTexts", &NoteOffsetState::dumbTexts)
        .field("barPercent", &NoteOffsetState::barPercent)
        .field("delayMin", &NoteOffsetState::delayMin)
        .field("delayMax", &NoteOffsetState::delayMax)
        .field("timeBarBG", &NoteOffsetState::timeBarBG)
        .field("timeBar", &NoteOffsetState::timeBar)
        .field("timeTxt", &NoteOffsetState::timeTxt)
        .field("beatText", &NoteOffsetState::beatText)
        .field("beatTween", &NoteOffsetState::beatTween)
        .field("changeModeText", &NoteOffsetState::changeModeText)
        .field("holdTime", &NoteOffsetState::holdTime)
        .field("onComboMenu", &NoteOffsetState::onComboMenu)
        .field("holdingObjectType", &NoteOffsetState::holdingObjectType)
        .field("startMousePos", &NoteOffsetState::startMousePos)
        .field("startComboOffset", &NoteOffsetState::startComboOffset)
        .field("zoomTween", &NoteOffsetState::zoomTween)
        .field("lastBeatHit", &NoteOffsetState::lastBeatHit)
        .method("create", &NoteOffsetState::create)
        .method("update", &NoteOffsetState::update)
        .method("beatHit", &NoteOffsetState::beatHit)
        .method("createTexts", &NoteOffsetState::createTexts)
        .method("reloadTexts", &NoteOffsetState::reloadTexts)
        .method("repositionCombo", &NoteOffsetState::repositionCombo)
        .method("updateMode", &NoteOffsetState::updateMode)
        .method("updateNoteDelay", &NoteOffsetState::updateNoteDelay);
}
