/*
 * Shows the songs of one week record as a scrolling list and edits the icon name and colour of the
 * selected one. create makes a text line and an icon per song row, then the widgets, and finally
 * calls changeSelection, which copies the row into the widgets and ends in updateBG. updateBG
 * works the other way, from the steppers into the row and the background tint. Rows, text lines
 * and icons are matched by index, so their order must stay the same. Edits are written into the
 * rows that WeekEditorState::songRows returns, and the same weekFile is passed on when saving or
 * going to the story page.
 */
#include "source/editors/WeekEditorFreeplayState.h"

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/ui/FlxButton.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/input/Controls.h"
#include "source/shell/Paths.h"
#include "source/song/WeekData.h"
#include "source/editors/EditorFiles.h"
#include "source/editors/EditorWidgets.h"
#include "source/editors/WeekEditorState.h"

namespace editors {

using flixel::FlxG;

namespace {

using widgets::isSender;
using widgets::labelAbove;

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// Cell [i] of song row [row]; null when the row is short.
rt::Value cell(const rt::Value& row, std::size_t i) {
    // A row that is not a list also reads as null. The positions used on this page are 0 for the
    // song's text, 1 for the icon name and 2 for the colour list.
    return row.isArray() && i < row.asArray()->size() ? (*row.asArray())[i] : rt::Value();
}

// Component [i] of a colour list; 0 when missing or not a number.
double component(const rt::Value& colour, std::size_t i) {
    // A colour is itself a list, so cell does the bounds check here too; a colour that is not a
    // list reads as 0, 0, 0.
    const rt::Value v = cell(colour, i);
    return v.isNumber() ? rt::toNumber(v) : 0;
}

}  // namespace

// The default week is built in every case and dropped when a record is given. Moving transfers
// just the pointer, so edits land in the caller's map.
WeekEditorFreeplayState::WeekEditorFreeplayState(rt::MapRef week) : weekFile(WeekData::createWeekFile()) {
    if (week) weekFile = std::move(week);
}

void WeekEditorFreeplayState::create() {
    bg = std::make_shared<flixel::FlxSprite>();
    if (auto g = Paths::image("engine")) bg->loadGraphic(rt::Value(g));
    bg->antialiasing = ClientPrefs::globalAntialiasing;
    // White leaves the image untinted. It stays that way for a week without songs, because
    // changeSelection returns before updateBG.
    bg->color = static_cast<std::int32_t>(0xFFFFFFFF);
    add(bg);

    grpSongs = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpSongs);
    const rt::ArrayRef rows = WeekEditorState::songRows(weekFile);
    // Every row gets a line and an icon, even a malformed one, so index i means the same song in
    // the rows, grpSongs and iconArray.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const rt::Value& row = (*rows)[i];
        auto text = std::make_shared<Alphabet>(90, 320, rt::toText(cell(row, 0)), true);
        text->isMenuItem = true;
        text->targetY = static_cast<std::int32_t>(i);
        grpSongs->add(text);
        text->snapToPosition();

        auto icon = std::make_shared<HealthIcon>(rt::toText(cell(row, 1)), false);
        icon->sprTracker = text;
        iconArray.push_back(icon);
        add(icon);
    }

    // Has to run before changeSelection, which writes into the icon field and the colour steppers
    // created here.
    addEditorBox();
    pageFiles = WeekEditorState::attachFiles(*this);
    changeSelection();
    MusicBeatState::create();
}

void WeekEditorFreeplayState::addEditorBox() {
    auto tabs = std::make_shared<rt::Array>();
    auto tab = std::make_shared<rt::ValueMap>();
    // This name ties three places together: the tab here, the group's name in addFreeplayUI and
    // the id given to setSelectedTabId. If they differ, the group is not shown under its tab.
    tab->set("name", "Freeplay");
    tab->set("label", "Freeplay");
    tabs->push_back(rt::Value(tab));
    UI_box = widgets::tabMenu(rt::Value(tabs), 250, 200);
    UI_box->x = FlxG::width - UI_box->width - 100;
    UI_box->y = FlxG::height - UI_box->height - 60;
    addFreeplayUI();
    UI_box->setSelectedTabId("Freeplay");
    add(UI_box);

    auto blackBlack = std::make_shared<flixel::FlxSprite>(0, 670);
    blackBlack->makeGraphic(FlxG::width, 50, static_cast<std::int32_t>(0xFFFFFFFF));
    blackBlack->alpha = 0.6;
    add(blackBlack);

    auto storyButton = std::make_shared<flixel::FlxButton>(0, 685, "Story Mode", [this] {
        // Passes the same record on, so edits made on this page are kept without saving first.
        MusicBeatState::switchState(std::make_shared<WeekEditorState>(weekFile));
    });
    storyButton->screenCenter(flixel::FlxAxes::X);
    add(storyButton);
    auto saveButton = std::make_shared<flixel::FlxButton>(0, 685, "Save Week",
                                                          [this] { WeekEditorState::saveWeek(weekFile); });
    saveButton->screenCenter(flixel::FlxAxes::X);
    saveButton->x += 120;
    add(saveButton);
}

