/*
 * Runs the story menu: picks a week and a difficulty, shows their score, and starts the week's
 * songs as a playlist. create fills loadedWeeks and the title group side by side, so curWeek
 * indexes both; WeekData::weeksList can be longer, because hidden weeks are left out. Input in
 * update goes to changeSelected, changeWeek, changeDifficulty or selectWeek. changeWeek swaps in
 * the week's own difficulty list, then calls changeDifficulty and updateText, so the index,
 * picture, tracks and score follow the week. The static members outlive the screen and carry the
 * choice to the next visit.
 */
#include "source/menus/StoryMenuState.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/Highscore.h"
#include "source/overlays/GameplayChangersSubstate.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/overlays/ResetScoreSubState.h"
#include "source/song/Song.h"
#include "source/menus/MainMenuState.h"
#include "source/menus/LoadingState.h"
#include "source/menus/FreeplayState.h"

std::int32_t StoryMenuState::curWeek = 0;
std::string StoryMenuState::lastDifficultyName;
rt::MapRef StoryMenuState::weekCompleted = rt::Value::map().asMap();

namespace {
// Does nothing when the sound is not found or the sound front end does not exist yet.
void playSound(std::string_view key) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
}

// Exact, case-sensitive comparison; -1 for a null list as well as for a name that is not in it.
std::int32_t indexOf(const rt::ArrayRef& list, const std::string& name) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].toString() == name) return static_cast<std::int32_t>(i);
    return -1;
}

// Song names (the first field of each entry) of [week].
std::vector<std::string> songNames(const WeekData& week) {
    // Entries that are not arrays, or are empty arrays, are skipped, so the result can be shorter
    // than week.songs.
    std::vector<std::string> out;
    if (!week.songs) return out;
    for (const auto& entry : *week.songs)
        if (entry.isArray() && !entry.asArray()->empty()) out.push_back((*entry.asArray())[0].toString());
    return out;
}

// An empty string stands for any index outside the list, so callers need no range check of their
// own.
std::string nameAt(const rt::ArrayRef& list, std::int32_t i) {
    if (!list || i < 0 || static_cast<std::size_t>(i) >= list->size()) return "";
    return (*list)[static_cast<std::size_t>(i)].toString();
}
}  // namespace

// Puts the statics back to their starting values. The completion map is replaced, not emptied, so
// a holder of the old map keeps its contents.
void StoryMenuState::reset() {
    curWeek = 0;
    lastDifficultyName.clear();
    weekCompleted = rt::Value::map().asMap();
}

// A week is locked only when it names a week before it and that week is not recorded as completed.
// Unknown weeks, weeks that start unlocked and weeks without a predecessor count as open.
bool StoryMenuState::weekIsLocked(const std::string& name) {
    if (!WeekData::weeksLoaded || !WeekData::weeksLoaded->has(name)) return false;
    auto week = WeekData::weeksLoaded->get(name).asObjectOf<WeekData>();
    if (!week || week->startUnlocked || week->weekBefore.empty()) return false;
    if (!weekCompleted || !weekCompleted->has(week->weekBefore)) return true;
    // Only a boolean true counts as completed; a number or a string under that key leaves the week
    // locked.
    const rt::Value done = weekCompleted->get(week->weekBefore);
    return !(done.isBool() && done.asBool());
}

// Turns the week's comma-separated text into a list that is the caller's own. "Easy, ,Hard" gives
// Easy and Hard; blank text, or "," alone, falls back to the default names.
rt::ArrayRef StoryMenuState::difficultiesOf(const WeekData& week) {
    const std::string text = rt::str::trim(week.difficulties);
    if (!text.empty()) {
        std::vector<std::string> list = rt::str::split(text, ",");
        // Walks from the end down to index 1, so that erasing an entry does not shift those still
        // to be visited.
        for (std::size_t i = list.size(); i-- > 1;) {
            if (i >= list.size()) continue;
            list[i] = rt::str::trim(list[i]);
            if (list[i].empty()) list.erase(std::find(list.begin(), list.end(), std::string()));
        }
        if (!list.empty() && !list[0].empty()) {
            auto out = rt::Value::array().asArray();
            for (auto& name : list) out->push_back(rt::Value(name));
            return out;
        }
    }
    // A copy, so that changing the returned list leaves the built-in one as it is.
    return std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
}

