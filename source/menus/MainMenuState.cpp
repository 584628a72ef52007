/*
 * Builds the menu from a list of row names and turns input into a screen change. create lays out
 * the cameras, background and row sprites and calls changeItem to highlight the remembered row;
 * update then eases the camera and passes wheel, mouse and key input to changeItem, goBack or
 * accept. accept starts the fades and flickers, and the end of the chosen row's flicker calls
 * goToSelectedMenu, which picks the next screen by row name. Once selectedSomethin is set, update
 * stops reading menu input, so curSelected holds still until the switch.
 */
#include "source/menus/MainMenuState.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/effects/FlxFlicker.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/date/Date.h"
#include "runtime/log/Log.h"
#include "source/overlays/AchievementObject.h"
#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/Paths.h"
#include "source/editors/MasterEditorMenu.h"
#include "source/menus/TitleState.h"
#include "source/menus/StoryMenuState.h"
#include "source/menus/FreeplayState.h"
#include "source/options/OptionsState.h"
#include "source/menus/ModsMenuState.h"
#include "source/menus/AchievementsMenuState.h"
#include "source/menus/CreditsState.h"

std::string MainMenuState::vexorEngineVersion = "0.1.0";
std::int32_t MainMenuState::curSelected = 0;

namespace {
// Each name is the atlas file suffix, the animation prefix and the key goToSelectedMenu compares,
// so renaming a row needs matching assets and a matching branch there.
const std::vector<std::string> kRows = {"story_mode", "freeplay", "options"};

// Does nothing when the asset or the sound front end is missing, so callers need no check of their
// own.
void playSound(std::string_view key, double volume = 1) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// Where the first four rows stand, by index.
struct Place {
    double x, y;
};
constexpr Place kPlaces[] = {{299.4, 34.95}, {569.8, 193.75}, {716.5, 393}, {712.9, 594.75}};
}  // namespace

// Each menu gets its own copy of the names, so a change to optionShit leaves kRows as it was.
MainMenuState::MainMenuState() : optionShit(kRows) {}

void MainMenuState::create() {
    using flixel::FlxG;
    DiscordClient::changePresence("Scrolling Through The Menus");
    debugKeys = ClientPrefs::copyKey(ClientPrefs::keyBindOf("debug_1").value_or(std::vector<int>{}));

    camGame = std::make_shared<flixel::FlxCamera>();
    camAchievement = std::make_shared<flixel::FlxCamera>();
    // Masking off the top byte makes this camera's background transparent; otherwise it would
    // cover camGame, which is drawn beneath it.
    camAchievement->bgColor = camAchievement->bgColor & 0x00FFFFFF;
    FlxG::cameras->reset(camGame);
    // The false keeps this camera out of the default draw targets, so it shows just the sprites
    // assigned to it, such as the award pop-up.
    FlxG::cameras->add(camAchievement, false);
    persistentUpdate = persistentDraw = true;

    auto bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("menuBG")) bg->loadGraphic(rt::Value(g));
    bg->scrollFactor->set(0, 0);
    bg->updateHitbox();
    bg->screenCenter();
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);

    camFollow = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    camFollowPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    add(camFollow);
    add(camFollowPos);

    // Added after the background and before the rows, so it covers the first and stays behind the
    // second. It is hidden until accept flickers it.
    magenta = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("menuDesat")) magenta->loadGraphic(rt::Value(g));
    magenta->scrollFactor->set(0, 0);
    magenta->updateHitbox();
    magenta->screenCenter();
    magenta->visible = false;
    magenta->antialiasing = ClientPrefs::globalAntialiasing;
    magenta->color = static_cast<std::int32_t>(0xFFFD719B);
    add(magenta);

    menuItems = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(menuItems);
    const auto count = static_cast<std::int32_t>(optionShit.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (FlxG::mouse) FlxG::mouse->visible = true;
        // Past four rows, each extra one lifts the column by 80: six rows give 108 - 2 * 80 = -52,
        // while three or four start at 108.
        const double offset = 108 - (std::max(count, 4) - 4) * 80;
        auto item = std::make_shared<flixel::FlxSprite>(0, offset + i * 140);
        item->scale->set(1, 1);
        const std::string& row = optionShit[static_cast<std::size_t>(i)];
        item->frames = Paths::getSparrowAtlas("mainmenu/menu_" + row);
        item->animation->addByPrefix("idle", row + " basic", 24);
        item->animation->addByPrefix("selected", row + " white", 24);
        item->animation->play("idle");
        // changeItem and accept find the chosen sprite by comparing this ID with curSelected, so
        // it must equal the row's index in optionShit.
        item->ID = i;
        item->screenCenter(flixel::FlxAxes::X);
        item->x = item->x + 2 * i + 240;
        menuItems->add(item);
        item->scrollFactor->set(0, 0);
        item->antialiasing = ClientPrefs::globalAntialiasing;
        item->updateHitbox();
        // The first four rows drop the computed position for the fixed one in kPlaces; the column
        // formula above counts from the fifth row on.
        if (i < 4) item->setPosition(kPlaces[i].x, kPlaces[i].y);
    }

    // A lerp of 1 pins the camera to camFollowPos; the smoothing comes from update, which eases
    // camFollowPos towards camFollow.
    camGame->follow(camFollowPos, flixel::FlxCameraFollowStyle::LOCKON, 1);

    auto version = std::make_shared<flixel::FlxText>(12, FlxG::height - 24, 0, "Veldor Engine " + vexorEngineVersion, 12);
    version->scrollFactor->set(0, 0);
    version->setFormat("JoystixMonospace-Regular", 16, static_cast<std::int32_t>(0xFFFFFFFF), "left",
                       flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    add(version);

    // A step of 0 keeps the remembered row, highlights it and aims camFollow at it. It needs
    // menuItems filled and camFollow made.
    changeItem();

    Achievements::loadAchievements();
    auto now = rt::Date::now();
    // Day 5 is Friday, counting from Sunday as 0, so this holds from 18:00 to midnight local time.
    if (now->getDay() == 5 && now->getHours() >= 18) {
        // The award is granted by its registry row; without one there is nothing to grant.
        const std::int32_t index = Achievements::getAchievementIndex(kEveningAward);
        if (index >= 0) {
            const rt::Value& row = (*Achievements::achievementsStuff)[static_cast<std::size_t>(index)];
            const std::string tag = (*row.asArray())[2].toString();
            // The third element of the registry row is the key under which the unlock is stored.
            // Checking it first keeps the pop-up from returning on later visits.
            if (!Achievements::isAchievementUnlocked(tag)) {
                Achievements::achievementsMap->set(tag, rt::Value(true));
                giveAchievement();
                // Saved after the map is changed, so the unlock is part of what gets written.
                ClientPrefs::saveSettings();
            }
        }
    }

    MusicBeatState::create();
}

