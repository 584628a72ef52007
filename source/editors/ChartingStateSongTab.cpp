// The chart editor's Song tab: the chart's name, voices flag, tempo, scroll speed, characters,
// stage and note skins, and the file buttons (save, reload, autosave, events, clearing) with
// their confirmation; with the character icon lookup and the button label offsets. The
// character and stage lists are read from the list files and the folders, never written.
#include "source/editors/ChartingState.h"

#include <set>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/objects/Character.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/editors/EditorWidgets.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/shell/Paths.h"
#include "source/widgets/Prompt.h"

namespace editors {

namespace {

// The folders of one kind of content in search order: the mods root, the current mod, the
// built-in assets, then each global mod.
std::vector<std::string> contentFolders(const std::string& kind) {
    // Every path ends in a slash because jsonNames() joins folder and entry directly. The order
    // decides where a name lands in the menus: both callers keep the first occurrence and skip
    // later ones.
    std::vector<std::string> folders{"mods/" + kind + "/", "mods/" + Paths::currentModDirectory + "/" + kind + "/",
                                     "assets/" + kind + "/"};
    // Without a global mod list the result is just the three fixed folders.
    if (const auto mods = Paths::getGlobalMods())
        for (const rt::Value& m : *mods) folders.push_back("mods/" + m.toString() + "/" + kind + "/");
    return folders;
}

// The names (without ".json") of the JSON files directly in [folder], in listing order.
std::vector<std::string> jsonNames(const std::string& folder) {
    std::vector<std::string> names;
    // A folder that does not exist gives an empty list, so callers can pass every search path
    // without checking it first.
    if (!rt::fs::isDirectory(folder)) return names;
    // The last five characters are the ".json" suffix: "bf.json" has 7, so the first 2 remain and
    // the name is "bf". A subfolder whose name ends that way is skipped.
    for (const std::string& entry : rt::fs::listDirectory(folder))
        if (!rt::fs::isDirectory(folder + entry) && rt::str::endsWith(entry, ".json"))
            names.push_back(entry.substr(0, entry.size() - 5));
    return names;
}

// Builds the character menu's names: the list file's lines, then each name found in the content
// folders that is not there yet. There is no fallback entry, so the result can be empty; pick()
// then answers with an empty string.
std::vector<std::string> characterNames() {
    // The list file first, as written (a repeated line stays repeated).
    std::vector<std::string> list = CoolUtil::coolTextFile(Paths::txt("characterList"));
    // The set only answers whether a name is known; the order shown to the user comes from the
    // vector alone.
    std::set<std::string> seen(list.begin(), list.end());
    for (const std::string& folder : contentFolders("characters"))
        for (const std::string& name : jsonNames(folder)) {
            // The "-dead" filter applies to files found in folders only. A "-dead" name written in
            // the list file stays in the menu.
            if (rt::str::endsWith(name, "-dead") || seen.count(name)) continue;
            seen.insert(name);
            list.push_back(name);
        }
    return list;
}

// Unlike characterNames(), this passes the list file's lines through the same duplicate check as
// the folder names, so a repeated line appears once.
std::vector<std::string> stageNames() {
    std::vector<std::string> list;
    std::set<std::string> seen;
    const auto take = [&](const std::string& name) {
        // insert() reports true only the first time a name is added, which makes the check and the
        // bookkeeping one step.
        if (seen.insert(name).second) list.push_back(name);
    };
    for (const std::string& line : CoolUtil::coolTextFile(Paths::txt("stageList"))) take(line);
    for (const std::string& folder : contentFolders("stages"))
        for (const std::string& name : jsonNames(folder)) take(name);
    // The menu has at least one entry even when neither the list file nor a folder names a stage.
    if (list.empty()) list.push_back("stage");
    return list;
}

// The entry of [list] a drop-down id names; the first one when the id is not an index.
std::string pick(const std::vector<std::string>& list, const std::string& id) {
    if (list.empty()) return "";
    // Text that does not parse counts as 0. With three entries, "2" gives the third, while "7" and
    // "-1" give the first. The sign is tested before the cast because a negative number would turn
    // into a huge unsigned index.
    const auto i = rt::str::parseInt(id).value_or(0);
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : list[0];
}

// A missing or non-string skin name gives an empty text field instead of whatever toString() would
// make of it.
std::string textOf(const rt::Value& v) { return v.isString() ? v.asString() : std::string(); }

}  // namespace

// [SECTION] the tab

void ChartingState::addSongUI() {
    // The widgets belong to this state, so a strong pointer in their callbacks would form a cycle
    // and keep the state alive. shared_from_this() also means the state must already be owned by a
    // shared_ptr when this runs, so it cannot be called from the constructor.
    const std::weak_ptr<ChartingState> weak = std::static_pointer_cast<ChartingState>(shared_from_this());
    // Turns a function that takes the state into the argument-free callback a button expects. The
    // click does nothing once the state is gone.
    const auto run = [weak](auto op) {
        return [weak, op] {
            if (auto s = weak.lock()) op(*s);
        };
    };

    // The field goes with the list that update() searches for a focused input. It needs no
    // callback of its own: update() copies its text into the chart's "song" entry every frame.
    UI_songTitle = widgets::typingField(blockPressWhileTypingOn, 10, 10, 70, _song->get("song").toString());

    auto voicesBox = std::make_shared<flixel::FlxUICheckBox>(10, 25, rt::Value(), rt::Value(), "Has voice track", 100);
    const rt::Value needsVoices = _song->get("needsVoices");
    // Only a boolean true ticks the box. A missing or differently typed value shows as unticked,
    // and the chart keeps it until the box is clicked.
    voicesBox->checked = needsVoices.isBool() && needsVoices.asBool();
    // The box owns its callback, so capturing the box strongly there would keep it alive forever.
    const std::weak_ptr<flixel::FlxUICheckBox> voicesWeak = voicesBox;
    voicesBox->callback = [weak, voicesWeak] {
        auto s = weak.lock();
        auto box = voicesWeak.lock();
        if (s && box) s->_song->set("needsVoices", rt::Value(box->checked.get()));
    };

    auto saveButton = std::make_shared<flixel::FlxUIButton>(110, 8, "Save", run([](ChartingState& s) { s.saveLevel(); }));
    auto reloadSong = std::make_shared<flixel::FlxUIButton>(saveButton->x.get() + 90, saveButton->y.get(), "Reload Audio",
                                                            run([](ChartingState& s) {
                                                                // The name is taken from the field as typed and set
                                                                // before loadSong() runs; the waveform is updated
                                                                // last, after the load.
                                                                s.currentSongName =
                                                                    rt::Value(Paths::formatToSongPath(s.UI_songTitle->text.get()));
                                                                s.loadSong();
                                                                s.updateWaveform();
                                                            }));
    auto reloadSongJson = std::make_shared<flixel::FlxUIButton>(
        reloadSong->x.get(), saveButton->y.get() + 30, "Reload JSON", run([weak](ChartingState& s) {
            // The inner function captures the weak pointer again, not the reference s, because the
            // prompt may run it long after this click has returned. The song name is likewise read
            // at that moment, so it is the current one and not the one at the click.
            s.confirmThen([weak] {
                if (auto t = weak.lock()) t->loadJson(rt::str::toLower(t->_song->get("song").toString()));
            });
        }));
    auto loadAutosaveButton = std::make_shared<flixel::FlxUIButton>(reloadSongJson->x.get(), reloadSongJson->y.get() + 30,
                                                                    "Load Autosave",
                                                                    run([](ChartingState& s) { s.loadAutosave(); }));
    auto saveEventsButton = std::make_shared<flixel::FlxUIButton>(110, reloadSongJson->y.get(), "Save Events",
                                                                  run([](ChartingState& s) { s.saveEvents(); }));
    auto clearEventsButton = std::make_shared<flixel::FlxUIButton>(320, 310, "Clear events", run([weak](ChartingState& s) {
        s.confirmThen([weak] {
            if (auto t = weak.lock()) t->clearEvents();
        });
    }));
    // Colours are 0xAARRGGBB, here opaque red. With the top byte set the literal does not fit a
    // signed 32-bit integer, hence the cast.
    clearEventsButton->color = static_cast<std::int32_t>(0xFFFF0000);
    clearEventsButton->label->color = static_cast<std::int32_t>(0xFFFFFFFF);
    auto clearNotesButton = std::make_shared<flixel::FlxUIButton>(320, clearEventsButton->y.get() + 30, "Clear notes",
                                                                  run([weak](ChartingState& s) {
                                                                      s.confirmThen([weak] {
                                                                          if (auto t = weak.lock()) t->clearSong();
                                                                      });
                                                                  }));
    clearNotesButton->color = static_cast<std::int32_t>(0xFF808080);
    clearNotesButton->label->color = static_cast<std::int32_t>(0xFFFFFFFF);

    // Steps by 1 within 1 to 400, with three decimals. The starting value comes from the
    // Conductor, not from the chart map, whose "bpm" entry update() overwrites with tempBpm each
    // frame.
    auto stepperBPM = std::make_shared<flixel::FlxUINumericStepper>(10, 70, 1, 1, 1, 400, 3);
    stepperBPM->value = Conductor::bpm;
    stepperBPM->name = "song_bpm";
    // Steppers go in a list of their own because update() has to look at the focus of their inner
    // text_field.
    blockPressWhileTypingOnStepper.push_back(stepperBPM);

    // Steps by 0.1 within 0.1 to 10, with one decimal. Its position builds on the BPM stepper, 70
    // + 35 = 105, and the menus below continue from it, so moving one widget shifts those that
    // follow.
    auto stepperSpeed = std::make_shared<flixel::FlxUINumericStepper>(10, stepperBPM->y.get() + 35, 0.1, 1, 0.1, 10, 1);
    stepperSpeed->value = _song->get("speed").toFloat();
    stepperSpeed->name = "song_speed";
    blockPressWhileTypingOnStepper.push_back(stepperSpeed);

    // The list is kept in a member because the menu callbacks look ids up in it later. The ids are
    // positions in this same list, so reordering or replacing it without rebuilding the menus
    // would make a choice write the wrong name.
    characterList = characterNames();
    const auto characterItems = FlxUIDropDownMenuCustom::makeStrIdLabelArray(characterList, true);
    // One builder serves the three character menus; they differ only in position and in the chart
    // field they write. The field name is copied into a string that the callback owns.
    const auto characterMenu = [&](double x, double y, const char* field) {
        std::string key = field;
        auto menu = std::make_shared<FlxUIDropDownMenuCustom>(x, y, &characterItems, [weak, key](const std::string& id) {
            auto s = weak.lock();
            if (!s) return;
            s->_song->set(key, rt::Value(pick(s->characterList, id)));
            // Runs after the chart has the new name, so the heads are updated from the changed
            // character.
            s->updateHeads();
        });
        menu->set_selectedLabel(_song->get(key).toString());
        // While the panel of a menu in this list is open, update() holds the editor keys back.
        blockPressWhileScrolling.push_back(menu);
        return menu;
    };
    auto player1DropDown = characterMenu(10, stepperSpeed->y.get() + 45, "player1");
    auto gfVersionDropDown = characterMenu(player1DropDown->x.get(), player1DropDown->y.get() + 40, "gfVersion");
    auto player2DropDown = characterMenu(player1DropDown->x.get(), gfVersionDropDown->y.get() + 40, "player2");

    stageList = stageNames();
    const auto stageItems = FlxUIDropDownMenuCustom::makeStrIdLabelArray(stageList, true);
    // Kept in a member, unlike the character menus. Its callback only writes the chart's "stage"
    // entry and refreshes nothing.
    stageDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        player1DropDown->x.get() + 140, player1DropDown->y.get(), &stageItems, [weak](const std::string& id) {
            if (auto s = weak.lock()) s->_song->set("stage", rt::Value(pick(s->stageList, id)));
        });
    stageDropDown->set_selectedLabel(_song->get("stage").toString());
    blockPressWhileScrolling.push_back(stageDropDown);

