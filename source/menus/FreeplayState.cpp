/*
 * Collects the songs of the unlocked weeks into rows and keeps one row and one difficulty
 * selected. changeSelection() settles the row, its colour, mod folder, week and difficulty list;
 * changeDiff() then settles the difficulty, the score targets and the label, so a move to another
 * row is followed by a changeDiff(). update() eases the shown numbers towards those targets and
 * turns input into moves, overlays or acceptSong(). The selected index and the difficulty name are
 * static, so they outlast the screen and are checked again in create(). Much of the result is
 * handed on through globals of PlayState, Paths and CoolUtil.
 */
#include "source/menus/FreeplayState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/overlays/GameplayChangersSubstate.h"
#include "source/shell/Highscore.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/ResetScoreSubState.h"
#include "source/song/Song.h"
#include "source/menus/StoryMenuState.h"
#include "source/song/WeekData.h"
#include "source/menus/MainMenuState.h"
#include "source/menus/LoadingState.h"
#include "source/editors/ChartingState.h"

std::int32_t FreeplayState::curSelected = 0;
std::string FreeplayState::lastDifficultyName;
flixel::FlxSoundRef FreeplayState::vocals;

namespace {
void playSound(std::string_view key, double volume = 1) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// Compares by exact text and gives the first match, or -1 for a null list or an unknown name;
// callers turn -1 into 0 or test for it.
std::int32_t indexOf(const rt::ArrayRef& list, const std::string& name) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].toString() == name) return static_cast<std::int32_t>(i);
    return -1;
}

// The opaque colour of an [r, g, b] list (each channel clamped to 0..255), else the default tint.
std::int32_t rowColor(const rt::Value& v) {
    // The default stays whole unless the first three entries are all numbers, so [10, 20] gives
    // 0xFF9271FD and not a mix of both colours.
    std::int32_t rgb[3] = {146, 113, 253};
    if (v.isArray() && v.asArray()->size() >= 3 && (*v.asArray())[0].isNumber() && (*v.asArray())[1].isNumber() &&
        (*v.asArray())[2].isNumber()) {
        for (std::size_t i = 0; i < 3; ++i)
            rgb[i] = std::clamp(static_cast<std::int32_t>(rt::toNumber((*v.asArray())[i])), 0, 255);
    }
    return static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(rgb[0] << 16) |
                                     static_cast<std::uint32_t>(rgb[1] << 8) | static_cast<std::uint32_t>(rgb[2]));
}
}  // namespace

// Only drops the reference to the vocals; unlike destroyFreeplayVocals() it neither stops nor
// destroys the sound.
void FreeplayState::reset() {
    curSelected = 0;
    lastDifficultyName.clear();
    vocals = nullptr;
}

bool FreeplayState::weekIsLocked(const std::string& name) { return StoryMenuState::weekIsLocked(name); }

// Does nothing to the sound when none is held, so it can be called repeatedly; clearing the static
// keeps later callers from reaching a destroyed sound.
void FreeplayState::destroyFreeplayVocals() {
    if (vocals) {
        vocals->stop();
        vocals->destroy();
    }
    vocals = nullptr;
}

void FreeplayState::addSong(const std::string& songName, std::int32_t weekNum, const std::string& songCharacter,
                            std::int32_t color) {
    songs.push_back(std::make_shared<SongMetadata>(songName, weekNum, songCharacter, color));
}

// Returns null for an empty list or an index out of range. Callers rely on this check instead of
// testing the list themselves.
std::shared_ptr<SongMetadata> FreeplayState::selected() const {
    if (curSelected < 0 || static_cast<std::size_t>(curSelected) >= songs.size()) return nullptr;
    return songs[static_cast<std::size_t>(curSelected)];
}

