/*
 * Keeps one story-menu character record in memory and previews it in the selected slot. create
 * fills the record with defaults before any widget reads it, then builds the slots, the texts and
 * the two tab boxes, and ends in updateCharTypeBox, which runs updateCharacters,
 * reloadSelectedCharacter and updateOffset in turn. Widget events and arrow keys write into
 * characterFile, and the preview is refreshed from that record. Typed names wait in the record
 * until the next reload, while scale, flip and offset show at once. Loading replaces the record
 * through adopt, and saving hands the same record to the file dialog.
 */
#include "source/editors/MenuCharacterEditorState.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "runtime/text/Strings.h"
#include "source/shell/Paths.h"
#include "source/editors/EditorRecords.h"
#include "source/editors/EditorWidgets.h"

namespace editors {

using flixel::FlxG;
using widgets::isSender;
using widgets::labelAbove;
using widgets::tabList;

namespace {

// Colours are ARGB bits held in a signed 32-bit integer, so opaque white is stored as -1; the cast
// is needed because 0xFFFFFFFF does not fit the signed type.
constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);

}  // namespace

// Builds no widgets: until create has run, the slot, text and checkbox pointers are null, and just
// the in-class defaults and files are set.
MenuCharacterEditorState::MenuCharacterEditorState() = default;

// [SECTION] Screen

void MenuCharacterEditorState::create() {
    // Has to come first, because the presence line below and the text fields made in
    // addCharacterUI take their text from this record.
    characterFile = std::make_shared<rt::ValueMap>();
    characterFile->set("idle_anim", "M Dad Idle");
    characterFile->set("image", "Menu_Dad");
    characterFile->set("position", rt::Value::array({rt::Value(0), rt::Value(0)}));
    characterFile->set("flipX", false);
    characterFile->set("scale", 1);
    characterFile->set("confirm_anim", "M Dad Idle");
    EditorFiles::presence("Menu Character Editor", "Editting: " + records::text(characterFile, "image"));

    grpWeekCharacters = std::make_shared<flixel::FlxTypedGroup<MenuCharacter>>();
    for (int i = 0; i < 3; ++i) {
        // Spaces the slots a quarter of the screen apart. With a width of 1280 the x values are
        // 320 - 150 = 170, 640 - 150 = 490 and 960 - 150 = 810.
        auto slot = std::make_shared<MenuCharacter>(FlxG::width * 0.25 * (i + 1) - 150,
                                                    defaultCharacters[static_cast<std::size_t>(i)]);
        slot->y += 70;
        // Slots start out faint; reloadSelectedCharacter raises the edited one to full opacity.
        slot->alpha = 0.2;
        grpWeekCharacters->add(slot);
    }
    // Sprites draw in the order they are added, so the band goes in before the slots to stay
    // behind them.
    auto band = std::make_shared<flixel::FlxSprite>(0, 56);
    band->makeGraphic(FlxG::width, 386, static_cast<std::int32_t>(0xFFF9CF51));
    add(band);
    add(grpWeekCharacters);

    txtOffsets = std::make_shared<flixel::FlxText>(20, 10, 0, "[0, 0]", 32);
    txtOffsets->setFormat("VCR OSD Mono", 32, kWhite, "center");
    txtOffsets->alpha = 0.7;
    add(txtOffsets);

    auto tip = std::make_shared<flixel::FlxText>(
        0, 540, FlxG::width,
        "Arrow Keys - Change Offset (Hold shift for 10x speed)\n\t\t\t\nSpace - Play \"Start Press\" animation "
        "(Boyfriend Character Type)",
        16);
    tip->setFormat(Paths::font("vcr.ttf"), 16, kWhite, "center");
    tip->scrollFactor->set(0, 0);
    add(tip);

    // Must precede updateCharTypeBox, which writes to the three checkboxes built here. That call
    // also ends in updateOffset, so txtOffsets has to exist by then as well.
    addEditorBox();
    add(files->note);
    if (FlxG::mouse) FlxG::mouse->visible = true;
    updateCharTypeBox();
    MusicBeatState::create();
}

