// Index: [SECTION] Screen, [SECTION] Lines and preview, [SECTION] Events and keys, [SECTION] Files.
#include "source/editors/DialogueEditorState.h"

#include <algorithm>
#include <optional>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentError.h"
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

// Seeds the default line, the text input and the preview text, so a changed value shows only in an
// editor created afterwards.
std::string DialogueEditorState::DEFAULT_TEXT = "coolswag";
double DialogueEditorState::DEFAULT_SPEED = 0.05;
std::string DialogueEditorState::DEFAULT_BUBBLETYPE = "normal";

namespace {

// Shown when the portrait lists no expressions, and also when the chosen entry yields no name or
// nothing is playing after a reload.
constexpr const char* kNoAnimations = "ERROR! NO ANIMATIONS FOUND";

// The text starts at x 10 and is 20 narrower than the screen, which leaves a margin of 10 on both
// sides. The zero scroll factor pins it while the camera moves.
std::shared_ptr<flixel::FlxText> hudText(double y, int size, const std::string& text = "") {
    auto t = std::make_shared<flixel::FlxText>(10, y, FlxG::width - 20, text, size);
    t->setFormat(Paths::font("vcr.ttf"), size, static_cast<std::int32_t>(0xFFFFFFFF), "left",
                 flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    t->scrollFactor->set(0, 0);
    return t;
}

}  // namespace

DialogueEditorState::DialogueEditorState() = default;

// [SECTION] Screen

void DialogueEditorState::create() {
    persistentUpdate = true;
    persistentDraw = true;
    if (auto camera = FlxG::camera()) camera->bgColor = static_cast<std::int32_t>(0xFF808080);

    // The template has to be filled before dialogueFile is built, because copyDefaultLine reads
    // its values from here. It also stands in for the current line when the selection points at no
    // usable record.
    defaultLine = std::make_shared<rt::ValueMap>();
    defaultLine->set("portrait", DialogueCharacter::DEFAULT_CHARACTER);
    defaultLine->set("expression", "talk");
    defaultLine->set("text", DEFAULT_TEXT);
    defaultLine->set("boxState", DEFAULT_BUBBLETYPE);
    defaultLine->set("speed", DEFAULT_SPEED);
    defaultLine->set("sound", "");
    dialogueFile = std::make_shared<rt::ValueMap>();
    // The file starts with one line, as the selection, the "Line: (n / count)" label and the keys
    // work on a list with at least one entry.
    dialogueFile->set("dialogue", rt::Value::array({rt::Value(copyDefaultLine())}));

    // The order of the add calls is the drawing order: portrait first, bubble over it, then the
    // panel and help texts, and the sample text after those.
    character = std::make_shared<DialogueCharacter>(0, 0);
    character->scrollFactor->set(0, 0);
    add(character);

    box = std::make_shared<flixel::FlxSprite>(70, 370);
    box->frames = Paths::getSparrowAtlas("speech_bubble");
    box->scrollFactor->set(0, 0);
    box->antialiasing = ClientPrefs::globalAntialiasing;
    // These four names are the ones updateTextBox puts together from the angry box and the
    // portrait's side. Renaming one here means changing it there too.
    box->animation->addByPrefix("normal", "speech bubble normal", 24);
    box->animation->addByPrefix("angry", "AHH speech bubble", 24);
    box->animation->addByPrefix("center", "speech bubble middle", 24);
    box->animation->addByPrefix("center-angry", "AHH Speech Bubble middle", 24);
    box->animation->play("normal", true);
    box->setGraphicSize(static_cast<int>(box->width * 0.9));
    // setGraphicSize changes only the scale. Without updateHitbox, width and height would still be
    // those of the unscaled bubble.
    box->updateHitbox();
    add(box);

    addEditorBox();
    if (FlxG::mouse) FlxG::mouse->visible = true;

    add(hudText(10, 16,
                "Press O to remove the current dialogue line, Press P to add another line after the current one."));
    selectedText = hudText(32, 24);
    add(selectedText);
    animText = hudText(62, 24);
    add(animText);

    daText = std::make_shared<TypedAlphabet>(DialogueBoxVexor::DEFAULT_TEXT_X, DialogueBoxVexor::DEFAULT_TEXT_Y,
                                             DEFAULT_TEXT);
    daText->scaleX = 0.7;
    daText->scaleY = 0.7;
    add(daText);
    add(files->note);

    // Has to come after all widgets, texts and sprites exist, since it writes to nearly all of
    // them. With no step it simply shows the first line.
    changeText();
    MusicBeatState::create();
}

void DialogueEditorState::addEditorBox() {
    UI_box = widgets::tabMenu(tabList({"Dialogue Line"}), 250, 210);
    // Placed from its own width, so the right margin stays 10: on a 1280 wide screen a 250 wide
    // panel starts at 1020.
    UI_box->x = FlxG::width - UI_box->width - 10;
    UI_box->y = 10;
    UI_box->alpha = 0.8;
    addDialogueLineUI();
    add(UI_box);
}

void DialogueEditorState::addDialogueLineUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Dialogue Line";

