/*
 * Runs the pause menu over the gameplay screen, with its own music, song details and a list of
 * rows. The constructor builds the row lists and the info texts, and regenMenu turns the current
 * menuItems into Alphabet items. Each frame update moves the selection and adjusts the skip time,
 * then hands a confirmed row to accept, which acts on the row's text. Swapping menuItems for
 * difficultyChoices and calling regenMenu again gives the second menu. Much of the outcome is left
 * in static fields of PlayState, which outlive the screen being replaced.
 */
#include "source/overlays/PauseSubState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/addons/transition/FlxTransitionableState.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "platform/flixel/util/FlxStringUtil.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/input/Controls.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Highscore.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/StoryMenuState.h"
#include "source/song/Song.h"
#include "source/song/WeekData.h"

// Shared by all instances, so a track set once applies to later pauses too, until it is cleared.
// While empty, the track from ClientPrefs is used.
std::optional<std::string> PauseSubState::songName;

namespace {

// Turns a missing sound into a null value instead of wrapping a null pointer.
rt::Value asValue(const std::shared_ptr<openfl::Sound>& sound) {
    return sound ? rt::Value(std::static_pointer_cast<rt::Object>(sound)) : rt::Value();
}

void playScroll() {
    if (auto sound = Paths::sound("scrollMenu")) flixel::FlxG::sound->play(asValue(sound), 0.4);
}

// A missing map and a null entry both give an empty string.
std::string textOf(const rt::MapRef& map, const char* key) {
    const rt::Value v = map ? map->get(key) : rt::Value();
    return v.isNull() ? std::string() : rt::toText(v);
}

// An info text of the overlay: joycon at 32, fixed to the screen, sized to its text.
std::shared_ptr<flixel::FlxText> infoText(double x, double y, const std::string& text) {
    auto t = std::make_shared<flixel::FlxText>(x, y, 0, text, 32);
    t->scrollFactor->set(0, 0);
    t->setFormat(Paths::font("joycon.ttf"), 32);
    // Has to follow setFormat, because callers place the text by its width, which depends on the
    // font.
    t->updateHitbox();
    return t;
}

// Here y is the position to end at, not a distance, and delay is in seconds before the 0.4 second
// tween starts.
void fadeInfo(const std::shared_ptr<flixel::FlxText>& text, double alpha, double y, double delay) {
    flixel::TweenOptions options;
    options.ease = flixel::FlxEase::quartInOut;
    options.startDelay = delay;
    flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(text)),
                            flixel::TweenTargets{{"alpha", alpha}, {"y", y}}, 0.4, options);
}

// Without music the length is 0, which leaves curTime unchanged when update wraps it at the end.
double musicLength() {
    auto music = flixel::FlxG::sound->music;
    return music ? music->getLength() : 0;
}

}  // namespace

