// ControlsSubState: the overlay that rebinds the two keys of every keyboard action. The cursor
// moves over the binding rows (section titles and spacers are skipped) and between the two key
// columns; ACCEPT waits for the next key pressed (any key, Escape and Enter included; 5 s at
// most) and binds it, clearing the action's other key when it is the same; the last row restores
// the built-in bindings. ClientPrefs.keyBinds is edited in place; the controls and volume keys
// take the bindings only when the page closes (ClientPrefs.reloadControls).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedText.h"
#include "source/song/MusicBeatSubstate.h"

namespace options {

class ControlsSubState : public MusicBeatSubstate {
    RT_CLASS(ControlsSubState, "options.ControlsSubState")
    ControlsSubState();

    // Selected row (kept for the whole run); row 1 at the first opening.
    static std::int32_t curSelected;
    // Selected column: false the first key (index 0), true the second (index 1).
    static bool curAlt;
    // Label of the reset row.
    static std::string defaultKey;

    // The rows: [label] for titles, spacers and the reset row, [label, action] for bindings.
    std::vector<std::vector<std::string>> optionShit;
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpOptions;
    // The key texts of the binding rows, in row order: first and second column.
    std::vector<std::shared_ptr<AttachedText>> grpInputs;
    std::vector<std::shared_ptr<AttachedText>> grpInputsAlt;
    // True while the page waits for the new key.
    bool rebindingKey = false;
    // Frames during which ACCEPT is ignored.
    std::int32_t nextAccept = 5;
    // Seconds spent waiting for the new key.
    double bindingTime = 0;

    void update(double elapsed) override;
    void changeSelection(std::int32_t change = 0);
    void changeAlt();
    // True when row [num] cannot hold the cursor; the reset row gives [checkDefaultKey].
    bool unselectableCheck(std::int32_t num, bool checkDefaultKey = false) const;
    // Binding rows above the selected one: the index of its key texts.
    std::int32_t getInputTextNum() const;
    void addBindTexts(const AlphabetRef& optionText, std::int32_t num);
    void reloadKeys();

private:
    // The key list of row [num]'s action, padded to two entries.
    rt::ArrayRef bindingOf(std::int32_t num) const;
    void highlight();
};

}  // namespace options
