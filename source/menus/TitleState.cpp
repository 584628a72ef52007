/*
 * Runs the title screen: loads settings and the layout JSON, plays a beat-timed text intro over
 * black, then waits for Enter. create() either switches to the flashing notice or reaches
 * startIntro(), at once on a later visit and after a second on the first. update() feeds the music
 * time to Conductor, and beatHit() steps through the intro with its own counter. skipIntro() ends
 * the intro whether it is called by startIntro(), update() or beatHit(), and it acts once per
 * instance. The statics outlive the instance, so initialized, playJingle and closedState decide
 * how the next title screen behaves.
 */
#include "source/menus/TitleState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxGame.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/flixel/input/gamepad/FlxGamepad.h"
#include "platform/flixel/input/gamepad/FlxGamepadManager.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxColor.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/lime/app/Application.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/media/Sound.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/GameSaveSlots.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/ContentError.h"
#include "source/shell/DiscordClient.h"
#include "source/menus/FlashingState.h"
#include "source/shell/Highscore.h"
#include "source/shell/Paths.h"
#include "source/input/PlayerSettings.h"
#include "source/menus/StoryMenuState.h"
#include "source/song/WeekData.h"
#include "source/menus/MainMenuState.h"
#include "source/menus/OutdatedState.h"

namespace {
// FlxKey codes, written out so the statics need no other static at start-up.
constexpr int ZERO = 48, NUMPADMINUS = 109, MINUS = 189, NUMPADPLUS = 107, PLUS = 187, TAB = 9;

// The code words of the jingle road and the sound each plays.
struct Jingle {
    // Must be upper case, because skipIntro() upper-cases the saved word before comparing the two.
    const char* word;
    const char* sound;
};
// Position matters here: skipIntro() gives entry 0 its own delayed ending, and its search loop is
// written for exactly four entries.
constexpr Jingle kJingles[] = {
    {"RAIN", "confirmMenu"}, {"SNARE", "scrollMenu"}, {"KITE", "cancelMenu"}, {"RELAY", "confirmMenu"}};

// A sound that was not found becomes a null value, so callers can pass on a lookup result without
// testing it first.
rt::Value soundValue(const std::shared_ptr<openfl::Sound>& s) {
    return s ? rt::Value(std::static_pointer_cast<rt::Object>(s)) : rt::Value();
}

// A row of intro text: bold, centred, moved down by [y].
std::shared_ptr<Alphabet> introRow(const std::string& text, double y) {
    auto row = std::make_shared<Alphabet>(0, 0, text, true);
    row->screenCenter(flixel::FlxAxes::X);
    // Adds to the row's own y instead of replacing it, so any vertical position the constructor
    // gave the row is kept.
    row->y = row->y + y;
    return row;
}
}  // namespace

// The title screen's statics with their built-in values: defined from this list, and reset() restores it.
#define TITLE_STATE_STATICS(X)                                                  \
    X(std::vector<int>, muteKeys, (std::vector<int>{ZERO}))                     \
    X(std::vector<int>, volumeDownKeys, (std::vector<int>{NUMPADMINUS, MINUS})) \
    X(std::vector<int>, volumeUpKeys, (std::vector<int>{NUMPADPLUS, PLUS}))     \
    X(bool, initialized, false)                                                 \
    X(std::string, updateVersion, std::string())                                \
    X(bool, playJingle, false)                                                  \
    X(bool, closedState, false)
// Each list entry expands to one static definition here and to one assignment in reset(), so a
// static added to the list gets both from a single line.
#define TITLE_STATE_STATICS_DEFINE(Type, name, value) Type TitleState::name = value;
TITLE_STATE_STATICS(TITLE_STATE_STATICS_DEFINE)
#undef TITLE_STATE_STATICS_DEFINE

void TitleState::reset() {
#define TITLE_STATE_STATICS_RESET(Type, name, value) name = value;
    TITLE_STATE_STATICS(TITLE_STATE_STATICS_RESET)
#undef TITLE_STATE_STATICS_RESET
}

