// ChartingState: the chart editor. It edits the chart in PlayState.SONG in place, one section at
// a time, on a grid of nine columns (events, then four lanes of each side), plays it back with
// its instrumental and vocals, and leaves for the gameplay screen, test play or the editor hub.
//
// Chart entries are positional lists edited in place: a note is [time ms, lane 0-7, sustain ms,
// note type name], an event entry [time ms, [[name, value 1, value 2], ...]] (its element 2 is
// absent); curSelectedNote is such a list inside the chart.
//
// The class is split over several sources, one per concern:
//   ChartingState.cpp           statics, members, construction, create, the by-name block
//   ChartingStateGrid.cpp       grid layers, note sprites, the time-to-y model, icons, zoom
//   ChartingStateUpdate.cpp     the frame loop: playback, mouse, keys, hit sounds, metronome, exits
//   ChartingStateEditing.cpp    adding, selecting and deleting entries; section arithmetic
//   ChartingStateNoteTab.cpp    the hidden Note group, the Events tab and the widget-event handler
//   ChartingStateSectionTab.cpp the Section tab, addSection, getSectionBeats
//   ChartingStateChartTab.cpp   the Chart tab and the editor's saved preferences
//   ChartingStateSongTab.cpp    the Song tab, character icons by name, button label offsets
//   ChartingStateFiles.cpp      chart and events saving, autosave, reloading, the song's tracks
//   ChartingStateWaveform.cpp   the waveform canvas
// Game-loop thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/FlxObject.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/text/FlxText.h"
#include "runtime/value/Value.h"
#include "source/song/MusicBeatState.h"

class Note;
class StrumNote;
class HealthIcon;
class AttachedSprite;
class FlxUIDropDownMenuCustom;
namespace flixel {
class FlxUITabMenu;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUICheckBox;
class FlxUIButton;
class FlxUISlider;
class FlxUIGroup;
}  // namespace flixel
namespace openfl {
class FileReference;
class Event;
}  // namespace openfl

namespace editors {

class ChartingState : public MusicBeatState {
    RT_CLASS(ChartingState, "editors.ChartingState")
    ChartingState();
    ~ChartingState() override;

    // [SECTION] statics, kept for the whole run across editors
    // Side of one grid cell, pixels.
    static std::int32_t GRID_SIZE;
    // The built-in note type names; a name's index is its old numeric note type.
    static rt::ArrayRef noteTypeList;
    // The section shown on the grid.
    static std::int32_t curSec;
    // Vortex mode (the digit keys place notes at the strum line); read from "chart_vortex".
    static bool vortex;
    // Snap rows per 4 beats, an entry of quantizations, and its index.
    static std::int32_t quantization;
    static std::int32_t curQuant;
    // currentSongName of the last editor opened.
    static rt::Value lastSong;
    // Puts the statics back to their start values (tests).
    static void reset();

    // [SECTION] members
    std::map<std::int32_t, std::string> noteTypeIntMap;
    std::map<std::string, std::int32_t> noteTypeMap;
    bool ignoreWarnings = false;
    // The undo list; nothing adds to it.
    rt::ArrayRef undos = std::make_shared<rt::Array>();
    // Events offered by the Events tab: [name, description] rows.
    rt::ArrayRef eventStuff;
    // The save dialog in progress; null when none is.
    std::shared_ptr<openfl::FileReference> _file;

