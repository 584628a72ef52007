// Index: [SECTION] Screen, [SECTION] Tabs, [SECTION] Preview, [SECTION] Events,
// [SECTION] Frame update, [SECTION] Files.
#include "source/editors/DialogueCharacterEditorState.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/lime/system/Clipboard.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/overlays/DialogueBoxVexor.h"
#include "source/shell/Paths.h"
#include "source/editors/EditorRecords.h"
#include "source/editors/EditorWidgets.h"
#include "source/editors/PortraitAnimations.h"

namespace editors {

using flixel::FlxG;
using widgets::isSender;
using widgets::labelAbove;
using widgets::tabList;

// Runs an editor screen for dialogue portraits, where the portrait, its speech bubble and its
// per-animation offsets are previewed live while the record behind them is edited. The record is
// character->jsonFile, a map shared by reference with the two ghost sprites: widgets and keys
// write into it, and the reload methods then rebuild the sprites from it. create() builds the
// sprites and texts before the tab boxes, because the reload methods touch them without null
// checks. update() polls the keys, and what they do depends on the selected tab. Loading swaps in
// a new record through adopt(), and saving hands the current one to the file helper.
std::string DialogueCharacterEditorState::DEFAULT_TEXT = "Lorem ipsum dolor sit amet";
// The shift factor quoted here mirrors update(), where the pan speed is 1200 with Shift and 300
// without, which is 4x. Change both together.
std::string DialogueCharacterEditorState::TIP_TEXT_MAIN =
    "JKLI - Move camera (Hold Shift to move 4x faster)\n\t\nQ/E - Zoom out/in\n\t\nR - Reset Camera\n\t\n"
    "H - Toggle Speech Bubble\n\t\nSpace - Reset text";
// Shown while the Animations tab is selected. The 10x matches offsetStep in update(), which is 10
// with Shift and 1 without.
std::string DialogueCharacterEditorState::TIP_TEXT_OFFSET =
    "JKLI - Move camera (Hold Shift to move 4x faster)\n\t\nQ/E - Zoom out/in\n\t\nR - Reset Camera\n\t\n"
    "H - Toggle Ghosts\n\t\nWASD - Move Looping animation offset (Red)\n\t\n"
    "Arrow Keys - Move Idle/Finished animation offset (Blue)\n\t\nHold Shift to move offsets 10x faster";

namespace {

// Colours are 0xAARRGGBB held in a signed 32-bit integer, hence the casts: opaque white becomes -1
// and opaque black -16777216.
constexpr std::int32_t kWhite = static_cast<std::int32_t>(0xFFFFFFFF);
constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);

// Builds outlined text that ignores camera scrolling. It sets no camera, so the caller must assign
// the HUD camera; otherwise the text lands on the default one and zooms with the portrait.
std::shared_ptr<flixel::FlxText> hudText(double x, double y, double width, int size, const std::string& align,
                                         const std::string& text = "") {
    auto t = std::make_shared<flixel::FlxText>(x, y, width, text, size);
    t->setFormat(Paths::font("vcr.ttf"), size, kWhite, align, flixel::FlxTextBorderStyle::OUTLINE, kBlack);
    t->scrollFactor->set(0, 0);
    return t;
}

// Formats one offset pair of an animation record, with key being "loop_offsets" or "idle_offsets".
std::string offsetsText(const rt::MapRef& entry, const char* key) {
    return records::pairText(records::pair(entry, key));
}

}  // namespace

