/*
 * Lists award rows from the shared registry and lets the player step through them. create filters
 * the registry into parallel lists, where position k in options, achievementIndex,
 * achievementArray and grpOptions is the same award; achievementIndex leads back from there to the
 * registry row. update turns key presses into changeSelection calls, which restyle the icons and
 * look up the description. A row's columns are read as name, description, tag and hidden flag, in
 * that order.
 */
#include "source/menus/AchievementsMenuState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/Achievements.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/Paths.h"
#include "source/menus/MainMenuState.h"
#include "source/widgets/ListSelection.h"

std::int32_t AchievementsMenuState::curSelected = 0;

namespace {

// A sound that cannot be found, or a missing sound system, just means silence.
void playSound(std::string_view key, double volume = 1) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// Column [i] of registry row [row]; null when the row is not a list that long.
rt::Value column(const rt::Value& row, std::size_t i) {
    if (!row.isArray() || row.asArray()->size() <= i) return {};
    return (*row.asArray())[i];
}

// Gives null for an index outside the registry; column then gives null too, so the callers need no
// check of their own.
rt::Value registryRow(std::int32_t index) {
    const auto& rows = Achievements::achievementsStuff;
    if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return {};
    return (*rows)[static_cast<std::size_t>(index)];
}

}  // namespace

void AchievementsMenuState::create() {
    using flixel::FlxG;
    DiscordClient::changePresence("Achievements Menu");

    auto bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("menuBGBlue")) bg->loadGraphic(rt::Value(g));
    bg->setGraphicSize(std::floor(bg->width * 1.1));
    bg->updateHitbox();
    bg->screenCenter();
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpOptions);

    // Runs before the filter below, which reads both the registry and the unlocked map.
    Achievements::loadAchievements();
    const auto& rows = Achievements::achievementsStuff;
    for (std::size_t i = 0; rows && i < rows->size(); ++i) {
        const rt::Value& row = (*rows)[i];
        const std::string tag = rt::toText(column(row, 2));
        const bool hidden = rt::toBool(column(row, 3));
        if (hidden && !(Achievements::achievementsMap && Achievements::achievementsMap->has(tag))) continue;
        options.push_back(rt::toText(row));
        // Example: with three awards where number 1 is hidden and not unlocked, achievementIndex
        // becomes {0, 2}, so list position 1 means registry row 2.
        achievementIndex.push_back(static_cast<std::int32_t>(i));
    }

    for (std::size_t k = 0; k < options.size(); ++k) {
        const rt::Value row = registryRow(achievementIndex[k]);
        const std::string tag = rt::toText(column(row, 2));
        const std::string name = Achievements::isAchievementUnlocked(tag) ? rt::toText(column(row, 0)) : "?";
        auto text = std::make_shared<Alphabet>(280, 300, name, false);
        text->isMenuItem = true;
        // Distance from the selected row: with curSelected 2 the first row gets -2. The text is
        // snapped into place next, and the icon below takes its start from that position.
        text->targetY = static_cast<std::int32_t>(k) - curSelected;
        text->snapToPosition();
        grpOptions->add(text);

        auto icon = std::make_shared<AttachedAchievement>(text->x - 105, text->y, tag);
        icon->sprTracker = text;
        achievementArray.push_back(icon);
        add(icon);
    }

    descText = std::make_shared<flixel::FlxText>(150, 600, 980, "", 32);
    descText->setFormat(Paths::font("vcr.ttf"), 32, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                        flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    descText->scrollFactor->set(0, 0);
    descText->borderSize = 2.4;
    add(descText);

    // Needs the rows, icons and descText built above. With a change of 0 it sets the opacities and
    // the first description, and also plays the scroll sound as the screen opens.
    changeSelection();
    MusicBeatState::create();
}

void AchievementsMenuState::changeSelection(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(options.size());
    // curSelected is static and may come from a visit with a different list length, so its range
    // is checked again before it is used as an index.
    stepListSelection(curSelected, change, count, *grpOptions);
    for (std::size_t i = 0; i < achievementArray.size(); ++i)
        achievementArray[i]->alpha = static_cast<std::int32_t>(i) == curSelected ? 1.0 : 0.6;

    // With nothing listed there is no award to describe.
    const bool listed = curSelected >= 0 && curSelected < count;
    descText->text = listed ? rt::toText(column(registryRow(achievementIndex[static_cast<std::size_t>(curSelected)]), 1))
                            : std::string();
    playSound("scrollMenu", 0.4);
}

void AchievementsMenuState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    auto input = controls();
    if (!input) return;
    // Up and down pressed in the same frame both apply, one after the other.
    if (input->UI_UP_P()) changeSelection(-1);
    if (input->UI_DOWN_P()) changeSelection(1);
    if (input->BACK()) {
        playSound("cancelMenu");
        switchState(std::make_shared<MainMenuState>());
    }
}

#include "runtime/reflect/ClassBuilder.h"

void AchievementsMenuState::reflect(rt::ClassBuilder<AchievementsMenuState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("curSelected", &AchievementsMenuState::curSelected)
        .field("options", &AchievementsMenuState::options)
        .field("grpOptions", &AchievementsMenuState::grpOptions)
        .field("achievementArray", &AchievementsMenuState::achievementArray)
        .field("achievementIndex", &AchievementsMenuState::achievementIndex)
        .field("descText", &AchievementsMenuState::descText)
        .method("create", &AchievementsMenuState::create)
        .method("update", &AchievementsMenuState::update)
        .method("changeSelection", &AchievementsMenuState::changeSelection, rt::defaults(0));
}