    noteSkinInputText = widgets::typingField(blockPressWhileTypingOn, player2DropDown->x.get(),
                                             player2DropDown->y.get() + 50, 150, textOf(_song->get("arrowSkin")));
    noteSplashesInputText =
        widgets::typingField(blockPressWhileTypingOn, noteSkinInputText->x.get(), noteSkinInputText->y.get() + 35, 150,
                             textOf(_song->get("splashSkin")));

    auto reloadNotesButton = std::make_shared<flixel::FlxUIButton>(
        noteSplashesInputText->x.get() + 5, noteSplashesInputText->y.get() + 20, "Change Notes", run([](ChartingState& s) {
            // The typed texture reaches the chart on this click, not while typing. updateGrid()
            // comes after the write so that it works with the new value.
            s._song->set("arrowSkin", rt::Value(s.noteSkinInputText->text.get()));
            s.updateGrid();
        }));

    auto tab = std::make_shared<flixel::FlxUI>(rt::Value(), rt::Value(UI_box));
    tab->name = "Song";
    tab->add(UI_songTitle);
    tab->add(voicesBox);
    tab->add(clearEventsButton);
    tab->add(clearNotesButton);
    tab->add(saveButton);
    tab->add(saveEventsButton);
    tab->add(reloadSong);
    tab->add(reloadSongJson);
    tab->add(loadAutosaveButton);
    tab->add(stepperBPM);
    tab->add(stepperSpeed);
    tab->add(reloadNotesButton);
    tab->add(noteSkinInputText);
    tab->add(noteSplashesInputText);
    // Adds each caption straight to the tab, placed from its widget's position, so it can be used
    // only after the tab and the widget exist.
    const auto label = [&](double x, double widgetY, const char* text) {
        tab->add(widgets::labelAbove(x, widgetY, text, widgets::kChartLabelGap));
    };
    label(stepperBPM->x.get(), stepperBPM->y.get(), "Song BPM:");
    label(stepperBPM->x.get() + 100, stepperBPM->y.get(), "Song Offset:");
    label(stepperSpeed->x.get(), stepperSpeed->y.get(), "Song Speed:");
    label(player2DropDown->x.get(), player2DropDown->y.get(), "Opponent:");
    label(gfVersionDropDown->x.get(), gfVersionDropDown->y.get(), "Girlfriend:");
    label(player1DropDown->x.get(), player1DropDown->y.get(), "Boyfriend:");
    label(stageDropDown->x.get(), stageDropDown->y.get(), "Stage:");
    label(noteSkinInputText->x.get(), noteSkinInputText->y.get(), "Note Texture:");
    label(noteSplashesInputText->x.get(), noteSplashesInputText->y.get(), "Note Splashes Texture:");
    // A group draws its members in the order they were added. The menus therefore come after the
    // fields and captions, and the character menus go in from the lowest to the highest, so that
    // an open list covers what lies beneath it.
    tab->add(player2DropDown);
    tab->add(gfVersionDropDown);
    tab->add(player1DropDown);
    tab->add(stageDropDown);
    UI_box->addGroup(tab);