    std::shared_ptr<flixel::FlxUITabMenu> UI_box;
    flixel::FlxTextRef bpmTxt;
    // 1 by 1 camera target, CAM_OFFSET right of the strum line.
    flixel::FlxObjectRef camPos;
    flixel::FlxSpriteRef strumLine;
    std::shared_ptr<AttachedSprite> quant;
    std::shared_ptr<flixel::FlxTypedGroup<StrumNote>> strumLineNotes;
    std::int32_t CAM_OFFSET = 360;
    // The grid cursor: one white cell.
    flixel::FlxSpriteRef dummyArrow;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> curRenderedSustains;
    std::shared_ptr<flixel::FlxTypedGroup<Note>> curRenderedNotes;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxText>> curRenderedNoteType;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> nextRenderedSustains;
    std::shared_ptr<flixel::FlxTypedGroup<Note>> nextRenderedNotes;
    flixel::FlxSpriteRef gridBG;
    flixel::FlxSpriteRef nextGridBG;
    // Index of the shown event inside the selected event entry.
    std::int32_t curEventSelected = 0;
    std::int32_t curUndoIndex = 0;
    // The chart being edited: the very record PlayState.SONG holds.
    rt::MapRef _song;
    // The selected note or event entry of _song, or null.
    rt::ArrayRef curSelectedNote;
    // The song tempo as edited in the Song tab; copied into the chart every frame.
    double tempBpm = 0;
    // Playback rate of the music and vocals in the editor, 0.5 to 3.
    double playbackSpeed = 1.0;
    flixel::FlxSoundRef vocals;
    std::shared_ptr<HealthIcon> leftIcon;
    std::shared_ptr<HealthIcon> rightIcon;
    // The chart's song name as a song folder name; names the song's files and sounds.
    rt::Value currentSongName;
    // Zoom label; the layout builds none.
    flixel::FlxTextRef zoomTxt;
    rt::ArrayRef zoomList;
    std::int32_t curZoom = 2;
    std::vector<std::shared_ptr<flixel::FlxUIInputText>> blockPressWhileTypingOn;
    std::vector<std::shared_ptr<flixel::FlxUINumericStepper>> blockPressWhileTypingOnStepper;
    std::vector<std::shared_ptr<FlxUIDropDownMenuCustom>> blockPressWhileScrolling;
    flixel::FlxSpriteRef waveformSprite;
    std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>> gridLayer;
    rt::ArrayRef quantizations;
    // The lines under the tab menu.
    std::string text;
    // Mouse-wheel snapping; nothing sets it.
    bool mouseQuant = false;
    // The section clipboard.
    std::int32_t sectionToCopy = 0;
    rt::ArrayRef notesCopied;
    // Note type index given to new notes.
    std::int32_t currentType = 0;
    // The song position at the end of the last frame, ms.
    double lastConductorPos = 0;
    // Phase of the selection pulse, seconds.
    double colorSine = 0;
    // Lengths in beats of the shown and next sections when the grid layer was last built (the
    // next one 0 when no next grid was built).
    double lastSecBeats = 0;
    double lastSecBeatsNext = 0;
    bool waveformPrinted = true;
    // Peak rows: [left: [negative magnitudes], [positive]], [right: ...].
    rt::ArrayRef wavData;
    // Never built; slider events are compared with it.
    std::shared_ptr<flixel::FlxUISlider> sliderRate;

    // [SECTION] state and ways in
    void create() override;

    // [SECTION] grid and note display
    // strumTime mapped from [0, 16 steps] onto the grid's height (times the zoom when asked).
    double getYfromStrum(double strumTime, bool doZoomCalc = true);
    // The inverse of getYfromStrum.
    double getStrumTime(double yPos, bool doZoomCalc = true);
    // The y of a time measured from the shown section's start; beats cancels out.
    double getYfromStrumNotes(double strumTime, double beats);
    // Places the strum line at the song position.
    void strumLineUpdateY();
    // Rebuilds the grids and lines, then updateGrid.
    void reloadGridLayer();
    // Rebuilds the notes, sustains, labels and the next section's preview.
    void updateGrid();
    // The sprite of one note or event entry.
    std::shared_ptr<Note> setupNoteData(const rt::ArrayRef& entry, bool isNextSection);
    // The sustain bar of [note].
    flixel::FlxSpriteRef setupSusNote(const std::shared_ptr<Note>& note, double beats);
    // The two character icons above the grid.
    void updateHeads();
    // Writes the zoom label (when there is one) and rebuilds the grid layer.
    void updateZoom();
    // The zoom factor zoomList[curZoom]; 0 outside the list.
    double zoomFactor() const;

    // [SECTION] frame loop and keys
    void update(double elapsed) override;
    // The key table; false when the frame ends here (the way to the editor hub).
    bool editorKeys(double elapsed);
    // [ and ] step the playback rate (held with SHIFT), ALT resets it; 0.5 to 3.
    void updatePlaybackRate();
    // Passed notes dim, light their receptor and play one hit sound per direction; the selected
    // entry pulses.
    void hitFeedback(double elapsed);