// Null when curWeek lies outside the loaded weeks, as it does when no week was loaded.
std::shared_ptr<WeekData> StoryMenuState::shownWeek() const {
    if (curWeek < 0 || static_cast<std::size_t>(curWeek) >= loadedWeeks.size()) return nullptr;
    return loadedWeeks[static_cast<std::size_t>(curWeek)];
}

// Position in the full weeksList, not in loadedWeeks; -1 if the key is not listed.
std::int32_t StoryMenuState::weekListIndex(const std::string& key) const { return indexOf(WeekData::weeksList, key); }

void StoryMenuState::create() {
    using flixel::FlxG;
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    PlayState::isStoryMode = true;
    WeekData::reloadWeekFiles(true);
    // First check, against all weeks, as the reload may have shortened the list since the last
    // visit. The check after the loop repeats it against the weeks really shown.
    if (curWeek >= static_cast<std::int32_t>(WeekData::weeksList->size())) curWeek = 0;
    persistentUpdate = persistentDraw = true;

    scoreText = std::make_shared<flixel::FlxText>(10, 10, 0, "SCORE: 49324858", 36);
    scoreText->setFormat("Morning Rainbow", 32);
    txtWeekTitle = std::make_shared<flixel::FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("Morning Rainbow", 32, static_cast<std::int32_t>(0xFFFFFFFF), "right");
    txtWeekTitle->alpha = 0.7;

    auto ui = Paths::getSparrowAtlas("campaign_menu_UI_assets");
    auto band = std::make_shared<flixel::FlxSprite>(0, 56);
    band->makeGraphic(FlxG::width, 386, static_cast<std::int32_t>(0xFFF9CF51));
    // Made here because the titles and the track heading take their y from it, but added further
    // down so that it is drawn over the titles.
    bgSprite = std::make_shared<flixel::FlxSprite>(0, 56);
    bgSprite->antialiasing = ClientPrefs::globalAntialiasing;

    grpWeekText = std::make_shared<flixel::FlxTypedGroup<MenuItem>>();
    add(grpWeekText);
    auto blackBar = std::make_shared<flixel::FlxSprite>();
    blackBar->makeGraphic(FlxG::width, 56, static_cast<std::int32_t>(0xFF000000));
    add(blackBar);
    grpWeekCharacters = std::make_shared<flixel::FlxTypedGroup<MenuCharacter>>();
    grpLocks = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(grpLocks);

    DiscordClient::changePresence("Looking At Story Mode");

    for (std::size_t i = 0; i < WeekData::weeksList->size(); ++i) {
        const std::string key = (*WeekData::weeksList)[i].toString();
        auto week = WeekData::weeksLoaded->get(key).asObjectOf<WeekData>();
        if (!week) continue;
        const bool locked = weekIsLocked(key);
        // Skipping here is what makes loadedWeeks shorter than weeksList; from this point on,
        // positions in the two lists can differ.
        if (locked && week->hiddenUntilUnlocked) continue;
        loadedWeeks.push_back(week);
        // The directory is switched before the title is built, so that whatever is looked up
        // during its construction is looked up for this week.
        WeekData::setDirectoryFromWeek(week);
        auto title = std::make_shared<MenuItem>(0, bgSprite->y + 396, key);
        grpWeekText->add(title);
        title->screenCenter(flixel::FlxAxes::X);
        title->antialiasing = ClientPrefs::globalAntialiasing;
        if (locked) {
            auto lock = std::make_shared<flixel::FlxSprite>(title->width + 10 + title->x);
            lock->frames = ui;
            lock->animation->addByPrefix("lock", "lock");
            lock->animation->play("lock");
            // Index of the title just added, by which update finds the row to follow: the lock of
            // the second title gets ID 1.
            lock->ID = static_cast<std::int32_t>(grpWeekText->members.size()) - 1;
            lock->antialiasing = ClientPrefs::globalAntialiasing;
            grpLocks->add(lock);
        }
    }

    if (!loadedWeeks.empty()) {
        WeekData::setDirectoryFromWeek(loadedWeeks[0]);
        const auto& chars = loadedWeeks[0]->weekCharacters;
        for (int c = 0; c < 3; ++c) {
            // Three places a quarter of the screen apart: on a 1280 pixel wide screen x is 170,
            // 490 and 810. The first week's characters are placeholders until changeWeek puts in
            // those of the selected week.
            auto character = std::make_shared<MenuCharacter>((FlxG::width * 0.25) * (1 + c) - 150, nameAt(chars, c));
            character->y = character->y + 70;
            grpWeekCharacters->add(character);
        }
    }
    if (curWeek >= static_cast<std::int32_t>(loadedWeeks.size())) curWeek = 0;

    difficultySelectors = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(difficultySelectors);

    // Builds an arrow with an idle and a press animation; with pushOnce the press runs once at 24
    // frames a second and does not loop.
    auto arrow = [&](double x, double y, const char* idle, const char* press, bool pushOnce) {
        auto s = std::make_shared<flixel::FlxSprite>(x, y);
        s->frames = ui;
        s->animation->addByPrefix("idle", idle);
        if (pushOnce) s->animation->addByPrefix("press", press, 24, false);
        else s->animation->addByPrefix("press", press);
        s->animation->play("idle");
        s->antialiasing = ClientPrefs::globalAntialiasing;
        return s;
    };
    leftArrow = arrow(440, 600, "arrow left", "arrow push left", false);
    difficultySelectors->add(leftArrow);
    leftArrow2 = arrow(400, 500, "arrow left", "arrow push left", false);
    // The week arrows go straight on the screen, not into difficultySelectors, so they stay
    // visible when a locked week hides that group.
    add(leftArrow2);

    CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
    if (lastDifficultyName.empty()) lastDifficultyName = CoolUtil::defaultDifficulty;
    // An unknown name gives -1, which max turns into the first difficulty. This index refers to
    // the default list; changeWeek works it out again for the week's own list.
    curDifficulty = std::max<std::int32_t>(0, indexOf(CoolUtil::defaultDifficulties, lastDifficultyName));

    sprDifficulty = std::make_shared<flixel::FlxSprite>(0, leftArrow->y);
    sprDifficulty->antialiasing = ClientPrefs::globalAntialiasing;
    difficultySelectors->add(sprDifficulty);

    rightArrow = arrow(leftArrow->x + 376, leftArrow->y, "arrow right", "arrow push right", true);
    difficultySelectors->add(rightArrow);
    rightArrow2 = arrow(leftArrow2->x + 436, leftArrow2->y, "arrow right", "arrow push right", true);
    add(rightArrow2);

    // Added after the titles and locks, since later members are drawn on top: rows that move up
    // disappear behind the band.
    add(band);
    add(bgSprite);
    add(grpWeekCharacters);

    auto tracks = std::make_shared<flixel::FlxSprite>(FlxG::width * 0.07, bgSprite->y + 425);
    if (auto g = Paths::image("Menu_Tracks")) tracks->loadGraphic(rt::Value(g));
    tracks->antialiasing = ClientPrefs::globalAntialiasing;
    add(tracks);

    txtTracklist = std::make_shared<flixel::FlxText>(FlxG::width * 0.05, tracks->y + 60, 0, "", 32);
    txtTracklist->alignment = "center";
    txtTracklist->font = Paths::font("arcade.TTF");
    txtTracklist->color = static_cast<std::int32_t>(0xFFE55777);
    add(txtTracklist);
    add(scoreText);
    add(txtWeekTitle);

    // These calls need every sprite and text above to exist. changeWeek returns at once when there
    // are no weeks, and changeDifficulty then still loads a picture and sets the score to 0.
    changeWeek();
    changeDifficulty();
    changeSelected();
    MusicBeatState::create();
    sprDifficulty->alpha = 0.3;
}