PauseSubState::PauseSubState(double, double) {
    using flixel::FlxG;
    menuItemsOG = std::make_shared<rt::Array>(
        rt::Array{rt::Value("Resume"), rt::Value("Restart Song"), rt::Value("Auto Play"), rt::Value("Reset"),
                  rt::Value("Exit to menu")});
    difficultyChoices = std::make_shared<rt::Array>();
    // The song position can be below 0, which would make no sense as a time to skip to.
    curTime = std::max(0.0, Conductor::songPosition);

    // Index 2 puts the row right after "Restart Song".
    if (PlayState::chartingMode) menuItemsOG->insert(menuItemsOG->begin() + 2, rt::Value("Leave Charting Mode"));
    // Both pointers share one array. The accept method compares menuItems with difficultyChoices
    // by pointer to know which menu is open, so a copy of either list would break that test.
    menuItems = menuItemsOG;

    if (CoolUtil::difficulties)
        for (const rt::Value& d : *CoolUtil::difficulties) difficultyChoices->push_back(rt::Value(rt::toText(d)));
    // Must stay last: accept takes the last row as the way back and uses the index of any other
    // row as the difficulty number.
    difficultyChoices->push_back(rt::Value("BACK"));

    // The setting "None" asks for the track "none", which does not exist: the overlay is silent.
    pauseMusic = std::make_shared<flixel::FlxSound>();
    // An override is used as it stands, while the name from the settings is first turned into a
    // path.
    const std::string track = songName ? *songName : Paths::formatToSongPath(ClientPrefs::pauseMusic);
    if (auto music = Paths::music(track)) pauseMusic->loadEmbedded(asValue(music), true, true);
    // Starts silent; update raises the volume bit by bit.
    pauseMusic->setVolume(0);
    // The music starts at a random point in its first half: a track of 60000 ms starts somewhere
    // from 0 to 30000. With no track loaded the length is 0 and so is the start.
    const auto half = static_cast<std::int32_t>(std::floor(pauseMusic->getLength() / 2));
    pauseMusic->play(false, FlxG::random->randInt(0, std::max(0, half)));
    FlxG::sound->list->add(pauseMusic);

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, static_cast<std::int32_t>(0xFF000000));
    bg->alpha = 0;
    bg->scrollFactor->set(0, 0);
    add(bg);

    auto levelInfo = infoText(20, 15, textOf(PlayState::SONG, "song"));
    add(levelInfo);
    auto levelDifficulty = infoText(20, 47, CoolUtil::difficultyString());
    add(levelDifficulty);
    auto blueballedTxt = infoText(20, 79, "Deaths: " + std::to_string(PlayState::deathCounter));
    add(blueballedTxt);

    practiceText = infoText(20, 116, "PRACTICE MODE");
    practiceText->x = FlxG::width - (practiceText->width + 20);
    practiceText->visible = PlayState::instance && PlayState::instance->practiceMode;
    add(practiceText);

    // The position given here is provisional, as the right and bottom margins of 20 can be worked
    // out only once the text has a size.
    auto chartingText = infoText(20, 15, "CHARTING MODE");
    chartingText->x = FlxG::width - (chartingText->width + 20);
    chartingText->y = FlxG::height - (chartingText->height + 20);
    chartingText->visible = PlayState::chartingMode;
    add(chartingText);

    // Right-aligns the three lines with a margin of 20 and hides them for the fade: on a screen
    // 1280 wide, a text of width 200 gets x 1060.
    for (const auto& t : {levelInfo, levelDifficulty, blueballedTxt}) {
        t->alpha = 0;
        t->x = FlxG::width - (t->width + 20);
    }

    flixel::TweenOptions options;
    options.ease = flixel::FlxEase::quartInOut;
    flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(bg)), flixel::TweenTargets{{"alpha", 0.6}},
                            0.4, options);
    // The lines appear one after another, 0.2 seconds apart, and each slides down by 5: from 15 to
    // 20, 47 to 52 and 79 to 84.
    fadeInfo(levelInfo, 1, 20, 0.3);
    fadeInfo(levelDifficulty, 1, levelDifficulty->y + 5, 0.5);
    fadeInfo(blueballedTxt, 1, blueballedTxt->y + 5, 0.7);

    grpMenuShit = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpMenuShit);
    // Needs grpMenuShit to exist. It is added after the backdrop, so the rows are drawn on top of
    // it.
    regenMenu();

    // The last camera in the list is drawn last, which puts the overlay above what the others
    // show.
    if (!FlxG::cameras->list.empty()) setCameras({FlxG::cameras->list.back()});
}

PauseSubState::~PauseSubState() = default;

// An index outside the list gives an empty string, which matches no row in accept.
std::string PauseSubState::selectedText() const {
    if (!menuItems || curSelected < 0 || static_cast<std::size_t>(curSelected) >= menuItems->size()) return {};
    return rt::toText((*menuItems)[static_cast<std::size_t>(curSelected)]);
}

