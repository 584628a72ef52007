/*
 * Turns a table of rows into menu labels with two key texts beside each binding row, and runs the
 * page as two modes in update(): moving the cursor, or waiting for a key. The row number ties
 * everything together: it indexes the table and the labels, and curSelected holds one. Every
 * change to a binding is written to ClientPrefs::keyBinds first, and reloadKeys() then rebuilds
 * the key texts from there. The cursor and the column are static, so a new page opens where the
 * last one was left.
 */
#include "source/options/ControlsSubState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "runtime/log/Log.h"
#include "source/shell/ClientPrefs.h"
#include "source/input/InputFormatter.h"
#include "source/shell/Paths.h"
#include "source/options/OptionsSound.h"

namespace options {

// Row 0 is the "NOTES" title, which cannot hold the cursor, so the first usable row is 1.
std::int32_t ControlsSubState::curSelected = 1;
bool ControlsSubState::curAlt = false;
std::string ControlsSubState::defaultKey = "Reset to Default Keys";

ControlsSubState::ControlsSubState() {
    // The length of a row decides its kind: one entry is a title or a spacer, two entries are a
    // label and the action name used as the key into ClientPrefs::keyBinds.
    optionShit = {{"NOTES"},
                  {"Left", "note_left"},
                  {"Down", "note_down"},
                  {"Up", "note_up"},
                  {"Right", "note_right"},
                  {""},
                  {"UI"},
                  {"Left", "ui_left"},
                  {"Down", "ui_down"},
                  {"Up", "ui_up"},
                  {"Right", "ui_right"},
                  {""},
                  {"Reset", "reset"},
                  {"Accept", "accept"},
                  {"Back", "back"},
                  {"Pause", "pause"},
                  {""},
                  {"VOLUME"},
                  {"Mute", "volume_mute"},
                  {"Up", "volume_up"},
                  {"Down", "volume_down"},
                  {""},
                  {"DEBUG"},
                  {"Key 1", "debug_1"},
                  {"Key 2", "debug_2"}};
    optionShit.push_back({""});
    // This row is recognised later by comparing its label with defaultKey, not by its position.
    // The two must stay equal while the page is open, or the row counts as a title and the cursor
    // skips it.
    optionShit.push_back({defaultKey});

    auto bg = std::make_shared<flixel::FlxSprite>();
    bg->loadGraphic(rt::Value(Paths::image("engine")));
    bg->color = static_cast<std::int32_t>(0xFF342542);
    bg->screenCenter();
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    add(bg);

    grpOptions = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpOptions);

    for (std::size_t i = 0; i < optionShit.size(); ++i) {
        const auto num = static_cast<std::int32_t>(i);
        // Passing true makes the reset row count as centred along with titles and spacers. It is
        // then made bold again by the label test, so only titles and spacers are plain.
        const bool centred = unselectableCheck(num, true);
        const bool bold = !centred || optionShit[i][0] == defaultKey;
        auto text = std::make_shared<Alphabet>(200, 300, optionShit[i][0], bold);
        text->isMenuItem = true;
        text->changeX = false;
        text->distancePerItem->y = 60;
        // Distance in rows from the cursor: with the cursor on row 1, row 4 gets 3 and row 0 gets
        // -1. highlight() recomputes it after each move.
        text->targetY = num - curSelected;
        if (centred) {
            text->screenCenter(flixel::FlxAxes::X);
            text->y -= 55;
            text->startPosition->y -= 55;
        }
        text->snapToPosition();
        grpOptions->add(text);
        // Called in row order, which makes entry k of each key column belong to the k-th binding
        // row. getInputTextNum() depends on that.
        if (!centred) addBindTexts(text, num);
    }
    // A change of 0 sets the first highlight and also moves a kept cursor off a row that cannot
    // hold it.
    changeSelection();
}

// Row numbers outside the table count as unselectable. Navigation leaves the flag false, so the
// reset row can be reached; layout and key text code pass true, because that row has no action to
// show.
bool ControlsSubState::unselectableCheck(std::int32_t num, bool checkDefaultKey) const {
    if (num < 0 || num >= static_cast<std::int32_t>(optionShit.size())) return true;
    const auto& row = optionShit[static_cast<std::size_t>(num)];
    if (!row.empty() && row[0] == defaultKey) return checkDefaultKey;
    return row.size() < 2;
}

// Example: on row 7, the "Left" row under "UI", the binding rows above are 1 to 4, so the result
// is 4 and grpInputs[4] is its first key text.
std::int32_t ControlsSubState::getInputTextNum() const {
    std::int32_t num = 0;
    for (std::int32_t i = 0; i < curSelected && i < static_cast<std::int32_t>(optionShit.size()); ++i)
        if (optionShit[static_cast<std::size_t>(i)].size() > 1) ++num;
    return num;
}

