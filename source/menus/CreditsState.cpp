/*
 * Shows a scrolling credits list read from mod folders, followed by the built-in rows. create
 * gathers the rows into creditsStuff, then makes one text per row in the same order, so a row
 * index is also a position in grpOptions. The number of columns decides what a row is: fewer than
 * two makes a title that cannot be selected, more make an entry with an icon and, where present,
 * description, link, colour and mod folder. update reads the keys and calls changeSelection, which
 * finds the next entry and moves the colour and description to it.
 */
#include "source/menus/CreditsState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/shell/ContentPath.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/ModMetadata.h"
#include "source/shell/Paths.h"
#include "source/menus/MainMenuState.h"

namespace {

void playSound(std::string_view key, double volume = 1) {
    if (auto sound = Paths::sound(key); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// Columns are name, icon, description, link and colour. There is no sixth column, so create loads
// these icons without switching to a mod folder.
std::vector<CreditsState::Row> CreditsState::builtInRows() {
    return {
        {"Veldor Engine Team"},
        {"Rowan Vale", "lead", "Lead programmer of Veldor Engine", "", "5E8CFF"},
        {"Tamsin Reed", "sound", "Composer of the built-in songs", "", "F2A65A"},
    };
}

std::vector<CreditsState::Row> CreditsState::parseCredits(const std::string& text, const std::string& folder) {
    std::vector<Row> rows;
    for (const std::string& line : rt::str::split(text, "\n")) {
        // A backslash followed by n in the file becomes a real line break only after the lines are
        // split, so a description can span lines without ending its row.
        Row row = rt::str::split(rt::str::replace(line, "\\n", "\n"), "::");
        // Column 5 is read as the mod folder, so it is added only when columns 0 to 4 exist:
        // "A::a::Text::::FF0000" has five, the link empty, and gets the folder as its sixth.
        if (row.size() >= 5) row.push_back(folder);
        rows.push_back(std::move(row));
    }
    // One blank title row closes each file's block and leaves a gap in the list.
    rows.push_back({""});
    return rows;
}

void CreditsState::pushModCreditsToList(const std::string& folder) {
    if (std::find(modsAdded.begin(), modsAdded.end(), folder) != modsAdded.end()) return;
    // Recorded before the checks, so a folder that is rejected or has no credits file is not tried
    // again.
    modsAdded.push_back(folder);
    const bool root = rt::str::trim(folder).empty();
    // A name from the mod list that is not one folder under mods/ is never read.
    if (!root && !ModMetadata::isModFolderName(folder, "CREDITS")) return;
    const std::string path = root ? "mods/data/credits.txt" : "mods/" + folder + "/data/credits.txt";
    auto found = ContentPath::findFile(path, "CREDITS");
    if (!found) return;
    auto text = rt::fs::readText(*found);
    if (!text.ok()) {
        RT_LOG("CREDITS: {}", text.error().message());
        return;
    }
    for (Row& row : parseCredits(text.value(), folder)) creditsStuff.push_back(std::move(row));
}

// An index outside the list counts as unselectable, so -1 can be passed before something is
// selected.
bool CreditsState::unselectableCheck(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= creditsStuff.size()) return true;
    return creditsStuff[static_cast<std::size_t>(index)].size() < 2;
}

std::int32_t CreditsState::getCurrentBGColor() const {
    if (curSelected < 0 || static_cast<std::size_t>(curSelected) >= creditsStuff.size()) return -1;
    const Row& row = creditsStuff[static_cast<std::size_t>(curSelected)];
    if (row.size() <= 4) return -1;
    std::string color = row[4];
    // "5E8CFF" becomes "0xFF5E8CFF", the added FF being full alpha; text that starts with 0x keeps
    // its own.
    if (!color.starts_with("0x")) color = "0xFF" + color;
    return rt::leadingInt(color, true);
}

void CreditsState::create() {
    using flixel::FlxG;
    DiscordClient::changePresence("In the Menus");
    persistentUpdate = true;

    bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("menuDesat")) bg->loadGraphic(rt::Value(g));
    add(bg);
    bg->screenCenter();

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpOptions);

    const std::vector<std::string> lines = CoolUtil::coolTextFile("modsList.txt");
    // A list of one line is not consulted: its mod is read with the other folders below.
    if (lines.size() >= 2 && !lines[0].empty()) {
        for (const std::string& line : lines) {
            const std::vector<std::string> parts = rt::str::split(line, "|");
            const std::string& folder = parts[0];
            if (Paths::listHas(Paths::ignoreModFolders, lower(folder))) continue;
            if (std::find(modsAdded.begin(), modsAdded.end(), folder) != modsAdded.end()) continue;
            // Only a line like "MyMod|1" is read. Any other is still recorded as added, which
            // keeps the pass over the mod directories below from reading it.
            if (parts.size() > 1 && parts[1] == "1") pushModCreditsToList(folder);
            else modsAdded.push_back(folder);
        }
    }
    // Adds folders the list did not mention; those already in modsAdded are passed over. The empty
    // name after it stands for the credits directly under mods/data.
    for (const std::string& folder : Paths::getModDirectories()) pushModCreditsToList(folder);
    pushModCreditsToList("");
    for (Row& row : builtInRows()) creditsStuff.push_back(std::move(row));