// Only passes the transitions on. The sprites, cameras and widgets are made in create(), so the
// other methods must not run before it.
DialogueCharacterEditorState::DialogueCharacterEditorState(rt::Value transIn, rt::Value transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

// [SECTION] Screen

void DialogueCharacterEditorState::create() {
    // Keeps this state updating and drawing even while a substate is open on top of it.
    persistentUpdate = true;
    persistentDraw = true;
    camGame = std::make_shared<flixel::FlxCamera>();
    camHUD = std::make_shared<flixel::FlxCamera>();
    camGame->bgColor = static_cast<std::int32_t>(0xFF808080);
    // Clears the alpha byte and keeps the colour bits, so the HUD camera, drawn over camGame, does
    // not cover the portrait with its background.
    camHUD->bgColor = static_cast<std::int32_t>(static_cast<std::uint32_t>(camHUD->bgColor) & 0x00FFFFFFu);
    // reset() drops the existing cameras and makes camGame the first one. The HUD camera is added
    // afterwards so that it draws on top.
    FlxG::cameras->reset(camGame);
    // The false keeps camHUD from being a default draw target. Whatever belongs on the HUD
    // therefore has to be given that camera explicitly.
    FlxG::cameras->add(camHUD, false);
    FlxG::cameras->setDefaultDrawTarget(camGame, true);
    const std::vector<flixel::FlxCameraRef> onGame{camGame}, onHud{camHUD};

    mainGroup = std::make_shared<flixel::FlxTypedSpriteGroup<flixel::FlxSprite>>();
    mainGroup->setCameras(onGame);
    hudGroup = std::make_shared<flixel::FlxTypedSpriteGroup<flixel::FlxSprite>>();
    // The bubble and its text use the game camera as well, so they zoom together with the
    // portrait.
    hudGroup->setCameras(onGame);
    add(mainGroup);
    add(hudGroup);

    character = std::make_shared<DialogueCharacter>(0, 0);
    character->scrollFactor->set(0, 0);
    mainGroup->add(character);

    // Ghosts are tinted copies of the portrait used to compare offsets. They start at alpha 0 and
    // stay unseen until the Animations tab raises it. They join the state directly and not
    // mainGroup, which is why update() has to copy the portrait's position to them and why hiding
    // mainGroup leaves them visible.
    auto makeGhost = [&](std::int32_t color) {
        auto ghost = std::make_shared<DialogueCharacter>(0, 0);
        ghost->alpha = 0;
        ghost->color = color;
        ghost->isGhost = true;
        // The same map object, not a copy, so an edit made through the portrait's record is seen
        // by the ghosts too.
        ghost->jsonFile = character->jsonFile;
        ghost->setCameras(onGame);
        add(ghost);
        return ghost;
    };
    ghostLoop = makeGhost(static_cast<std::int32_t>(0xFFFF0000));
    ghostIdle = makeGhost(static_cast<std::int32_t>(0xFF0000FF));

    box = std::make_shared<flixel::FlxSprite>(70, 370);
    box->frames = Paths::getSparrowAtlas("speech_bubble");
    box->scrollFactor->set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    box->animation->addByPrefix("normal", "speech bubble normal", 24);
    box->animation->addByPrefix("center", "speech bubble middle", 24);
    box->animation->play("normal", true);
    // Scales the bubble to 90% of its width, cut to whole pixels; updateHitbox() then brings width
    // and height in line with the new size.
    box->setGraphicSize(static_cast<int>(box->width * 0.9));
    box->updateHitbox();
    hudGroup->add(box);

    tipText = hudText(10, 10, FlxG::width - 20, 16, "right", TIP_TEXT_MAIN);
    tipText->setCameras(onHud);
    add(tipText);
    offsetLoopText = hudText(10, 10, 0, 32, "left");
    offsetLoopText->setCameras(onHud);
    add(offsetLoopText);
    offsetLoopText->visible = false;
    offsetIdleText = hudText(10, 46, 0, 32, "left");
    offsetIdleText->setCameras(onHud);
    add(offsetIdleText);
    offsetIdleText->visible = false;
    animText = hudText(10, 22, FlxG::width - 20, 24, "left");
    animText->setCameras(onHud);
    add(animText);

    // Both calls need the portrait, ghosts, bubble and offset texts made above, and neither
    // touches the tab widgets, which do not exist yet.
    reloadCharacter();
    updateTextBox();

    daText = std::make_shared<TypedAlphabet>(DialogueBoxVexor::DEFAULT_TEXT_X, DialogueBoxVexor::DEFAULT_TEXT_Y, "",
                                             0.05, false);
    daText->scaleX = 0.7;
    daText->scaleY = 0.7;
    daText->text = DEFAULT_TEXT;
    hudGroup->add(daText);

    // The tabs read their starting values from the portrait's record, so they are built after the
    // portrait.
    addEditorBox();
    files->note->setCameras(onHud);
    add(files->note);
    if (FlxG::mouse) FlxG::mouse->visible = true;
    // Has to follow addEditorBox(), which creates the three checkboxes it sets.
    updateCharTypeBox();
    MusicBeatState::create();
}

// [SECTION] Tabs

void DialogueCharacterEditorState::addEditorBox() {
    const std::vector<flixel::FlxCameraRef> onHud{camHUD};
    // Built before the main box, whose x is taken from this box's right edge.
    UI_typebox = widgets::tabMenu(tabList({"Character Type"}), 120, 180);
    UI_typebox->x = 900;
    // Anchored to the bottom with a 50 pixel margin: on a 720 pixel high screen, a box 180 high
    // sits at y = 490.
    UI_typebox->y = FlxG::height - UI_typebox->height - 50;
    UI_typebox->setCameras(onHud);
    addTypeUI();
    add(UI_typebox);

    UI_mainbox = widgets::tabMenu(tabList({"Animations", "Character"}), 200, 250);
    UI_mainbox->x = UI_typebox->x + UI_typebox->width;
    UI_mainbox->y = FlxG::height - UI_mainbox->height - 50;
    UI_mainbox->setCameras(onHud);
    addAnimationsUI();
    addCharacterUI();
    add(UI_mainbox);
    // Selecting the tab before lastTab is read makes the two agree, so the first update() does not
    // take the start-up selection for a tab change.
    UI_mainbox->setSelectedTabId("Character");
    lastTab = selectedTab();
}

// The three checkboxes behave like radio buttons. A click stores the side in the record, and
// updateCharTypeBox() then sets all three from that record, so clicking a box that is already
// ticked ticks it again.
void DialogueCharacterEditorState::addTypeUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Character Type";
    // Makes the click handler for one side. Capturing the bare pointer is fine because the
    // arguments are string literals, which live as long as the program; a pointer into a temporary
    // string would dangle.
    auto side = [this](const char* pos) {
        return [this, pos] {
            character->jsonFile->set("dialogue_pos", pos);
            updateCharTypeBox();
        };
    };
    leftCheckbox = std::make_shared<flixel::FlxUICheckBox>(10, 20, rt::Value(), rt::Value(), "Left", 100, rt::Value(),
                                                           side("left"));
    centerCheckbox = std::make_shared<flixel::FlxUICheckBox>(leftCheckbox->x, leftCheckbox->y + 40, rt::Value(),
                                                             rt::Value(), "Center", 100, rt::Value(), side("center"));
    rightCheckbox = std::make_shared<flixel::FlxUICheckBox>(centerCheckbox->x, centerCheckbox->y + 40, rt::Value(),
                                                            rt::Value(), "Right", 100, rt::Value(), side("right"));
    tab->add(leftCheckbox);
    tab->add(centerCheckbox);
    tab->add(rightCheckbox);
    UI_typebox->addGroup(tab);
}