// Reads one number from the title layout. A missing layout, a missing key or a value that is not a
// number gives 0, so a bad entry moves a sprite to the edge instead of stopping the screen.
double TitleState::layoutNumber(std::string_view key) const {
    const rt::Value v = titleJSON ? titleJSON->get(key) : rt::Value();
    return v.isNumber() ? rt::toNumber(v) : 0;
}

void TitleState::create() {
    using flixel::FlxG;
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    Paths::pushGlobalMods();
    WeekData::loadTheFirstEnabledMod();

    if (auto game = FlxG::game()) game->focusLostFramerate = 60;
    if (FlxG::sound) {
        // The sound front end gets its volume keys from the statics, so a change to them takes
        // effect here the next time a title screen is created.
        FlxG::sound->muteKeys = muteKeys;
        FlxG::sound->volumeDownKeys = volumeDownKeys;
        FlxG::sound->volumeUpKeys = volumeUpKeys;
    }
    if (FlxG::keys) FlxG::keys->preventDefaultKeys = {TAB};
    PlayerSettings::init();

    const auto lines = getIntroTextShit();
    // Picks one intro line, already split into its parts. With no lines there is no pick and
    // curWacky stays as it was; beatHit() copes with an empty one.
    if (FlxG::random) {
        if (const auto* picked = FlxG::random->getObject(lines)) curWacky = *picked;
    }
    swagShader = std::make_shared<ColorSwap>();

    MusicBeatState::create();

    // The save has to exist and be bound before the code below reads fullscreen, weekCompleted and
    // flashing from its data.
    if (!FlxG::save) FlxG::save = std::make_shared<flixel::FlxSave>();
    FlxG::save->bind(gamesaveslots::kSettings.name, gamesaveslots::kSettings.path);
    ClientPrefs::loadPrefs();
    Highscore::load();

    const std::string layoutKey = "images/gfDanceTitle.json";
    const auto layout = Paths::getTextFromFile(layoutKey);
    // The layout is required: a missing file, a parse error or a root that is not an object each
    // stops create() with a ContentError. The map check must come before asMap() below.
    if (!layout) throw ContentError("Missing title layout file: " + layoutKey + rt::fs::refusalNote(layoutKey));
    auto parsed = rt::json::parse(*layout, layoutKey);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) throw ContentError(layoutKey + ": not a JSON object");
    titleJSON = parsed.value().asMap();

    // Only until the first intro has been built; a later return to the title does not force
    // fullscreen on again.
    if (!initialized) {
        if (FlxG::save->data) {
            const rt::Value full = FlxG::save->data->get("fullscreen");
            if (full.isBool() && full.asBool()) FlxG::setFullscreen(true);
        }
        persistentUpdate = true;
        persistentDraw = true;
    }
    if (FlxG::save->data) {
        // Hands the saved record of completed weeks to the story menu, which uses it to lock
        // weeks. Without a saved map the record there is left alone.
        const rt::Value weeks = FlxG::save->data->get("weekCompleted");
        if (weeks.isMap()) StoryMenuState::weekCompleted = weeks.asMap();
    }
    if (FlxG::mouse) FlxG::mouse->visible = false;

    // No stored flashing choice means the player has not answered the notice yet. leftState
    // prevents a loop back to it when the notice was left without a stored value. The early return
    // means this instance never builds its sprites, which is why update() and beatHit() test them
    // for null.
    if (FlxG::save->data && FlxG::save->data->get("flashing").isNull() && !FlashingState::leftState) {
        flixel::FlxTransitionableState::skipNextTransIn = true;
        flixel::FlxTransitionableState::skipNextTransOut = true;
        MusicBeatState::switchState(std::make_shared<FlashingState>());
        return;
    }
    // Guarded because create() runs on each visit to the title; the exit handler is therefore
    // added along with the first initialization and not again.
    if (!DiscordClient::isInitialized) {
        DiscordClient::initialize();
        if (auto* app = lime::Application::current())
            app->onExit.push_back([](lime::ExitEvent&) { DiscordClient::shutdown(); });
    }

    if (initialized) {
        startIntro();
    } else {
        // The timer holds a weak reference, so it does not keep a title screen alive that was left
        // during the one-second wait; the callback then does nothing.
        std::weak_ptr<TitleState> self = std::static_pointer_cast<TitleState>(shared_from_this());
        std::make_shared<flixel::FlxTimer>()->start(1, [self](flixel::FlxTimer&) {
            if (auto title = self.lock()) title->startIntro();
        });
    }
}

