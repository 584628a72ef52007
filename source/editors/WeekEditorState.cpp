// Index: [SECTION] Screen, [SECTION] Inputs, [SECTION] Preview, [SECTION] Events and keys,
// [SECTION] Songs, [SECTION] Saving, [SECTION] Reflection.
#include "source/editors/WeekEditorState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/ui/FlxButton.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/Paths.h"
#include "source/song/WeekData.h"
#include "source/editors/EditorRecords.h"
#include "source/editors/EditorWidgets.h"
#include "source/editors/WeekEditorFreeplayState.h"

namespace editors {

using flixel::FlxG;

std::string WeekEditorState::weekFileName = "weektest";
// A weak reference, so it does not keep a page's EditorFiles alive: the page owns them through
// pageFiles, and once they are gone lock() gives null, the case saveWeek provides for.
std::weak_ptr<EditorFiles> WeekEditorState::files;

namespace {

// Colours are ARGB with alpha in the top byte. The cast is needed because these literals exceed
// the signed 32-bit range; kWhite becomes -1.
constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);
constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);

using widgets::isSender;
using widgets::tabList;

// True when image [key] (under images/, without ".png") is a mod's file or an asset.
bool imageExists(const std::string& key) {
    // The same relative path serves both lookups: the mod folders on disk first, then the asset
    // library.
    const std::string relative = "images/" + key + ".png";
    if (rt::fs::isFile(Paths::modFolders(relative))) return true;
    return openfl::Assets::exists(Paths::getPath(relative, Paths::AssetType::IMAGE), lime::AssetType::IMAGE);
}

// [text] read as a whole number from its start: leading blanks, one sign, then digits; 0 when
// no digit follows.
long long leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long v = 0;
    // The cap stops reading digits once v reaches 2^40, so the last multiplication stays far below
    // the long long limit however long the text is. Such a number comes out cut short but still
    // non-zero, which is all applySongList asks. " -12abc" gives -12, "3d" gives 3 and "bf" gives
    // 0.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && v < (1LL << 40); ++i)
        v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

// Builds a fresh array on each call, so that rows do not share one colour list and changing one
// song's colour leaves the others alone.
rt::Value newSongColour() { return rt::Value::array({rt::Value(146), rt::Value(113), rt::Value(253)}); }

}  // namespace

WeekEditorState::WeekEditorState(rt::MapRef week) : weekFile(WeekData::createWeekFile()) {
    // The initialiser has already made a default week, so a null argument simply keeps it. A given
    // record is shared with the caller, and weekFileName is then left as it was, which lets the
    // name survive the trip to the free-play page and back.
    if (week) weekFile = std::move(week);
    else weekFileName = "weektest";
}

rt::ArrayRef WeekEditorState::songRows(const rt::MapRef& weekFile) {
    const rt::Value songs = weekFile ? weekFile->get("songs") : rt::Value();
    // Callers get the record's own list, so pushing, popping or renaming rows through it edits the
    // week directly.
    if (songs.isArray()) return songs.asArray();
    // A record without a song list gets one, so the rows edited here are the ones saved.
    auto rows = std::make_shared<rt::Array>();
    // The record and the caller share this new array. With a null record the list is attached to
    // nothing and changes to it are lost.
    if (weekFile) weekFile->set("songs", rt::Value(rows));
    return rows;
}

EditorFilesRef WeekEditorState::attachFiles(flixel::FlxState& screen) {
    auto made = EditorFiles::create();
    screen.add(made->note);
    // The static reference is weak, so the caller has to keep the returned pointer for as long as
    // saveWeek should use this note; create() stores it in pageFiles.
    files = made;
    return made;
}

// [SECTION] Screen

