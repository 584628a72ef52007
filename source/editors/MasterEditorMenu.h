// MasterEditorMenu: the editor hub. A column of editor names in the bold sprite font over a dark
// background, with a bar along the bottom naming the loaded mod folder. Up and down move the
// selection, accept opens the selected editor (through the asset-folder step, or a plain switch
// for the week and menu-character editors) and mutes the menu music, back returns to the main
// menu. The editors are reached by class name, so a missing one only logs a line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/text/FlxText.h"
#include "runtime/value/Value.h"
#include "source/widgets/Alphabet.h"
#include "source/song/MusicBeatState.h"

namespace editors {

class MasterEditorMenu : public MusicBeatState {
    RT_CLASS(MasterEditorMenu, "editors.MasterEditorMenu")
    MasterEditorMenu();

    // The rows in display order.
    std::vector<std::string> options;
    // One bold row per entry of options.
    std::shared_ptr<flixel::FlxTypedGroup<Alphabet>> grpTexts;
    // The mod-folder choices: null (no folder) first, then every listed mod folder.
    rt::ArrayRef directories;
    // Index of the selected row in options.
    std::int32_t curSelected = 0;
    // Index of the chosen entry in directories.
    std::int32_t curDirectory = 0;
    // The bottom bar's text.
    std::shared_ptr<flixel::FlxText> directoryTxt;

    void create() override;
    void update(double elapsed) override;
    // Moves the selection by [change] rows, wrapping around; plays the scroll sound.
    void changeSelection(std::int32_t change = 0);
    // Moves the mod-folder choice by [change], wrapping around, makes it current and rewrites
    // the bar; plays the scroll sound.
    void changeDirectory(std::int32_t change = 0);

private:
    // Opens the editor of row [row]; false when no editor has that row.
    bool openEditor(const std::string& row);
};

}  // namespace editors