void FreeplayState::create() {
    using flixel::FlxG;
    persistentUpdate = true;
    PlayState::isStoryMode = false;
    WeekData::reloadWeekFiles(false);
    DiscordClient::changePresence("Looking At Freeplay");

    for (std::size_t i = 0; i < WeekData::weeksList->size(); ++i) {
        const std::string key = (*WeekData::weeksList)[i].toString();
        if (weekIsLocked(key)) continue;
        auto week = WeekData::weeksLoaded->get(key).asObjectOf<WeekData>();
        if (!week) continue;
        // Selects the week's mod folder before its songs are added; addSong() is given no folder,
        // while each row later reads one from its SongMetadata.
        WeekData::setDirectoryFromWeek(week);
        if (!week->songs) continue;
        for (const auto& entry : *week->songs) {
            if (!entry.isArray() || entry.asArray()->empty()) continue;
            const auto& e = *entry.asArray();
            // The stored week number is the position in weeksList, not a count of the weeks shown:
            // if week 1 of 0, 1, 2 is locked, the songs carry 0 and 2. The icon name and colour
            // are optional, and an entry without them gets "" and the default tint.
            addSong(e[0].toString(), static_cast<std::int32_t>(i), e.size() > 1 ? e[1].toString() : "",
                    rowColor(e.size() > 2 ? e[2] : rt::Value()));
        }
    }
    WeekData::loadTheFirstEnabledMod();

    bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("engine")) bg->loadGraphic(rt::Value(g));
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);
    bg->screenCenter(flixel::FlxAxes::X);

    grpSongs = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpSongs);
    for (std::size_t i = 0; i < songs.size(); ++i) {
        auto row = std::make_shared<Alphabet>(90, 320, songs[i]->songName, true);
        row->isMenuItem = true;
        row->isMenuItemCenter = true;
        row->targetY = static_cast<std::int32_t>(i) - curSelected;
        grpSongs->add(row);
        // Squeezes long titles to 980 pixels: a 1225 pixel row gets a scaleX of 0.8. Shorter rows
        // keep their scale.
        if (row->width > 980) row->scaleX = 980 / row->width;
        row->snapToPosition();

        // The row's mod folder must be current while its icon is built, as the icon is given only
        // a character name. The folder is set back after the loop.
        Paths::currentModDirectory = songs[i]->folder;
        auto icon = std::make_shared<HealthIcon>(songs[i]->songCharacter);
        icon->sprTracker = row;
        iconArray.push_back(icon);
        add(icon);
        row->screenCenter(flixel::FlxAxes::X);
    }
    WeekData::setDirectoryFromWeek();

    scoreText = std::make_shared<flixel::FlxText>(FlxG::width * 0.7, 5, 0, "", 32);
    scoreText->setFormat(Paths::font("bold.ttf"), 32, static_cast<std::int32_t>(0xFF00FF00), "right");
    scoreBG = std::make_shared<flixel::FlxSprite>(scoreText->x - 6, 0);
    scoreBG->makeGraphic(1, 66, static_cast<std::int32_t>(0xFF000000));
    scoreBG->alpha = 0.6;
    add(scoreBG);
    diffText = std::make_shared<flixel::FlxText>(scoreText->x, scoreText->y + 36, 0, "", 24);
    diffText->font = scoreText->font.get();
    add(diffText);
    add(scoreText);

    // The index is left from an earlier visit, and the list may be shorter now. It has to be valid
    // before selected() is used below.
    if (curSelected >= static_cast<std::int32_t>(songs.size())) curSelected = 0;
    if (auto row = selected()) {
        bg->color = row->color;
        // Setting the target colour along with the backdrop makes the first changeSelection() see
        // no difference, so the screen opens in the right colour without a tween.
        intendedColor = row->color;
    }
    if (lastDifficultyName.empty()) lastDifficultyName = CoolUtil::defaultDifficulty;
    curDifficulty = std::max<std::int32_t>(0, indexOf(CoolUtil::defaultDifficulties, lastDifficultyName));

    // The order matters: changeSelection() fills the difficulty list for the row and picks an
    // index in it, and changeDiff() then reads the name and score at that index.
    changeSelection();
    changeDiff();

    auto footer = std::make_shared<flixel::FlxSprite>(0, FlxG::height - 26);
    footer->makeGraphic(FlxG::width, 26, static_cast<std::int32_t>(0xFF000000));
    footer->alpha = 0.6;
    add(footer);
    auto hint = std::make_shared<flixel::FlxText>(footer->x, footer->y + 4, FlxG::width, "PRESS SPACE OR ENTER TO PLAY.", 16);
    hint->setFormat(Paths::font("joycon.ttf"), 16, static_cast<std::int32_t>(0xFFFFFFFF), "right");
    hint->scrollFactor->set(0, 0);
    add(hint);

    MusicBeatState::create();
}