void WeekEditorState::create() {
    txtWeekTitle = std::make_shared<flixel::FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("JoystixMonospace-Regular", 32, kBlack, "right");
    txtWeekTitle->alpha = 0.7;

    auto ui = Paths::getSparrowAtlas("campaign_menu_UI_assets");
    auto bgYellow = std::make_shared<flixel::FlxSprite>(0, 56);
    bgYellow->makeGraphic(FlxG::width, 386, static_cast<std::int32_t>(0xFFF9CF51));
    bgSprite = std::make_shared<flixel::FlxSprite>(0, 56);
    bgSprite->antialiasing = ClientPrefs::globalAntialiasing;

    // Sits below the yellow band: the band covers y 56 to 442, and the title image starts at 56 +
    // 396 + 20 = 472 plus its own height. Flixel draws members in the order they are added, so the
    // bar and the band, added later, cover the image wherever they overlap.
    weekThing = std::make_shared<MenuItem>(0, bgSprite->y + 396, weekFileName);
    weekThing->y += weekThing->height + 20;
    weekThing->antialiasing = ClientPrefs::globalAntialiasing;
    add(weekThing);

    auto blackBar = std::make_shared<flixel::FlxSprite>();
    blackBar->makeGraphic(FlxG::width, 56, static_cast<std::int32_t>(0xFF808080));
    add(blackBar);

    lock = std::make_shared<flixel::FlxSprite>();
    lock->frames = ui;
    lock->animation->addByPrefix("lock", "lock");
    lock->animation->play("lock");
    lock->antialiasing = ClientPrefs::globalAntialiasing;
    add(lock);

    missingFileText = std::make_shared<flixel::FlxText>(0, 0, FlxG::width, "");
    missingFileText->setFormat(Paths::font("JoystixMonospace-Regular"), 24, kWhite, "center",
                               flixel::FlxTextBorderStyle::OUTLINE, kBlack);
    missingFileText->borderSize = 2;
    missingFileText->visible = false;
    add(missingFileText);

    add(bgYellow);
    add(bgSprite);

    auto tracksSprite = std::make_shared<flixel::FlxSprite>(FlxG::width * 0.07, bgSprite->y + 435);
    if (auto g = Paths::image("Menu_Editor")) tracksSprite->loadGraphic(rt::Value(g));
    tracksSprite->antialiasing = ClientPrefs::globalAntialiasing;
    add(tracksSprite);

    // Width 0 lets the text field size itself to its content, which updateText relies on when it
    // places the list and the week title by their measured width.
    txtTracklist = std::make_shared<flixel::FlxText>(FlxG::width * 0.05, tracksSprite->y + 60, 0, "", 32);
    txtTracklist->alignment = "center";
    txtTracklist->font = Paths::font("arcade.TTF");
    txtTracklist->color = static_cast<std::int32_t>(0xFFFEF6ED);
    add(txtTracklist);
    add(txtWeekTitle);

    // The order matters. The box needs weekThing, lock and missingFileText, because addWeekUI
    // already refreshes the title image; reloadAllShit needs the inputs that the box creates; the
    // failure note is attached last, so it is drawn above the rest of the page.
    addEditorBox();
    reloadAllShit();
    pageFiles = attachFiles(*this);

    if (FlxG::mouse) FlxG::mouse->visible = true;
    MusicBeatState::create();
}

void WeekEditorState::addEditorBox() {
    UI_box = widgets::tabMenu(tabList({"Editor"}), 350, 375);
    UI_box->x = FlxG::width - UI_box->width;
    UI_box->y = FlxG::height - UI_box->height;
    // UI_box has to exist before this call, since addWeekUI adds its tab to it, and the tab has to
    // be there before it is selected by name.
    addWeekUI();
    UI_box->setSelectedTabId("Editor");
    add(UI_box);

    auto freeplayButton = std::make_shared<flixel::FlxButton>(0, 650, "Freeplay", [this] {
        // Hands over the record itself, read at the moment of the click, so the free-play page
        // continues with the edits made here.
        MusicBeatState::switchState(std::make_shared<WeekEditorFreeplayState>(weekFile));
    });
    freeplayButton->screenCenter(flixel::FlxAxes::X);
    add(freeplayButton);
    auto saveButton = std::make_shared<flixel::FlxButton>(0, 650, "Save Week", [this] { saveWeek(weekFile); });
    saveButton->screenCenter(flixel::FlxAxes::X);
    // Both buttons are centred at the same height; the shift puts Save 120 pixels to the right of
    // its centred place, clear of Freeplay.
    saveButton->x += 120;
    add(saveButton);
}