    for (std::size_t i = 0; i < creditsStuff.size(); ++i) {
        const Row& row = creditsStuff[i];
        const bool isTitle = row.size() < 2;
        auto text = std::make_shared<Alphabet>(FlxG::width / 2.0, 300, row.empty() ? "" : row[0], isTitle);
        text->isMenuItem = true;
        text->targetY = static_cast<std::int32_t>(i);
        text->changeX = false;
        text->snapToPosition();
        grpOptions->add(text);
        if (isTitle) {
            text->alignment = Alignment::CENTERED;
            continue;
        }
        // The icon is looked up while the row's own mod folder is current, so this has to come
        // before the sprite is made and be cleared after it.
        if (row.size() > 5) Paths::currentModDirectory = row[5];
        auto icon = std::make_shared<AttachedSprite>("credits/" + row[1]);
        icon->xAdd = text->width + 10;
        icon->sprTracker = text;
        iconArray.push_back(icon);
        add(icon);
        Paths::currentModDirectory = "";
        if (curSelected == -1) curSelected = static_cast<std::int32_t>(i);
    }

    descBox = std::make_shared<AttachedSprite>();
    descBox->makeGraphic(1, 1, static_cast<std::int32_t>(0xFF000000));
    descBox->xAdd = -10;
    descBox->yAdd = -10;
    descBox->alphaMult = 0.6;
    descBox->alpha = 0.6;
    add(descBox);

    descText = std::make_shared<flixel::FlxText>(50, FlxG::height + offsetThing - 25, 1180, "", 32);
    descText->setFormat(Paths::font("vcr.ttf"), 32, static_cast<std::int32_t>(0xFFFFFFFF), "center");
    descText->scrollFactor->set(0, 0);
    descBox->sprTracker = descText;
    add(descText);

    // Set before changeSelection, so the first selection finds its colour already in place and
    // starts no tween.
    bg->color = getCurrentBGColor();
    intendedColor = bg->color;
    changeSelection();
    MusicBeatState::create();
}

void CreditsState::changeSelection(std::int32_t change) {
    playSound("scrollMenu", 0.4);
    const auto count = static_cast<std::int32_t>(creditsStuff.size());
    if (count == 0) return;
    auto stepFrom = [&](std::int32_t from, std::int32_t by) -> std::optional<std::int32_t> {
        // Wrapping to the other end (not modulo) can cycle without meeting a selectable row, so
        // the walk stops once it has taken as many steps as there are rows.
        std::int32_t at = from;
        // Example: with six rows, going from 1 by 3 visits 4, then 0 (7 is past the end), then 3,
        // then 0 again. If those are titles, rows 2 and 5 are never met and the result is nullopt.
        for (std::int32_t n = 0; n < count; ++n) {
            at += by;
            if (at < 0) at = count - 1;
            else if (at >= count) at = 0;
            if (!unselectableCheck(at)) return at;
        }
        return std::nullopt;
    };
    if (change != 0 || unselectableCheck(curSelected)) {
        auto next = stepFrom(curSelected, change);
        // A jump that never lands on an entry moves to the nearest one in its direction instead.
        if (!next && change != 0) next = stepFrom(curSelected, change < 0 ? -1 : 1);
        if (next) curSelected = *next;
    }
    if (unselectableCheck(curSelected)) return;

    const std::int32_t newColor = getCurrentBGColor();
    if (newColor != intendedColor) {
        if (colorTween) colorTween->cancel();
        intendedColor = newColor;
        // A weak pointer, so the running tween does not keep a closed screen alive.
        std::weak_ptr<CreditsState> self = std::static_pointer_cast<CreditsState>(shared_from_this());
        flixel::TweenOptions options;
        options.onComplete = [self](flixel::FlxTween&) {
            if (auto menu = self.lock()) menu->colorTween = nullptr;
        };
        // Starts from the colour now shown, so an interrupted fade goes on without a jump.
        colorTween = flixel::FlxTween::color(rt::Value(std::static_pointer_cast<rt::Object>(bg)), 1, bg->color,
                                             intendedColor, options);
    }

    std::int32_t j = 0;
    for (const auto& item : grpOptions->members) {
        if (!item) continue;
        // Distance from the selection, 0 for the selected row. j counts only existing texts.
        // Titles get the distance but keep their opacity.
        item->targetY = j - curSelected;
        if (!unselectableCheck(j)) item->alpha = item->targetY == 0 ? 1.0 : 0.6;
        ++j;
    }

    const Row& row = creditsStuff[static_cast<std::size_t>(curSelected)];
    descText->text = row.size() > 2 ? row[2] : "";
    // The height depends on the text, so the text is set first. The slide runs 75 pixels down:
    // with a screen height of 720, a text height of 40 and offsetThing 0 it goes from 620 to 695.
    descText->y = flixel::FlxG::height - descText->height + offsetThing - 60;
    if (moveTween) moveTween->cancel();
    flixel::TweenOptions slide;
    slide.ease = flixel::FlxEase::sineOut;
    moveTween = flixel::FlxTween::tween(rt::Value(std::static_pointer_cast<rt::Object>(descText)),
                                        flixel::TweenTargets{{"y", descText->y + 75}}, 0.25, slide);
    descBox->setGraphicSize(std::floor(descText->width + 20), std::floor(descText->height + 25));
    descBox->updateHitbox();
}