// Turns updating back on, which update switched off before opening the substate, and calls
// changeWeek with no step to read the score again, as it may just have been reset.
void StoryMenuState::closeSubState() {
    persistentUpdate = true;
    changeWeek();
    MusicBeatState::closeSubState();
}

void StoryMenuState::update(double elapsed) {
    // Share of the remaining distance covered in this frame, capped at 1 so that a long frame
    // cannot overshoot: 1/60 s gives 0.5.
    const double r = std::clamp(elapsed * 30, 0.0, 1.0);
    lerpScore = static_cast<std::int32_t>(std::floor(lerpScore + r * (intendedScore - lerpScore)));
    // Rounding down would leave a rising score just short of its goal. From 0 towards 1000 at 0.5
    // it shows 500, 750, 875, 937, 968, 984, then reaches 992 and snaps to 1000.
    if (std::abs(intendedScore - lerpScore) < 10) lerpScore = intendedScore;
    scoreText->text = "WEEK SCORE:" + std::to_string(lerpScore);

    auto input = controls();
    if (input && !movedBack && !selectedWeek) {
        if (input->UI_UP_P()) changeSelected(-1);
        if (input->UI_DOWN_P()) changeSelected(1);
        // Row 0 is the week and row 1 the difficulty; left and right act on whichever is selected.
        if (curSelection == 0) {
            if (input->UI_LEFT_P()) {
                changeWeek(-1);
                playSound("scrollMenu");
            }
            if (input->UI_RIGHT_P()) {
                changeWeek(1);
                playSound("scrollMenu");
            }
            leftArrow2->animation->play(input->UI_LEFT() ? "press" : "idle");
            rightArrow2->animation->play(input->UI_RIGHT() ? "press" : "idle");
        } else {
            rightArrow->animation->play(input->UI_RIGHT() ? "press" : "idle");
            leftArrow->animation->play(input->UI_LEFT() ? "press" : "idle");
            if (input->UI_RIGHT_P()) changeDifficulty(1);
            else if (input->UI_LEFT_P()) changeDifficulty(-1);
        }

        // At most one of the three actions runs in a frame, with CONTROL before reset and reset
        // before accept.
        if (flixel::FlxG::keys && flixel::FlxG::keys->justPressed->get("CONTROL")) {
            persistentUpdate = false;
            openSubState(std::make_shared<GameplayChangersSubstate>());
        } else if (input->RESET()) {
            // With persistentUpdate off this screen stops updating under the substate, so its keys
            // do not also move the menu; closeSubState turns it on again.
            persistentUpdate = false;
            auto week = shownWeek();
            openSubState(std::make_shared<ResetScoreSubState>("", curDifficulty, "",
                                                              week ? weekListIndex(week->fileName) : -1));
        } else if (input->ACCEPT()) {
            selectWeek();
        }
    }
    // Tested after accept, so back pressed in the same frame as a successful accept is ignored,
    // selectedWeek being set by then.
    if (input && input->BACK() && !movedBack && !selectedWeek) {
        playSound("cancelMenu");
        movedBack = true;
        switchState(std::make_shared<MainMenuState>());
    }

    MusicBeatState::update(elapsed);

    // Done after the base update, which moves the members, so that alpha and lock positions match
    // this frame. Only the title with targetY 0, the selected one, is visible; it is dimmed while
    // the difficulty row is active.
    for (const auto& title : grpWeekText->members) {
        if (!title) continue;
        if (curSelection == 0) title->alpha = title->targetY == 0 ? 1.0 : 0.0;
        else title->alpha = title->targetY == 0 ? 0.3 : 0.0;
    }
    // Set again each frame, because the tween from changeDifficulty is heading for alpha 1 and
    // would otherwise brighten the inactive row.
    if (curSelection == 0) sprDifficulty->alpha = 0.3;
    for (const auto& lock : grpLocks->members) {
        if (!lock || lock->ID < 0 || lock->ID >= static_cast<std::int32_t>(grpWeekText->members.size())) continue;
        lock->y = grpWeekText->members[static_cast<std::size_t>(lock->ID)]->y;
        // Hides a lock once its row is in the upper half of the screen: at a height of 720, at y
        // 360 or less.
        lock->visible = lock->y > flixel::FlxG::height / 2.0;
    }
}

