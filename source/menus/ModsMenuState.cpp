// Index:
// [SECTION] The mod list: merging and writing modsList.txt
// [SECTION] Building the screen
// [SECTION] Selection, buttons, placement and saving
// [SECTION] The selector box
// [SECTION] Leaving and input
#include "source/menus/ModsMenuState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/geom/Rectangle.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentPath.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/menus/FreeplayState.h"
#include "source/shell/Paths.h"
#include "source/menus/TitleState.h"
#include "source/song/WeekData.h"
#include "source/menus/MainMenuState.h"

// Static, so the selection survives leaving the screen. The mod list may have shrunk by the next
// visit, which is why create checks the range before using it.
std::int32_t ModsMenuState::curSelected = 0;

namespace {

// buildList reads this file and saveTxt writes it, so both must go through the same name.
constexpr const char* kListFile = "modsList.txt";
constexpr const char* kRestartNote = " (This Mod will restart the game!)";

// The seven strips that round the top-left corner: x, y, width, height.
struct Strip {
    int x, y, w, h;
};
// Together the strips cover rows 1 to 10 without a gap, and x + w is 11 in each, so their right
// ends line up while the left ends step inwards to form the curve.
constexpr Strip kCornerStrips[] = {{1, 8, 10, 3}, {2, 6, 9, 2}, {3, 5, 8, 1}, {4, 4, 7, 1},
                                   {5, 3, 6, 1},  {6, 2, 5, 1}, {8, 1, 3, 1}};

// The unsigned char parameter matters: passing a negative char to std::tolower is undefined, and
// bytes of non-ASCII folder names can be negative.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void ModsMenuState::playScroll(double volume) {
    if (auto sound = Paths::sound("scrollMenu"); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), volume);
}

// [SECTION] The mod list: merging and writing modsList.txt

void ModsMenuState::addToModsList(const Entry& entry) {
    // The first entry for a folder wins, keeping its place and state. buildList relies on this: it
    // offers every found folder as enabled, and the saved entry, perhaps disabled, must not be
    // replaced.
    for (const Entry& e : modsList)
        if (e.folder == entry.folder) return;
    modsList.push_back(entry);
}

// Saved lines go in first, which preserves the user's order and switches; folders found on disk
// are then appended if they are not listed yet.
void ModsMenuState::buildList() {
    const std::vector<std::string> lines = CoolUtil::coolTextFile(kListFile);
    // A one-line list is read like a longer one, so a single disabled mod stays disabled.
    if (!lines.empty() && !lines[0].empty()) {
        for (const std::string& line : lines) {
            const std::vector<std::string> parts = rt::str::split(line, "|");
            const std::string& folder = parts[0];
            if (Paths::listHas(Paths::ignoreModFolders, lower(folder))) continue;
            // A line reads folder|1 or folder|0. Anything but exactly 1 after the bar, or no bar
            // at all, gives a disabled entry.
            addToModsList({folder, parts.size() > 1 && parts[1] == "1"});
        }
    }
    // Folders new to the list come after it, enabled; this also fills the list on a first visit.
    for (const std::string& folder : Paths::getModDirectories())
        if (!Paths::listHas(Paths::ignoreModFolders, folder)) addToModsList({folder, true});
}

// [SECTION] Building the screen