// [SECTION] Inputs

void WeekEditorState::addWeekUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Editor";
    // Passes the guard list along with each field, so that update() can tell when one of them is
    // being typed in. Creating an input some other way would leave ESCAPE active while it has
    // focus.
    auto input = [&](double y, double width) { return widgets::typingField(blockPressWhileTypingOn, 10, y, width); };
    songsInputText = input(30, 200);
    backgroundInputText = input(110, 120);
    displayNameInputText = input(170, 200);
    weekNameInputText = input(230, 150);
    weekFileInputText = input(270, 100);
    // Reads weekFileInputText, so it cannot run before that input exists. reloadAllShit repeats it
    // once the real file name is filled in.
    reloadWeekThing();

    const std::pair<flixel::FlxUIInputTextRef, const char*> labelled[] = {
        {songsInputText, "Songs:"},
        {backgroundInputText, "Background Asset:"},
        {displayNameInputText, "Display Name:"},
        {weekNameInputText, "Week Name (for Reset Score Menu):"},
        {weekFileInputText, "Week File:"}};
    // Two passes, labels first, so the inputs lie above the labels in drawing order.
    for (const auto& [text, label] : labelled) tab->add(widgets::labelAbove(text->x, text->y, label));
    for (const auto& [text, label] : labelled) tab->add(text);
    UI_box->addGroup(tab);
}

void WeekEditorState::reloadAllShit() {
    std::vector<std::string> names;
    const auto held = songRows(weekFile);  // the loop walks it: keep it alive
    // Cell 0 of a row is the song's name. Rows named A and B give "A, B", a form that
    // applySongList splits at the commas and trims back into the same two names.
    for (const rt::Value& row : *held) names.push_back(rt::toText(rt::getIndex(row, 0)));
    songsInputText->text = rt::str::join(names, ", ");
    backgroundInputText->text = records::text(weekFile, "weekBackground");
    displayNameInputText->text = records::text(weekFile, "storyName");
    weekNameInputText->text = records::text(weekFile, "weekName");
    // The inputs are filled before the preview is refreshed because reloadWeekThing takes the
    // image name from this input, not from weekFileName.
    weekFileInputText->text = weekFileName;
    const rt::Value unlocked = weekFile->get("startUnlocked");
    // Only a real boolean true hides the lock; an absent value or one of another type counts as
    // locked.
    lock->visible = !(unlocked.isBool() && unlocked.asBool());
    reloadBG();
    reloadWeekThing();
    updateText();
}

// [SECTION] Preview

void WeekEditorState::reloadBG() {
    // Shown again first, because an earlier call may have hidden it. With an empty name or no such
    // image the sprite is hidden, and the plain yellow band behind it remains.
    bgSprite->visible = true;
    const std::string n = rt::toText(weekFile->get("weekBackground"));
    if (!n.empty() && imageExists("menubackgrounds/menu_" + n)) {
        if (auto g = Paths::image("menubackgrounds/menu_" + n)) bgSprite->loadGraphic(rt::Value(g));
    } else {
        bgSprite->visible = false;
    }
}