    // The list passed to typingField is the one update gives to the typing guard, which keeps the
    // shortcut keys quiet while a field is in use. Each further field's y builds on the one above:
    // 20, 60, 100, 135, with the buttons at 160.
    characterInputText =
        widgets::typingField(blockPressWhileTypingOn, 10, 20, 80, DialogueCharacter::DEFAULT_CHARACTER);
    // The arguments after the position are step 0.005, start 0.05, range 0 to 0.5 and three
    // decimals. Fewer decimals would round the step away.
    speedStepper = std::make_shared<flixel::FlxUINumericStepper>(10, characterInputText->y + 40, 0.005, 0.05, 0, 0.5, 3);
    angryCheckbox = std::make_shared<flixel::FlxUICheckBox>(speedStepper->x + 120, speedStepper->y, rt::Value(),
                                                            rt::Value(), "Angry Textbox", 200);
    // Only "angry" or "normal" is stored in the line. The centred bubble is never written, because
    // updateTextBox derives it from the portrait's side.
    angryCheckbox->callback = [this] {
        updateTextBox();
        currentLine()->set("boxState", angryCheckbox->checked ? "angry" : "normal");
    };
    soundInputText = widgets::typingField(blockPressWhileTypingOn, 10, speedStepper->y + 40, 150);
    lineInputText = widgets::typingField(blockPressWhileTypingOn, 10, soundInputText->y + 35, 200, DEFAULT_TEXT);
    auto loadButton = std::make_shared<flixel::FlxUIButton>(20, lineInputText->y + 25, "Load Dialogue",
                                                            [this] { loadDialogue(); });
    auto saveButton = std::make_shared<flixel::FlxUIButton>(loadButton->x + 120, loadButton->y, "Save Dialogue",
                                                            [this] { saveDialogue(); });

    tab->add(labelAbove(10, speedStepper->y, "Interval/Speed (ms):"));
    tab->add(labelAbove(10, characterInputText->y, "Character:"));
    tab->add(labelAbove(10, soundInputText->y, "Sound file name:"));
    tab->add(labelAbove(10, lineInputText->y, "Text:"));
    tab->add(characterInputText);
    tab->add(angryCheckbox);
    tab->add(speedStepper);
    tab->add(soundInputText);
    tab->add(lineInputText);
    tab->add(loadButton);
    tab->add(saveButton);
    UI_box->addGroup(tab);
}

// [SECTION] Lines and preview

rt::ArrayRef DialogueEditorState::lines() const {
    // Yields null when there is no file or "dialogue" is not a list, so callers test the result
    // before using it.
    const rt::Value list = dialogueFile ? dialogueFile->get("dialogue") : rt::Value();
    return list.isArray() ? list.asArray() : nullptr;
}

// Returns the live record, not a copy. Callers write through it, and that is how each edit reaches
// dialogueFile without a separate gathering step before saving. An index outside the list, or an
// entry that is not a record, yields defaultLine itself.
rt::MapRef DialogueEditorState::currentLine() const {
    auto list = lines();
    if (!list || curSelected < 0 || static_cast<std::size_t>(curSelected) >= list->size()) return defaultLine;
    const rt::Value& line = (*list)[static_cast<std::size_t>(curSelected)];
    return line.isMap() ? line.asMap() : defaultLine;
}

// Callers use the result without a null test, so it has to be a list even when the portrait has no
// expressions.
rt::ArrayRef DialogueEditorState::portraitAnimations() const { return portrait::animations(character); }

std::optional<std::string> DialogueEditorState::expressionAt(std::int32_t index) const {
    return portrait::animAt(character, index);
}

