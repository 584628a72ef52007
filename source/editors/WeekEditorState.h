// WeekEditorState: the first page of the week editor. A copy of the story menu's look for the
// week (title image with its lock, the menu background in the yellow band, the track list and
// the display name) stands above a box in which the songs, background, display name, score-reset
// name and week file name are typed. The page edits one week record in place and hands it to the
// free-play page and back; the week leaves the editor only through the save dialog (saveWeek).
// A visit from the editor hub always starts from a new default week.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/text/FlxText.h"
#include "source/widgets/MenuItem.h"
#include "source/song/MusicBeatState.h"
#include "source/editors/EditorFiles.h"

namespace editors {

class WeekEditorState : public MusicBeatState {
    RT_CLASS(WeekEditorState, "editors.WeekEditorState")
    // The page on [weekFile] (the same record); null starts a new default week and resets the
    // week file name.
    explicit WeekEditorState(rt::MapRef weekFile = nullptr);

    std::shared_ptr<flixel::FlxText> txtWeekTitle;
    std::shared_ptr<flixel::FlxSprite> bgSprite;
    std::shared_ptr<flixel::FlxSprite> lock;
    std::shared_ptr<flixel::FlxText> txtTracklist;
    std::shared_ptr<MenuItem> weekThing;
    std::shared_ptr<flixel::FlxText> missingFileText;
    // The week being edited, changed in place.
    rt::MapRef weekFile;
    flixel::FlxUITabMenuRef UI_box;
    // The inputs of the typing guard, in the order they were made.
    std::vector<flixel::FlxUIInputTextRef> blockPressWhileTypingOn;
    flixel::FlxUIInputTextRef songsInputText;
    flixel::FlxUIInputTextRef backgroundInputText;
    flixel::FlxUIInputTextRef displayNameInputText;
    flixel::FlxUIInputTextRef weekNameInputText;
    flixel::FlxUIInputTextRef weekFileInputText;

    // The week file's name without ".json"; kept across the two pages.
    static std::string weekFileName;
    // The save dialog and the note about a failed save of the page shown; saveWeek uses it.
    static std::weak_ptr<EditorFiles> files;
    // This page's own (files points to it while the page is shown).
    EditorFilesRef pageFiles;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    void addEditorBox();
    void addWeekUI();
    // Copies the record and the file name into the inputs and refreshes the preview.
    void reloadAllShit();
    void reloadBG();
    void reloadWeekThing();
    void recalculateStuffPosition();
    void updateText();

    // Opens the save dialog for [weekFile], suggesting weekFileName + ".json".
    static void saveWeek(const rt::MapRef& weekFile);
    // Fits the week's song rows to the comma-separated names of [text]: rows beyond the names
    // go, missing rows come as [name, "weektest", [146, 113, 253]], and a kept row whose icon is
    // absent or reads as a non-zero number gets that icon and colour too.
    static void applySongList(const rt::MapRef& weekFile, const std::string& text);
    // Makes a page's EditorFiles for the save dialog, adds its note to [screen] and makes it the
    // one saveWeek uses.
    static EditorFilesRef attachFiles(flixel::FlxState& screen);

    // The song rows of [weekFile] (an empty list when it has none).
    static rt::ArrayRef songRows(const rt::MapRef& weekFile);
};

}  // namespace editors