void WeekEditorState::reloadWeekThing() {
    weekThing->visible = true;
    missingFileText->visible = false;
    const std::string n = rt::str::trim(weekFileInputText->text.get());
    // An empty name skips the file lookups and takes the missing-file path, as does an image that
    // exists but fails to load.
    const auto g = !n.empty() && imageExists("storymenu/" + n) ? Paths::image("storymenu/" + n) : nullptr;
    if (g) {
        weekThing->loadGraphic(rt::Value(g));
    } else {
        weekThing->visible = false;
        missingFileText->visible = true;
        missingFileText->text = "MISSING FILE: images/storymenu/" + n + ".png";
    }
    // Needed after each change of graphic, since the centring and the lock's place depend on the
    // image's width. The presence line below uses weekFileName, so getEvent updates that name
    // before calling here.
    recalculateStuffPosition();
    EditorFiles::presence("Inside Veldor Engine Week Editor", "Creating Custom week: " + weekFileName);
}

void WeekEditorState::recalculateStuffPosition() {
    weekThing->screenCenter(flixel::FlxAxes::X);
    // Ten pixels right of the image's right edge. On a 1280 wide screen a 400 wide image sits at x
    // 440 and the lock at 850. Only x is set here; update() keeps y in step.
    lock->x = weekThing->width + 10 + weekThing->x;
}

void WeekEditorState::updateText() {
    std::string list;
    const auto held = songRows(weekFile);  // the loop walks it: keep it alive
    for (const rt::Value& row : *held) list += rt::toText(rt::getIndex(row, 0)) + "\n";
    txtTracklist->text = rt::str::toUpper(list);
    txtTracklist->screenCenter(flixel::FlxAxes::X);
    // Centring puts the list's middle at 50% of the screen width, and the shift moves it to 15%.
    // The text is set first, because centring uses its new width.
    txtTracklist->x -= FlxG::width * 0.35;

    txtWeekTitle->text = rt::str::toUpper(rt::toText(weekFile->get("storyName")));
    // Keeps the right edge 10 pixels from the screen's edge as the name grows: at 1280 wide, a 300
    // wide title starts at x 970.
    txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);
}

// [SECTION] Events and keys

void WeekEditorState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                               const rt::Value& params) {
    (void)data;
    (void)params;
    // Each change of text goes straight into the record, with no separate apply step. The week
    // file name is the exception: it lives in the static weekFileName and is not part of the saved
    // record.
    if (name != flixel::FlxUI::CHANGE_INPUT_TEXT) return;
    if (isSender(sender, weekFileInputText)) {
        weekFileName = rt::str::trim(weekFileInputText->text.get());
        reloadWeekThing();
    } else if (isSender(sender, backgroundInputText)) {
        weekFile->set("weekBackground", rt::str::trim(backgroundInputText->text.get()));
        reloadBG();
    } else if (isSender(sender, displayNameInputText)) {
        weekFile->set("storyName", rt::str::trim(displayNameInputText->text.get()));
        updateText();
    } else if (isSender(sender, weekNameInputText)) {
        // No refresh follows, as the preview does not show this name.
        weekFile->set("weekName", rt::str::trim(weekNameInputText->text.get()));
    } else if (isSender(sender, songsInputText)) {
        // Runs on each change of the text, so rows come and go while the user is still typing
        // commas.
        applySongList(weekFile, songsInputText->text.get());
        updateText();
    }
}

void WeekEditorState::update(double elapsed) {
    pageFiles->update(elapsed);
    if (auto typing = EditorFiles::typingGuard(blockPressWhileTypingOn)) {
        // While an input has focus, ENTER only releases it and ESCAPE is not looked at, so typing
        // cannot leave the page.
        if (EditorFiles::justPressed("ENTER")) typing->hasFocus = false;
    } else if (EditorFiles::justPressed("ESCAPE")) {
        EditorFiles::backToHub();
    }
    MusicBeatState::update(elapsed);
    // Copied after the base update, so the lock and the message follow any move the title image
    // made in this frame.
    lock->y = weekThing->y;
    missingFileText->y = weekThing->y + 36;
}

// [SECTION] Songs