// Turns the intro text file into one list of parts per line: "first--second" becomes {"first",
// "second"}, shown on beats 10 and 12. A missing file gives an empty list and a log entry, not an
// error.
std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
    std::vector<std::vector<std::string>> out;
    const auto text = openfl::Assets::getText(Paths::txt("introText"));
    if (!text) {
        RT_LOG("TITLE: no intro lines file; the intro shows no picked line");
        return out;
    }
    for (const auto& line : rt::str::split(*text, "\n")) out.push_back(rt::str::split(line, "--"));
    return out;
}

// Starts the track from its beginning at volume 0 and fades it up to 0.7 over four seconds.
void TitleState::playMenuMusic() {
    if (!flixel::FlxG::sound) return;
    flixel::FlxG::sound->playMusic(soundValue(Paths::music("rainyVeldor")), 0);
    if (auto music = flixel::FlxG::sound->music) music->fadeIn(4, 0, 0.7);
}

void TitleState::startIntro() {
    using flixel::FlxG;
    // On the first visit the track starts silently, because update() takes the song position from
    // it. Beat 1 then restarts it audibly through playMenuMusic().
    if (!initialized && FlxG::sound && !FlxG::sound->music)
        FlxG::sound->playMusic(soundValue(Paths::music("rainyVeldor")), 0);

    Conductor::changeBPM(layoutNumber("bpm"));
    persistentUpdate = true;

    auto bg = std::make_shared<flixel::FlxSprite>();
    const rt::Value background = titleJSON ? titleJSON->get("backgroundSprite") : rt::Value();
    const std::string bgKey = background.isString() ? background.asString() : "";
    // An absent, empty or "none" background falls through to a plain opaque black fill.
    if (!bgKey.empty() && bgKey != "none") {
        if (auto g = Paths::image(bgKey)) bg->loadGraphic(rt::Value(g));
    } else {
        bg->makeGraphic(FlxG::width, FlxG::height, static_cast<std::int32_t>(0xFF000000));
    }
    add(bg);

    logoBl = std::make_shared<flixel::FlxSprite>(layoutNumber("titlex"), layoutNumber("titley"));
    logoBl->frames = Paths::getSparrowAtlas("logoBumpin");
    logoBl->antialiasing = ClientPrefs::globalAntialiasing;
    logoBl->animation->addByPrefix("bump", "logo bumpin", 24, false);
    logoBl->animation->play("bump");
    logoBl->updateHitbox();
    // Comes after updateHitbox(), since centring works from the sprite's current width and height.
    logoBl->screenCenter();

    // Both sprites below take their shader from this one instance, so the hue that update()
    // changes recolours them together.
    swagShader = std::make_shared<ColorSwap>();
    gfDance = std::make_shared<flixel::FlxSprite>(layoutNumber("gfx"), layoutNumber("gfy"));
    gfDance->frames = Paths::getSparrowAtlas("gfDanceTitle");
    // The left sway starts on frame 30 and then runs 0 to 14, 16 frames in all; the right sway
    // runs 15 to 29. At 24 frames a second each lasts about two thirds of a second.
    std::vector<int> left = {30};
    for (int i = 0; i <= 14; ++i) left.push_back(i);
    std::vector<int> right;
    for (int i = 15; i <= 29; ++i) right.push_back(i);
    gfDance->animation->addByIndices("danceLeft", "gfDance", left, "", 24, false);
    gfDance->animation->addByIndices("danceRight", "gfDance", right, "", 24, false);
    gfDance->antialiasing = ClientPrefs::globalAntialiasing;
    add(gfDance);
    gfDance->shader = swagShader->shader();
    // Added after the dancer, so the logo is drawn in front of her.
    add(logoBl);
    logoBl->shader = swagShader->shader();

    titleText = std::make_shared<flixel::FlxSprite>(layoutNumber("startx"), layoutNumber("starty"));
    std::string path;
    // Search order for the Enter prompt: the current mod's folder, then the shared mods folder,
    // then the built-in assets. The first image that exists wins, so a mod can replace it.
    for (const std::string& candidate : {"mods/" + Paths::currentModDirectory + "/images/titleEnter.png",
                                         std::string("mods/images/titleEnter.png"), std::string("assets/images/titleEnter.png")})
        if (rt::fs::isFile(candidate)) {
            path = candidate;
            break;
        }
    std::shared_ptr<flixel::FlxAtlasFrames> atlas;
    if (!path.empty()) {
        // The atlas description must sit beside the image under the same name: titleEnter.png
        // needs titleEnter.xml. If either fails to load, no atlas is built, and the search does
        // not go on to the next folder.
        auto xml = rt::fs::readText(rt::str::replace(path, ".png", ".xml"));
        auto bitmap = openfl::BitmapData::fromFile(path);
        if (bitmap && xml.ok()) atlas = flixel::FlxAtlasFrames::fromSparrow(rt::Value(std::static_pointer_cast<rt::Object>(bitmap)), xml.value());
    }
    if (!atlas) RT_LOG("TITLE: no press-enter atlas at the mod or asset paths");
    titleText->frames = atlas;
    newTitle = false;
    if (atlas) {
        // The atlas style is recognised by its frame names. A single frame with either prefix
        // selects the newer style, which also turns on the colour pulse in update().
        for (const auto& frame : atlas->frames())
            if (frame && (frame->name.starts_with("ENTER IDLE") || frame->name.starts_with("ENTER FREEZE"))) {
                newTitle = true;
                break;
            }
    }
    if (newTitle) {
        titleText->animation->addByPrefix("idle", "ENTER IDLE", 24);
        // With flashing turned off the newer style uses its still frames for the press animation.
        titleText->animation->addByPrefix("press", ClientPrefs::flashing ? "ENTER PRESSED" : "ENTER FREEZE", 24);
    } else {
        titleText->animation->addByPrefix("idle", "Press Enter to Begin", 24);
        titleText->animation->addByPrefix("press", "ENTER PRESSED", 24);
    }
    titleText->antialiasing = ClientPrefs::globalAntialiasing;
    titleText->animation->play("idle");
    titleText->updateHitbox();
    add(titleText);

    flixel::TweenOptions bob;
    bob.ease = flixel::FlxEase::quadInOut;
    bob.type = flixel::FlxTweenType::PINGPONG;
    // The logo moves 50 pixels down in 0.6 seconds and back in another 0.6, without end. The
    // target is worked out from y after centring, so a logo at 200 swings between 200 and 250.
    flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(logoBl)),
                            flixel::TweenTargets{{"y", logoBl->y + 50}}, 0.6, bob);

    credGroup = std::make_shared<flixel::FlxGroup>();
    // Added after the title sprites, so the black screen inside this group covers them until
    // leaveIntro() removes the group.
    add(credGroup);
    // Not added to the state: it just keeps track of the text rows, while credGroup draws them.
    // That lets deleteCoolText() clear the rows and leave the black screen in place.
    textGroup = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();

    blackScreen = std::make_shared<flixel::FlxSprite>();
    blackScreen->makeGraphic(FlxG::width, FlxG::height, static_cast<std::int32_t>(0xFF000000));
    credGroup->add(blackScreen);

    ngSpr = std::make_shared<flixel::FlxSprite>(0, FlxG::height * 0.52);
    if (auto g = Paths::image("titleLogo2")) ngSpr->loadGraphic(rt::Value(g));
    // Added to the state itself, after credGroup, so it shows above the black screen. leaveIntro()
    // must therefore remove it separately.
    add(ngSpr);
    ngSpr->visible = false;
    // Scales to 80 percent of the width in whole pixels: 501 gives 400.8, cut to 400. The hitbox
    // has to be updated before centring, because scaling alone does not change the width that
    // centring uses.
    ngSpr->setGraphicSize(std::trunc(ngSpr->width * 0.8));
    ngSpr->updateHitbox();
    ngSpr->screenCenter(flixel::FlxAxes::X);
    ngSpr->antialiasing = ClientPrefs::globalAntialiasing;

    // A later visit goes straight to the finished title. The first one sets the flag here, after
    // the sprites exist, which opens the input handling in update().
    if (initialized) skipIntro();
    else initialized = true;
}