std::string DialogueEditorState::expressionLine() const { return portrait::animationLine(character, curAnim); }

// Builds a new record each time. If two lines shared one map, editing either would change both.
// The sound starts out empty whatever the template holds.
rt::MapRef DialogueEditorState::copyDefaultLine() const {
    auto line = std::make_shared<rt::ValueMap>();
    line->set("sound", "");
    line->set("speed", defaultLine->get("speed"));
    line->set("portrait", defaultLine->get("portrait"));
    line->set("boxState", defaultLine->get("boxState"));
    line->set("expression", defaultLine->get("expression"));
    line->set("text", defaultLine->get("text"));
    return line;
}

// Catches only ContentError, then logs it and shows a note. The caller carries on and redraws from
// whatever jsonFile the portrait holds. It runs on each change of the character field, so
// half-typed names arrive here too.
void DialogueEditorState::readPortrait(const std::string& name) {
    try {
        character->reloadCharacterJson(name);
    } catch (const ContentError& e) {
        RT_LOG("Problem loading the portrait \"{}\": {}", name, e.what());
        files->showNote("Could not read the portrait file of \"" + name + "\"");
    }
}

// Moves the selection and refills widgets, portrait, bubble and text from that line. Step 0 shows
// the current index again, which is what removing a line or loading a file needs.
void DialogueEditorState::changeText(std::int32_t step) {
    auto list = lines();
    const auto count = static_cast<std::int32_t>(list ? list->size() : 0);
    curSelected += step;
    // Wraps at both ends. With 3 lines, index 2 plus 1 gives 3 and becomes 0, while index 0 minus
    // 1 becomes 2.
    if (curSelected < 0) curSelected = count - 1;
    else if (curSelected >= count) curSelected = 0;

    const rt::MapRef line = currentLine();
    characterInputText->text = records::text(line, "portrait");
    lineInputText->text = records::text(line, "text");
    angryCheckbox->checked = records::text(line, "boxState") == "angry";
    speedStepper->value = records::number(line, "speed", 0);
    // A line without a sound entry gains an empty one in the record itself, so merely viewing it
    // adds the key to the next save.
    if (!line->has("sound")) line->set("sound", "");
    soundInputText->text = records::text(line, "sound");

    // The delay has to be set before reloadText below, which starts the talking animation only
    // when the delay is above zero.
    daText->delay = speedStepper->value;
    const std::string sound = soundInputText->text.get();
    // A blank sound name plays "dialogue" in the preview, while the record keeps the blank.
    daText->sound = rt::str::trim(sound).empty() ? "dialogue" : sound;

    // Reset before the portrait changes, because reloadCharacter looks up the expression at this
    // index and the new portrait may have fewer of them.
    curAnim = 0;
    readPortrait(characterInputText->text.get());
    reloadCharacter();
    reloadText(false);
    // Follows the portrait reload, since the bubble depends on the side the new portrait reports.
    updateTextBox();

    // The line stores its expression by name, so the index is searched for and the first match
    // wins. With no match the index stays 0 and the first expression is shown, while the record
    // keeps its own name.
    const std::string expression = records::text(line, "expression");
    auto anims = portraitAnimations();
    for (std::size_t i = 0; i < anims->size(); ++i)
        if (expressionAt(static_cast<std::int32_t>(i)) == expression) {
            curAnim = static_cast<std::int32_t>(i);
            break;
        }
    if (!anims->empty()) {
        character->playAnim(expressionAt(curAnim).value_or(""), daText->finishedText);
        animText->text = expressionLine();
    } else {
        animText->text = kNoAnimations;
    }
    characterAnimSpeed();
    selectedText->text = "Line: (" + std::to_string(curSelected + 1) + " / " + std::to_string(count) +
                         ") - Press A or D to scroll";
}

// Acts only on the animation now playing, so it is called again after another expression starts.
void DialogueEditorState::characterAnimSpeed() {
    auto anim = character->animation->curAnim();
    if (!anim) return;
    const double speed = speedStepper->value;
    // Slower typing slows the portrait. An interval of 0.05 gives 24 frames a second, 0 gives
    // 28.8, and 0.175 gives exactly 12. Larger intervals stay at 12 because of the lower bound.
    anim->setFrameRate(std::clamp(24 - ((speed - 0.05) / 5) * 480, 12.0, 48.0));
}

