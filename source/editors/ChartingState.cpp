/*
 * Sets up the chart editor: the state that outlives one opening, the lists a new editor starts
 * with, the screen itself and the names by which its members can be reached at run time. create()
 * does most of the work. It settles which chart is edited, clamps the section, loads the song,
 * then builds grid, strum line, tabs and note groups in an order that decides both what exists
 * when a later step needs it and what is drawn on top. The chart is shared with PlayState::SONG,
 * so edits are seen there at once. The statics carry the section, the snap and the last song from
 * one opening to the next.
 */
#include "source/editors/ChartingState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUISlider.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/net/FileReference.h"
#include "runtime/text/Strings.h"
#include "source/widgets/AttachedSprite.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/DiscordClient.h"
#include "source/editors/EditorWidgets.h"
#include "source/widgets/FlxUIDropDownMenuCustom.h"
#include "source/objects/HealthIcon.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/objects/StrumNote.h"

namespace editors {

namespace {

// A new list of the built-in note types, in their chart numbers' order.
rt::ArrayRef builtInNoteTypes() {
    // Builds a fresh list on each call, so reset() also undoes changes made to the earlier list in
    // place.
    auto list = std::make_shared<rt::Array>();
    for (std::string_view name : NoteTypeName::BUILT_IN) list->push_back(rt::Value(name));
    return list;
}

}  // namespace

std::int32_t ChartingState::GRID_SIZE = 40;
rt::ArrayRef ChartingState::noteTypeList = builtInNoteTypes();
std::int32_t ChartingState::curSec = 0;
bool ChartingState::vortex = false;
std::int32_t ChartingState::quantization = 16;
// Index of the snap value above in quantizations (4, 8, 12, 16, ...): entry 3 is 16. The two must
// change together.
std::int32_t ChartingState::curQuant = 3;
rt::Value ChartingState::lastSong = rt::Value("");

// Repeats the initial values given above, so a changed start value has to be changed in both
// places. Editors already open keep their own members; only the statics are touched.
void ChartingState::reset() {
    GRID_SIZE = 40;
    noteTypeList = builtInNoteTypes();
    curSec = 0;
    vortex = false;
    quantization = 16;
    curQuant = 3;
    lastSong = rt::Value("");
}

namespace {

// A saved preference of the main save slot read as a flag; absent reads as false.
bool savedFlag(std::string_view key) {
    // Covers a call made before a save slot is bound or while it holds no data.
    if (!flixel::FlxG::save || !flixel::FlxG::save->data) return false;
    const rt::Value v = flixel::FlxG::save->data->get(key);
    // A flag may be stored as a boolean or as a number, where 0 is false and anything else true.
    // Values of other types, text included, read as false.
    return v.isBool() ? v.asBool() : (v.isNumber() ? v.toFloat() != 0 : false);
}

// The chart the editor makes when none is held.
rt::MapRef newChart() {
    // The record has no section yet: create() has to call addSection() on it before it is shown.
    // It is built anew each time, so two new charts never share their lists.
    auto song = std::make_shared<rt::ValueMap>();
    song->set("song", rt::Value("Beep"));
    song->set("notes", rt::Value::array());
    song->set("events", rt::Value::array());
    song->set("bpm", rt::Value(164.0));
    song->set("needsVoices", rt::Value(true));
    song->set("arrowSkin", rt::Value(""));
    song->set("splashSkin", rt::Value("noteSplashes"));
    song->set("player1", rt::Value("bf"));
    song->set("player2", rt::Value("gf"));
    song->set("gfVersion", rt::Value("gf"));
    song->set("speed", rt::Value(1.0));
    song->set("stage", rt::Value("stage"));
    song->set("validScore", rt::Value(false));
    return song;
}

// Appends one tab whose key and caption are the same text. The tab menu pairs a tab with its
// content group by the key, so a name changed here must also change where that tab's group is
// built.
void tabRecord(rt::Array& tabs, const char* name) {
    auto tab = std::make_shared<rt::ValueMap>();
    tab->set("name", rt::Value(name));
    tab->set("label", rt::Value(name));
    tabs.push_back(rt::Value(tab));
}

}  // namespace

// Fills the lists before create() runs, since they belong to each editor and not to the statics.
ChartingState::ChartingState() {
    // One row of name and description: the entry without an event name, whose description tells
    // the user how to add events.
    eventStuff = std::make_shared<rt::Array>(
        rt::Array{rt::Value::array({rt::Value(""), rt::Value("Add Event By Putting One In mods/events Folder.")})});
    // curZoom starts at 2, which picks 1.0 here, the unscaled grid. Inserting a smaller factor at
    // the front would change the starting zoom.
    zoomList = std::make_shared<rt::Array>(rt::Array{0.25, 0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 24.0});
    // Ordered from coarse to fine; curQuant indexes this list, and its start value relies on 16
    // being the fourth entry.
    quantizations = std::make_shared<rt::Array>(rt::Array{4, 8, 12, 16, 20, 24, 32, 48, 64, 96, 192});
    // Two channels, each with a list of negative and a list of positive peaks. Every list starts
    // with a single 0, so the nested shape is complete before any waveform has been computed.
    wavData = std::make_shared<rt::Array>(rt::Array{
        rt::Value::array({rt::Value::array({rt::Value(0.0)}), rt::Value::array({rt::Value(0.0)})}),
        rt::Value::array({rt::Value::array({rt::Value(0.0)}), rt::Value::array({rt::Value(0.0)})})});
}

ChartingState::~ChartingState() = default;

// Looks the section up anew on each call, so the answer follows curSec and changes to the chart.
// It is null without a chart, without a section list, when curSec is out of range or when the
// entry is not a record; callers have to test for that.
rt::MapRef ChartingState::shownSection() const {
    if (!_song) return nullptr;
    const rt::Value notes = _song->get("notes");
    // The type test comes first because asArray() is only meaningful on a list; with 8 sections,
    // curSec 7 passes and 8 gives null.
    if (!notes.isArray() || curSec < 0 || static_cast<std::size_t>(curSec) >= notes.asArray()->size()) return nullptr;
    const rt::Value& sec = (*notes.asArray())[static_cast<std::size_t>(curSec)];
    return sec.isMap() ? sec.asMap() : nullptr;
}

// Builds the whole screen. The order matters in two ways: later steps use members made earlier,
// and Flixel draws objects in the order they were added, so moving an add() changes what covers
// what.
void ChartingState::create() {
    using flixel::FlxG;
    // The chart: the one in memory, else a new one that the gameplay screen shares.
    if (PlayState::SONG) {
        _song = PlayState::SONG;
    } else {
        // Takes a copy of the default difficulty list, so that later changes to the current list
        // leave the defaults alone.
        CoolUtil::difficulties = std::make_shared<rt::Array>(*CoolUtil::defaultDifficulties);
        _song = newChart();
        // addSection() works on _song, so the chart has to be assigned first. PlayState receives
        // the chart once it has a section.
        addSection();
        PlayState::SONG = _song;
    }
    // A chart held in memory may lack its section list; the section count further down reads the
    // value as a list without testing it again.
    if (!_song->get("notes").isArray()) _song->set("notes", rt::Value::array());

    // Hyphens are turned into spaces for display only, so "my-song" is shown as "my song" while
    // the chart keeps its name.
    DiscordClient::changePresence("Chart Editor", rt::Value(rt::str::replace(_song->get("song").toString(), "-", " ")));

    // The saved preference replaces whatever the static held from the last opening.
    vortex = savedFlag("chart_vortex");
    ignoreWarnings = savedFlag("ignoreWarnings");

    // A plain dark backdrop behind everything.
    auto bg = std::make_shared<flixel::FlxSprite>();
    // Without a picture, a plain graphic of the window's size takes its place. It is white by
    // default, so the tint below gives it its dark colour.
    if (auto picture = Paths::image("")) bg->loadGraphic(rt::Value(picture));
    else bg->makeGraphic(FlxG::width, FlxG::height);
    // A scroll factor of 0 pins the backdrop to the window while the camera moves along the grid.
    bg->scrollFactor->set(0, 0);
    bg->color = 0x222222;
    add(bg);

    // Still empty: adding it now fixes its place in the drawing order, beneath the waveform and
    // the notes, and reloadGridLayer() fills it later.
    gridLayer = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    add(gridLayer);

    // Starts one cell to the right, which leaves the events column free. The fill has alpha 0, so
    // the canvas shows nothing until a waveform is drawn on it.
    waveformSprite = std::make_shared<flixel::FlxSprite>(GRID_SIZE, 0);
    waveformSprite->makeGraphic(FlxG::width, FlxG::height, 0x00FFFFFF);
    add(waveformSprite);

    auto eventIcon = std::make_shared<flixel::FlxSprite>(-GRID_SIZE - 5, -90);
    if (auto arrow = Paths::image("eventArrow")) eventIcon->loadGraphic(rt::Value(arrow));
    leftIcon = std::make_shared<HealthIcon>("bf");
    rightIcon = std::make_shared<HealthIcon>("dad");
    eventIcon->scrollFactor->set(1, 1);
    leftIcon->scrollFactor->set(1, 1);
    rightIcon->scrollFactor->set(1, 1);
    eventIcon->setGraphicSize(30, 30);
    // A width of 0 makes Flixel derive it from the height, so the icons become 45 pixels high
    // without being distorted.
    leftIcon->setGraphicSize(0, 45);
    rightIcon->setGraphicSize(0, 45);
    add(eventIcon);
    add(leftIcon);
    add(rightIcon);
    // The icons sit above the grid, each over its side's lanes. With 40-pixel cells the left lanes
    // begin at x 40 and the right ones at 200, which puts the icons at 50 and 208.
    leftIcon->setPosition(GRID_SIZE + 10, -100);
    rightIcon->setPosition(GRID_SIZE * 5.2, -100);

    // The five groups are created here because reloadGridLayer() ends in updateGrid(), which fills
    // them. They are added to the screen only near the end, so that they are drawn over the grid
    // and the strum line.
    curRenderedSustains = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    curRenderedNotes = std::make_shared<flixel::FlxTypedGroup<Note>>();
    curRenderedNoteType = std::make_shared<flixel::FlxTypedGroup<flixel::FlxText>>();
    nextRenderedSustains = std::make_shared<flixel::FlxTypedGroup<flixel::FlxSprite>>();
    nextRenderedNotes = std::make_shared<flixel::FlxTypedGroup<Note>>();

    // A shorter chart than the last one: show its last section.
    const auto sections = static_cast<std::int32_t>(_song->get("notes").asArray()->size());
    // The count is taken before the extra section below is appended. With curSec 12 and 8 sections
    // the editor shows section 7, not the new empty one; a chart with no sections gives 0, which
    // is the section about to be added.
    if (curSec >= sections) curSec = sections > 0 ? sections - 1 : 0;

    FlxG::mouse->visible = true;
    // Has to be set before the first frame, since the frame loop copies tempBpm into the chart and
    // would otherwise overwrite its tempo with 0.
    tempBpm = _song->get("bpm").toFloat();

    // Every opening gives the chart one more empty section to write into.
    addSection();

    // Comes before loadSong(), because the song's files are found by this name.
    currentSongName = rt::Value(Paths::formatToSongPath(_song->get("song").toString()));
    loadSong();
    reloadGridLayer();
    // The conductor is shared with the other screens, so it may still hold another song's tempo.
    // The base tempo is set first, then the tempo changes of this chart's sections are mapped.
    Conductor::changeBPM(_song->get("bpm").toFloat());
    Conductor::mapBPMChanges(_song);

    bpmTxt = std::make_shared<flixel::FlxText>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor->set(0, 0);
    add(bpmTxt);

    strumLine = std::make_shared<flixel::FlxSprite>(0, 50);
    // Nine cells wide, 360 pixels at the usual cell size: the events column and both sides' four
    // lanes.
    strumLine->makeGraphic(GRID_SIZE * 9, 4);
    add(strumLine);

    quant = std::make_shared<AttachedSprite>("chart_quant", "chart_quant");
    // A frame rate of 0 without looping keeps the marker on a still frame.
    quant->animation->addByPrefix("q", "chart_quant", 0, false);
    quant->animation->play("q", true, false, 0);
    // The marker is tied to the strum line and moves with it, 32 pixels to its left and 8 below
    // its top.
    quant->sprTracker = strumLine;
    quant->xAdd = -32;
    quant->yAdd = 8;
    add(quant);

    strumLineNotes = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
    // One receptor for each lane, starting a cell to the right to skip the events column. The
    // remainder repeats the four directions for the second side: lane 5 stands at x 240 and shows
    // direction 1.
    for (std::int32_t i = 0; i < 8; ++i) {
        auto note = std::make_shared<StrumNote>(GRID_SIZE * (i + 1), strumLine->y, i % 4, 0);
        note->setGraphicSize(GRID_SIZE, GRID_SIZE);
        // Resizing changes only the drawn scale; this brings the hitbox into line with it.
        note->updateHitbox();
        note->playAnim("static", true);
        strumLineNotes->add(note);
        note->scrollFactor->set(1, 1);
    }
    add(strumLineNotes);

    camPos = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    // Reads the strum line's position, so the line has to exist already; the target starts at
    // (360, 50).
    camPos->setPosition(strumLine->x + CAM_OFFSET, strumLine->y);

    dummyArrow = std::make_shared<flixel::FlxSprite>();
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
    add(dummyArrow);

    rt::Array tabs;
    // The order here is the order of the tabs.
    for (const char* name : {"Song", "Section", "Events", "Chart"}) tabRecord(tabs, name);
    UI_box = widgets::tabMenu(rt::Value(std::make_shared<rt::Array>(tabs)), 322, 522);
    // Half a cell right of x 640, so 660 with 40-pixel cells.
    UI_box->x = 640 + GRID_SIZE / 2;
    UI_box->y = 25;

    text = "Veldor Engine Chart Editor V0.1.0";
    std::int32_t line = 0;
    for (const std::string& part : rt::str::split(text, "\n")) {
        auto tipText = std::make_shared<flixel::FlxText>(UI_box->x, UI_box->y + UI_box->height + 8, 0, part, 16);
        tipText->y = tipText->y + line * 12;
        tipText->setFormat(Paths::font("joycon.ttf"), 14, static_cast<std::int32_t>(0xFFFFFFFF), "left");
        tipText->scrollFactor->set(0, 0);
        add(tipText);
        ++line;
    }
    add(UI_box);

    // The tab builders put their groups into UI_box, so they can run only once it has been
    // created.
    addSongUI();
    addSectionUI();
    addNoteUI();
    addEventsUI();
    addChartUI();
    updateHeads();
    updateWaveform();

    // Already filled by the grid rebuild above; adding the groups this late draws the notes over
    // what was added before. The sustains go in ahead of the notes, so note heads cover the start
    // of their bars.
    add(curRenderedSustains);
    add(curRenderedNotes);
    add(curRenderedNoteType);
    add(nextRenderedSustains);
    add(nextRenderedNotes);

    // Another song than last time starts at its beginning; the same song keeps its section.
    if (!(currentSongName == lastSong)) changeSection();
    // Has to follow the comparison above: stored earlier, the name would match itself and a
    // different song would open at the old section.
    lastSong = currentSongName;

    // Needed on both paths, since reopening the same song skips changeSection(). It also redraws
    // the notes now that the tabs exist.
    updateGrid();
    // The base class's own setup runs last, after the editor's parts have been built.
    MusicBeatState::create();
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

namespace editors {

// Publishes the members under text names for access at run time. Those strings are the interface:
// renaming a C++ member leaves callers by name unaffected as long as its string stays, while
// changing a string breaks them. Helpers such as shownSection, laneOf and the section copy and
// paste operations are not registered, so they can be called only from C++.
void ChartingState::reflect(rt::ClassBuilder<ChartingState>& c) {
    // A pointer to a method carries no default arguments, so rt::defaults repeats those of the
    // header and has to be kept equal to them. The values stand for the last parameters:
    // changeSection gets 0 and true, while waveformData has defaults for its last three and needs
    // the first four from the caller.
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("GRID_SIZE", &ChartingState::GRID_SIZE)
        .staticField("noteTypeList", &ChartingState::noteTypeList)
        .staticField("curSec", &ChartingState::curSec)
        .staticField("vortex", &ChartingState::vortex)
        .staticField("quantization", &ChartingState::quantization)
        .staticField("curQuant", &ChartingState::curQuant)
        .staticField("lastSong", &ChartingState::lastSong)
        .field("ignoreWarnings", &ChartingState::ignoreWarnings)
        .field("undos", &ChartingState::undos)
        .field("eventStuff", &ChartingState::eventStuff)
        .field("_file", &ChartingState::_file)
        .field("UI_box", &ChartingState::UI_box)
        .field("bpmTxt", &ChartingState::bpmTxt)
        .field("camPos", &ChartingState::camPos)
        .field("strumLine", &ChartingState::strumLine)
        .field("quant", &ChartingState::quant)
        .field("strumLineNotes", &ChartingState::strumLineNotes)
        .field("CAM_OFFSET", &ChartingState::CAM_OFFSET)
        .field("dummyArrow", &ChartingState::dummyArrow)
        .field("curRenderedSustains", &ChartingState::curRenderedSustains)
        .field("curRenderedNotes", &ChartingState::curRenderedNotes)
        .field("curRenderedNoteType", &ChartingState::curRenderedNoteType)
        .field("nextRenderedSustains", &ChartingState::nextRenderedSustains)
        .field("nextRenderedNotes", &ChartingState::nextRenderedNotes)
        .field("gridBG", &ChartingState::gridBG)
        .field("nextGridBG", &ChartingState::nextGridBG)
        .field("curEventSelected", &ChartingState::curEventSelected)
        .field("curUndoIndex", &ChartingState::curUndoIndex)
        .field("_song", &ChartingState::_song)
        .field("noteTypeMap", &ChartingState::noteTypeMap)
        .field("noteTypeIntMap", &ChartingState::noteTypeIntMap)
        .field("blockPressWhileTypingOn", &ChartingState::blockPressWhileTypingOn)
        .field("blockPressWhileTypingOnStepper", &ChartingState::blockPressWhileTypingOnStepper)
        .field("blockPressWhileScrolling", &ChartingState::blockPressWhileScrolling)
        .field("curSelectedNote", &ChartingState::curSelectedNote)
        .field("tempBpm", &ChartingState::tempBpm)
        .field("playbackSpeed", &ChartingState::playbackSpeed)
        .field("vocals", &ChartingState::vocals)
        .field("leftIcon", &ChartingState::leftIcon)
        .field("rightIcon", &ChartingState::rightIcon)
        .field("currentSongName", &ChartingState::currentSongName)
        .field("zoomTxt", &ChartingState::zoomTxt)
        .field("zoomList", &ChartingState::zoomList)
        .field("curZoom", &ChartingState::curZoom)
        .field("waveformSprite", &ChartingState::waveformSprite)
        .field("gridLayer", &ChartingState::gridLayer)
        .field("quantizations", &ChartingState::quantizations)
        .field("text", &ChartingState::text)
        .field("mouseQuant", &ChartingState::mouseQuant)
        .field("sectionToCopy", &ChartingState::sectionToCopy)
        .field("notesCopied", &ChartingState::notesCopied)
        .field("currentType", &ChartingState::currentType)
        .field("lastConductorPos", &ChartingState::lastConductorPos)
        .field("colorSine", &ChartingState::colorSine)
        .field("lastSecBeats", &ChartingState::lastSecBeats)
        .field("lastSecBeatsNext", &ChartingState::lastSecBeatsNext)
        .field("waveformPrinted", &ChartingState::waveformPrinted)
        .field("wavData", &ChartingState::wavData)
        .field("UI_songTitle", &ChartingState::UI_songTitle)
        .field("noteSkinInputText", &ChartingState::noteSkinInputText)
        .field("noteSplashesInputText", &ChartingState::noteSplashesInputText)
        .field("stageDropDown", &ChartingState::stageDropDown)
        .field("stepperBeats", &ChartingState::stepperBeats)
        .field("check_mustHitSection", &ChartingState::check_mustHitSection)
        .field("check_gfSection", &ChartingState::check_gfSection)
        .field("check_changeBPM", &ChartingState::check_changeBPM)
        .field("stepperSectionBPM", &ChartingState::stepperSectionBPM)
        .field("check_altAnim", &ChartingState::check_altAnim)
        .field("stepperSusLength", &ChartingState::stepperSusLength)
        .field("strumTimeInputText", &ChartingState::strumTimeInputText)
        .field("noteTypeDropDown", &ChartingState::noteTypeDropDown)
        .field("eventDropDown", &ChartingState::eventDropDown)
        .field("descText", &ChartingState::descText)
        .field("selectedEventText", &ChartingState::selectedEventText)
        .field("value1InputText", &ChartingState::value1InputText)
        .field("value2InputText", &ChartingState::value2InputText)
        .field("check_mute_inst", &ChartingState::check_mute_inst)
        .field("check_vortex", &ChartingState::check_vortex)
        .field("check_warnings", &ChartingState::check_warnings)
        .field("playSoundBf", &ChartingState::playSoundBf)
        .field("playSoundDad", &ChartingState::playSoundDad)
        .field("metronome", &ChartingState::metronome)
        .field("mouseScrollingQuant", &ChartingState::mouseScrollingQuant)
        .field("metronomeStepper", &ChartingState::metronomeStepper)
        .field("metronomeOffsetStepper", &ChartingState::metronomeOffsetStepper)
        .field("disableAutoScrolling", &ChartingState::disableAutoScrolling)
        .field("waveformUseInstrumental", &ChartingState::waveformUseInstrumental)
        .field("waveformUseVoices", &ChartingState::waveformUseVoices)
        .field("instVolume", &ChartingState::instVolume)
        .field("voicesVolume", &ChartingState::voicesVolume)
        .field("sliderRate", &ChartingState::sliderRate)
        .method("getYfromStrum", &ChartingState::getYfromStrum, rt::defaults(true))
        .method("getStrumTime", &ChartingState::getStrumTime, rt::defaults(true))
        .method("getYfromStrumNotes", &ChartingState::getYfromStrumNotes)
        .method("strumLineUpdateY", &ChartingState::strumLineUpdateY)
        .method("reloadGridLayer", &ChartingState::reloadGridLayer)
        .method("updateGrid", &ChartingState::updateGrid)
        .method("setupNoteData", &ChartingState::setupNoteData)
        .method("setupSusNote", &ChartingState::setupSusNote)
        .method("updateHeads", &ChartingState::updateHeads)
        .method("updateZoom", &ChartingState::updateZoom)
        .method("addNote", &ChartingState::addNote, rt::defaults(rt::Value(), rt::Value(), rt::Value()))
        .method("deleteNote", &ChartingState::deleteNote)
        .method("selectNote", &ChartingState::selectNote)
        .method("doANoteThing", &ChartingState::doANoteThing)
        .method("changeNoteSustain", &ChartingState::changeNoteSustain)
        .method("changeEventSelected", &ChartingState::changeEventSelected, rt::defaults(0))
        .method("updateNoteUI", &ChartingState::updateNoteUI)
        .method("undo", &ChartingState::undo)
        .method("getEventName", &ChartingState::getEventName)
        .method("getNotes", &ChartingState::getNotes)
        .method("sectionStartTime", &ChartingState::sectionStartTime, rt::defaults(0))
        .method("changeSection", &ChartingState::changeSection, rt::defaults(0, true))
        .method("resetSection", &ChartingState::resetSection, rt::defaults(false))
        .method("recalculateSteps", &ChartingState::recalculateSteps, rt::defaults(0.0))
        .method("addSongUI", &ChartingState::addSongUI)
        .method("addSectionUI", &ChartingState::addSectionUI)
        .method("addNoteUI", &ChartingState::addNoteUI)
        .method("addEventsUI", &ChartingState::addEventsUI)
        .method("addChartUI", &ChartingState::addChartUI)
        .method("addSection", &ChartingState::addSection, rt::defaults(4.0))
        .method("updateSectionUI", &ChartingState::updateSectionUI)
        .method("getSectionBeats", &ChartingState::getSectionBeats, rt::defaults(rt::Value()))
        .method("loadHealthIconFromCharacter", &ChartingState::loadHealthIconFromCharacter)
        .method("setAllLabelsOffset", &ChartingState::setAllLabelsOffset)
        .method("saveLevel", &ChartingState::saveLevel)
        .method("saveEvents", &ChartingState::saveEvents)
        .method("onSaveComplete", &ChartingState::onSaveComplete)
        .method("onSaveCancel", &ChartingState::onSaveCancel)
        .method("onSaveError", &ChartingState::onSaveError)
        .staticMethod("sortByTime", &ChartingState::sortByTime)
        .method("autosaveSong", &ChartingState::autosaveSong)
        .method("loadJson", &ChartingState::loadJson)
        .method("loadAutosave", &ChartingState::loadAutosave)
        .method("loadSong", &ChartingState::loadSong)
        .method("generateSong", &ChartingState::generateSong)
        .method("clearSong", &ChartingState::clearSong)
        .method("clearEvents", &ChartingState::clearEvents)
        .method("updateWaveform", &ChartingState::updateWaveform)
        .method("waveformData", &ChartingState::waveformData,
                rt::defaults(1.0, rt::ArrayRef(), rt::Value()));
}

}  // namespace editors
