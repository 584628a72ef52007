/*
 * Builds the hub screen and opens editors from it. create() lays out the rows and the folder bar,
 * then update() turns input into changeSelection(), openEditor() or a switch back, and places the
 * rows around curSelected. A row's text is also its key: openEditor() looks it up in kRoutes. The
 * folder list starts with a null entry from the constructor and must be filled before
 * changeDirectory() publishes the choice through Paths::currentModDirectory.
 */
#include "source/editors/MasterEditorMenu.h"

#include <cctype>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/DiscordClient.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/ChartingState.h"
#include "source/editors/DialogueCharacterEditorState.h"
#include "source/editors/DialogueEditorState.h"
#include "source/editors/MenuCharacterEditorState.h"
#include "source/editors/WeekEditorState.h"
#include "source/menus/FreeplayState.h"
#include "source/menus/LoadingState.h"
#include "source/menus/MainMenuState.h"
#include "source/shell/Paths.h"
#include "source/song/WeekData.h"

namespace editors {

namespace {

// Each text must match a row in kRoutes exactly; otherwise openEditor() returns false and accept
// does nothing.
const std::vector<std::string> kRows = {"Character Editor", "Chart Editor", "Week Editor"};

// How each editor opens: the screen it makes and whether the asset-folder step comes first.
// Only the first three are listed as rows.
struct EditorRoute {
    const char* row;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The screen is
    // built only when its row is opened.
    flixel::FlxStateRef (*make)();
    bool throughLoading;
};
const EditorRoute kRoutes[] = {
    // The character editor starts on the default character and returns to the hub.
    {"Character Editor",
     []() -> flixel::FlxStateRef { return std::make_shared<CharacterEditorState>(Character::DEFAULT_CHARACTER, false); },
     true},
    {"Chart Editor", []() -> flixel::FlxStateRef { return std::make_shared<ChartingState>(); }, true},
    {"Week Editor", []() -> flixel::FlxStateRef { return std::make_shared<WeekEditorState>(); }, false},
    {"Dialogue Editor", []() -> flixel::FlxStateRef { return std::make_shared<DialogueEditorState>(); }, true},
    {"Dialogue Portrait Editor",
     []() -> flixel::FlxStateRef { return std::make_shared<DialogueCharacterEditorState>(); }, true},
    {"Menu Character Editor", []() -> flixel::FlxStateRef { return std::make_shared<MenuCharacterEditorState>(); }, false},
};

void playScroll() {
    if (auto sound = Paths::sound("scrollMenu"); sound && flixel::FlxG::sound)
        flixel::FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 0.4);
}

}  // namespace

// The single null entry makes index 0, where curDirectory starts, mean "no folder".
MasterEditorMenu::MasterEditorMenu() : options(kRows), directories(std::make_shared<rt::Array>(rt::Array{rt::Value()})) {}

void MasterEditorMenu::create() {
    using flixel::FlxG;
    if (FlxG::camera()) FlxG::camera()->bgColor = static_cast<std::int32_t>(0xFF000000);
    DiscordClient::changePresence("Veldor Editor Menu", rt::Value());

    auto bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("engine")) bg->loadGraphic(rt::Value(g));
    bg->scrollFactor->set(0, 0);
    // The tint multiplies the image's colours: 0x35 is 53 of 255, so the picture shows at about a
    // fifth of its brightness.
    bg->color = static_cast<std::int32_t>(0xFF353535);
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);

    grpTexts = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpTexts);
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto row = std::make_shared<Alphabet>(90, 320, options[i], true);
        row->isMenuItem = true;
        // Equals the i - curSelected that update() computes while curSelected is 0, so the rows
        // start where the first update wants them.
        row->targetY = static_cast<std::int32_t>(i);
        grpTexts->add(row);
        row->snapToPosition();
    }

    // The bar fills the bottom 42 pixels: on a screen 720 high it starts at 678, and its text at
    // 682.
    auto bar = std::make_shared<flixel::FlxSprite>(0, FlxG::height - 42);
    bar->makeGraphic(FlxG::width, 42, static_cast<std::int32_t>(0xFF000000));
    bar->alpha = 0.6;
    add(bar);

    directoryTxt = std::make_shared<flixel::FlxText>(bar->x, bar->y + 4, FlxG::width, "", 32);
    directoryTxt->setFormat(Paths::font("bold.ttf"), 32, static_cast<std::int32_t>(0xFFFFFFFF), "center");
    directoryTxt->scrollFactor->set(0, 0);
    add(directoryTxt);

    // Listed folders follow the null entry, so the first one has index 1.
    for (const std::string& folder : Paths::getModDirectories()) directories->push_back(rt::Value(folder));

    // The folder current on entry stays current when the listing has it; an empty name matches
    // only a real folder name, never the "no folder" entry.
    for (std::size_t i = 0; i < directories->size(); ++i) {
        const rt::Value& entry = (*directories)[i];
        if (entry.isString() && entry.asString() == Paths::currentModDirectory) {
            curDirectory = static_cast<std::int32_t>(i);
            break;
        }
    }
    // With a change of 0 this applies the index found above and writes the bar's text, so it must
    // come after both the search and the creation of directoryTxt.
    changeDirectory();
    changeSelection();

    if (FlxG::mouse) FlxG::mouse->visible = false;
    MusicBeatState::create();
}