void MenuCharacterEditorState::addEditorBox() {
    // The position is worked out from the box's own size, which keeps a fixed 50 pixel gap to the
    // bottom edge whatever height the box has.
    UI_typebox = widgets::tabMenu(tabList({"Character Type"}), 120, 180);
    UI_typebox->x = 100;
    UI_typebox->y = FlxG::height - UI_typebox->height - 50;
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = widgets::tabMenu(tabList({"Character"}), 240, 180);
    UI_mainbox->x = FlxG::width - UI_mainbox->width - 100;
    UI_mainbox->y = FlxG::height - UI_mainbox->height - 50;
    addCharacterUI();
    add(UI_mainbox);

    auto loadButton = std::make_shared<flixel::FlxUIButton>(0, 480, "Load Character", [this] { loadCharacter(); });
    // screenCenter overwrites x, so the shift has to follow it. The two buttons move 60 left and
    // 60 right of the middle and end up 120 apart.
    loadButton->screenCenter(flixel::FlxAxes::X);
    loadButton->x -= 60;
    add(loadButton);
    auto saveButton = std::make_shared<flixel::FlxUIButton>(0, 480, "Save Character", [this] { saveCharacter(); });
    saveButton->screenCenter(flixel::FlxAxes::X);
    saveButton->x += 60;
    add(saveButton);
}

void MenuCharacterEditorState::addTypeUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Character Type";
    // Makes one click handler per checkbox. The type is captured by value, since the parameter is
    // gone once choose returns. Each handler re-ticks all three boxes through updateCharTypeBox,
    // so they act as radio buttons, and clicking the ticked box leaves it ticked.
    auto choose = [this](std::int32_t type) {
        return [this, type] {
            curTypeSelected = type;
            updateCharTypeBox();
        };
    };
    opponentCheckbox = std::make_shared<flixel::FlxUICheckBox>(10, 20, rt::Value(), rt::Value(), "Opponent", 100,
                                                               rt::Value(), choose(0));
    boyfriendCheckbox = std::make_shared<flixel::FlxUICheckBox>(opponentCheckbox->x, opponentCheckbox->y + 40, rt::Value(),
                                                                rt::Value(), "Boyfriend", 100, rt::Value(), choose(1));
    girlfriendCheckbox = std::make_shared<flixel::FlxUICheckBox>(boyfriendCheckbox->x, boyfriendCheckbox->y + 40,
                                                                 rt::Value(), rt::Value(), "Girlfriend", 100, rt::Value(),
                                                                 choose(2));
    tab->add(opponentCheckbox);
    tab->add(boyfriendCheckbox);
    tab->add(girlfriendCheckbox);
    UI_typebox->addGroup(tab);
}

void MenuCharacterEditorState::addCharacterUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Character";
    // The three fields share blockPressWhileTypingOn, the list that update passes to typingGuard;
    // a field left out of it would let typed spaces and arrow keys act as editor shortcuts. Each y
    // builds on the field above: 20, 55, 90, then 120 for the flip checkbox.
    imageInputText = widgets::typingField(blockPressWhileTypingOn, 10, 20, 80, records::text(characterFile, "image"));
    idleInputText = widgets::typingField(blockPressWhileTypingOn, 10, imageInputText->y + 35, 100,
                                         records::text(characterFile, "idle_anim"));
    confirmInputText = widgets::typingField(blockPressWhileTypingOn, 10, idleInputText->y + 35, 100,
                                            records::text(characterFile, "confirm_anim"));

    flipXCheckbox = std::make_shared<flixel::FlxUICheckBox>(10, confirmInputText->y + 30, rt::Value(), rt::Value(),
                                                            "Flip X", 100);
    // Applies the flip straight to the sprite and the record without a reload, so the running
    // animation is not restarted.
    flipXCheckbox->callback = [this] {
        const bool flip = flipXCheckbox->checked;
        if (auto slot = editedSlot()) slot->flipX = flip;
        characterFile->set("flipX", flip);
    };
    // Typing changes just the record, so this button is the direct way to see a new image or
    // animation name in the preview.
    auto reloadButton = std::make_shared<flixel::FlxUIButton>(140, flipXCheckbox->y, "Reload Char",
                                                              [this] { reloadSelectedCharacter(); });
    // Steps by 0.05 from a start of 1, within 0.1 to 30, shown with two decimals.
    scaleStepper = std::make_shared<flixel::FlxUINumericStepper>(140, imageInputText->y, 0.05, 1, 0.1, 30, 2);

    // Labels take their place from the widgets they describe, so those must be created first.
    tab->add(labelAbove(10, imageInputText->y, "Image file name:"));
    tab->add(labelAbove(10, idleInputText->y, "Idle animation on the .XML:"));
    tab->add(labelAbove(10, confirmInputText->y, "Start Press animation on the .XML:"));
    tab->add(labelAbove(scaleStepper->x, scaleStepper->y, "Scale:"));
    tab->add(imageInputText);
    tab->add(idleInputText);
    tab->add(confirmInputText);
    tab->add(flipXCheckbox);
    tab->add(reloadButton);
    tab->add(scaleStepper);
    UI_mainbox->addGroup(tab);
}