void DialogueCharacterEditorState::addAnimationsUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Animations";
    // A single blank row stands in until reloadAnimationsDropDown(), at the end of this method,
    // fills in the real names.
    const std::vector<flixel::StrNameLabelRef> none = FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true);
    animationDropDown = std::make_shared<FlxUIDropDownMenuCustom>(10, 30, &none,
                                                                  [this](const std::string& id) { chooseAnimation(id); });
    // The typing fields are given blockPressWhileTypingOn, the list that update() passes to
    // typingGuard() so that letters typed here do not also act as shortcut keys.
    animationInputText = widgets::typingField(blockPressWhileTypingOn, 15, 85, 80);
    loopInputText =
        widgets::typingField(blockPressWhileTypingOn, animationInputText->x, animationInputText->y + 35, 150);
    idleInputText = widgets::typingField(blockPressWhileTypingOn, loopInputText->x, loopInputText->y + 40, 150);
    auto addUpdate = std::make_shared<flixel::FlxUIButton>(10, idleInputText->y + 30, "Add/Update",
                                                           [this] { addOrUpdateAnimation(); });
    auto remove = std::make_shared<flixel::FlxUIButton>(100, addUpdate->y, "Remove", [this] { removeAnimation(); });

    tab->add(labelAbove(animationDropDown->x, animationDropDown->y, "Animations:"));
    tab->add(labelAbove(animationInputText->x, animationInputText->y, "Animation name:"));
    tab->add(labelAbove(loopInputText->x, loopInputText->y, "Loop name on .XML file:"));
    tab->add(labelAbove(idleInputText->x, idleInputText->y, "Idle/Finished name on .XML file:"));
    tab->add(animationInputText);
    tab->add(loopInputText);
    tab->add(idleInputText);
    tab->add(addUpdate);
    tab->add(remove);
    // Added last, because members draw in the order they were added and the open list has to cover
    // the fields below it.
    tab->add(animationDropDown);
    UI_mainbox->addGroup(tab);
    reloadAnimationsDropDown();
}

void DialogueCharacterEditorState::addCharacterUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Character";
    // Used for the starting values only. Handlers that run later go through character->jsonFile
    // again, since loading a file replaces the map.
    const rt::MapRef file = character->jsonFile;
    imageInputText = widgets::typingField(blockPressWhileTypingOn, 10, 30, 80, records::text(file, "image"));
    const auto position = records::pair(file, "position");
    // Position moves in steps of 10 between -2000 and 2000 with no decimals.
    xStepper = std::make_shared<flixel::FlxUINumericStepper>(imageInputText->x, imageInputText->y + 50, 10, position[0],
                                                             -2000, 2000, 0);
    yStepper = std::make_shared<flixel::FlxUINumericStepper>(imageInputText->x + 80, xStepper->y, 10, position[1], -2000,
                                                             2000, 0);
    // Scale moves in steps of 0.05 between 0.1 and 10. A record without a scale shows 1, the same
    // fallback reloadCharacter() draws with.
    scaleStepper = std::make_shared<flixel::FlxUINumericStepper>(imageInputText->x, xStepper->y + 50, 0.05,
                                                                 records::number(file, "scale", 1), 0.1, 10, 2);
    noAntialiasingCheckbox = std::make_shared<flixel::FlxUICheckBox>(scaleStepper->x + 80, scaleStepper->y, rt::Value(),
                                                                     rt::Value(), "No Antialiasing", 100);
    const rt::Value noAA = file ? file->get("no_antialiasing") : rt::Value();
    // Ticked only by a real boolean true; a missing value or one of another type counts as false.
    noAntialiasingCheckbox->checked = noAA.isBool() && noAA.asBool();
    // Writes the record and the live portrait together, so no reload is needed. The box is phrased
    // in the negative, hence the inverted value for antialiasing.
    noAntialiasingCheckbox->callback = [this] {
        const bool off = noAntialiasingCheckbox->checked;
        character->jsonFile->set("no_antialiasing", off);
        character->antialiasing = !off;
    };
    // Typing an image name only stores it in the record, and this button is what loads the atlas.
    // That avoids looking up a file for each half-typed name.
    auto reloadImage = std::make_shared<flixel::FlxUIButton>(10, scaleStepper->y + 60, "Reload Image",
                                                             [this] { reloadCharacter(); });
    auto loadButton = std::make_shared<flixel::FlxUIButton>(reloadImage->x + 100, reloadImage->y, "Load Character",
                                                            [this] { loadCharacter(); });
    auto saveButton = std::make_shared<flixel::FlxUIButton>(loadButton->x, reloadImage->y - 25, "Save Character",
                                                            [this] { saveCharacter(); });

    tab->add(labelAbove(10, imageInputText->y, "Image file name:"));
    tab->add(labelAbove(10, xStepper->y, "Position Offset:"));
    tab->add(labelAbove(10, scaleStepper->y, "Scale:"));
    tab->add(imageInputText);
    tab->add(xStepper);
    tab->add(yStepper);
    tab->add(scaleStepper);
    tab->add(noAntialiasingCheckbox);
    tab->add(reloadImage);
    tab->add(loadButton);
    tab->add(saveButton);
    UI_mainbox->addGroup(tab);
}