void ModsMenuState::create() {
    using flixel::FlxG;
    Paths::clearStoredMemory();
    Paths::clearUnusedMemory();
    WeekData::setDirectoryFromWeek();
    DiscordClient::changePresence("In Mods Folder");

    bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("engine")) bg->loadGraphic(rt::Value(g));
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);
    bg->screenCenter();

    noModsTxt = std::make_shared<flixel::FlxText>(
        0, 0, FlxG::width,
        "THERE ARE NO MODS INSTALLED IN VELDOR ENGINE\nPRESS BACK TO EXIT AND INSTALL A MOD BY PUTTING ONE IN THE MODS FOLDER",
        48);
    noModsTxt->setFormat(Paths::font("bold.ttf"), 32, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                         flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    noModsTxt->borderSize = 2;
    noModsTxt->scrollFactor->set(0, 0);
    add(noModsTxt);
    noModsTxt->screenCenter();
    visibleWhenNoMods.push_back(noModsTxt);

    buildList();
    // Writes the merged list at once, so newly found folders are recorded even if nothing is
    // changed here. Entries dropped by the loop further down leave the file at the next save, such
    // as the one in leave.
    saveTxt();

    // Made before the buttons and names because changeSelection needs it; its tracker is set
    // there, to the name of the selected mod.
    selector = std::make_shared<AttachedSprite>();
    selector->xAdd = -205;
    selector->yAdd = -68;
    selector->alphaMult = 0.5;
    makeSelectorGraphic();
    add(selector);
    visibleWhenHasMods.push_back(selector);

    // The buttons belong to this menu and their callbacks refer back to it; a shared pointer in
    // them would form a cycle and the menu would not be freed.
    std::weak_ptr<ModsMenuState> self = std::static_pointer_cast<ModsMenuState>(shared_from_this());
    struct ButtonSpec {
        // Address of the menu field that receives the finished button. The loop also compares it
        // to tell which button it is building.
        flixel::FlxButtonRef* member;
        double x;
        const char* label;
        double w;
        std::int32_t labelColor;
        double labelWidth;
        double offsetX;
    };
    const ButtonSpec specs[] = {
        {&buttonToggle, 1120, "ON", 50, static_cast<std::int32_t>(0xFFFFFFFF), 0, -15},
        {&buttonDisableAll, 860, "DISABLE MOD", 170, static_cast<std::int32_t>(0xFF000000), 170, 0},
        {&buttonEnableAll, 670, "ENABLE MOD", 170, static_cast<std::int32_t>(0xFF000000), 170, 0},
    };
    for (const ButtonSpec& spec : specs) {
        std::function<void()> click;
        if (spec.member == &buttonToggle) {
            click = [self] {
                auto menu = self.lock();
                if (!menu || menu->mods.empty()) return;
                // One index serves both lists, which works because the loop below leaves mods and
                // modsList with the same length and order.
                const auto i = static_cast<std::size_t>(curSelected);
                // The shown methods set this flag but do not clear it, so switching a restart mod
                // on and off again still restarts the game on leaving.
                if (menu->mods[i]->restart) menu->needaReset = true;
                menu->modsList[i].enabled = !menu->modsList[i].enabled;
                menu->afterButton();
            };
        } else {
            // One callback body serves both bulk buttons; enable is captured by value because the
            // loop variable is gone by the time of a click.
            const bool enable = spec.member == &buttonEnableAll;
            click = [self, enable] {
                auto menu = self.lock();
                if (!menu) return;
                for (Entry& e : menu->modsList) e.enabled = enable;
                // A single restart mod in the list is enough to ask for a restart, whether or not
                // its own switch changed.
                for (const auto& mod : menu->mods)
                    if (mod->restart) menu->needaReset = true;
                menu->afterButton();
            };
        }
        auto button = std::make_shared<flixel::FlxButton>(spec.x, 0, spec.label, click);
        button->setGraphicSize(spec.w, 50);
        // The hitbox has to follow the new graphic size, or the clickable area would keep the old
        // dimensions.
        button->updateHitbox();
        button->label->setFormat(Paths::font("bold.ttf"), 24, spec.labelColor, "center");
        // A width of 0 in the table means the label keeps the width it already has.
        if (spec.labelWidth > 0) button->label->fieldWidth = spec.labelWidth;
        setAllLabelsOffset(button, spec.offsetX, 10);
        add(button);
        buttonsArray.push_back(button);
        visibleWhenHasMods.push_back(button);
        *spec.member = button;
    }

    descriptionTxt = std::make_shared<flixel::FlxText>(148, 0, FlxG::width - 216, "", 32);
    descriptionTxt->setFormat(Paths::font("bold.ttf"), 32, static_cast<std::int32_t>(0xFF000000), "left");
    descriptionTxt->scrollFactor->set(0, 0);
    add(descriptionTxt);
    visibleWhenHasMods.push_back(descriptionTxt);

    // The index advances at the end of the body, for kept entries alone. After an erase the next
    // entry has moved into slot i, and stepping on would skip it. Each kept entry adds one mod, so
    // mods[i] describes modsList[i].
    for (std::size_t i = 0; i < modsList.size();) {
        const std::string folder = modsList[i].folder;
        if (!ModMetadata::isModFolderName(folder, "MODS") || !ContentPath::findFolder("mods/" + folder, "MODS")) {
            modsList.erase(modsList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto mod = std::make_shared<ModMetadata>(folder);
        mods.push_back(mod);

        auto name = std::make_shared<Alphabet>(0, 0, mod->name, true);
        // Shrinks names wider than 840 to fit and leaves others alone: a width of 1200 gives 0.7,
        // a width of 400 gives 1. The inner max avoids dividing by zero for an empty name.
        const double scale = std::min(840 / std::max(name->width.get(), 1.0), 1.0);
        name->scaleX = scale;
        name->scaleY = scale;
        name->x = 310;
        add(name);
        mod->alphabet = name;

        mod->icon = std::make_shared<AttachedSprite>();
        auto iconPath = ContentPath::findFile("mods/" + folder + "/modicon.png", "MODS");
        auto bitmap = iconPath ? openfl::BitmapData::fromFile(*iconPath) : nullptr;
        if (bitmap) {
            mod->icon->loadGraphic(rt::Value(std::static_pointer_cast<rt::Object>(bitmap)), true, 150, 150);
            // The icon file is a sheet of 150 by 150 frames: a 300 by 150 image holds two, played
            // in a loop at 10 frames a second.
            const int count = (bitmap->width() / 150) * (bitmap->height() / 150);
            std::vector<int> frames;
            for (int f = 0; f < count; ++f) frames.push_back(f);
            mod->icon->animation->add("icon", frames, 10, true);
            mod->icon->animation->play("icon");
        } else if (auto unknown = Paths::image("unknownMod")) {
            mod->icon->loadGraphic(rt::Value(unknown));
        }
        mod->icon->sprTracker = name;
        // Puts the icon's right edge 30 pixels left of the name; a 150-wide icon gets -180. It
        // must follow the loading above, which sets the width.
        mod->icon->xAdd = -mod->icon->width - 30;
        mod->icon->yAdd = -45;
        add(mod->icon);
        ++i;
    }

    if (curSelected >= static_cast<std::int32_t>(mods.size())) curSelected = 0;
    bg->color = mods.empty() ? defaultColor : mods[static_cast<std::size_t>(curSelected)]->color;
    // Recording the colour just applied means the changeSelection call below has no colour change
    // to tween on opening.
    intendedColor = bg->color;

    changeSelection();
    // Called without a time, so the rows jump straight to their places instead of sliding in from
    // 0.
    updatePosition();
    playScroll();
    if (FlxG::mouse) FlxG::mouse->visible = true;

    MusicBeatState::create();
}

// [SECTION] Selection, buttons, placement and saving

void ModsMenuState::afterButton() {
    updateButtonToggle();
    playScroll(0.6);
}

// Shows either the mod controls or the empty-list message, then moves the selection by change,
// wrapping at both ends. A change of 0 just refreshes, as create uses it.
void ModsMenuState::changeSelection(std::int32_t change) {
    const bool hasMods = !mods.empty();
    for (const auto& b : visibleWhenHasMods) b->visible = hasMods;
    for (const auto& b : visibleWhenNoMods) b->visible = !hasMods;
    // With no mods there is nothing to index, so the selection, description and button states are
    // left as they are.
    if (!hasMods) return;

    const auto count = static_cast<std::int32_t>(mods.size());
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    else if (curSelected >= count) curSelected = 0;
    const auto& mod = mods[static_cast<std::size_t>(curSelected)];

    if (mod->color != intendedColor) {
        // An earlier tween still running would write to the same background colour as the new one,
        // so it is stopped first.
        if (colorTween) colorTween->cancel();
        intendedColor = mod->color;
        std::weak_ptr<ModsMenuState> self = std::static_pointer_cast<ModsMenuState>(shared_from_this());
        flixel::TweenOptions options;
        // Dropping the finished tween leaves colorTween non-null just while one is in progress,
        // which is what the cancel checks test.
        options.onComplete = [self](flixel::FlxTween&) {
            if (auto menu = self.lock()) menu->colorTween = nullptr;
        };
        colorTween = flixel::FlxTween::color(rt::Value(std::static_pointer_cast<rt::Object>(bg)), 1, bg->color,
                                             intendedColor, options);
    }

    for (const auto& m : mods) m->alphabet->alpha = 0.6;
    mod->alphabet->alpha = 1;
    selector->sprTracker = mod->alphabet;
    descriptionTxt->text = mod->description + (mod->restart ? kRestartNote : "");

    // Members added later are drawn on top. Re-adding in this order puts the box above the other
    // rows, then the description, name, icon and buttons above the box.
    std::vector<flixel::FlxBasicRef> onTop = {selector, descriptionTxt, mod->alphabet, mod->icon};
    for (const auto& b : buttonsArray) onTop.push_back(b);
    for (const auto& b : onTop) {
        // The true splices the slot out of the group, so repeated moves leave no empty slots
        // behind.
        remove(b, true);
        add(b);
    }
    updateButtonToggle();
}

void ModsMenuState::updateButtonToggle() {
    // create and changeSelection keep the index in range; the check covers calls by name made
    // while the lists are empty or too short.
    if (mods.empty() || static_cast<std::size_t>(curSelected) >= modsList.size()) return;
    const bool on = modsList[static_cast<std::size_t>(curSelected)].enabled;
    buttonToggle->setText(on ? "ON" : "OFF");
    buttonToggle->color = static_cast<std::int32_t>(on ? 0xFF008000 : 0xFFFF0000);
}

// Slides the rows towards places set by their distance from the selected one, which rests at y
// 200. An elapsed of -1, the default, snaps them there at once.
void ModsMenuState::updatePosition(double elapsed) {
    for (std::size_t i = 0; i < mods.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        double target = (index - curSelected) * 225.0 + 200;
        // Rows below the selection move down one extra step to clear the tall box: the previous
        // row sits at -25, the selected at 200 and the next at 650.
        if (index > curSelected) target += 225;
        auto& name = mods[i]->alphabet;
        if (elapsed == -1) name->y = target;
        else name->y = name->y + (target - name->y) * std::clamp(elapsed * 12, 0.0, 1.0);
        if (index == curSelected) {
            // Description and buttons are placed from the name's current y, not its target, so
            // they travel with it while it slides.
            descriptionTxt->y = name->y + 160;
            for (const auto& b : buttonsArray) b->y = name->y + 320;
        }
    }
}

// Produces the format buildList reads, for example a|1, a newline, then b|0. The separator goes
// before each later entry, so there is no trailing newline.
std::string ModsMenuState::listText(const std::vector<Entry>& list) {
    std::string text;
    for (const Entry& e : list) {
        if (!text.empty()) text += "\n";
        text += e.folder + "|" + (e.enabled ? "1" : "0");
    }
    return text;
}

void ModsMenuState::saveTxt() {
    auto written = rt::fs::writeAtomic(kListFile, listText(modsList));
    // A failed write is logged and the screen carries on; the mod paths are refreshed either way.
    if (!written.ok()) RT_LOG("MODS: {}", written.error().message());
    Paths::pushGlobalMods();
}

// Moves the selected mod by change places and keeps it selected. Both lists get the same
// reordering, and the size check refuses to start if they do not match.
void ModsMenuState::moveMod(std::int32_t change, bool skipResetCheck) {
    if (mods.size() < 2 || modsList.size() != mods.size()) return;
    // Read before the reorder because the first mod may be displaced by it; the moved mod is
    // checked afterwards, so a restart flag on either one counts.
    bool doRestart = mods[0]->restart;
    const auto count = static_cast<std::int32_t>(mods.size());
    const std::int32_t next = curSelected + change;
    auto rotate = [](auto& list, bool firstToEnd) {
        if (firstToEnd) std::rotate(list.begin(), list.begin() + 1, list.end());
        else std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
    };
    // Moving up from the top sends the mod to the end and shifts the others: A, B, C becomes B, C,
    // A. changeSelection then wraps the index to 2, where A now is.
    if (next < 0) {
        rotate(modsList, true);
        rotate(mods, true);
    } else if (next >= count) {
        // The mirror case: moving C down from the end gives C, A, B, and the index wraps to 0.
        rotate(modsList, false);
        rotate(mods, false);
    } else {
        std::swap(modsList[static_cast<std::size_t>(curSelected)], modsList[static_cast<std::size_t>(next)]);
        std::swap(mods[static_cast<std::size_t>(curSelected)], mods[static_cast<std::size_t>(next)]);
    }
    changeSelection(change);
    if (!doRestart) doRestart = mods[static_cast<std::size_t>(curSelected)]->restart;
    if (!skipResetCheck && doRestart) needaReset = true;
}

// [SECTION] The selector box

void ModsMenuState::makeSelectorGraphic() {
    // The last argument asks for a bitmap of its own; the cuts made below would otherwise show up
    // in other sprites sharing the same cached graphic.
    selector->makeGraphic(1100, 450, static_cast<std::int32_t>(0xFF000000), true);
    auto bitmap = selector->getPixels();
    if (!bitmap) return;
    // Filling with 0 clears the pixels, alpha included, so a 5-pixel transparent line splits the
    // box into an upper and a lower panel.
    bitmap->fillRect(std::make_shared<openfl::Rectangle>(0, 190, selector->width, 5), 0);
    const bool flips[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& f : flips) {
        const double x = f[0] ? selector->width - cornerSize : 0;
        const double y = f[1] ? selector->height - cornerSize : 0;
        // The square corner is cleared first, since drawing black strips over solid black would
        // round nothing.
        bitmap->fillRect(std::make_shared<openfl::Rectangle>(x, y, cornerSize, cornerSize), 0);
        drawCircleCornerOnSelector(f[0], f[1]);
    }
}

void ModsMenuState::drawCircleCornerOnSelector(bool flipX, bool flipY) {
    auto bitmap = selector ? selector->getPixels() : nullptr;
    if (!bitmap) return;
    const int w = bitmap->width();
    const int h = bitmap->height();
    for (const Strip& s : kCornerStrips) {
        // The strips share a right end in the table, so mirrored they share a left end, taken as w
        // - cornerSize. cornerSize and the table must therefore change together.
        const int x = flipX ? w - cornerSize : s.x;
        // Mirrors the strip's whole height: with h at 450, the strip at y 8 and 3 high starts at
        // 439.
        const int y = flipY ? h - s.y - s.h : s.y;
        bitmap->fillRect(std::make_shared<openfl::Rectangle>(x, y, s.w, s.h), 0xFF000000u);
    }
}

void ModsMenuState::setAllLabelsOffset(const flixel::FlxButtonRef& button, double x, double y) {
    if (button) button->setAllLabelOffsets(x, y);
}

// [SECTION] Leaving and input

void ModsMenuState::leave() {
    using flixel::FlxG;
    // The tween works on bg, which belongs to the screen being left.
    if (colorTween) colorTween->cancel();
    if (auto sound = Paths::sound("cancelMenu"); sound && FlxG::sound)
        FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)));
    if (FlxG::mouse) FlxG::mouse->visible = false;
    // Saved before either way out, so the restarted game or the main menu finds the new order and
    // switches on disk.
    saveTxt();
    if (needaReset) {
        // These are C++ statics, which resetting the game does not restore by itself, so they are
        // put back by hand for the title screen.
        TitleState::initialized = false;
        TitleState::closedState = false;
        if (FlxG::sound && FlxG::sound->music) FlxG::sound->music->fadeOut(0.3);
        // The vocals player is static in another screen and would otherwise play on through the
        // restart; clearing the pointer drops this reference to it.
        if (FreeplayState::vocals) {
            FreeplayState::vocals->fadeOut(0.3);
            FreeplayState::vocals = nullptr;
        }
        // The reset runs when the half-second fade ends, after the 0.3 s audio fades; without a
        // camera it happens immediately.
        if (auto camera = FlxG::camera()) camera->fade(static_cast<std::int32_t>(0xFF000000), 0.5, false, [] { FlxG::resetGame(); });
        else FlxG::resetGame();
    } else {
        switchState(std::make_shared<MainMenuState>());
    }
}