    // [SECTION] note and event editing
    // Adds a note or event: defaults from the mouse cursor, each given argument replaces one.
    void addNote(rt::Value strum = {}, rt::Value data = {}, rt::Value type = {});
    void deleteNote(const std::shared_ptr<Note>& note);
    void selectNote(const std::shared_ptr<Note>& note);
    // Deletes the note of lane [d] touching the strum line, else adds one at [cs].
    void doANoteThing(double cs, std::int32_t d, std::int32_t style);
    void changeNoteSustain(double value);
    void changeEventSelected(std::int32_t change = 0);
    // Copies the selection into the Note and Events widgets.
    void updateNoteUI();
    void undo();
    // The names of the events of one event entry, joined by ", ".
    std::string getEventName(const rt::Value& names);
    // Each section's sectionNotes list (the lists themselves).
    rt::ArrayRef getNotes();
    // Start of section curSec + add, ms.
    double sectionStartTime(std::int32_t add = 0);
    void changeSection(std::int32_t sec = 0, bool updateMusic = true);
    void resetSection(bool songBeginning = false);
    // The current step from the music's time; updates the beat.
    std::int32_t recalculateSteps(double add = 0);
    // The lane 0-7 (or -1) of the entry a shown note sprite draws.
    std::int32_t laneOf(const Note& note) const;
    // The shown section's record; null when there is none.
    rt::MapRef shownSection() const;
    // True when [entry] is one of the chart's event entries or section notes.
    bool holdsEntry(const rt::ArrayRef& entry) const;
    // Drops the selection when its entry has left the chart (its list was emptied or replaced),
    // so that no edit goes to a list the chart no longer holds. Anything that writes through
    // curSelectedNote calls it first.
    void dropStaleSelection();

    // ---- tabs, files and waveform ----------------------------------------------------------
    // Built and kept by the tab, file and waveform sources; extended there as they need.

    // Song tab
    std::shared_ptr<flixel::FlxUIInputText> UI_songTitle;
    std::shared_ptr<flixel::FlxUIInputText> noteSkinInputText;
    std::shared_ptr<flixel::FlxUIInputText> noteSplashesInputText;
    std::shared_ptr<FlxUIDropDownMenuCustom> stageDropDown;
    // Section tab
    std::shared_ptr<flixel::FlxUINumericStepper> stepperBeats;
    std::shared_ptr<flixel::FlxUICheckBox> check_mustHitSection;
    std::shared_ptr<flixel::FlxUICheckBox> check_gfSection;
    std::shared_ptr<flixel::FlxUICheckBox> check_changeBPM;
    std::shared_ptr<flixel::FlxUINumericStepper> stepperSectionBPM;
    std::shared_ptr<flixel::FlxUICheckBox> check_altAnim;
    // Note group and Events tab
    std::shared_ptr<flixel::FlxUINumericStepper> stepperSusLength;
    std::shared_ptr<flixel::FlxUIInputText> strumTimeInputText;
    std::shared_ptr<FlxUIDropDownMenuCustom> noteTypeDropDown;
    std::shared_ptr<FlxUIDropDownMenuCustom> eventDropDown;
    flixel::FlxTextRef descText;
    flixel::FlxTextRef selectedEventText;
    std::shared_ptr<flixel::FlxUIInputText> value1InputText;
    std::shared_ptr<flixel::FlxUIInputText> value2InputText;
    // Chart tab
    std::shared_ptr<flixel::FlxUICheckBox> check_mute_inst;
    std::shared_ptr<flixel::FlxUICheckBox> check_vortex;
    std::shared_ptr<flixel::FlxUICheckBox> check_warnings;
    std::shared_ptr<flixel::FlxUICheckBox> playSoundBf;
    std::shared_ptr<flixel::FlxUICheckBox> playSoundDad;
    std::shared_ptr<flixel::FlxUICheckBox> metronome;
    std::shared_ptr<flixel::FlxUICheckBox> mouseScrollingQuant;
    std::shared_ptr<flixel::FlxUINumericStepper> metronomeStepper;
    std::shared_ptr<flixel::FlxUINumericStepper> metronomeOffsetStepper;
    std::shared_ptr<flixel::FlxUICheckBox> disableAutoScrolling;
    std::shared_ptr<flixel::FlxUICheckBox> waveformUseInstrumental;
    std::shared_ptr<flixel::FlxUICheckBox> waveformUseVoices;
    std::shared_ptr<flixel::FlxUINumericStepper> instVolume;
    std::shared_ptr<flixel::FlxUINumericStepper> voicesVolume;