// Gives null for a row without an action or when there is no binding map, so callers must test the
// result. The entry -1 stands for no key.
rt::ArrayRef ControlsSubState::bindingOf(std::int32_t num) const {
    if (num < 0 || num >= static_cast<std::int32_t>(optionShit.size())) return nullptr;
    const auto& row = optionShit[static_cast<std::size_t>(num)];
    if (row.size() < 2 || !ClientPrefs::keyBinds) return nullptr;
    rt::Value list = ClientPrefs::keyBinds->get(row[1]);
    if (!list.isArray()) {
        // An action without a list gets one stored right away, so merely drawing the page can add
        // entries to the map.
        list = rt::Value::array({-1, -1});
        ClientPrefs::keyBinds->set(row[1], list);
    }
    rt::ArrayRef keys = list.asArray();
    while (keys->size() < 2) keys->push_back(-1);
    return keys;
}

// Appends one text to each column, so the columns must be empty before a full pass over the rows,
// as in the constructor and reloadKeys().
void ControlsSubState::addBindTexts(const AlphabetRef& optionText, std::int32_t num) {
    rt::ArrayRef keys = bindingOf(num);
    if (!optionText || !keys) return;
    auto makeText = [&](std::size_t index, double offsetX) {
        const rt::Value& key = (*keys)[index];
        auto text = std::make_shared<AttachedText>(InputFormatter::getKeyName(key.isNumber() ? key.asInt() : -1), offsetX, -55);
        text->setPosition(optionText->x + offsetX, optionText->y - 55);
        // Besides placing the text, this link is how highlight() and changeAlt() find the key
        // texts of a row.
        text->sprTracker = optionText;
        add(text);
        return text;
    };
    grpInputs.push_back(makeText(0, 400));
    grpInputsAlt.push_back(makeText(1, 650));
}

// Dims all key texts first, then brightens the selected label and the one key text in the active
// column that tracks it. Titles and spacers get a new targetY but keep their alpha.
void ControlsSubState::highlight() {
    for (auto* column : {&grpInputs, &grpInputsAlt})
        for (const auto& text : *column) text->alpha = 0.6;
    std::int32_t i = 0;
    for (const auto& text : grpOptions->members) {
        if (!text) continue;
        text->targetY = i - curSelected;
        if (!unselectableCheck(i)) {
            text->alpha = 0.6;
            if (text->targetY == 0) {
                text->alpha = 1;
                for (const auto& input : curAlt ? grpInputsAlt : grpInputs)
                    if (input->sprTracker == text) {
                        input->alpha = 1;
                        break;
                    }
            }
        }
        ++i;
    }
}

// Steps until a selectable row is found, wrapping at both ends. Down from row 4 passes the spacer
// 5 and the title 6 and stops on 7; up from row 1 passes title 0 and wraps to 26, the reset row.
// The table must hold at least one selectable row, or the loop would not end.
void ControlsSubState::changeSelection(std::int32_t change) {
    const auto count = static_cast<std::int32_t>(optionShit.size());
    do {
        curSelected += change;
        if (curSelected < 0) curSelected = count - 1;
        if (curSelected >= count) curSelected = 0;
        // With no move asked, a cursor on an unselectable row (a script's write) moves down.
        if (change == 0) change = 1;
    } while (unselectableCheck(curSelected));
    highlight();
    playMenuSound("scrollMenu");
}

// Changes only the two key texts of the selected row, so no full highlight() is needed. On the
// reset row no text matches, but the column still flips and applies to the next binding row.
void ControlsSubState::changeAlt() {
    curAlt = !curAlt;
    const auto selected = grpOptions->members.size() > static_cast<std::size_t>(curSelected)
                              ? grpOptions->members[static_cast<std::size_t>(curSelected)]
                              : nullptr;
    for (const auto& input : grpInputs)
        if (input->sprTracker == selected) {
            input->alpha = curAlt ? 0.6 : 1;
            break;
        }
    for (const auto& input : grpInputsAlt)
        if (input->sprTracker == selected) {
            input->alpha = curAlt ? 1 : 0.6;
            break;
        }
    playMenuSound("scrollMenu");
}

void ControlsSubState::reloadKeys() {
    for (auto* column : {&grpInputs, &grpInputsAlt}) {
        while (!column->empty()) {
            // This local reference keeps the text alive after it leaves the column and the page,
            // until destroy() has run.
            auto text = column->front();
            text->kill();
            column->erase(column->begin());
            remove(text, true);
            text->destroy();
        }
    }
    RT_LOG("Reloaded keys: {}", ClientPrefs::keyBinds ? rt::Value(ClientPrefs::keyBinds).toString() : std::string("null"));
    std::int32_t i = 0;
    for (const auto& text : grpOptions->members) {
        if (text && !unselectableCheck(i, true)) addBindTexts(text, i);
        ++i;
    }
    // The new texts have not been dimmed yet, so the highlight has to be applied again after they
    // are made.
    highlight();
}