// [SECTION] Preview

std::shared_ptr<MenuCharacter> MenuCharacterEditorState::editedSlot() const {
    // Gives null before the group is built or when the index is outside it. The member itself may
    // also be null, so callers test the result before using it.
    if (!grpWeekCharacters || curTypeSelected < 0 ||
        static_cast<std::size_t>(curTypeSelected) >= grpWeekCharacters->members.size())
        return nullptr;
    return grpWeekCharacters->members[static_cast<std::size_t>(curTypeSelected)];
}

void MenuCharacterEditorState::updateCharTypeBox() {
    // Comparing all three with curTypeSelected leaves at most one box ticked, whichever one was
    // clicked.
    opponentCheckbox->checked = curTypeSelected == 0;
    boyfriendCheckbox->checked = curTypeSelected == 1;
    girlfriendCheckbox->checked = curTypeSelected == 2;
    updateCharacters();
}

void MenuCharacterEditorState::updateCharacters() {
    // Stops at the shorter of the two lists, so a defaultCharacters list of another length cannot
    // be read past its end.
    for (std::size_t i = 0; i < grpWeekCharacters->members.size() && i < defaultCharacters.size(); ++i)
        if (auto slot = grpWeekCharacters->members[i]) slot->changeCharacter(defaultCharacters[i]);
    // Comes after the loop because the loop calls changeCharacter on the edited slot too; the
    // record's look has to be laid over that default.
    reloadSelectedCharacter();
}

// Order matters throughout: atlas, then animations, then scale and hitbox, then offset. It reads
// everything from characterFile and nothing from the widgets, so callers must have stored their
// change in the record beforehand.
void MenuCharacterEditorState::reloadSelectedCharacter() {
    auto slot = editedSlot();
    if (!slot) return;
    slot->alpha = 1;
    // A record without these members previews as an empty image at scale 1; the record keeps
    // what it had until the user edits the member.
    slot->frames = Paths::getSparrowAtlas("menucharacters/" + records::text(characterFile, "image"));
    // Prefixes are matched against the frames of the atlas assigned just above, so adding
    // animations before it would search the wrong image. Idle loops at 24 frames per second.
    slot->animation->addByPrefix("idle", records::text(characterFile, "idle_anim"), 24);
    // Slot 1 alone gets a confirm animation. It is added without looping so that it can finish,
    // which is the state update waits for before going back to idle.
    if (curTypeSelected == 1)
        slot->animation->addByPrefix("confirm", records::text(characterFile, "confirm_anim"), 24, false);
    // A flipX that is missing or not a boolean counts as false; a string "true" does not flip the
    // sprite.
    const rt::Value flip = characterFile->get("flipX");
    slot->flipX = flip.isBool() && flip.asBool();
    const double s = records::number(characterFile, "scale", 1);
    slot->scale->set(s, s);
    // Flixel's updateHitbox sizes the hitbox from the new scale and also resets the offset, so it
    // must follow the scale change and precede updateOffset, or the record's position would be
    // lost.
    slot->updateHitbox();
    slot->animation->play("idle");
    updateOffset();
    EditorFiles::presence("Menu Character Editor", "Editting: " + records::text(characterFile, "image"));
}