// Gives an empty string while the main box has not been built, so callers need no null check.
std::string DialogueCharacterEditorState::selectedTab() const { return UI_mainbox ? UI_mainbox->getSelectedTabId() : ""; }

// [SECTION] Preview

rt::ArrayRef DialogueCharacterEditorState::animations() const { return portrait::animations(character); }

std::optional<std::string> DialogueCharacterEditorState::animAt(std::int32_t index) const {
    return portrait::animAt(character, index);
}

std::string DialogueCharacterEditorState::animationLine() const { return portrait::animationLine(character, curAnim); }

// Red shows the looping animation and blue the idle one of the same entry; the true flag selects
// the idle variant.
void DialogueCharacterEditorState::showGhosts(const std::string& anim) {
    ghostLoop->playAnim(anim);
    ghostIdle->playAnim(anim, true);
}

// Refreshes the two texts only. The ghosts' own offsets are set elsewhere, by playing an animation
// or directly in update().
void DialogueCharacterEditorState::showOffsets(const rt::MapRef& entry) {
    offsetLoopText->text = "Loop: " + offsetsText(entry, "loop_offsets");
    offsetIdleText->text = "Idle: " + offsetsText(entry, "idle_offsets");
}

// The state for a record without animations: the portrait and both ghosts stop, and their offsets
// go back to zero so that nothing of the last animation lingers.
void DialogueCharacterEditorState::showNoAnimation() {
    for (const auto& sprite : {character, ghostLoop, ghostIdle}) {
        sprite->animation->stop();
        sprite->offset->set(0, 0);
    }
    offsetLoopText->text = "";
    offsetIdleText->text = "";
    animText->text = "";
}

// Rebuilds the portrait and both ghosts from the record, places the portrait and starts the first
// animation. It runs after a new image, side, scale, position or record, so it has to stay
// repeatable without anything adding up.
void DialogueCharacterEditorState::reloadCharacter() {
    const rt::MapRef file = character->jsonFile;
    const std::string image = records::text(file, "image");
    // A record without a scale or position is drawn at scale 1 and without an offset.
    const double scale = records::number(file, "scale", 1);
    for (const auto& sprite : {character, ghostLoop, ghostIdle}) {
        // The atlas goes in before reloadAnimations(), because the animations are looked up among
        // its frames.
        sprite->frames = Paths::getSparrowAtlas("dialogue/" + image);
        sprite->jsonFile = file;
        sprite->reloadAnimations();
        // Sized from frameWidth, the unscaled width of the frame, so repeated reloads do not
        // multiply the scale. The result is cut to whole pixels: a 401 pixel frame at a combined
        // scale of 0.5 gives 200.5 and becomes 200.
        sprite->setGraphicSize(static_cast<int>(sprite->frameWidth * DialogueCharacter::DEFAULT_SCALE * scale));
        sprite->updateHitbox();
    }
    // Starts from the left-hand place, which also serves any side other than "center" or "right".
    character->x = DialogueBoxVexor::LEFT_CHAR_X;
    character->y = DialogueBoxVexor::DEFAULT_CHAR_Y;
    const std::string side = character->dialoguePos();
    // Relies on the width updateHitbox() has just refreshed. On a 1280 pixel wide screen, a
    // portrait 400 wide is centred at 640 - 200 = 440.
    if (side == "center") character->x = FlxG::width * 0.5 - character->width * 0.5;
    else if (side == "right") character->x = FlxG::width - character->width + DialogueBoxVexor::RIGHT_CHAR_X;
    const auto position = records::pair(file, "position");
    // Members of a sprite group hold absolute positions, so the group's own position has to be
    // added. Without it, a reload after panning would put the portrait back at its unpanned place
    // while the rest stayed moved.
    character->x += position[0] + mainGroup->x;
    character->y += position[1] + mainGroup->y;

    // Any reload returns to the first animation, including one caused by a single step of the
    // scale or position.
    curAnim = 0;
    // The list is tested as well because its first entry is read directly below.
    if (auto first = animAt(0); first && !animations()->empty()) {
        character->playAnim(*first);
        curSelectedAnim = *first;
        showGhosts(*first);
        showOffsets((*animations())[0].asMap());
        animText->text = animationLine();
    } else {
        showNoAnimation();
    }
    EditorFiles::presence("Dialogue Character Editor", "Editting: " + image);
}

// Makes the checkboxes follow the record's side, then redraws portrait and bubble, since both
// depend on it. The full reload also restarts the preview at the first animation.
void DialogueCharacterEditorState::updateCharTypeBox() {
    const std::string side = character->dialoguePos();
    leftCheckbox->checked = side == "left";
    centerCheckbox->checked = side == "center";
    rightCheckbox->checked = side == "right";
    reloadCharacter();
    updateTextBox();
}

// Picks the bubble for the current side: a separate animation for "center", otherwise the normal
// one, mirrored for "left". The flip is cleared first so that switching from "left" to "center"
// does not leave the bubble mirrored.
void DialogueCharacterEditorState::updateTextBox() {
    box->flipX = false;
    const std::string side = character->dialoguePos();
    if (side == "center") {
        box->animation->play("center", true);
    } else {
        box->animation->play("normal", true);
        box->flipX = side == "left";
    }
    DialogueBoxVexor::updateBoxOffsets(box);
}