// Fills PlayState for the chosen week and schedules the change of state. A locked week only gets
// the cancel sound and leaves the menu usable.
void StoryMenuState::selectWeek() {
    auto week = shownWeek();
    if (!week) return;
    if (weekIsLocked(week->fileName)) {
        playSound("cancelMenu");
        return;
    }
    // The sound and animations play once per visit even if this method is called again.
    if (!stopspamming) {
        playSound("confirmMenu");
        if (auto title = grpWeekText->members[static_cast<std::size_t>(curWeek)]) title->startFlashing();
        if (grpWeekCharacters->members.size() > 1) {
            auto middle = grpWeekCharacters->members[1];
            if (middle && middle->character && !middle->character->empty() && middle->hasConfirmAnimation)
                middle->animation->play("confirm");
        }
        stopspamming = true;
    }

    PlayState::storyPlaylist = songNames(*week);
    PlayState::isStoryMode = true;
    // Stops the input handling in update during the second before the song loads.
    selectedWeek = true;
    const std::string suffix = CoolUtil::getDifficultyFilePath(curDifficulty);
    PlayState::storyDifficulty = curDifficulty;
    // The lower-case name of the first song serves as the folder and, with the difficulty suffix,
    // as the chart's name.
    const std::string first = PlayState::storyPlaylist.empty() ? "" : rt::str::toLower(PlayState::storyPlaylist[0]);
    PlayState::SONG = Song::loadFromJson(first + suffix, first);
    PlayState::campaignScore = 0;
    PlayState::campaignMisses = 0;

    // The one-second wait leaves time for the flashing title and the confirm animation. The
    // callback captures nothing, so it does not depend on this menu.
    std::make_shared<flixel::FlxTimer>()->start(1, [](flixel::FlxTimer&) {
        LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
        FreeplayState::destroyFreeplayVocals();
    });
}