void TitleState::update(double elapsed) {
    using flixel::FlxG;
    if (FlxG::sound && FlxG::sound->music) Conductor::songPosition = FlxG::sound->music->getTime();

    auto input = controls();
    bool pressedEnter = (FlxG::keys && FlxG::keys->justPressed->get("ENTER")) || (input && input->ACCEPT());
    if (FlxG::gamepads && FlxG::gamepads->lastActive && FlxG::gamepads->lastActive->justPressed->get("START"))
        pressedEnter = true;

    if (newTitle) {
        // Capping a frame at one second keeps the timer within 0 to 2 with a single subtraction:
        // at most 2 + 1 = 3, which wraps to 1.
        titleTimer += std::clamp(elapsed, 0.0, 1.0);
        if (titleTimer > 2) titleTimer -= 2;
    }

    if (initialized && !transitioning && skippedIntro && titleText) {
        if (newTitle && !pressedEnter) {
            // Folds the two-second timer into a rise and a fall: 0.5 and 1.5 both give 0.5, and 1
            // gives the peak. Easing then softens both ends, so 0.25 becomes 0.125.
            double t = titleTimer < 1 ? titleTimer : 2 - titleTimer;
            t = flixel::FlxEase::quadInOut(t);
            titleText->color = static_cast<std::int32_t>(
                flixel::FlxColor::interpolate(flixel::FlxColor::fromInt(titleTextColors[0]),
                                              flixel::FlxColor::fromInt(titleTextColors[1]), t)
                    .argb());
            titleText->alpha = titleTextAlphas[0] + (titleTextAlphas[1] - titleTextAlphas[0]) * t;
        }
        if (pressedEnter) {
            // Clears the tint and fade left by the pulse, so the press animation shows in its own
            // colours.
            titleText->color = static_cast<std::int32_t>(0xFFFFFFFF);
            titleText->alpha = 1;
            titleText->animation->play("press");
            // With flashing off the flash is white at alpha 0x4C, 76 of 255 or about 30 percent.
            if (auto cam = FlxG::camera())
                cam->flash(ClientPrefs::flashing ? static_cast<std::int32_t>(0xFFFFFFFF) : 0x4CFFFFFF, 1);
            if (auto s = Paths::sound("confirmMenu"); s && FlxG::sound) FlxG::sound->play(soundValue(s), 0.7);
            // Blocks a second Enter during the one-second wait and also stops the pulse from
            // tinting the prompt again.
            transitioning = true;
            // Copied now because the timer callback captures no reference to this state.
            const bool toNotice = mustUpdate;
            std::make_shared<flixel::FlxTimer>()->start(1, [toNotice](flixel::FlxTimer&) {
                if (toNotice) MusicBeatState::switchState(std::make_shared<OutdatedState>());
                else MusicBeatState::switchState(std::make_shared<MainMenuState>());
                // Static, so it also holds for later title screens: their beatHit() keeps the
                // sprites moving but runs no intro steps.
                closedState = true;
            });
        }
    }
    // Must stay below the prompt block. The press that ends the intro finds skippedIntro still
    // false up there, so it cannot confirm the prompt in the same frame.
    if (initialized && pressedEnter && !skippedIntro) skipIntro();

    if (swagShader && input) {
        // Scaled by elapsed time, so the speed does not depend on the frame rate: holding the key
        // for two seconds shifts the hue by 0.2.
        if (input->UI_LEFT()) swagShader->hue = swagShader->hue - elapsed * 0.1;
        if (input->UI_RIGHT()) swagShader->hue = swagShader->hue + elapsed * 0.1;
    }
    MusicBeatState::update(elapsed);
}