void MenuCharacterEditorState::updateOffset() {
    // One read feeds both the sprite and the text, so the two agree. The text is rewritten even
    // when there is no slot to move.
    const auto position = records::pair(characterFile, "position");
    if (auto slot = editedSlot()) slot->offset->set(position[0], position[1]);
    txtOffsets->text = records::pairText(position);
}

// [SECTION] Events and keys

void MenuCharacterEditorState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                                        const rt::Value& params) {
    (void)data;
    (void)params;
    // Stores each text change without touching the preview, so no atlas is fetched per keystroke.
    // The chain compares the sender with each field to pick the record member.
    if (name == flixel::FlxUI::CHANGE_INPUT_TEXT) {
        if (isSender(sender, imageInputText)) characterFile->set("image", imageInputText->text.get());
        else if (isSender(sender, idleInputText)) characterFile->set("idle_anim", idleInputText->text.get());
        else if (isSender(sender, confirmInputText)) characterFile->set("confirm_anim", confirmInputText->text.get());
    } else if (name == flixel::FlxUI::CHANGE_NUMERIC_STEPPER && isSender(sender, scaleStepper)) {
        characterFile->set("scale", records::numberValue(scaleStepper->value));
        // The reload rebuilds everything from the record, so a scale step also brings in image or
        // animation names typed since the last reload.
        reloadSelectedCharacter();
    }
}

void MenuCharacterEditorState::update(double elapsed) {
    files->update(elapsed);
    // While a field has focus, Enter is the one key handled here, and it drops the focus. Escape,
    // the arrows and Space are skipped for that frame.
    if (auto typing = EditorFiles::typingGuard(blockPressWhileTypingOn)) {
        if (EditorFiles::justPressed("ENTER")) typing->hasFocus = false;
    } else if (EditorFiles::justPressed("ESCAPE")) {
        EditorFiles::backToHub();
    } else {
        // Flixel subtracts offset from the drawing position, hence the signs: LEFT adds and RIGHT
        // subtracts. With Shift held, RIGHT on position [0, 0] gives 0 + 10 * -1 = -10, which
        // draws the character 10 pixels further right.
        const int step = EditorFiles::pressed("SHIFT") ? 10 : 1;
        const struct {
            const char* key;
            int index;
            int sign;
        } keys[] = {{"LEFT", 0, 1}, {"RIGHT", 0, -1}, {"UP", 1, 1}, {"DOWN", 1, -1}};
        for (const auto& k : keys)
            if (EditorFiles::justPressed(k.key)) {
                // Read again for every key, so two keys in one frame add up: LEFT and RIGHT
                // together give +1 then -1 and leave x where it was.
                const auto position = records::pair(characterFile, "position");
                records::setPairEntry(characterFile, "position", k.index,
                                      position[static_cast<std::size_t>(k.index)] + step * k.sign);
                updateOffset();
            }
        // Limited to the boyfriend type, as the reload adds confirm for that slot alone. Passing
        // true restarts the animation if it is already playing.
        if (EditorFiles::justPressed("SPACE") && curTypeSelected == 1)
            if (auto slot = editedSlot()) slot->animation->play("confirm", true);
    }
    // Sits outside the key handling, so a finished confirm returns to idle even while a field has
    // focus. Checking the name leaves the looping idle alone.
    if (grpWeekCharacters && grpWeekCharacters->members.size() > 1)
        if (auto boyfriend = grpWeekCharacters->members[1])
            if (boyfriend->animation->name() == "confirm" && boyfriend->animation->finished())
                boyfriend->animation->play("idle", true);
    MusicBeatState::update(elapsed);
}

// [SECTION] Files