// Steps the index and wraps it within the current list: with three names, -1 from index 0 gives 2,
// and +1 from 2 gives 0. A change of 0 still pulls an index past the end back to 0, which
// changeWeek relies on.
void StoryMenuState::changeDifficulty(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(CoolUtil::difficulties->size());
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = count - 1;
    if (curDifficulty >= count) curDifficulty = 0;
    auto week = shownWeek();
    if (week) WeekData::setDirectoryFromWeek(week);

    const std::string name = nameAt(CoolUtil::difficulties, curDifficulty);
    auto image = Paths::image("menudifficulties/" + Paths::formatToSongPath(name));
    // The picture is reloaded and animated only when it differs. If no image is found, the old one
    // stays while the name and score below still change.
    if (image && sprDifficulty->graphic != image) {
        sprDifficulty->loadGraphic(rt::Value(image));
        sprDifficulty->x = leftArrow->x + 60;
        // With the left arrow at 440 and a picture 200 wide, x is 500 + 108 / 3 = 536.
        sprDifficulty->x = sprDifficulty->x + (308 - sprDifficulty->width) / 3;
        sprDifficulty->alpha = 0;
        sprDifficulty->y = leftArrow->y - 15;
        // Two tweens running at once would both write y and alpha.
        if (tweenDifficulty) tweenDifficulty->cancel();
        // A weak pointer keeps the callback from holding the menu alive. shared_from_this requires
        // that the menu is already owned by a shared_ptr.
        std::weak_ptr<StoryMenuState> self = std::static_pointer_cast<StoryMenuState>(shared_from_this());
        flixel::TweenOptions options;
        options.onComplete = [self](flixel::FlxTween&) {
            if (auto menu = self.lock()) menu->tweenDifficulty = nullptr;
        };
        tweenDifficulty = flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(sprDifficulty)),
                                                  flixel::TweenTargets{{"y", leftArrow->y + 15}, {"alpha", 1}}, 0.07,
                                                  options);
    }
    // Written on every call, also with a change of 0; changeWeek therefore saves the name before
    // calling and puts it back after.
    lastDifficultyName = name;
    intendedScore = week ? Highscore::getWeekScore(week->fileName, curDifficulty) : 0;
}