void FreeplayState::closeSubState() {
    // Reads the score and rating again without a sound, as the overlay just closed may have reset
    // them; persistentUpdate was turned off when the overlay opened.
    changeSelection(0, false);
    persistentUpdate = true;
    MusicBeatState::closeSubState();
}

void FreeplayState::changeSelection(std::int32_t change, bool sound) {
    if (sound) playSound("scrollMenu", 0.4);
    const auto count = static_cast<std::int32_t>(songs.size());
    curSelected += change;
    // Stepping past an end lands on the opposite end whatever the distance: with five songs,
    // moving by -3 from index 1 gives -2 and then 4, not 3.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    auto row = selected();
    if (!row) return;

    // Compares with the colour being headed for, not the one on screen, so moving between rows of
    // equal colour lets a running tween finish.
    if (row->color != intendedColor) {
        if (colorTween) colorTween->cancel();
        intendedColor = row->color;
        // The tween holds only a weak reference, so its callback does not keep a closed screen
        // alive.
        std::weak_ptr<FreeplayState> self = std::static_pointer_cast<FreeplayState>(shared_from_this());
        flixel::TweenOptions options;
        options.onComplete = [self](flixel::FlxTween&) {
            if (auto menu = self.lock()) menu->colorTween = nullptr;
        };
        colorTween = flixel::FlxTween::color(rt::Value(std::static_pointer_cast<rt::Object>(bg)), 1, bg->color,
                                             intendedColor, options);
    }
    // Uses the difficulty index as it stood before this row's list is loaded below; the
    // changeDiff() that follows a move reads both values again with the settled index.
    intendedScore = Highscore::getScore(row->songName, curDifficulty);
    intendedRating = Highscore::getRating(row->songName, curDifficulty);

    for (const auto& icon : iconArray) icon->alpha = 0.6;
    if (static_cast<std::size_t>(curSelected) < iconArray.size())
        iconArray[static_cast<std::size_t>(curSelected)]->alpha = 1;
    // Counts only the non-null members, so an empty slot in the group does not shift the rows
    // after it. The selected row gets 0, those above it negative numbers.
    std::int32_t k = 0;
    for (const auto& item : grpSongs->members) {
        if (!item) continue;
        item->targetY = k - curSelected;
        item->alpha = item->targetY == 0 ? 1.0 : 0.6;
        ++k;
    }

    // Folder and week are published before getCurrentWeek() is called, which is given no row here.
    Paths::currentModDirectory = row->folder;
    PlayState::storyWeek = row->week;

    // Starts from a copy, so that a later change to the current list leaves the built-in one
    // intact. The week's own list replaces it when there is a current week.
    CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
    if (auto week = WeekData::getCurrentWeek()) CoolUtil::difficulties = StoryMenuState::difficultiesOf(*week);

    if (indexOf(CoolUtil::difficulties, CoolUtil::defaultDifficulty) >= 0)
        curDifficulty = std::max<std::int32_t>(0, indexOf(CoolUtil::defaultDifficulties, CoolUtil::defaultDifficulty));
    else
        curDifficulty = 0;
    // The last chosen difficulty is kept by name because its position differs between weeks:
    // "Hard" is 2 in Easy, Normal, Hard but 1 in Easy, Hard. When the week lacks the name, the
    // index chosen above stands.
    const std::int32_t last = indexOf(CoolUtil::difficulties, lastDifficultyName);
    if (last > -1) curDifficulty = last;
}

void FreeplayState::changeDiff(std::int32_t change) {
    // Without a row no week has set the list; the built-in one stands in.
    if (!CoolUtil::difficulties || CoolUtil::difficulties->empty())
        CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
    const auto count = static_cast<std::int32_t>(CoolUtil::difficulties->size());
    // Wraps at both ends: with three difficulties, 2 + 1 gives 0 and 0 - 1 gives 2. A change of 0
    // just refreshes the name, score and label.
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = count - 1;
    if (curDifficulty >= count) curDifficulty = 0;
    lastDifficultyName = (*CoolUtil::difficulties)[static_cast<std::size_t>(curDifficulty)].toString();
    if (auto row = selected()) {
        intendedScore = Highscore::getScore(row->songName, curDifficulty);
        intendedRating = Highscore::getRating(row->songName, curDifficulty);
    }
    // Written before the label is built, since difficultyString() is given no index. The label's
    // new width then requires the panel to be laid out again.
    PlayState::storyDifficulty = curDifficulty;
    diffText->text = "< " + CoolUtil::difficultyString() + " >";
    positionHighscore();
}