void MenuCharacterEditorState::loadCharacter() {
    // A file is accepted as a character when it has both animation names. Other members may be
    // absent: without a scale, for example, the preview and the stepper use 1.
    files->load([](const rt::MapRef& r) { return r->has("idle_anim") && r->has("confirm_anim"); },
                [this](const rt::MapRef& r) { adopt(r); });
}

void MenuCharacterEditorState::adopt(const rt::MapRef& record) {
    // Shares the loaded map rather than copying it, so later edits write into that same map.
    characterFile = record;
    reloadSelectedCharacter();
    imageInputText->text = records::text(characterFile, "image");
    idleInputText->text = records::text(characterFile, "idle_anim");
    confirmInputText->text = records::text(characterFile, "confirm_anim");
    // Falls back to 1 just as the reload does, so the stepper and the preview agree when the
    // record has no numeric scale.
    scaleStepper->value = records::number(characterFile, "scale", 1);
    // reloadSelectedCharacter returns early without a slot; this call still brings txtOffsets in
    // line with the new record.
    updateOffset();
}

void MenuCharacterEditorState::saveCharacter() {
    // Hands over the whole map, so members of a loaded record that this editor does not know are
    // passed along too. The name comes from the text field as it stands.
    files->save(rt::Value(characterFile), suggestedFileName(imageInputText->text.get()));
}

std::string MenuCharacterEditorState::suggestedFileName(const std::string& image) {
    // "Menu_Dad" splits into "Menu" and "Dad" and gives "dad.json"; " Menu_Big Guy " gives
    // "bigguy.json". Text without an underscore is used whole.
    const auto pieces = rt::str::split(rt::str::trim(image), "_");
    const std::string last = pieces.empty() ? std::string() : pieces.back();
    return rt::str::replace(rt::str::toLower(last), " ", "") + ".json";
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

// The strings are the names that reflective lookups use, so renaming a C++ member should leave its
// string alone. "_file" has just a getter and fetches the value from files on each read.
void editors::MenuCharacterEditorState::reflect(rt::ClassBuilder<MenuCharacterEditorState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .field("grpWeekCharacters", &MenuCharacterEditorState::grpWeekCharacters)
        .field("defaultCharacters", &MenuCharacterEditorState::defaultCharacters)
        .field("blockPressWhileTypingOn", &MenuCharacterEditorState::blockPressWhileTypingOn)
        .field("characterFile", &MenuCharacterEditorState::characterFile)
        .field("txtOffsets", &MenuCharacterEditorState::txtOffsets)
        .field("UI_typebox", &MenuCharacterEditorState::UI_typebox)
        .field("UI_mainbox", &MenuCharacterEditorState::UI_mainbox)
        .field("opponentCheckbox", &MenuCharacterEditorState::opponentCheckbox)
        .field("boyfriendCheckbox", &MenuCharacterEditorState::boyfriendCheckbox)
        .field("girlfriendCheckbox", &MenuCharacterEditorState::girlfriendCheckbox)
        .field("curTypeSelected", &MenuCharacterEditorState::curTypeSelected)
        .field("imageInputText", &MenuCharacterEditorState::imageInputText)
        .field("idleInputText", &MenuCharacterEditorState::idleInputText)
        .field("confirmInputText", &MenuCharacterEditorState::confirmInputText)
        .field("scaleStepper", &MenuCharacterEditorState::scaleStepper)
        .field("flipXCheckbox", &MenuCharacterEditorState::flipXCheckbox)
        .property("_file", [](MenuCharacterEditorState& s) { return rt::Value(s.files->file); })
        .method("create", &MenuCharacterEditorState::create)
        .method("update", &MenuCharacterEditorState::update)
        .method("updateCharTypeBox", &MenuCharacterEditorState::updateCharTypeBox)
        .method("updateCharacters", &MenuCharacterEditorState::updateCharacters)
        .method("reloadSelectedCharacter", &MenuCharacterEditorState::reloadSelectedCharacter)
        .method("updateOffset", &MenuCharacterEditorState::updateOffset)
        .method("loadCharacter", &MenuCharacterEditorState::loadCharacter)
        .method("saveCharacter", &MenuCharacterEditorState::saveCharacter);
}