    // The camera tracks camPos, whose y update() sets to the strum line's each frame.
    if (auto camera = flixel::FlxG::camera()) camera->follow(camPos);
}

// The action is moved into the prompt and may run well after this call returns, or not at all.
// Callers must therefore capture nothing that could be gone by then.
void ChartingState::confirmThen(std::function<void()> action) {
    openSubState(std::make_shared<Prompt>("This action will clear current progress.\n\nProceed?", 0, std::move(action),
                                          nullptr, ignoreWarnings));
}

// [SECTION] helpers the other parts use

std::string ChartingState::loadHealthIconFromCharacter(const std::string& name) {
    // Tries the mod file first, then the built-in one, then the default character's. Each later
    // failure ends in "face", so the caller gets an icon name whatever state the files are in.
    const std::string key = "characters/" + name + ".json";
    std::string path = Paths::modFolders(key);
    if (!rt::fs::isFile(path)) {
        // A key that confine() refuses gives an empty path, which leads to the default character
        // just as a missing file does.
        auto inAssets = rt::fs::confine("assets", key);
        path = inAssets.ok() ? inAssets.value() : std::string();
        if (path.empty() || !rt::fs::isFile(path)) path = "assets/characters/" + Character::DEFAULT_CHARACTER + ".json";
    }
    // The default character's path was not checked for existence, so a missing file there first
    // shows up as a failed read here.
    auto text = rt::fs::readText(path);
    if (!text.ok()) {
        RT_LOG("CHART EDITOR: {}: the face icon is shown", text.error().message());
        return "face";
    }
    auto parsed = rt::json::parse(text.value(), path);
    if (!parsed.ok()) {
        // A broken character file costs its icon, not the editor.
        RT_LOG("CHART EDITOR: {}: the face icon is shown", parsed.error().describe());
        return "face";
    }
    // Text can parse and still not be an object, such as a bare list. That case, a missing
    // "healthicon" and one that is not a string all give "face".
    const rt::Value icon = parsed.value().isMap() ? parsed.value().asMap()->get("healthicon") : rt::Value();
    return icon.isString() ? icon.asString() : "face";
}

// A null button is ignored.
void ChartingState::setAllLabelsOffset(const std::shared_ptr<flixel::FlxUIButton>& button, double x, double y) {
    if (button) button->setAllLabelOffsets(x, y);
}

}  // namespace editors