// Right-aligns the panel to the current text width. On a 1280 pixel screen a 400 pixel score text
// starts at 874, and the panel is scaled to 412.
void FreeplayState::positionHighscore() {
    const double w = flixel::FlxG::width;
    scoreText->x = w - scoreText->width - 6;
    scoreBG->scale->x = w - scoreText->x + 6;
    // The panel is a one-pixel graphic that scales about its centre, so x is the middle of the
    // panel: 1280 - 206 = 1074, which covers about 868 to 1280. Its width stays 1, so the
    // difficulty label is centred on that same point.
    scoreBG->x = w - scoreBG->scale->x * 0.5;
    diffText->x = std::floor(scoreBG->x + scoreBG->width * 0.5) - diffText->width * 0.5;
}

void FreeplayState::update(double elapsed) {
    using flixel::FlxG;
    auto music = FlxG::sound ? FlxG::sound->music : nullptr;
    // Raises quiet music by 0.5 per second until it reaches 0.7, which takes about 1.4 s from
    // silence.
    if (music && music->getVolume() < 0.7) music->setVolume(music->getVolume() + 0.5 * FlxG::elapsed);

    // Covers a share of the remaining distance each frame: at 60 frames per second the share is
    // 0.4, so 0 heads for 1000 by way of 400 and 640. The clamp stops a long frame from
    // overshooting.
    lerpScore = static_cast<std::int32_t>(
        std::floor(lerpScore + (intendedScore - lerpScore) * std::clamp(elapsed * 24, 0.0, 1.0)));
    lerpRating = lerpRating + (intendedRating - lerpRating) * std::clamp(elapsed * 12, 0.0, 1.0);
    // Rounding down can stall the climb just below the target when the share of the gap is less
    // than one point, so a gap of 10 or less is closed at once.
    if (std::abs(lerpScore - intendedScore) <= 10) lerpScore = intendedScore;
    if (std::abs(lerpRating - intendedRating) <= 0.01) lerpRating = intendedRating;

    // Splits the percentage at the dot to pad it to two decimals: 95.5 is shown as 95.50 and 100
    // as 100.00.
    const std::vector<std::string> parts =
        rt::str::split(GameplayChangersSubstate::numberText(Highscore::floorDecimal(lerpRating * 100, 2)), ".");
    std::string fraction = parts.size() > 1 ? parts[1] : "";
    while (fraction.size() < 2) fraction += "0";
    scoreText->text = "PERSONAL BEST: " + std::to_string(lerpScore) + " (" + parts[0] + "." + fraction + "%)";
    positionHighscore();

    auto input = controls();
    const bool up = input && input->UI_UP_P();
    const bool down = input && input->UI_DOWN_P();
    const bool accepted = input && input->ACCEPT();
    const bool ctrl = FlxG::keys && FlxG::keys->justPressed->get("CONTROL");
    const bool shift = FlxG::keys && FlxG::keys->pressed->get("SHIFT");
    const std::int32_t shiftMult = shift ? 3 : 1;

    if (songs.size() > 1 && input) {
        if (up) {
            changeSelection(-shiftMult);
            holdTime = 0;
        }
        if (down) {
            changeSelection(shiftMult);
            holdTime = 0;
        }
        if (input->UI_UP() || input->UI_DOWN()) {
            // After half a second of holding, a row is stepped each time holdTime crosses a tenth
            // of a second: going from 0.58 to 0.63 moves the floor from 0 to 1 and steps one row.
            // A slow frame that crosses two tenths steps two rows. A fresh press resets holdTime,
            // and up wins when both are held.
            const double before = std::floor((holdTime - 0.5) * 10);
            holdTime += elapsed;
            const double after = std::floor((holdTime - 0.5) * 10);
            if (holdTime > 0.5 && after - before > 0) {
                changeSelection(static_cast<std::int32_t>(after - before) * (input->UI_UP() ? -shiftMult : shiftMult));
                changeDiff();
            }
        }
        const int wheel = FlxG::mouse ? FlxG::mouse->wheel : 0;
        if (wheel != 0) {
            playSound("scrollMenu", 0.2);
            // A positive wheel value moves up the list. The quieter sound was already played, so
            // changeSelection() is told to stay silent.
            changeSelection(-shiftMult * wheel, false);
            changeDiff();
        }
    }

    // One changeDiff() per frame is enough here: a left or right step also refreshes the score of
    // a row just reached with up or down.
    if (input && input->UI_LEFT_P()) changeDiff(-1);
    else if (input && input->UI_RIGHT_P()) changeDiff(1);
    else if (up || down) changeDiff();

    if (input && input->BACK()) {
        persistentUpdate = false;
        if (colorTween) colorTween->cancel();
        playSound("cancelMenu");
        switchState(std::make_shared<MainMenuState>());
    }

    // Control goes before accept, and accept before reset, so at most one of them acts in a frame.
    // Both overlays stop this screen's updates until closeSubState() turns them on again.
    if (ctrl) {
        persistentUpdate = false;
        openSubState(std::make_shared<GameplayChangersSubstate>());
    } else if (accepted) {
        acceptSong(shift);
    } else if (input && input->RESET()) {
        if (auto row = selected()) {
            persistentUpdate = false;
            openSubState(std::make_shared<ResetScoreSubState>(row->songName, curDifficulty, row->songCharacter));
            playSound("scrollMenu");
        }
    }
    MusicBeatState::update(elapsed);
}