void TitleState::createCoolText(const std::vector<std::string>& textArray, double offset) {
    for (std::size_t i = 0; i < textArray.size(); ++i) {
        // Rows are 60 pixels apart, starting at 200 plus the offset: two rows with offset -40 go
        // to 160 and 220. The index starts at 0 whatever is already shown, so earlier rows should
        // be deleted first.
        auto row = introRow(textArray[i], 200 + static_cast<double>(i) * 60 + offset);
        if (credGroup && textGroup) {
            credGroup->add(row);
            textGroup->add(row);
        }
    }
}

void TitleState::addMoreText(const std::string& text, double offset) {
    if (!credGroup || !textGroup) return;
    // Uses the number of rows on show to place the new one below them. After two rows with offset
    // -40 the third goes to 200 + 120 - 40 = 280, so the same offset must be passed to keep the
    // spacing.
    auto row = introRow(text, 200 + textGroup->length() * 60 + offset);
    credGroup->add(row);
    textGroup->add(row);
}

void TitleState::deleteCoolText() {
    if (!textGroup) return;
    // Removing with splice set shortens the list each time, which is what ends the loop. Each row
    // leaves credGroup too, or it would stay on screen.
    while (textGroup->length() > 0) {
        auto first = textGroup->members[0];
        if (credGroup) credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

void TitleState::beatHit() {
    MusicBeatState::beatHit();
    // Forced, so the bump restarts on each beat even if the last one is still playing.
    if (logoBl) logoBl->animation->play("bump", true);
    if (gfDance) {
        // Flipped before use, so the dancer switches sides each beat; a true value plays
        // "danceRight".
        danceLeft = !danceLeft;
        gfDance->animation->play(danceLeft ? "danceRight" : "danceLeft");
    }
    if (closedState) return;

    // Counted apart from the song position, which drops back when beat 1 restarts the track.
    // Counting goes on after an early skip, but new rows then go into a credGroup that has left
    // the state, so they are not seen.
    ++sickBeats;
    auto part = [this](std::size_t i) { return i < curWacky.size() ? curWacky[i] : std::string(); };
    // Beats without a case, such as 3, 7 and 11, hold the current text for one more beat.
    switch (sickBeats) {
        case 1: playMenuMusic(); break;
        case 2: createCoolText({"Veldor Engine By"}, 15); break;
        case 4: addMoreText("The Veldor Team", 15); break;
        case 5: deleteCoolText(); break;
        case 6: createCoolText({"The Newest Engine In", "Da"}, -40); break;
        case 8:
            addMoreText("Rain", -40);
            if (ngSpr) ngSpr->visible = true;
            break;
        case 9:
            deleteCoolText();
            if (ngSpr) ngSpr->visible = false;
            break;
        case 10: createCoolText({part(0)}); break;
        // A line of one part has nothing for its second beat.
        case 12:
            if (curWacky.size() > 1) addMoreText(part(1));
            break;
        case 13: deleteCoolText(); break;
        // Beats 14 to 16 build the name row by row, starting from the list that beat 13 emptied.
        case 14: addMoreText("Veldor"); break;
        case 15: addMoreText("Engine"); break;
        case 16: addMoreText("1.0"); break;
        case 17: skipIntro(); break;
        default: break;
    }
}

// Uncovers the title by removing the intro picture and the group with the black screen, under a
// white flash that fades over the given seconds.
void TitleState::leaveIntro(double flashSeconds) {
    if (ngSpr) remove(ngSpr);
    if (credGroup) remove(credGroup);
    if (auto cam = flixel::FlxG::camera()) cam->flash(static_cast<std::int32_t>(0xFFFFFFFF), flashSeconds);
}

// Ends the intro in one of three ways: the plain way, the jingle road without a known word, or a
// jingle. Each sets skippedIntro, so the guard makes repeated calls harmless, such as beat 17
// after an early Enter.
void TitleState::skipIntro() {
    if (skippedIntro) return;
    if (!playJingle) {
        leaveIntro(4);
        skippedIntro = true;
        return;
    }
    std::string word;
    if (flixel::FlxG::save && flixel::FlxG::save->data) {
        const rt::Value saved = flixel::FlxG::save->data->get("vexorDevsEasterEgg");
        // A missing save or value leaves the word empty, which matches no jingle and takes the
        // fallback below.
        if (!saved.isNull()) word = rt::str::toUpper(saved.toString());
    }
    int match = -1;
    for (int i = 0; i < 4; ++i)
        if (word == kJingles[i].word) match = i;
    if (match < 0) {
        leaveIntro(2);
        skippedIntro = true;
        // Cleared on both jingle endings, so the jingle road is taken once and the next title
        // screen ends its intro the plain way.
        playJingle = false;
        playMenuMusic();
        return;
    }
    auto sound = flixel::FlxG::sound ? flixel::FlxG::sound->play(soundValue(Paths::sound(kJingles[match].sound))) : nullptr;
    // Keeps Enter from opening the menu while the jingle plays. Both branches below must set it
    // back, or the prompt would stay dead.
    transitioning = true;
    std::weak_ptr<TitleState> self = std::static_pointer_cast<TitleState>(shared_from_this());
    // The first jingle keeps the black screen up for 3.2 seconds before the title appears, and
    // does not start the menu music. The others show the title at once.
    if (match == 0) {
        std::make_shared<flixel::FlxTimer>()->start(3.2, [self](flixel::FlxTimer&) {
            if (auto title = self.lock()) {
                title->leaveIntro(0.6);
                title->transitioning = false;
            }
        });
    } else {
        leaveIntro(3);
        auto done = [self]() {
            if (auto title = self.lock()) {
                title->playMenuMusic();
                title->transitioning = false;
            }
        };
        // The menu music waits for the end of the jingle. If no sound could be played there is no
        // end to wait for, so the follow-up runs right away and unlocks the prompt.
        if (sound) sound->onComplete = done;
        else done();
    }
    playJingle = false;
    skippedIntro = true;
}

#include "runtime/reflect/ClassBuilder.h"

// Registers members under the names used to reach them by reflection, so renaming a string here
// changes that outside name. The text methods declare 0 as the default offset for calls made this
// way. Helpers such as playMenuMusic() and leaveIntro() are not registered.
void TitleState::reflect(rt::ClassBuilder<TitleState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("muteKeys", &TitleState::muteKeys)
        .staticField("volumeDownKeys", &TitleState::volumeDownKeys)
        .staticField("volumeUpKeys", &TitleState::volumeUpKeys)
        .staticField("initialized", &TitleState::initialized)
        .staticField("updateVersion", &TitleState::updateVersion)
        .staticField("playJingle", &TitleState::playJingle)
        .staticField("closedState", &TitleState::closedState)
        .field("blackScreen", &TitleState::blackScreen)
        .field("titleTextColors", &TitleState::titleTextColors)
        .field("titleTextAlphas", &TitleState::titleTextAlphas)
        .field("credGroup", &TitleState::credGroup)
        .field("textGroup", &TitleState::textGroup)
        .field("ngSpr", &TitleState::ngSpr)
        .field("curWacky", &TitleState::curWacky)
        .field("mustUpdate", &TitleState::mustUpdate)
        .field("titleJSON", &TitleState::titleJSON)
        .field("logoBl", &TitleState::logoBl)
        .field("gfDance", &TitleState::gfDance)
        .field("danceLeft", &TitleState::danceLeft)
        .field("titleText", &TitleState::titleText)
        .field("swagShader", &TitleState::swagShader)
        .field("transitioning", &TitleState::transitioning)
        .field("newTitle", &TitleState::newTitle)
        .field("titleTimer", &TitleState::titleTimer)
        .field("sickBeats", &TitleState::sickBeats)
        .field("skippedIntro", &TitleState::skippedIntro)
        .method("create", &TitleState::create)
        .method("update", &TitleState::update)
        .method("beatHit", &TitleState::beatHit)
        .method("startIntro", &TitleState::startIntro)
        .method("skipIntro", &TitleState::skipIntro)
        .method("createCoolText", &TitleState::createCoolText, rt::defaults(0.0))
        .method("addMoreText", &TitleState::addMoreText, rt::defaults(0.0))
        .method("deleteCoolText", &TitleState::deleteCoolText);
}