void MainMenuState::giveAchievement() {
    add(std::make_shared<AchievementObject>(kEveningAward, camAchievement));
    playSound("confirmMenu", 0.7);
    RT_LOG("Giving achievement \"{}\"", kEveningAward);
}

void MainMenuState::update(double elapsed) {
    using flixel::FlxG;
    auto music = FlxG::sound ? FlxG::sound->music : nullptr;
    // The volume climbs by 0.5 a second until it reaches 0.8, so music starting from silence takes
    // about 1.6 seconds.
    if (music && music->getVolume() < 0.8) music->setVolume(music->getVolume() + 0.5 * FlxG::elapsed);
    // Set before the base update at the end of this method, so the base class works with this
    // frame's music time.
    if (music) Conductor::songPosition = music->getTime();

    // The share of the remaining distance covered this frame: at 1/60 s it is 0.125. The clamp
    // stops a long frame from overshooting the target.
    const double r = std::clamp(elapsed * 7.5, 0.0, 1.0);
    camFollowPos->setPosition(camFollowPos->x + (camFollow->x - camFollowPos->x) * r,
                              camFollowPos->y + (camFollow->y - camFollowPos->y) * r);
    // Shrinks the zoom's distance from 1: at 1/60 s q is about 0.948, so 1.02 becomes roughly
    // 1.019. This undoes the bump beatHit gives.
    const double q = 1 - std::clamp(elapsed * 3.125, 0.0, 1.0);
    camGame->zoom = 1 + q * (camGame->zoom - 1);

    if (!selectedSomethin) {
        auto input = controls();
        const int wheel = FlxG::mouse ? FlxG::mouse->wheel : 0;
        if (wheel >= 1) {
            playSound("scrollMenu");
            changeItem(-1);
        }
        if (wheel <= -1) {
            playSound("scrollMenu");
            changeItem(1);
        }
        if (input && input->UI_UP_P()) {
            playSound("scrollMenu");
            changeItem(-1);
        }
        if (input && input->UI_DOWN_P()) {
            playSound("scrollMenu");
            changeItem(1);
        }
        // The flag is tested again before each action because goBack and accept set it; without
        // that, two inputs in one frame could start two screen changes.
        if (!selectedSomethin && FlxG::mouse && FlxG::mouse->pressedRight()) goBack();
        if (!selectedSomethin && input && input->BACK()) goBack();
        if (!selectedSomethin && FlxG::mouse && FlxG::mouse->pressed()) accept();
        if (!selectedSomethin && input && input->ACCEPT()) {
            accept();
        } else if (!selectedSomethin && FlxG::keys && FlxG::keys->anyJustPressed(debugKeys)) {
            selectedSomethin = true;
            // The editor key opens the editor hub.
            switchState(std::make_shared<editors::MasterEditorMenu>());
        }
    }
    MusicBeatState::update(elapsed);
}

void MainMenuState::goBack() {
    selectedSomethin = true;
    playSound("cancelMenu");
    switchState(std::make_shared<TitleState>());
}