void PauseSubState::update(double elapsed) {
    cantUnpause -= elapsed;
    // Adds 0.01 per second and stops at about 0.5, so the music needs some 50 seconds to reach its
    // full level.
    if (pauseMusic && pauseMusic->getVolume() < 0.5) pauseMusic->setVolume(pauseMusic->getVolume() + 0.01 * elapsed);
    MusicBeatSubstate::update(elapsed);
    // Runs after the base update has moved the rows, so the time text does not trail a frame
    // behind its row.
    updateSkipTextStuff();

    auto input = controls();
    if (!input) return;
    const bool up = input->UI_UP_P();
    const bool down = input->UI_DOWN_P();
    const bool accepted = input->ACCEPT();
    if (up) changeSelection(-1);
    if (down) changeSelection(1);

    // Times are in milliseconds: a press moves by one second and restarts the hold timer.
    if (selectedText() == "Skip Time") {
        if (input->UI_LEFT_P()) {
            playScroll();
            curTime -= 1000;
            holdTime = 0;
        }
        if (input->UI_RIGHT_P()) {
            playScroll();
            curTime += 1000;
            holdTime = 0;
        }
        if (input->UI_LEFT() || input->UI_RIGHT()) {
            holdTime += elapsed;
            // After half a second of holding, the time runs at 45 seconds per second: a frame of
            // 1/60 second moves it by 750 ms.
            if (holdTime > 0.5) curTime += 45000 * elapsed * (input->UI_LEFT() ? -1 : 1);
            const double length = musicLength();
            // Wraps around the song: with a length of 120000, 121000 becomes 1000 and -1000
            // becomes 119000.
            if (curTime >= length) curTime -= length;
            else if (curTime < 0) curTime += length;
            updateSkipTimeText();
        }
    }

    // The cantUnpause delay matters in controller mode alone; otherwise a confirm is taken at
    // once.
    if (accepted && (cantUnpause <= 0 || !ClientPrefs::controllerMode)) accept();
}

void PauseSubState::accept() {
    using flixel::FlxG;
    auto self = shared_from_this();  // a row may close this overlay
    const auto play = PlayState::instance;
    // Taken before menuItems can change below, since selectedText reads the list that is current
    // when it is called.
    std::string daSelected = selectedText();

    if (menuItems == difficultyChoices) {
        const bool isBack = curSelected == static_cast<std::int32_t>(menuItems->size()) - 1;
        if (!isBack) {
            const std::string name = textOf(PlayState::SONG, "song");
            // A chart that is missing goes to the game's "Error" box like any other chart load.
            PlayState::SONG = Song::loadFromJson(Highscore::formatSong(name, curSelected), name);
            // The row index doubles as the difficulty index, as the choices were filled in the
            // order of CoolUtil::difficulties.
            PlayState::storyDifficulty = curSelected;
            MusicBeatState::resetState();
            if (FlxG::sound->music) FlxG::sound->music->setVolume(0);
            PlayState::changedDifficulty = true;
            PlayState::chartingMode = false;
            return;
        }
        // Control runs on into the chain below, but daSelected still holds "BACK", which matches
        // none of its rows.
        menuItems = menuItemsOG;
        regenMenu();
    }

    if (daSelected == "Resume") {
        close();
    } else if (daSelected == "Restart Song") {
        restartSong();
    } else if (daSelected == "Leave Charting Mode") {
        restartSong();
        PlayState::chartingMode = false;
    } else if (daSelected == "Auto Play") {
        if (!play) return;
        // Flips the flag on the running screen, so the song goes on and the overlay stays open.
        play->cpuControlled = !play->cpuControlled;
        PlayState::changedDifficulty = true;
        if (play->botplayTxt) {
            play->botplayTxt->visible = play->cpuControlled;
            play->botplayTxt->alpha = 1;
        }
        play->botplaySine = 0;
    } else if (daSelected == "Reset") {
        close();
        if (play) play->finishSong(true);
    } else if (daSelected == "Exit to menu") {
        // These fields are static and would keep their values after the gameplay screen is gone,
        // so leaving the song clears them by hand.
        PlayState::deathCounter = 0;
        PlayState::seenCutscene = false;
        WeekData::loadTheFirstEnabledMod();
        if (PlayState::isStoryMode) MusicBeatState::switchState(std::make_shared<StoryMenuState>());
        else MusicBeatState::switchState(std::make_shared<FreeplayState>());
        PlayState::cancelMusicFadeTween();
        FlxG::sound->playMusic(asValue(Paths::music("rainyVeldor")));
        PlayState::changedDifficulty = false;
        PlayState::chartingMode = false;
    } else if (daSelected == "Change Difficulty") {
        menuItems = difficultyChoices;
        // The time text follows an item that regenMenu is about to destroy, and regenMenu does not
        // remove the text itself.
        deleteSkipTimeText();
        regenMenu();
    } else if (daSelected == "Skip Time") {
        // Going back needs a restart, since the notes already passed have to be there again; going
        // forward happens in place. From 60000, choosing 30000 restarts the song there, while
        // 90000 drops the notes before it and jumps. An unchanged time just closes the overlay.
        if (curTime < Conductor::songPosition) {
            PlayState::startOnTime = curTime;
            restartSong(true);
        } else {
            if (curTime != Conductor::songPosition && play) {
                play->clearNotesBefore(curTime);
                play->setSongTime(curTime);
            }
            close();
        }
    } else if (daSelected == "Toggle Practice Mode") {
        if (!play) return;
        play->practiceMode = !play->practiceMode;
        PlayState::changedDifficulty = true;
        if (practiceText) practiceText->visible = play->practiceMode;
    }
}