void ModsMenuState::update(double elapsed) {
    if (noModsTxt && noModsTxt->visible) {
        // The angle is in degrees and grows by 180 a second. The alpha goes from 1 to 0 and back
        // during the first second, then the formula stays at or above 1 for the next, so the text
        // pulses every two seconds.
        noModsSine += 180 * elapsed;
        noModsTxt->alpha = 1 - std::sin(noModsSine * std::numbers::pi / 180);
    }
    auto input = controls();
    if (canExit && input && input->BACK()) {
        // Cleared before leaving because update keeps running during the fade; a second press of
        // back would otherwise save and leave again.
        canExit = false;
        leave();
    }
    if (input && input->UI_UP_P()) {
        changeSelection(-1);
        playScroll();
    }
    if (input && input->UI_DOWN_P()) {
        changeSelection(1);
        playScroll();
    }
    // Runs after the input, so a new selection starts sliding in the same frame.
    updatePosition(elapsed);
    MusicBeatState::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void ModsMenuState::reflect(rt::ClassBuilder<ModsMenuState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("mods", &ModsMenuState::mods)
        .field("bg", &ModsMenuState::bg)
        .field("intendedColor", &ModsMenuState::intendedColor)
        .field("colorTween", &ModsMenuState::colorTween)
        .field("noModsTxt", &ModsMenuState::noModsTxt)
        .field("selector", &ModsMenuState::selector)
        .field("descriptionTxt", &ModsMenuState::descriptionTxt)
        .field("needaReset", &ModsMenuState::needaReset)
        .field("buttonDisableAll", &ModsMenuState::buttonDisableAll)
        .field("buttonEnableAll", &ModsMenuState::buttonEnableAll)
        .field("buttonToggle", &ModsMenuState::buttonToggle)
        .field("buttonsArray", &ModsMenuState::buttonsArray)
        .property("modsList",
                  [](ModsMenuState& s) {
                      // Entry is not exposed by name, so each read builds a new array of folder
                      // and enabled pairs. Adding or removing pairs in it does not alter the
                      // menu's own list.
                      auto list = std::make_shared<rt::Array>();
                      for (const Entry& e : s.modsList) {
                          auto pair = std::make_shared<rt::Array>();
                          pair->emplace_back(e.folder);
                          pair->emplace_back(e.enabled);
                          list->emplace_back(pair);
                      }
                      return list;
                  })
        .field("visibleWhenNoMods", &ModsMenuState::visibleWhenNoMods)
        .field("visibleWhenHasMods", &ModsMenuState::visibleWhenHasMods)
        .field("noModsSine", &ModsMenuState::noModsSine)
        .field("canExit", &ModsMenuState::canExit)
        .field("cornerSize", &ModsMenuState::cornerSize)
        .staticField("curSelected", &ModsMenuState::curSelected)
        .staticProperty("defaultColor", [] { return defaultColor; })
        .method("create", &ModsMenuState::create)
        .method("update", &ModsMenuState::update)
        .method("changeSelection", &ModsMenuState::changeSelection, rt::defaults(0))
        .method("updateButtonToggle", &ModsMenuState::updateButtonToggle)
        .method("updatePosition", &ModsMenuState::updatePosition, rt::defaults(-1.0))
        .method("saveTxt", &ModsMenuState::saveTxt)
        .method("moveMod", &ModsMenuState::moveMod, rt::defaults(false))
        .method("makeSelectorGraphic", &ModsMenuState::makeSelectorGraphic)
        .method("drawCircleCornerOnSelector", &ModsMenuState::drawCircleCornerOnSelector)
        .staticMethod("setAllLabelsOffset", [](const flixel::FlxButtonRef& b, double x, double y) {
            // Wrapped in a lambda that forwards to the static method, which skips a null button.
            setAllLabelsOffset(b, x, y);
        });
}