// Fills the drop-down from the record. Row ids are the indexes into animationArray, which
// chooseAnimation() relies on, so the array and the rows must be rebuilt together.
void DialogueCharacterEditorState::reloadAnimationsDropDown() {
    animationArray.clear();
    const auto held = animations();  // the loop walks it: keep it alive
    for (const rt::Value& entry : *held)
        if (entry.isMap()) animationArray.push_back(records::text(entry.asMap(), "anim"));
    // The list keeps at least one row, blank when there are no animations.
    if (animationArray.empty()) animationArray.push_back("");
    const auto rows = FlxUIDropDownMenuCustom::makeStrIdLabelArray(animationArray, true);
    animationDropDown->setData(&rows);
}

void DialogueCharacterEditorState::reloadAllAnimations() {
    for (const auto& sprite : {character, ghostLoop, ghostIdle}) sprite->reloadAnimations();
}

// Shows the chosen animation on the ghosts and copies its names into the input fields. The id is a
// row index in text form: "2" means animationArray[2], and text that is not a number falls back to
// row 0.
void DialogueCharacterEditorState::chooseAnimation(const std::string& id) {
    const auto index = rt::str::parseInt(id).value_or(0);
    if (index < 0 || static_cast<std::size_t>(index) >= animationArray.size()) return;
    const std::string& name = animationArray[static_cast<std::size_t>(index)];
    const rt::Value entry = character->dialogueAnimations->get(name);
    // Also stops the blank placeholder row here, as long as no animation has an empty name.
    if (!entry.isMap()) return;
    showGhosts(name);
    curSelectedAnim = name;
    showOffsets(entry.asMap());
    animationInputText->text = records::text(entry.asMap(), "anim");
    loopInputText->text = records::text(entry.asMap(), "loop_name");
    idleInputText->text = records::text(entry.asMap(), "idle_name");
}

// Updates the animation named in the input field if it exists, otherwise appends a new one. An
// update changes only the two .XML names and keeps the offsets already tuned; a new entry starts
// with both offsets at 0, 0.
void DialogueCharacterEditorState::addOrUpdateAnimation() {
    const std::string name = rt::str::trim(animationInputText->text.get());
    if (character->dialogueAnimations->has(name)) {
        const auto held = animations();  // the loop walks it: keep it alive
        for (const rt::Value& entry : *held)
            if (entry.isMap() && rt::str::trim(records::text(entry.asMap(), "anim")) == name) {
                entry.asMap()->set("loop_name", loopInputText->text.get());
                entry.asMap()->set("idle_name", idleInputText->text.get());
                break;
            }
        // The animations are rebuilt before the ghosts replay, or they would go on showing the
        // frames of the old names.
        reloadAllAnimations();
        if (curSelectedAnim == name) showGhosts(name);
        return;
    }
    auto record = std::make_shared<rt::ValueMap>();
    record->set("loop_name", loopInputText->text.get());
    record->set("idle_offsets", rt::Value::array({rt::Value(0), rt::Value(0)}));
    record->set("idle_name", idleInputText->text.get());
    record->set("anim", name);
    record->set("loop_offsets", rt::Value::array({rt::Value(0), rt::Value(0)}));
    // Appends to the record's own list when there is one, and otherwise gives the record a new
    // list holding just this entry.
    const rt::Value list = character->jsonFile->get("animations");
    if (list.isArray() && list.asArray()) list.asArray()->push_back(rt::Value(record));
    else character->jsonFile->set("animations", rt::Value::array({rt::Value(record)}));
    // Read before the rows are replaced and put back afterwards, so adding an animation does not
    // change which one the drop-down shows.
    const std::string remembered = animationDropDown->get_selectedLabel().toString();
    reloadAllAnimations();
    reloadAnimationsDropDown();
    animationDropDown->set_selectedLabel(remembered);
}

// Removes the first entry whose trimmed name equals the trimmed input text. Without a match, the
// list and the input fields stay as they are.
void DialogueCharacterEditorState::removeAnimation() {
    const std::string name = rt::str::trim(animationInputText->text.get());
    auto list = animations();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const rt::Value& entry = (*list)[i];
        if (!entry.isMap()) continue;
        // A copy is needed here, because entry refers into the list and no longer names this
        // element after the erase, while the name is compared again below.
        const std::string anim = rt::str::trim(records::text(entry.asMap(), "anim"));
        if (anim != name) continue;
        const std::string remembered = animationDropDown->get_selectedLabel().toString();
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        reloadAllAnimations();
        reloadAnimationsDropDown();
        // The ghosts move to the new first animation only if the removed one was shown in the
        // drop-down. With nothing left, the preview is cleared.
        if (auto first = animAt(0)) {
            if (anim == remembered) showGhosts(*first);
        } else if (list->empty()) {
            showNoAnimation();
        }
        animationDropDown->set_selectedLabel(remembered);
        animationInputText->text = "";
        loopInputText->text = "";
        idleInputText->text = "";
        // Leaving at once matters: the erase has shifted the later entries, so going on with the
        // same index would skip one.
        return;
    }
}

// Appends the clipboard text, without line feeds, to prefix after dropping one trailing "v" or
// "V". For example, "bobv" with "_a" on the clipboard gives "bob_a".
std::string DialogueCharacterEditorState::ClipboardAdd(const std::string& prefix) {
    std::string head = prefix;
    if (!head.empty() && (head.back() == 'v' || head.back() == 'V')) head.pop_back();
    return head + rt::str::replace(lime::Clipboard::getText(), "\n", "");
}

// [SECTION] Events