// Harmless to call without a time text. Both pointers end up null, which is what the two update
// methods for the text test before using them.
void PauseSubState::deleteSkipTimeText() {
    if (skipTimeText) {
        skipTimeText->kill();
        // Taken out of the overlay before destroy, so that no destroyed object stays among its
        // members.
        remove(skipTimeText, true);
        skipTimeText->destroy();
    }
    skipTimeText = nullptr;
    skipTimeTracker = nullptr;
}

void PauseSubState::restartSong(bool noTrans) {
    using flixel::FlxG;
    auto play = PlayState::instance;
    RT_FAIL_IF(!play, , "restartSong needs a live gameplay screen");
    // Pauses the screen and mutes music and vocals, so the old song is not heard while the state
    // is being replaced.
    play->paused = true;
    if (FlxG::sound->music) FlxG::sound->music->setVolume(0);
    if (play->vocals) play->vocals->setVolume(0);
    if (noTrans) {
        // Set before the reset so that it applies to this very switch.
        flixel::FlxTransitionableState::skipNextTransOut = true;
        FlxG::resetState();
    } else {
        MusicBeatState::resetState();
    }
}

void PauseSubState::destroy() {
    // pauseMusic was put in the global sound list and not added as a member, so the overlay has to
    // destroy it itself.
    if (pauseMusic) pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}

void PauseSubState::changeSelection(std::int32_t change) {
    curSelected += change;
    playScroll();
    const auto count = static_cast<std::int32_t>(menuItems ? menuItems->size() : 0);
    // Wraps at both ends: with five rows, -1 from row 0 gives row 4.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    std::int32_t i = 0;
    for (const auto& item : grpMenuShit->members) {
        if (!item) continue;
        item->targetY = i - curSelected;
        item->alpha = item->targetY == 0 ? 1.0 : 0.6;
        // Landing on the time row starts again from the current song position, so a time picked
        // earlier is lost once the player moves away and returns.
        if (item->targetY == 0 && item == skipTimeTracker) {
            curTime = std::max(0.0, Conductor::songPosition);
            updateSkipTimeText();
        }
        ++i;
    }
}