// Toggles between the two rows, wrapping at both ends, and dims the difficulty controls while the
// week row is active.
void StoryMenuState::changeSelected(std::int32_t change) {
    curSelection += change;
    if (curSelection > 1) curSelection = 0;
    if (curSelection < 0) curSelection = 1;
    const double a = curSelection == 0 ? 0.3 : 1;
    sprDifficulty->alpha = a;
    leftArrow->alpha = a;
    rightArrow->alpha = a;
}

void StoryMenuState::changeWeek(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(loadedWeeks.size());
    // With at least one week the wrapped index is valid, so shownWeek below cannot return null.
    if (count == 0) return;
    curWeek += change;
    if (curWeek >= count) curWeek = 0;
    if (curWeek < 0) curWeek = count - 1;

    auto week = shownWeek();
    WeekData::setDirectoryFromWeek(week);
    txtWeekTitle->text = rt::str::toUpper(week->storyName);
    // Right-aligned by hand with a 10 pixel margin; the text has to be set first because its width
    // decides x.
    txtWeekTitle->x = flixel::FlxG::width - (txtWeekTitle->width + 10);

    const bool unlocked = !weekIsLocked(week->fileName);
    std::int32_t i = 0;
    for (const auto& title : grpWeekText->members) {
        // Distance in rows from the selection: with curWeek 2 the titles get -2, -1, 0, 1 and so
        // on.
        if (title) title->targetY = i - curWeek;
        ++i;
    }

    if (week->weekBackground.empty()) {
        bgSprite->visible = false;
    } else {
        // A named background whose image is missing leaves the previous picture showing.
        if (auto g = Paths::image("menubackgrounds/menu_" + week->weekBackground)) bgSprite->loadGraphic(rt::Value(g));
        bgSprite->visible = true;
    }
    // Index in the full list. If the second of three weeks is hidden, the third has curWeek 1 but
    // storyWeek 2.
    PlayState::storyWeek = weekListIndex(week->fileName);

    CoolUtil::difficulties = difficultiesOf(*week);
    difficultySelectors->visible = unlocked;

    // Order of preference: the name chosen last, then the default, then the first entry. If the
    // default is at 1 in the built-in list and the week offers only that name, index 1 is past the
    // end and changeDifficulty makes it 0.
    if (indexOf(CoolUtil::difficulties, CoolUtil::defaultDifficulty) >= 0)
        curDifficulty = std::max<std::int32_t>(0, indexOf(CoolUtil::defaultDifficulties, CoolUtil::defaultDifficulty));
    else
        curDifficulty = 0;
    const std::int32_t last = indexOf(CoolUtil::difficulties, lastDifficultyName);
    if (last > -1) curDifficulty = last;
    // The default name's place in the built-in list can lie past the end of a shorter week
    // list: keep the index inside this week's list (it wraps to the first name) and show the
    // name it now stands for. The name chosen last stays, for the weeks that offer it.
    const std::string chosen = lastDifficultyName;
    changeDifficulty();
    lastDifficultyName = chosen;
    // Comes last because the score it reads depends on the final difficulty index.
    updateText();
}