void DialogueCharacterEditorState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                                            const rt::Value& params) {
    (void)data;
    (void)params;
    // Fetched anew for each event, because loading a file replaces the map.
    const rt::MapRef file = character->jsonFile;
    if (name == flixel::FlxUI::CHANGE_INPUT_TEXT) {
        // Stores the name without reloading; the portrait changes once a reload runs.
        if (isSender(sender, imageInputText)) file->set("image", imageInputText->text.get());
    } else if (name == flixel::FlxUI::CHANGE_NUMERIC_STEPPER) {
        // A scale or position step is written to the record first and then drawn by the shared
        // reload below. Events from other steppers return before it.
        if (isSender(sender, scaleStepper)) file->set("scale", records::numberValue(scaleStepper->value));
        else if (isSender(sender, xStepper)) records::setPairEntry(file, "position", 0, xStepper->value);
        else if (isSender(sender, yStepper)) records::setPairEntry(file, "position", 1, yStepper->value);
        else return;
        reloadCharacter();
    }
}

// [SECTION] Frame update

void DialogueCharacterEditorState::applyGhostMode() {
    // Mode 0 shows both ghosts at 0.6 so that they can be compared through each other, mode 1 only
    // the idle ghost and mode 2 only the loop ghost, each at full strength.
    ghostLoop->visible = currentGhosts != 1;
    ghostIdle->visible = currentGhosts != 2;
    ghostLoop->alpha = currentGhosts == 0 ? 0.6 : 1;
    ghostIdle->alpha = currentGhosts == 0 ? 0.6 : 1;
}