void WeekEditorFreeplayState::addFreeplayUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Freeplay";
    // Steps of 20 within 0 to 255, without decimals. Going down from 255 gives 235, 215 and so on
    // to 15, then stops at 0.
    bgColorStepperR = std::make_shared<flixel::FlxUINumericStepper>(10, 40, 20, 255, 0, 255, 0);
    bgColorStepperG = std::make_shared<flixel::FlxUINumericStepper>(80, 40, 20, 255, 0, 255, 0);
    bgColorStepperB = std::make_shared<flixel::FlxUINumericStepper>(150, 40, 20, 255, 0, 255, 0);
    iconInputText = std::make_shared<flixel::FlxUIInputText>(10, bgColorStepperR->y + 70, 100, "", 8);
    tab->add(labelAbove(10, bgColorStepperR->y, "Selected background Color R/G/B:"));
    tab->add(labelAbove(10, iconInputText->y, "Selected icon:"));
    tab->add(bgColorStepperR);
    tab->add(bgColorStepperG);
    tab->add(bgColorStepperB);
    tab->add(iconInputText);
    UI_box->addGroup(tab);
}

void WeekEditorFreeplayState::changeSelection(std::int32_t change) {
    // Also plays on the opening call from create, where change is 0. A missing sound is skipped.
    if (auto sound = Paths::sound("scrollMenu"); sound && FlxG::sound)
        FlxG::sound->play(rt::Value(std::static_pointer_cast<rt::Object>(sound)), 0.4);

    const rt::ArrayRef rows = WeekEditorState::songRows(weekFile);
    const auto count = static_cast<std::int32_t>(rows->size());
    // Wraps at both ends: with three songs, -1 from row 0 lands on 2, and +1 from row 2 gives 3
    // and lands on 0. With no songs a step up leaves -1, which is why updateBG and getEvent check
    // the lower bound as well.
    curSelected += change;
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;
    if (count == 0) return;

    for (const auto& icon : iconArray) icon->alpha = 0.6;
    if (static_cast<std::size_t>(curSelected) < iconArray.size()) iconArray[static_cast<std::size_t>(curSelected)]->alpha = 1;
    std::int32_t k = 0;
    for (const auto& item : grpSongs->members) {
        if (!item) continue;
        // targetY is the distance from the selection: with three songs and row 1 selected the
        // lines get -1, 0 and 1, and the one at 0 is drawn opaque. Empty group members are not
        // counted.
        item->targetY = k - curSelected;
        ++k;
        item->alpha = item->targetY == 0 ? 1 : 0.6;
    }

    const rt::Value& row = (*rows)[static_cast<std::size_t>(curSelected)];
    RT_LOG("{}", row.toString());
    iconInputText->text = rt::toText(cell(row, 1));
    const rt::Value colour = cell(row, 2);
    // A missing component reads as 0. As updateBG then writes the steppers back, merely selecting
    // a list row without a colour stores [0, 0, 0] in it.
    bgColorStepperR->value = roundHalfUp(component(colour, 0));
    bgColorStepperG->value = roundHalfUp(component(colour, 1));
    bgColorStepperB->value = roundHalfUp(component(colour, 2));
    // Reads all three steppers, so they must be filled before this call or the previous song's
    // colour would be written into this row.
    updateBG();
}