void ControlsSubState::update(double elapsed) {
    // Menu controls are not read while waiting, so the key being bound cannot also move the cursor
    // or close the page in that frame.
    if (rebindingKey) {
        const int key = flixel::FlxG::keys ? flixel::FlxG::keys->firstJustPressed() : -1;
        if (key >= 0) {
            if (rt::ArrayRef keys = bindingOf(curSelected)) {
                const std::size_t mine = curAlt ? 1 : 0;
                const std::size_t other = curAlt ? 0 : 1;
                (*keys)[mine] = key;
                // Example: with keys [A, B], binding A in the second column gives [-1, A]. Only
                // this action's own pair is compared; other actions may use the same key.
                if ((*keys)[other] == rt::Value(key)) (*keys)[other] = -1;
                ClientPrefs::keyBinds->set(optionShit[static_cast<std::size_t>(curSelected)][1], keys);
            }
            // Rebuilding also brings back the key text that was hidden when the wait began.
            reloadKeys();
            playMenuSound("confirmMenu");
            rebindingKey = false;
        }
        bindingTime += elapsed;
        // On timeout the binding stays as it was; only the hidden text is shown again.
        if (bindingTime > 5) {
            auto& column = curAlt ? grpInputsAlt : grpInputs;
            const auto n = static_cast<std::size_t>(getInputTextNum());
            if (n < column.size()) column[n]->alpha = 1;
            playMenuSound("scrollMenu");
            rebindingKey = false;
            bindingTime = 0;
        }
    } else if (auto input = controls()) {
        if (input->UI_UP_P()) changeSelection(-1);
        if (input->UI_DOWN_P()) changeSelection(1);
        if (input->UI_LEFT_P() || input->UI_RIGHT_P()) changeAlt();
        if (input->BACK()) {
            ClientPrefs::reloadControls();
            close();
            playMenuSound("cancelMenu");
        }
        // The counter drops once per frame at the end of update(), so with a start of 5 ACCEPT
        // first counts in the sixth frame.
        if (input->ACCEPT() && nextAccept <= 0) {
            const auto& row = optionShit[static_cast<std::size_t>(curSelected)];
            if (row[0] == defaultKey) {
                // Each list copied on its own, so later rebinds never reach the built-in table.
                auto copy = std::make_shared<rt::ValueMap>();
                if (ClientPrefs::defaultKeys)
                    for (const auto& [action, keys] : *ClientPrefs::defaultKeys)
                        copy->set(action, keys.isArray() ? rt::Value::array(*keys.asArray()) : keys);
                ClientPrefs::keyBinds = copy;
                reloadKeys();
                changeSelection();
                playMenuSound("confirmMenu");
            } else if (row.size() > 1) {
                // Each wait starts its time from zero, because a wait ended by a key leaves the
                // old time behind.
                bindingTime = 0;
                rebindingKey = true;
                auto& column = curAlt ? grpInputsAlt : grpInputs;
                const auto n = static_cast<std::size_t>(getInputTextNum());
                if (n < column.size()) column[n]->alpha = 0;
                playMenuSound("scrollMenu");
            }
        }
    }
    if (nextAccept > 0) --nextAccept;
    MusicBeatSubstate::update(elapsed);
}

}  // namespace options

#include "runtime/reflect/ClassBuilder.h"

// Members are reached by these names at run time. Default arguments are given again because a
// member pointer carries none; they must match the declarations in the class.
void options::ControlsSubState::reflect(rt::ClassBuilder<ControlsSubState>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<>()
        .staticField("curSelected", &ControlsSubState::curSelected)
        .staticField("curAlt", &ControlsSubState::curAlt)
        .staticField("defaultKey", &ControlsSubState::defaultKey)
        .field("optionShit", &ControlsSubState::optionShit)
        .field("grpOptions", &ControlsSubState::grpOptions)
        .field("grpInputs", &ControlsSubState::grpInputs)
        .field("grpInputsAlt", &ControlsSubState::grpInputsAlt)
        .field("rebindingKey", &ControlsSubState::rebindingKey)
        .field("nextAccept", &ControlsSubState::nextAccept)
        .field("bindingTime", &ControlsSubState::bindingTime)
        .method("update", &ControlsSubState::update)
        .method("changeSelection", &ControlsSubState::changeSelection, rt::defaults(0))
        .method("changeAlt", &ControlsSubState::changeAlt)
        .method("unselectableCheck", &ControlsSubState::unselectableCheck, rt::defaults(false))
        .method("getInputTextNum", &ControlsSubState::getInputTextNum)
        .method("addBindTexts", &ControlsSubState::addBindTexts)
        .method("reloadKeys", &ControlsSubState::reloadKeys);
}