void DialogueEditorState::reloadCharacter() {
    const rt::MapRef file = character->jsonFile;
    // Assigning frames discards the sprite's animations, so reloadAnimations has to follow it. The
    // size comes after that, and the position last, as it needs the scaled width.
    character->frames = Paths::getSparrowAtlas("dialogue/" + records::text(file, "image"));
    character->reloadAnimations();
    // A portrait file without a scale is drawn at the dialogue box's own size.
    character->setGraphicSize(static_cast<int>(character->frameWidth * DialogueCharacter::DEFAULT_SCALE *
                                               records::number(file, "scale", 1)));
    // The centre and right placements below use width, which is the scaled one only after this
    // call.
    character->updateHitbox();

    // The position is set afresh from the constants before the record's offset is added, so
    // repeated reloads do not make the portrait drift.
    character->x = DialogueBoxVexor::LEFT_CHAR_X;
    character->y = DialogueBoxVexor::DEFAULT_CHAR_Y;
    const std::string side = character->dialoguePos();
    // On a 1280 wide screen a 400 wide portrait is centred at 440. On the right it starts at 880
    // plus RIGHT_CHAR_X. Any other side keeps the left position.
    if (side == "center") character->x = FlxG::width / 2.0 - character->width / 2;
    else if (side == "right") character->x = FlxG::width - character->width + DialogueBoxVexor::RIGHT_CHAR_X;
    const auto position = records::pair(file, "position");
    character->x += position[0];
    character->y += position[1];

    character->playAnim();
    characterAnimSpeed();
    animText->text = character->animation->curAnim() && expressionAt(curAnim) ? expressionLine() : kNoAnimations;
}

// Restarts the sample text from the input. With skipDialogue it appears complete at once,
// otherwise it types out and the portrait talks along, provided the delay is above zero.
void DialogueEditorState::reloadText(bool skipDialogue) {
    std::string text = lineInputText->text.get();
    // A single blank replaces an empty text, so the preview never receives an empty string. The
    // record is not touched.
    if (text.empty()) text = " ";
    daText->text = text;
    daText->resetDialogue();
    if (skipDialogue) {
        daText->finishText();
    } else if (daText->delay > 0) {
        if (auto expression = expressionAt(curAnim)) {
            character->playAnim(*expression);
            characterAnimSpeed();
        }
    }
    // Set back to the default before the shift, so texts of more than two rows are raised once and
    // not further with each reload.
    daText->y = DialogueBoxVexor::DEFAULT_TEXT_Y;
    if (daText->rows > 2) daText->y -= DialogueBoxVexor::LONG_TEXT_ADD;
    EditorFiles::presence("Dialogue Editor", presenceState(lineInputText->text.get()));
}

std::string DialogueEditorState::presenceState(const std::string& text) {
    if (text.empty()) return "(Empty)";
    // Texts of one or two bytes get three blanks added: "a" becomes four characters long. Longer
    // ones pass unchanged.
    return text.size() < 3 ? text + "   " : text;
}

void DialogueEditorState::updateTextBox() {
    // Only a portrait on the left mirrors the bubble, so the flip is cleared first or it would
    // linger after a change of side.
    box->flipX = false;
    const bool angry = angryCheckbox->checked;
    const std::string side = character->dialoguePos();
    std::string anim = angry ? "angry" : "normal";
    if (side == "center") anim = angry ? "center-angry" : "center";
    else if (side == "left") box->flipX = true;
    box->animation->play(anim, true);
    DialogueBoxVexor::updateBoxOffsets(box);
}

// [SECTION] Events and keys