void PauseSubState::regenMenu() {
    // Loops over a copy, because remove with true takes the entry out of the members and would
    // upset a loop over the list itself.
    for (auto item : std::vector(grpMenuShit->members)) {
        if (!item) continue;
        item->kill();
        grpMenuShit->remove(item, true);
        item->destroy();
    }
    for (std::size_t i = 0; menuItems && i < menuItems->size(); ++i) {
        const std::string text = rt::toText((*menuItems)[i]);
        auto item = std::make_shared<Alphabet>(90, 320, text, true);
        item->isMenuItem = true;
        item->targetY = static_cast<std::int32_t>(i);
        grpMenuShit->add(item);

        if (text == "Skip Time") {
            skipTimeText = std::make_shared<flixel::FlxText>(0, 0, 0, "", 64);
            skipTimeText->setFormat(Paths::font("joycon.ttf"), 64, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                                    flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
            skipTimeText->scrollFactor->set(0, 0);
            skipTimeText->borderSize = 2;
            // Has to be set before the two calls below, as updateSkipTextStuff returns early
            // without a tracker.
            skipTimeTracker = item;
            add(skipTimeText);
            updateSkipTextStuff();
            updateSkipTimeText();
        }
    }
    // The new list may be shorter than the old one, so the selection goes back to the top;
    // changeSelection then sets alpha and targetY for the new items.
    curSelected = 0;
    changeSelection();
}

void PauseSubState::updateSkipTextStuff() {
    if (!skipTimeText || !skipTimeTracker) return;
    // Sits 60 to the right of its row. changeSelection gives an alpha of 1 to the selected row and
    // 0.6 to the others, so the check below shows the text just while its row is selected.
    skipTimeText->x = skipTimeTracker->x + skipTimeTracker->width + 60;
    skipTimeText->y = skipTimeTracker->y;
    skipTimeText->visible = skipTimeTracker->alpha >= 1;
}

void PauseSubState::updateSkipTimeText() {
    if (!skipTimeText) return;
    // Cuts to whole seconds and never goes below 0: 61500 ms counts as 61 and shows as "1:01".
    const auto secs = [](double ms) { return std::max(0.0, std::floor(ms / 1000)); };
    skipTimeText->text = flixel::FlxStringUtil::formatTime(secs(curTime), false) + " / " +
                         flixel::FlxStringUtil::formatTime(secs(musicLength()), false);
}

#include "runtime/reflect/ClassBuilder.h"

// Assigning null to songName clears the override, so the next pause takes its track from the
// settings again. The lambda around restartSong lets the call go without noTrans, which is then
// false.
void PauseSubState::reflect(rt::ClassBuilder<PauseSubState>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<double, double>({"x", "y"})
        .field("grpMenuShit", &PauseSubState::grpMenuShit)
        .field("menuItems", &PauseSubState::menuItems)
        .field("menuItemsOG", &PauseSubState::menuItemsOG)
        .field("difficultyChoices", &PauseSubState::difficultyChoices)
        .field("curSelected", &PauseSubState::curSelected)
        .field("pauseMusic", &PauseSubState::pauseMusic)
        .field("practiceText", &PauseSubState::practiceText)
        .field("skipTimeText", &PauseSubState::skipTimeText)
        .field("skipTimeTracker", &PauseSubState::skipTimeTracker)
        .field("curTime", &PauseSubState::curTime)
        .field("holdTime", &PauseSubState::holdTime)
        .field("cantUnpause", &PauseSubState::cantUnpause)
        .staticProperty(
            "songName", [] { return songName ? rt::Value(*songName) : rt::Value(); },
            [](const rt::Value& v) { songName = v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v)); })
        .method("regenMenu", &PauseSubState::regenMenu)
        .method("changeSelection", &PauseSubState::changeSelection, rt::defaults(0))
        .method("deleteSkipTimeText", &PauseSubState::deleteSkipTimeText)
        .method("updateSkipTextStuff", &PauseSubState::updateSkipTextStuff)
        .method("updateSkipTimeText", &PauseSubState::updateSkipTimeText)
        .staticMethod("restartSong", [](bool noTrans) { restartSong(noTrans); }, rt::defaults(false));
}