    // Tab builders, each adding its group to UI_box and its widgets to the blocking lists.
    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void addEventsUI();
    void addChartUI();
    // The widget-event handler ("click_check_box", "change_numeric_stepper", "change_input_text").
    void getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                  const rt::Value& params = {}) override;
    // Appends a section of [sectionBeats] beats with the chart's tempo.
    void addSection(double sectionBeats = 4);
    // Copies the shown section into the Section tab, then updateHeads.
    void updateSectionUI();
    // Length in beats of section [section] (the shown one when null); 4 when it has none.
    double getSectionBeats(rt::Value section = {});
    // The health icon name of character [name].
    std::string loadHealthIconFromCharacter(const std::string& name);
    // Sets every label offset of [button] to (x, y).
    void setAllLabelsOffset(const std::shared_ptr<flixel::FlxUIButton>& button, double x, double y);

    // Files and song loading
    void saveLevel();
    void saveEvents();
    void onSaveComplete(const rt::Value& event);
    void onSaveCancel(const rt::Value& event);
    void onSaveError(const rt::Value& event);
    static std::int32_t sortByTime(const rt::Value& a, const rt::Value& b);
    void autosaveSong();
    void loadJson(const std::string& song);
    void loadAutosave();
    void loadSong();
    void generateSong();
    void clearSong();
    void clearEvents();

    // Waveform
    void updateWaveform();
    rt::ArrayRef waveformData(const rt::Value& buffer, const rt::Value& bytes, double time, double endTime,
                              double multiply = 1, rt::ArrayRef array = nullptr, rt::Value steps = {});

    // Section tab: the boxes choosing what Paste and Clear act on, the copy distance, and the
    // operations of its buttons on the shown section.
    std::shared_ptr<flixel::FlxUICheckBox> check_notesSec;
    std::shared_ptr<flixel::FlxUICheckBox> check_eventsSec;
    std::shared_ptr<flixel::FlxUINumericStepper> stepperCopy;
    void copySection();
    void pasteSection();
    void clearSection();
    void swapSection();
    // Copies the section the copy distance back (or ahead) into the target section, notes and
    // events; the event walk also visits the copies it appends (see kMaxCopiedEvents).
    void copyLastSection();
    // Most events one Copy last section appends: a loaded chart's target section may be so short
    // that the copies of copies would otherwise fill memory before they leave the range.
    static constexpr std::size_t kMaxCopiedEvents = 65536;
    void duetNotes();

    // Note group and Events tab: the drop-down choices and the event buttons.
    void chooseNoteType(const std::string& id);
    void chooseEvent(const std::string& id);
    void removeSelectedEvent();
    void addEventToSelected();

    // Song tab: the names its character and stage drop-downs offer, and its confirmation prompt
    // (skipped with ignoreWarnings) before [action].
    std::vector<std::string> characterList;
    std::vector<std::string> stageList;
    void confirmThen(std::function<void()> action);

    // Files: a message shown under the tab menu and logged (failed saves and loads).
    flixel::FlxTextRef fileMessageTxt;
    void showFileMessage(const std::string& message);

private:
    // Offers [data] through a new save dialog under [suggestedName]; nothing when empty.
    void offerFile(const std::string& data, const std::string& suggestedName);
    // Takes the three outcome listeners off _file and lets it go.
    void endSave();
    // Shows and logs why a save failed ([event]: the dialog's error event or its text).
    void reportSaveError(const rt::Value& event);
    int saveListeners_[3] = {0, 0, 0};
    // Counts the messages shown, so only the latest one's timer hides the text.
    int fileMessageSerial_ = 0;
};

}  // namespace editors