void StoryMenuState::updateText() {
    auto week = shownWeek();
    if (!week) return;
    // Characters are matched by position; a place for which the week names nobody gets an empty
    // name.
    for (std::size_t c = 0; c < grpWeekCharacters->members.size(); ++c)
        if (auto ch = grpWeekCharacters->members[c]) ch->changeCharacter(nameAt(week->weekCharacters, static_cast<std::int32_t>(c)));

    std::string list;
    for (const auto& name : songNames(*week)) list += name + "\n";
    txtTracklist->text = rt::str::toUpper(list);
    // Centred after the text is set, as the width depends on it, then shifted left by 35% of the
    // screen, 448 pixels at a width of 1280.
    txtTracklist->screenCenter(flixel::FlxAxes::X);
    txtTracklist->x = txtTracklist->x - flixel::FlxG::width * 0.35;
    intendedScore = Highscore::getWeekScore(week->fileName, curDifficulty);
}

#include "runtime/reflect/ClassBuilder.h"

// rt::defaults(0) repeats the default steps for reflected calls, since a method pointer does not
// carry C++ default arguments.
void StoryMenuState::reflect(rt::ClassBuilder<StoryMenuState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("curWeek", &StoryMenuState::curWeek)
        .staticField("lastDifficultyName", &StoryMenuState::lastDifficultyName)
        .staticField("weekCompleted", &StoryMenuState::weekCompleted)
        .field("scoreText", &StoryMenuState::scoreText)
        .field("loadedWeeks", &StoryMenuState::loadedWeeks)
        .field("curDifficulty", &StoryMenuState::curDifficulty)
        .field("txtWeekTitle", &StoryMenuState::txtWeekTitle)
        .field("bgSprite", &StoryMenuState::bgSprite)
        .field("txtTracklist", &StoryMenuState::txtTracklist)
        .field("curSelection", &StoryMenuState::curSelection)
        .field("grpWeekText", &StoryMenuState::grpWeekText)
        .field("grpWeekCharacters", &StoryMenuState::grpWeekCharacters)
        .field("grpLocks", &StoryMenuState::grpLocks)
        .field("difficultySelectors", &StoryMenuState::difficultySelectors)
        .field("sprDifficulty", &StoryMenuState::sprDifficulty)
        .field("leftArrow", &StoryMenuState::leftArrow)
        .field("rightArrow", &StoryMenuState::rightArrow)
        .field("leftArrow2", &StoryMenuState::leftArrow2)
        .field("rightArrow2", &StoryMenuState::rightArrow2)
        .field("movedBack", &StoryMenuState::movedBack)
        .field("selectedWeek", &StoryMenuState::selectedWeek)
        .field("stopspamming", &StoryMenuState::stopspamming)
        .field("tweenDifficulty", &StoryMenuState::tweenDifficulty)
        .field("lerpScore", &StoryMenuState::lerpScore)
        .field("intendedScore", &StoryMenuState::intendedScore)
        .method("create", &StoryMenuState::create)
        .method("update", &StoryMenuState::update)
        .method("closeSubState", &StoryMenuState::closeSubState)
        .method("changeWeek", &StoryMenuState::changeWeek, rt::defaults(0))
        .method("changeDifficulty", &StoryMenuState::changeDifficulty, rt::defaults(0))
        .method("changeSelected", &StoryMenuState::changeSelected, rt::defaults(0))
        .method("selectWeek", &StoryMenuState::selectWeek)
        .method("updateText", &StoryMenuState::updateText)
        .staticMethod("weekIsLocked", [](const std::string& name) { return weekIsLocked(name); });
}