void DialogueEditorState::getEvent(const std::string& name, const rt::Value& sender, const rt::Value& data,
                                   const rt::Value& params) {
    (void)data;
    (void)params;
    // Widget changes arrive here as events. Each branch updates the preview and stores the value
    // in the current line.
    if (name == flixel::FlxUI::CHANGE_INPUT_TEXT) {
        if (isSender(sender, characterInputText)) {
            const std::string typed = characterInputText->text.get();
            readPortrait(typed);
            reloadCharacter();
            if (!portraitAnimations()->empty()) {
                curAnim = 0;
                if (auto first = expressionAt(0)) {
                    character->playAnim(*first, daText->finishedText);
                    animText->text = expressionLine();
                } else {
                    animText->text = kNoAnimations;
                }
                characterAnimSpeed();
            }
            // Stored even when the portrait file could not be read, since readPortrait does not
            // pass the failure on.
            currentLine()->set("portrait", typed);
            reloadText(false);
            updateTextBox();
        } else if (isSender(sender, lineInputText)) {
            currentLine()->set("text", lineInputText->text.get());
            // The text is shown complete while it is being edited. Typing it out anew on each
            // keystroke would hide what was just entered.
            reloadText(true);
        } else if (isSender(sender, soundInputText)) {
            daText->finishText();
            currentLine()->set("sound", soundInputText->text.get());
            daText->sound = soundInputText->text.get();
        }
    } else if (name == flixel::FlxUI::CHANGE_NUMERIC_STEPPER && isSender(sender, speedStepper)) {
        double speed = speedStepper->value;
        // Values under 0.001 count as no delay, and the negated test also turns a NaN into 0. For
        // example, 0.0005 is stored as 0.
        if (!(speed >= 0.001)) speed = 0;
        currentLine()->set("speed", speed);
        daText->delay = speed;
        reloadText(false);
    }
}

void DialogueEditorState::update(double elapsed) {
    files->update(elapsed);
    // Once the editor is being left, keys and preview rest, but the base class still gets its
    // updates.
    if (transitioning) {
        MusicBeatState::update(elapsed);
        return;
    }
    if (auto anim = character->animation->curAnim()) {
        if (daText->finishedText) {
            // When the text is done, the talking loop is allowed to reach its end before the idle
            // pose takes over. While text is still being typed, the branch below restarts the same
            // animation instead.
            if (character->animationIsLoop() && character->animation->finished())
                character->playAnim(anim->name, true);
        } else if (character->animation->finished()) {
            character->animation->play(anim->name, true);
        }
    }

    // While one of the listed fields is in use this branch returns early, so letters such as W, O
    // or P go into the text and do not scroll, remove or add lines.
    if (auto typing = EditorFiles::typingGuard(blockPressWhileTypingOn)) {
        if (EditorFiles::justPressed("ENTER")) {
            if (typing == lineInputText) {
                // Adds a backslash and the letter n as two characters, not a real line break,
                // hence the caret moves by two. In the other fields Enter only gives up the focus.
                lineInputText->text = lineInputText->text.get() + "\\n";
                lineInputText->caretIndex = lineInputText->caretIndex.get() + 2;
            } else {
                typing->hasFocus = false;
            }
        }
        MusicBeatState::update(elapsed);
        return;
    }

    if (EditorFiles::justPressed("SPACE")) reloadText(false);
    if (EditorFiles::justPressed("ESCAPE")) {
        EditorFiles::backToHub();
        transitioning = true;
        MusicBeatState::update(elapsed);
        return;
    }
    const bool up = EditorFiles::justPressed("W");
    const bool down = EditorFiles::justPressed("S");
    const bool next = EditorFiles::justPressed("D");
    const bool previous = EditorFiles::justPressed("A");
    auto stepExpression = [this](std::int32_t by) {
        auto anims = portraitAnimations();
        if (anims->empty()) return;
        const auto count = static_cast<std::int32_t>(anims->size());
        // In C++ the remainder of a negative number is negative, so count is added before the
        // second remainder. With 3 expressions, 0 minus 1 gives -1, then 2, and 2 plus 1 gives 0.
        curAnim = ((curAnim + by) % count + count) % count;
        const std::string anim = expressionAt(curAnim).value_or("");
        // The expression is written to the line only if the portrait has an animation of that
        // name. The index and the label move on either way.
        if (character->dialogueAnimations->has(anim)) {
            character->playAnim(anim, daText->finishedText);
            currentLine()->set("expression", anim);
        }
        animText->text = expressionLine();
    };
    // The order matters when keys fall in one frame: W changes the expression of the line being
    // left, S that of the line D has moved to.
    if (up) stepExpression(-1);
    if (next) changeText(1);
    if (down) stepExpression(1);
    if (previous) changeText(-1);

    if (EditorFiles::justPressed("O")) {
        auto list = lines();
        if (list && curSelected >= 0 && static_cast<std::size_t>(curSelected) < list->size())
            list->erase(list->begin() + curSelected);
        // Removing the only line puts a fresh default in its place, so the list does not become
        // empty.
        if (list && list->empty()) list->push_back(rt::Value(copyDefaultLine()));
        // The index is kept, so the line after the removed one moves into view. Removing the last
        // of 3 leaves index 2 with 2 lines, which wraps to 0.
        changeText();
    } else if (EditorFiles::justPressed("P")) {
        auto list = lines();
        // Inserts right after the current line, and the step of 1 then selects the new one: from
        // index 2 of 3 lines it lands on index 3 of 4.
        if (list) list->insert(list->begin() + curSelected + 1, rt::Value(copyDefaultLine()));
        changeText(1);
    }
    MusicBeatState::update(elapsed);
}

