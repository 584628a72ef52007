/*
 * Runs the options hub, a centred column of labels with a marker on either side of the selected
 * one. create builds the labels from the options list and then the markers, and changeSelection
 * moves the markers whenever the row changes. update turns key presses into moves, a return to the
 * main menu, or the opening of the page whose label is selected. Settings are saved when the hub
 * is built and again when a page over it closes.
 */
#include "source/options/OptionsState.h"

#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/DiscordClient.h"
#include "source/shell/Paths.h"
#include "source/menus/LoadingState.h"
#include "source/menus/MainMenuState.h"
#include "source/options/ControlsSubState.h"
#include "source/options/GameplaySettingsSubState.h"
#include "source/options/GraphicsSettingsSubState.h"
#include "source/options/NoteOffsetState.h"
#include "source/options/OptionsSound.h"
#include "source/widgets/ListSelection.h"

namespace options {

// Static, so it outlives the state: a hub built later starts from the row last selected.
std::int32_t OptionsState::curSelected = 0;

// create makes one label per entry, and openSelectedSubstate matches the same text, so an entry
// must be spelled exactly as it is there.
OptionsState::OptionsState(rt::Value transIn, rt::Value transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)), options{"Controls", "Gameplay"} {}

void OptionsState::create() {
    DiscordClient::changePresence("Options Menu", rt::Value());

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->loadGraphic(rt::Value(Paths::image("engine")));
    // A dark tint: 0x42 is 66 of 255, which leaves about a quarter of the image's brightness.
    bg->color = static_cast<std::int32_t>(0xFF424242);
    bg->updateHitbox();
    bg->screenCenter();
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpOptions);
    const double half = static_cast<double>(options.size()) / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto label = std::make_shared<Alphabet>(0, 0, options[i], true);
        label->screenCenter();
        // Spreads the rows 100 pixels apart around the middle of the screen. Two rows give half =
        // 1 and shifts of -50 and 50; three give 1.5 and shifts of -100, 0 and 100.
        label->y += 100 * (static_cast<double>(i) - half) + 50;
        grpOptions->add(label);
    }

    selectorLeft = std::make_shared<Alphabet>(0, 0, ">", true);
    add(selectorLeft);
    selectorRight = std::make_shared<Alphabet>(0, 0, "<", true);
    add(selectorRight);

    // Must come after the labels and both markers exist, since it uses all of them. It also plays
    // the scroll sound as the hub opens.
    changeSelection();
    // The delay and combo screen replaces this state instead of opening over it, so closeSubState
    // does not run for it; its changes are saved here once it returns to a new hub.
    ClientPrefs::saveSettings();
    MusicBeatState::create();
}

void OptionsState::changeSelection(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(options.size());
    if (count == 0) return;
    // The markers move only when a label comes back. For a label at x 400 that is 300 wide, the
    // right marker goes to 715, and a left marker 40 wide goes to 345.
    if (auto label = stepListSelection(curSelected, change, count, *grpOptions)) {
        selectorRight->setPosition(label->x + label->width + 15, label->y);
        // Mirrors the right marker so both show beside the centred row.
        selectorLeft->setPosition(label->x - selectorLeft->width - 15, label->y);
    }
    playMenuSound("scrollMenu");
}

// Pages open as substates over the hub, except the delay and combo screen, which is a full state
// switch. A label that matches nothing does nothing.
void OptionsState::openSelectedSubstate(const std::string& label) {
    if (label == "Controls") {
        openSubState(std::make_shared<ControlsSubState>());
    } else if (label == "Gameplay") {
        openSubState(std::make_shared<GameplaySettingsSubState>());
    } else if (label == "Graphics") {
        openSubState(std::make_shared<GraphicsSettingsSubState>());
    } else if (label == "Adjust Delay and Combo") {
        LoadingState::loadAndSwitchState(std::make_shared<NoteOffsetState>(), false);
    }
}

void OptionsState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    auto input = controls();
    // Without controls the base update has still run; only the input handling is skipped.
    if (!input) return;
    if (input->UI_UP_P()) changeSelection(-1);
    if (input->UI_DOWN_P()) changeSelection(1);
    if (input->BACK()) {
        playMenuSound("cancelMenu");
        MusicBeatState::switchState(std::make_shared<MainMenuState>());
    }
    // The index is static and can be set through reflection, and the list may be empty, so the
    // range is checked before the cast, which would turn -1 into a huge index.
    if (input->ACCEPT() && curSelected >= 0 && curSelected < static_cast<std::int32_t>(options.size()))
        openSelectedSubstate(options[static_cast<std::size_t>(curSelected)]);
}

// Saves after every page closes, whether or not a setting changed.
void OptionsState::closeSubState() {
    MusicBeatState::closeSubState();
    ClientPrefs::saveSettings();
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// The default of 0 lets reflected callers refresh the markers through changeSelection without
// giving a step.
void options::OptionsState::reflect(rt::ClassBuilder<OptionsState>& c) {
    c.base<MusicBeatState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .staticField("curSelected", &OptionsState::curSelected)
        .field("options", &OptionsState::options)
        .field("grpOptions", &OptionsState::grpOptions)
        .field("selectorLeft", &OptionsState::selectorLeft)
        .field("selectorRight", &OptionsState::selectorRight)
        .method("create", &OptionsState::create)
        .method("changeSelection", &OptionsState::changeSelection, rt::defaults(0))
        .method("openSelectedSubstate", &OptionsState::openSelectedSubstate)
        .method("update", &OptionsState::update)
        .method("closeSubState", &OptionsState::closeSubState);
}