void DialogueCharacterEditorState::update(double elapsed) {
    MusicBeatState::camBeat = FlxG::camera();
    // Runs before the early return, so the file helper is still updated while the screen is being
    // left.
    files->update(elapsed);
    if (transitioning) {
        MusicBeatState::update(elapsed);
        return;
    }
    if (auto anim = character->animation->curAnim()) {
        // Mimics a conversation: once the text is fully typed, a looping animation gives way to
        // its idle variant. Until then, an animation that has run out is started again.
        if (daText->finishedText) {
            if (character->animationIsLoop()) character->playAnim(anim->name, true);
        } else if (character->animation->finished()) {
            character->animation->play(anim->name, true);
        }
    }

    // Non-null while one of the typing fields has the focus. The shortcuts are then skipped, and
    // Enter only gives the focus up.
    auto typing = EditorFiles::typingGuard(blockPressWhileTypingOn, false);
    if (typing) {
        if (EditorFiles::justPressed("ENTER")) typing->hasFocus = false;
    } else if (!animationDropDown->dropPanel->visible) {
        EditorFiles::restoreVolumeKeys();
        const std::string tab = selectedTab();
        if (EditorFiles::justPressed("SPACE") && tab == "Character") {
            if (auto anim = animAt(curAnim)) character->playAnim(*anim);
            daText->resetDialogue();
            updateTextBox();
        }

        const bool shift = EditorFiles::pressed("SHIFT");
        // In pixels per second, scaled by elapsed: at 60 frames a second this is 5 pixels a frame,
        // or 20 with Shift.
        const double speed = shift ? 1200 : 300;
        const int offsetStep = shift ? 10 : 1;
        // The keys move the group and not the camera, so the signs are reversed: J looks left by
        // pushing the contents right.
        const struct {
            const char* key;
            bool vertical;
            int sign;
        } view[] = {{"J", false, 1}, {"I", true, 1}, {"L", false, -1}, {"K", true, -1}};
        for (const auto& v : view)
            if (EditorFiles::pressed(v.key)) {
                if (v.vertical) mainGroup->y += speed * v.sign * elapsed;
                else mainGroup->x += speed * v.sign * elapsed;
            }

        // The name is checked again here because the remembered animation may be gone after a
        // removal or after loading another record.
        if (tab == "Animations" && curSelectedAnim && character->dialogueAnimations->has(*curSelectedAnim)) {
            const rt::Value entry = character->dialogueAnimations->get(*curSelectedAnim);
            if (entry.isMap()) {
                const rt::MapRef record = entry.asMap();
                // A sprite's offset is subtracted from its position when drawn, so adding to it
                // moves the picture left or up. That is why A, W, LEFT and UP carry +1.
                const struct {
                    const char* key;
                    const char* offsets;
                    int index;
                    int sign;
                } keys[] = {{"A", "loop_offsets", 0, 1},  {"W", "loop_offsets", 1, 1},  {"D", "loop_offsets", 0, -1},
                            {"S", "loop_offsets", 1, -1}, {"LEFT", "idle_offsets", 0, 1}, {"UP", "idle_offsets", 1, 1},
                            {"RIGHT", "idle_offsets", 0, -1}, {"DOWN", "idle_offsets", 1, -1}};
                bool moved = false;
                for (const auto& k : keys)
                    if (EditorFiles::justPressed(k.key)) {
                        // Read again for each key, so two keys pressed in the same frame both
                        // count: A and W from 0, 0 give 1, 1.
                        const auto pair = records::pair(record, k.offsets);
                        records::setPairEntry(record, k.offsets, k.index,
                                              pair[static_cast<std::size_t>(k.index)] + offsetStep * k.sign);
                        moved = true;
                    }
                if (moved) {
                    showOffsets(record);
                    const auto loop = records::pair(record, "loop_offsets");
                    const auto idle = records::pair(record, "idle_offsets");
                    // Setting the offsets directly moves the ghosts at once without restarting
                    // their animations.
                    ghostLoop->offset->set(loop[0], loop[1]);
                    ghostIdle->offset->set(idle[0], idle[1]);
                }
            }
        }

        // Zoom changes by a share of its current value: at 1 with elapsed 0.02, Q gives 0.98.
        // Clamping keeps it between 0.1 and 1, even when one long frame makes the factor negative.
        if (EditorFiles::pressed("Q") && camGame->zoom > 0.1) camGame->zoom = std::max(0.1, camGame->zoom * (1 - elapsed));
        if (EditorFiles::pressed("E") && camGame->zoom < 1) camGame->zoom = std::min(1.0, camGame->zoom * (1 + elapsed));

        if (EditorFiles::justPressed("H")) {
            if (tab == "Animations") {
                // Cycles 0, 1, 2 and back to 0; applyGhostMode() gives the modes their meaning.
                currentGhosts = (currentGhosts + 1) % 3;
                applyGhostMode();
            } else {
                hudGroup->visible = !hudGroup->visible;
            }
        }
        if (EditorFiles::justPressed("R")) {
            camGame->zoom = 1;
            // The bubble and ghosts need no reset of their own, as they copy the new position at
            // the end of this branch.
            mainGroup->setPosition(0, 0);
            hudGroup->visible = true;
        }

        // Runs once per tab change. It comes after the H handling, so entering a tab resets the
        // ghost mode even if H was pressed in the same frame.
        if (tab != lastTab) {
            if (tab == "Animations") {
                // Alpha is used here, so the bubble's visible flag, which H toggles, survives a
                // visit to the Animations tab.
                hudGroup->alpha = 0;
                mainGroup->alpha = 0;
                // Both ghosts are made visible again because an earlier visit may have ended in a
                // mode that hid one of them.
                ghostLoop->visible = ghostIdle->visible = true;
                ghostLoop->alpha = ghostIdle->alpha = 0.6;
                tipText->text = TIP_TEXT_OFFSET;
                offsetLoopText->visible = offsetIdleText->visible = true;
                animText->visible = false;
            } else {
                hudGroup->alpha = 1;
                mainGroup->alpha = 1;
                ghostLoop->alpha = ghostIdle->alpha = 0;
                tipText->text = TIP_TEXT_MAIN;
                offsetLoopText->visible = offsetIdleText->visible = false;
                animText->visible = true;
                updateTextBox();
                daText->resetDialogue();
                const auto count = static_cast<std::int32_t>(animations()->size());
                // Animations may have been removed on the other tab, so the index is brought back
                // into range before it is used.
                if (curAnim < 0) curAnim = count - 1;
                else if (curAnim >= count) curAnim = 0;
                if (auto anim = animAt(curAnim)) {
                    character->playAnim(*anim);
                    animText->text = animationLine();
                }
            }
            lastTab = tab;
            currentGhosts = 0;
        }

        if (tab == "Character") {
            const bool up = EditorFiles::justPressed("W"), down = EditorFiles::justPressed("S");
            if (up || down) {
                for (const auto& [pressed, sign] : {std::pair{up, 1}, std::pair{down, -1}}) {
                    const auto count = static_cast<std::int32_t>(animations()->size());
                    // An empty list is skipped, since wrapping with a count of 0 would leave the
                    // index at -1.
                    if (!pressed || count == 0) continue;
                    // W goes to the previous animation and S to the next, wrapping at both ends:
                    // with three animations, W at 0 gives 2 and S at 2 gives 0.
                    curAnim -= sign;
                    if (curAnim < 0) curAnim = count - 1;
                    else if (curAnim >= count) curAnim = 0;
                    // Once the text has finished, the idle variant is played straight away instead
                    // of a loop that the next frame would replace.
                    if (auto anim = animAt(curAnim); anim && character->dialogueAnimations->has(*anim))
                        character->playAnim(*anim, daText->finishedText);
                }
                if (animAt(curAnim)) animText->text = animationLine();
            }
        }

        if (EditorFiles::justPressed("ESCAPE")) {
            EditorFiles::backToHub();
            // From the next frame on, update() runs only the file helper and the base class, so no
            // key can act on a screen that is closing.
            transitioning = true;
        }
        // Copied after the panning and reset keys, so the ghosts and the bubble do not lag a frame
        // behind the portrait.
        ghostLoop->setPosition(character->x, character->y);
        ghostIdle->setPosition(character->x, character->y);
        hudGroup->setPosition(mainGroup->x, mainGroup->y);
    }
    MusicBeatState::update(elapsed);
}

// [SECTION] Files

void DialogueCharacterEditorState::loadCharacter() {
    // Accepts only a record with a non-null "dialogue_pos", which tells portrait files from other
    // JSON. The editor changes nothing until adopt() receives an accepted record.
    files->load(
        [](const rt::MapRef& r) {
            const rt::Value pos = r->get("dialogue_pos");
            return r->has("dialogue_pos") && !pos.isNull();
        },
        [this](const rt::MapRef& r) { adopt(r); });
}

// Switches the editor to another record. The portrait gets it first, because the methods called
// next read it from there, and reloadCharacter() passes it on to the ghosts. The input widgets
// come last, with the same fallbacks used for drawing, such as scale 1.
void DialogueCharacterEditorState::adopt(const rt::MapRef& record) {
    character->jsonFile = record;
    reloadCharacter();
    reloadAnimationsDropDown();
    updateCharTypeBox();
    updateTextBox();
    daText->resetDialogue();
    imageInputText->text = records::text(record, "image");
    scaleStepper->value = records::number(record, "scale", 1);
    const auto position = records::pair(record, "position");
    xStepper->value = position[0];
    yStepper->value = position[1];
}