void MasterEditorMenu::update(double elapsed) {
    using flixel::FlxG;
    auto input = controls();
    if (input && input->UI_UP_P()) changeSelection(-1);
    if (input && input->UI_DOWN_P()) changeSelection(1);
    if (input && input->BACK()) switchState(std::make_shared<MainMenuState>());
    // openEditor() stands last in the condition, so it runs only with a valid index, and the music
    // is muted only when an editor was really opened.
    if (input && input->ACCEPT() && curSelected >= 0 && static_cast<std::size_t>(curSelected) < options.size() &&
        openEditor(options[static_cast<std::size_t>(curSelected)])) {
        if (FlxG::sound && FlxG::sound->music) FlxG::sound->music->setVolume(0);
        FreeplayState::destroyFreeplayVocals();
    }

    if (grpTexts) {
        // Counts only the rows that are present, so an empty slot leaves no gap. With row 1
        // selected, the three rows get targets -1, 0 and 1, and the one at 0 is drawn fully
        // opaque.
        std::int32_t i = 0;
        for (const auto& row : grpTexts->members) {
            if (!row) continue;
            row->targetY = i - curSelected;
            row->alpha = 0.6;
            if (row->targetY == 0) row->alpha = 1;
            ++i;
        }
    }
    MusicBeatState::update(elapsed);
}

bool MasterEditorMenu::openEditor(const std::string& row) {
    for (const EditorRoute& route : kRoutes) {
        if (row != route.row) continue;
        auto next = route.make();
        if (route.throughLoading) LoadingState::loadAndSwitchState(next, false);
        else switchState(next);
        return true;
    }
    return false;
}

void MasterEditorMenu::changeSelection(std::int32_t change) {
    playScroll();
    const auto count = static_cast<std::int32_t>(options.size());
    // With three rows, 2 + 1 wraps to 0 and 0 - 1 to 2. A larger step lands on the end it wraps
    // to: 2 + 2 also gives 0. With no rows the index ends at 0 or below, which update() rejects.
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
}

void MasterEditorMenu::changeDirectory(std::int32_t change) {
    playScroll();
    const auto count = static_cast<std::int32_t>(directories ? directories->size() : 0);
    curDirectory += change;
    if (curDirectory < 0) curDirectory = count - 1;
    if (curDirectory >= count) curDirectory = 0;

    // Called before the chosen entry is applied, so a named folder has the last word on
    // currentModDirectory.
    WeekData::setDirectoryFromWeek();
    const rt::Value entry =
        curDirectory >= 0 && curDirectory < count ? (*directories)[static_cast<std::size_t>(curDirectory)] : rt::Value();
    std::string text = "Editor Menu";
    // The null entry and an empty name keep the plain title, and neither assigns
    // currentModDirectory here.
    if (entry.isString() && !entry.asString().empty()) {
        Paths::currentModDirectory = entry.asString();
        text = "< Loaded Mod Directory: " + entry.asString() + " >";
    }
    // Only the shown text is put in capitals; currentModDirectory keeps the folder's own spelling.
    // The cast to unsigned char is needed because toupper() is undefined for negative values,
    // which bytes outside ASCII can have.
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (directoryTxt) directoryTxt->text = text;
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

namespace editors {

// Pointers to members carry no default arguments, so the defaults of 0 are given again here and
// must agree with the header. openEditor() is not registered.
void MasterEditorMenu::reflect(rt::ClassBuilder<MasterEditorMenu>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("options", &MasterEditorMenu::options)
        .field("grpTexts", &MasterEditorMenu::grpTexts)
        .field("directories", &MasterEditorMenu::directories)
        .field("curSelected", &MasterEditorMenu::curSelected)
        .field("curDirectory", &MasterEditorMenu::curDirectory)
        .field("directoryTxt", &MasterEditorMenu::directoryTxt)
        .method("create", &MasterEditorMenu::create)
        .method("update", &MasterEditorMenu::update)
        .method("changeSelection", &MasterEditorMenu::changeSelection, rt::defaults(0))
        .method("changeDirectory", &MasterEditorMenu::changeDirectory, rt::defaults(0));
}

}  // namespace editors