void MainMenuState::accept() {
    // This row opens a web page and returns before the flag is set, so the menu stays open and
    // keeps taking input.
    if (optionShit[static_cast<std::size_t>(curSelected)] == "donate") {
        CoolUtil::browserLoad("https://veldor.invalid/donate");
        return;
    }
    selectedSomethin = true;
    playSound("confirmMenu");
    if (ClientPrefs::flashing) flixel::FlxFlicker::flicker(magenta, 1.1, 0.15, false);

    // The flicker callback holds a weak pointer, so it neither keeps the menu alive nor touches it
    // after it is gone.
    std::weak_ptr<MainMenuState> self = std::static_pointer_cast<MainMenuState>(shared_from_this());
    for (const auto& item : menuItems->members) {
        if (!item) continue;
        // Rows not chosen fade out in 0.4 s, well before the chosen row's one-second flicker ends,
        // and are then killed.
        if (item->ID != curSelected) {
            flixel::TweenOptions fade;
            fade.ease = flixel::FlxEase::quadOut;
            std::weak_ptr<flixel::FlxSprite> weakItem = item;
            fade.onComplete = [weakItem](flixel::FlxTween&) {
                if (auto s = weakItem.lock()) s->kill();
            };
            flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(item)),
                                    flixel::TweenTargets{{"alpha", 0}}, 0.4, fade);
        } else {
            // The screen change waits for this flicker to finish; without the callback the menu
            // would stay on screen with its input locked.
            flixel::FlxFlicker::flicker(item, 1, 0.06, false, false, [self](flixel::FlxFlicker&) {
                if (auto menu = self.lock()) menu->goToSelectedMenu();
            });
        }
    }
}

void MainMenuState::goToSelectedMenu() {
    const std::string& row = optionShit[static_cast<std::size_t>(curSelected)];
    flixel::FlxStateRef next;
    if (row == "story_mode") next = std::make_shared<StoryMenuState>();
    else if (row == "freeplay") next = std::make_shared<FreeplayState>();
    else if (row == "options") next = std::make_shared<options::OptionsState>();
    else if (row == "mods") next = std::make_shared<ModsMenuState>();
    else if (row == "awards") next = std::make_shared<AchievementsMenuState>();
    else if (row == "credits") next = std::make_shared<CreditsState>();
    // A name that matches no branch leaves next null, and no switch is made.
    if (next) switchState(next);
}

void MainMenuState::beatHit() {
    MusicBeatState::beatHit();
    // Bumps the zoom on beats 2, 6, 10 and so on, once in four beats; update eases it back towards
    // 1.
    if (curBeat % 4 == 2 && camGame) camGame->zoom = 1.02;
}

// Moves the highlight by huh rows and wraps at the ends: with three rows, -1 from row 0 gives 2
// and +1 from row 2 gives 0. A larger step past an end also lands on the opposite end row, not on
// a remainder.
void MainMenuState::changeItem(std::int32_t huh) {
    const auto count = static_cast<std::int32_t>(optionShit.size());
    curSelected += huh;
    if (curSelected >= count) curSelected = 0;
    if (curSelected < 0) curSelected = count - 1;
    for (const auto& item : menuItems->members) {
        if (!item) continue;
        item->animation->play("idle");
        // The hitbox is taken from the idle frame, before the highlighted animation starts, so
        // both states share one box size.
        item->updateHitbox();
        if (item->ID == curSelected) {
            item->animation->play("selected");
            // With more than four rows the camera target is raised by 8 per row, 48 for six;
            // shorter lists get no shift.
            const double add = count > 4 ? count * 8 : 0;
            auto mid = item->getGraphicMidpoint();
            camFollow->setPosition(mid->x, mid->y - add);
            // The selected frame may differ in size from the idle one; centring the offsets keeps
            // it in the middle of the idle hitbox.
            item->centerOffsets();
        }
    }
}

#include "runtime/reflect/ClassBuilder.h"

// Registers the members reachable by name. The default of 0 for changeItem repeats the one in the
// header, since a call by name cannot see C++ default arguments.
void MainMenuState::reflect(rt::ClassBuilder<MainMenuState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("vexorEngineVersion", &MainMenuState::vexorEngineVersion)
        .staticField("curSelected", &MainMenuState::curSelected)
        .field("menuItems", &MainMenuState::menuItems)
        .field("camGame", &MainMenuState::camGame)
        .field("camAchievement", &MainMenuState::camAchievement)
        .field("optionShit", &MainMenuState::optionShit)
        .field("magenta", &MainMenuState::magenta)
        .field("camFollow", &MainMenuState::camFollow)
        .field("camFollowPos", &MainMenuState::camFollowPos)
        .field("debugKeys", &MainMenuState::debugKeys)
        .field("selectedSomethin", &MainMenuState::selectedSomethin)
        .method("create", &MainMenuState::create)
        .method("update", &MainMenuState::update)
        .method("beatHit", &MainMenuState::beatHit)
        .method("changeItem", &MainMenuState::changeItem, rt::defaults(0))
        .method("giveAchievement", &MainMenuState::giveAchievement)
        .method("goToSelectedMenu", &MainMenuState::goToSelectedMenu);
}