void DialogueCharacterEditorState::saveCharacter() {
    // Passes the live record, so edits already stored in it are saved even if the preview has not
    // been reloaded since.
    files->save(rt::Value(character->jsonFile), suggestedFileName(imageInputText->text.get()));
}

// Suggests a name from the part of the image name before the first underscore, in lower case and
// without spaces: "Old Man_Talk" gives "oldman.json", and an empty name gives ".json".
std::string DialogueCharacterEditorState::suggestedFileName(const std::string& image) {
    const auto pieces = rt::str::split(rt::str::trim(image), "_");
    const std::string first = pieces.empty() ? std::string() : pieces.front();
    return rt::str::replace(rt::str::toLower(first), " ", "") + ".json";
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

// Registers the members under text names for lookup at run time. The names are plain strings, so
// renaming a C++ member does not change them, and a new member is not reachable this way until it
// is added here.
void editors::DialogueCharacterEditorState::reflect(rt::ClassBuilder<DialogueCharacterEditorState>& c) {
    c.base<MusicBeatState>()
        .constructor<rt::Value, rt::Value>({"TransIn", "TransOut"}, rt::defaults(rt::Value(), rt::Value()))
        .staticField("DEFAULT_TEXT", &DialogueCharacterEditorState::DEFAULT_TEXT)
        .staticField("TIP_TEXT_MAIN", &DialogueCharacterEditorState::TIP_TEXT_MAIN)
        .staticField("TIP_TEXT_OFFSET", &DialogueCharacterEditorState::TIP_TEXT_OFFSET)
        .field("box", &DialogueCharacterEditorState::box)
        .field("animationArray", &DialogueCharacterEditorState::animationArray)
        .field("blockPressWhileTypingOn", &DialogueCharacterEditorState::blockPressWhileTypingOn)
        .field("daText", &DialogueCharacterEditorState::daText)
        .field("tipText", &DialogueCharacterEditorState::tipText)
        .field("offsetLoopText", &DialogueCharacterEditorState::offsetLoopText)
        .field("offsetIdleText", &DialogueCharacterEditorState::offsetIdleText)
        .field("animText", &DialogueCharacterEditorState::animText)
        .field("camGame", &DialogueCharacterEditorState::camGame)
        .field("camHUD", &DialogueCharacterEditorState::camHUD)
        .field("mainGroup", &DialogueCharacterEditorState::mainGroup)
        .field("hudGroup", &DialogueCharacterEditorState::hudGroup)
        .field("character", &DialogueCharacterEditorState::character)
        .field("ghostLoop", &DialogueCharacterEditorState::ghostLoop)
        .field("ghostIdle", &DialogueCharacterEditorState::ghostIdle)
        .field("curAnim", &DialogueCharacterEditorState::curAnim)
        .field("UI_typebox", &DialogueCharacterEditorState::UI_typebox)
        .field("UI_mainbox", &DialogueCharacterEditorState::UI_mainbox)
        .field("leftCheckbox", &DialogueCharacterEditorState::leftCheckbox)
        .field("centerCheckbox", &DialogueCharacterEditorState::centerCheckbox)
        .field("rightCheckbox", &DialogueCharacterEditorState::rightCheckbox)
        .property("curSelectedAnim",
                  [](DialogueCharacterEditorState& s) {
                      // An unset selection is reported as null, which keeps it distinct from an
                      // animation with an empty name. No setter is given.
                      return s.curSelectedAnim ? rt::Value(*s.curSelectedAnim) : rt::Value();
                  })
        .field("animationDropDown", &DialogueCharacterEditorState::animationDropDown)
        .field("animationInputText", &DialogueCharacterEditorState::animationInputText)
        .field("loopInputText", &DialogueCharacterEditorState::loopInputText)
        .field("idleInputText", &DialogueCharacterEditorState::idleInputText)
        .field("imageInputText", &DialogueCharacterEditorState::imageInputText)
        .field("scaleStepper", &DialogueCharacterEditorState::scaleStepper)
        .field("xStepper", &DialogueCharacterEditorState::xStepper)
        .field("yStepper", &DialogueCharacterEditorState::yStepper)
        .field("currentGhosts", &DialogueCharacterEditorState::currentGhosts)
        .field("lastTab", &DialogueCharacterEditorState::lastTab)
        .field("transitioning", &DialogueCharacterEditorState::transitioning)
        .property("_file", [](DialogueCharacterEditorState& s) { return rt::Value(s.files->file); })
        .method("create", &DialogueCharacterEditorState::create)
        .method("update", &DialogueCharacterEditorState::update)
        .method("reloadCharacter", &DialogueCharacterEditorState::reloadCharacter)
        .method("updateCharTypeBox", &DialogueCharacterEditorState::updateCharTypeBox)
        .method("updateTextBox", &DialogueCharacterEditorState::updateTextBox)
        .method("reloadAnimationsDropDown", &DialogueCharacterEditorState::reloadAnimationsDropDown)
        .method("loadCharacter", &DialogueCharacterEditorState::loadCharacter)
        .method("saveCharacter", &DialogueCharacterEditorState::saveCharacter)
        .staticMethod("ClipboardAdd", &DialogueCharacterEditorState::ClipboardAdd, rt::defaults(std::string()));
}