// [SECTION] Files

void DialogueEditorState::loadDialogue() {
    // The first function decides whether a record is accepted, the second takes it over. An empty
    // list is refused, because the editor needs a line to show.
    files->load(
        [](const rt::MapRef& r) {
            // Every line is read as a record, so a list holding anything else is refused too.
            const rt::Value list = r->get("dialogue");
            if (!list.isArray() || !list.asArray() || list.asArray()->empty()) return false;
            return std::all_of(list.asArray()->begin(), list.asArray()->end(),
                               [](const rt::Value& line) { return line.isMap(); });
        },
        [this](const rt::MapRef& r) {
            // The loaded record becomes the edited one, so entries this editor does not know stay
            // in it and are saved again. The selected index is kept if the new file has that many
            // lines, otherwise it becomes 0.
            dialogueFile = r;
            changeText();
        });
}

// Hands over the live record. The widget handlers have already written their changes into it.
void DialogueEditorState::saveDialogue() { files->save(rt::Value(dialogueFile), "dialogue.json"); }

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

// The strings are the names by which reflected code reaches these members, so renaming a C++
// member need not change them. "_file" is given a getter only, and changeText called without a
// step shows the current line again.
void editors::DialogueEditorState::reflect(rt::ClassBuilder<DialogueEditorState>& c) {
    c.base<MusicBeatState>()
        .constructor<>()
        .staticField("DEFAULT_TEXT", &DialogueEditorState::DEFAULT_TEXT)
        .staticField("DEFAULT_SPEED", &DialogueEditorState::DEFAULT_SPEED)
        .staticField("DEFAULT_BUBBLETYPE", &DialogueEditorState::DEFAULT_BUBBLETYPE)
        .field("character", &DialogueEditorState::character)
        .field("blockPressWhileTypingOn", &DialogueEditorState::blockPressWhileTypingOn)
        .field("box", &DialogueEditorState::box)
        .field("daText", &DialogueEditorState::daText)
        .field("selectedText", &DialogueEditorState::selectedText)
        .field("animText", &DialogueEditorState::animText)
        .field("defaultLine", &DialogueEditorState::defaultLine)
        .field("dialogueFile", &DialogueEditorState::dialogueFile)
        .field("UI_box", &DialogueEditorState::UI_box)
        .field("characterInputText", &DialogueEditorState::characterInputText)
        .field("lineInputText", &DialogueEditorState::lineInputText)
        .field("angryCheckbox", &DialogueEditorState::angryCheckbox)
        .field("speedStepper", &DialogueEditorState::speedStepper)
        .field("soundInputText", &DialogueEditorState::soundInputText)
        .field("curSelected", &DialogueEditorState::curSelected)
        .field("curAnim", &DialogueEditorState::curAnim)
        .field("transitioning", &DialogueEditorState::transitioning)
        .property("_file", [](DialogueEditorState& s) { return rt::Value(s.files->file); })
        .method("create", &DialogueEditorState::create)
        .method("update", &DialogueEditorState::update)
        .method("changeText", &DialogueEditorState::changeText, rt::defaults(0))
        .method("characterAnimSpeed", &DialogueEditorState::characterAnimSpeed)
        .method("copyDefaultLine", &DialogueEditorState::copyDefaultLine)
        .method("reloadCharacter", &DialogueEditorState::reloadCharacter)
        .method("reloadText", &DialogueEditorState::reloadText)
        .method("updateTextBox", &DialogueEditorState::updateTextBox)
        .method("loadDialogue", &DialogueEditorState::loadDialogue)
        .method("saveDialogue", &DialogueEditorState::saveDialogue);
}