void CreditsState::update(double elapsed) {
    using flixel::FlxG;
    auto music = FlxG::sound ? FlxG::sound->music : nullptr;
    // Fades the music in by 0.5 a second until it reaches 0.7; from silence that takes about 1.4
    // seconds.
    if (music && music->getVolume() < 0.7) music->setVolume(music->getVolume() + 0.5 * elapsed);

    auto input = controls();
    if (!quitting && input) {
        if (creditsStuff.size() > 1) {
            const bool shift = FlxG::keys && FlxG::keys->pressed->get("SHIFT");
            const std::int32_t shiftMult = shift ? 3 : 1;
            if (input->UI_UP_P()) {
                changeSelection(-shiftMult);
                holdTime = 0;
            }
            if (input->UI_DOWN_P()) {
                changeSelection(shiftMult);
                holdTime = 0;
            }
            if (input->UI_DOWN() || input->UI_UP()) {
                // Counts tenths of a second past the first half second: holdTime going from 0.58
                // to 0.63 moves the floor from 0 to 1, one step; a slow frame from 0.58 to 0.85
                // gives three steps at once.
                const double before = std::floor((holdTime - 0.5) * 10);
                holdTime += elapsed;
                const double after = std::floor((holdTime - 0.5) * 10);
                if (holdTime > 0.5 && after - before > 0)
                    changeSelection(static_cast<std::int32_t>(after - before) *
                                    (input->UI_UP() ? -shiftMult : shiftMult));
            }
        }
        if (input->ACCEPT() && !unselectableCheck(curSelected)) {
            const Row& row = creditsStuff[static_cast<std::size_t>(curSelected)];
            // A link of four characters or fewer counts as none.
            if (row.size() > 3 && row[3].size() > 4) CoolUtil::browserLoad(row[3]);
        }
        if (input->BACK()) {
            if (colorTween) colorTween->cancel();
            playSound("cancelMenu");
            switchState(std::make_shared<MainMenuState>());
            quitting = true;
        }
    }

    for (const auto& item : grpOptions->members) {
        if (!item || item->bold) continue;
        // At 60 frames a second this closes a fifth of the gap each frame; the clamp keeps a frame
        // longer than 1/12 second from overshooting.
        const double factor = std::clamp(elapsed * 12, 0.0, 1.0);
        // The selected entry sits 70 left of centre; others move left with distance, so targetY 3
        // gives 200 - 120 = 80.
        const double target = item->targetY == 0 ? (FlxG::width - item->width) / 2 - 70
                                                 : 200 - std::abs(item->targetY) * 40.0;
        item->x = item->x + (target - item->x) * factor;
    }
    MusicBeatState::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void CreditsState::reflect(rt::ClassBuilder<CreditsState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("curSelected", &CreditsState::curSelected)
        .field("grpOptions", &CreditsState::grpOptions)
        .field("iconArray", &CreditsState::iconArray)
        .field("creditsStuff", &CreditsState::creditsStuff)
        .field("bg", &CreditsState::bg)
        .field("descText", &CreditsState::descText)
        .field("intendedColor", &CreditsState::intendedColor)
        .field("colorTween", &CreditsState::colorTween)
        .field("descBox", &CreditsState::descBox)
        .field("offsetThing", &CreditsState::offsetThing)
        .field("quitting", &CreditsState::quitting)
        .field("holdTime", &CreditsState::holdTime)
        .field("moveTween", &CreditsState::moveTween)
        .field("modsAdded", &CreditsState::modsAdded)
        .method("create", &CreditsState::create)
        .method("update", &CreditsState::update)
        .method("changeSelection", &CreditsState::changeSelection, rt::defaults(0))
        .method("pushModCreditsToList", &CreditsState::pushModCreditsToList)
        .method("getCurrentBGColor", &CreditsState::getCurrentBGColor)
        .method("unselectableCheck", &CreditsState::unselectableCheck);
}