void FreeplayState::acceptSong(bool toEditor) {
    auto row = selected();
    if (!row) return;
    persistentUpdate = false;
    const std::string songLowercase = Paths::formatToSongPath(row->songName);
    const std::string poop = Highscore::formatSong(songLowercase, curDifficulty);
    RT_LOG("{}", poop);
    // The chart and difficulty are stored in PlayState before the next screen is constructed.
    PlayState::SONG = Song::loadFromJson(poop, songLowercase);
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = curDifficulty;
    RT_LOG("CURRENT WEEK: {}", WeekData::getWeekFileName().toString());
    if (colorTween) colorTween->cancel();

    // SHIFT-accept opens the chart editor on this chart.
    flixel::FlxStateRef next;
    if (toEditor) next = std::make_shared<editors::ChartingState>();
    else next = std::make_shared<PlayState>();
    LoadingState::loadAndSwitchState(next, false);

    // The switch was asked for with stopMusic false, so the music is silenced here, not stopped.
    if (auto music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr) music->setVolume(0);
    destroyFreeplayVocals();
}

#include "runtime/reflect/ClassBuilder.h"

// The default arguments are listed again because a member function pointer does not carry those of
// its C++ declaration; the two sets must be kept equal.
void FreeplayState::reflect(rt::ClassBuilder<FreeplayState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("songs", &FreeplayState::songs)
        .field("curDifficulty", &FreeplayState::curDifficulty)
        .field("scoreBG", &FreeplayState::scoreBG)
        .field("scoreText", &FreeplayState::scoreText)
        .field("diffText", &FreeplayState::diffText)
        .field("lerpScore", &FreeplayState::lerpScore)
        .field("lerpRating", &FreeplayState::lerpRating)
        .field("intendedScore", &FreeplayState::intendedScore)
        .field("intendedRating", &FreeplayState::intendedRating)
        .field("grpSongs", &FreeplayState::grpSongs)
        .field("iconArray", &FreeplayState::iconArray)
        .field("bg", &FreeplayState::bg)
        .field("intendedColor", &FreeplayState::intendedColor)
        .field("colorTween", &FreeplayState::colorTween)
        .field("holdTime", &FreeplayState::holdTime)
        .staticField("curSelected", &FreeplayState::curSelected)
        .staticField("lastDifficultyName", &FreeplayState::lastDifficultyName)
        .staticField("vocals", &FreeplayState::vocals)
        .method("create", &FreeplayState::create)
        .method("update", &FreeplayState::update)
        .method("closeSubState", &FreeplayState::closeSubState)
        .method("addSong", &FreeplayState::addSong)
        .method("changeSelection", &FreeplayState::changeSelection, rt::defaults(0, true))
        .method("changeDiff", &FreeplayState::changeDiff, rt::defaults(0))
        .method("positionHighscore", &FreeplayState::positionHighscore)
        .staticMethod("weekIsLocked", [](const std::string& name) { return weekIsLocked(name); })
        .staticMethod("destroyFreeplayVocals", &FreeplayState::destroyFreeplayVocals);
}