void WeekEditorState::applySongList(const rt::MapRef& weekFile, const std::string& text) {
    const std::vector<std::string> pieces = rt::str::split(rt::str::trim(text), ",");
    const rt::ArrayRef rows = songRows(weekFile);
    while (rows->size() > pieces.size()) rows->pop_back();
    // Names are matched to rows by position, not by text. Changing "A, B, C" to "A, C" drops the
    // third row and renames the second to C, which keeps B's icon and colour.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string name = rt::str::trim(pieces[i]);
        if (i >= rows->size()) {
            rows->push_back(rt::Value::array({rt::Value(name), rt::Value("weektest"), newSongColour()}));
            continue;
        }
        rt::Value& row = (*rows)[i];
        // A malformed row becomes an empty array, which the steps below fill with the name, the
        // default icon and the default colour.
        if (!row.isArray()) row = rt::Value::array({});
        const rt::ArrayRef cells = row.asArray();
        if (cells->empty()) cells->push_back(rt::Value(name));
        else (*cells)[0] = rt::Value(name);
        // A row whose icon is absent, or reads as a number other than 0, gets the new song's icon.
        const bool hasIcon = cells->size() > 1 && !(*cells)[1].isNull();
        // Icon "bf" reads as 0 and stays, as does "0"; "12" and "3d" read as 12 and 3 and are
        // replaced, together with the colour.
        if (!hasIcon || leadingInt(rt::toText((*cells)[1])) != 0) {
            // Grows the row to at least three cells so that indexes 1 and 2 exist. Using the
            // maximum keeps any further cells a longer row carries.
            cells->resize(std::max<std::size_t>(cells->size(), 3));
            (*cells)[1] = rt::Value("weektest");
            (*cells)[2] = newSongColour();
        }
    }
}

// [SECTION] Saving

void WeekEditorState::saveWeek(const rt::MapRef& weekFile) {
    // Without a page on screen there is no note to show a failure in; the save still goes
    // through the dialog.
    auto shown = files.lock();
    if (!shown) shown = EditorFiles::create();
    shown->save(rt::Value(weekFile), weekFileName + ".json");
}

}  // namespace editors

// [SECTION] Reflection

void editors::WeekEditorState::reflect(rt::ClassBuilder<WeekEditorState>& c) {
    using S = WeekEditorState;
    // The strings are the names scripts look up, so they have to stay the same when a C++ member
    // is renamed. The constructor's default is null, which starts a new default week.
    c.base<MusicBeatState>()
        .constructor<rt::MapRef>({"weekFile"}, rt::defaults(rt::Value()))
        .field("txtWeekTitle", &S::txtWeekTitle)
        .field("blockPressWhileTypingOn", &S::blockPressWhileTypingOn)
        .field("bgSprite", &S::bgSprite)
        .field("lock", &S::lock)
        .field("txtTracklist", &S::txtTracklist)
        .field("weekThing", &S::weekThing)
        .field("missingFileText", &S::missingFileText)
        .field("weekFile", &S::weekFile)
        .field("UI_box", &S::UI_box)
        .field("songsInputText", &S::songsInputText)
        .field("backgroundInputText", &S::backgroundInputText)
        .field("displayNameInputText", &S::displayNameInputText)
        .field("weekNameInputText", &S::weekNameInputText)
        .field("weekFileInputText", &S::weekFileInputText)
        .staticField("weekFileName", &S::weekFileName)
        .staticProperty("_file", [] {
            // Gives null when no page's EditorFiles are alive, instead of keeping a finished
            // page's file reachable.
            auto shown = S::files.lock();
            return rt::Value(shown ? shown->file : nullptr);
        })
        .method("create", &S::create)
        .method("update", &S::update)
        .method("reloadAllShit", &S::reloadAllShit)
        .method("reloadBG", &S::reloadBG)
        .method("reloadWeekThing", &S::reloadWeekThing)
        .method("recalculateStuffPosition", &S::recalculateStuffPosition)
        .method("updateText", &S::updateText)
        .staticMethod("saveWeek", [](const rt::MapRef& week) { saveWeek(week); });
}