void WeekEditorFreeplayState::updateBG() {
    const rt::ArrayRef rows = WeekEditorState::songRows(weekFile);
    if (curSelected < 0 || static_cast<std::size_t>(curSelected) >= rows->size()) return;
    rt::Value& row = (*rows)[static_cast<std::size_t>(curSelected)];
    // A row that is not a list has no place for a colour, so both the row and the current tint
    // stay as they are.
    if (!row.isArray()) return;
    const auto r = static_cast<std::int32_t>(roundHalfUp(bgColorStepperR->value));
    const auto g = static_cast<std::int32_t>(roundHalfUp(bgColorStepperG->value));
    const auto b = static_cast<std::int32_t>(roundHalfUp(bgColorStepperB->value));
    const rt::ArrayRef cells = row.asArray();
    // A short row is padded with nulls so that index 2 exists; a row holding just a name gets a
    // null icon cell.
    if (cells->size() < 3) cells->resize(3);
    (*cells)[2] = rt::Value::array({rt::Value(r), rt::Value(g), rt::Value(b)});
    // Limits each channel to one byte for the packed tint, since a larger value would spill into
    // its neighbour. The row above keeps the rounded numbers without this limit. For example 146,
    // 113, 253 packs to 0xFF9271FD.
    auto clamp = [](std::int32_t v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    bg->color = static_cast<std::int32_t>(0xFF000000u | clamp(r) << 16 | clamp(g) << 8 | clamp(b));
}

void WeekEditorFreeplayState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                                       const rt::Value& params) {
    (void)data;
    (void)params;
    const rt::ArrayRef rows = WeekEditorState::songRows(weekFile);
    if (name == flixel::FlxUI::CHANGE_INPUT_TEXT && isSender(sender, iconInputText)) {
        // The same checks as in updateBG: no selected row, or a row that is not a list, means the
        // typed name is not stored.
        if (curSelected < 0 || static_cast<std::size_t>(curSelected) >= rows->size()) return;
        rt::Value& row = (*rows)[static_cast<std::size_t>(curSelected)];
        if (!row.isArray()) return;
        const rt::ArrayRef cells = row.asArray();
        if (cells->size() < 2) cells->resize(2);
        (*cells)[1] = rt::Value(iconInputText->text.get());
        // Changes the icon in the list with each text event, so the result shows while typing.
        if (static_cast<std::size_t>(curSelected) < iconArray.size())
            iconArray[static_cast<std::size_t>(curSelected)]->changeIcon(iconInputText->text.get());
    } else if (name == flixel::FlxUI::CHANGE_NUMERIC_STEPPER &&
               (isSender(sender, bgColorStepperR) || isSender(sender, bgColorStepperG) ||
                isSender(sender, bgColorStepperB))) {
        // Any one stepper rewrites the whole colour, as updateBG reads all three.
        updateBG();
    }
}

void WeekEditorFreeplayState::update(double elapsed) {
    // pageFiles is set in create, so update must not run before it.
    pageFiles->update(elapsed);
    // While the icon field has focus, Enter drops the focus and the list and Escape keys are
    // ignored, so typing cannot move the selection to another row.
    if (auto typing = EditorFiles::typingGuard({iconInputText})) {
        if (EditorFiles::justPressed("ENTER")) typing->hasFocus = false;
    } else {
        if (EditorFiles::justPressed("ESCAPE")) EditorFiles::backToHub();
        auto input = controls();
        if (input && input->UI_UP_P()) changeSelection(-1);
        if (input && input->UI_DOWN_P()) changeSelection(1);
    }
    MusicBeatState::update(elapsed);
}

}  // namespace editors

// Registers the page under string names for reflective use. The constructor's week defaults to
// null, which gives a new week, and changeSelection defaults to 0, which refreshes the current
// row.
void editors::WeekEditorFreeplayState::reflect(rt::ClassBuilder<WeekEditorFreeplayState>& c) {
    using S = WeekEditorFreeplayState;
    c.base<MusicBeatState>()
        .constructor<rt::MapRef>({"weekFile"}, rt::defaults(rt::Value()))
        .field("weekFile", &S::weekFile)
        .field("bg", &S::bg)
        .field("grpSongs", &S::grpSongs)
        .field("curSelected", &S::curSelected)
        .field("UI_box", &S::UI_box)
        .field("bgColorStepperR", &S::bgColorStepperR)
        .field("bgColorStepperG", &S::bgColorStepperG)
        .field("bgColorStepperB", &S::bgColorStepperB)
        .field("iconInputText", &S::iconInputText)
        .property("iconArray",
                  [](S& s) {
                      // Builds a new list on every read: adding or removing entries there does not
                      // affect the page, but the icons in it are the page's own objects.
                      rt::Array icons;
                      for (const auto& i : s.iconArray) icons.emplace_back(std::static_pointer_cast<rt::Object>(i));
                      return rt::Value(std::make_shared<rt::Array>(std::move(icons)));
                  })
        .method("create", &S::create)
        .method("update", &S::update)
        .method("changeSelection", &S::changeSelection, rt::defaults(0))
        .method("updateBG", &S::updateBG);
}
