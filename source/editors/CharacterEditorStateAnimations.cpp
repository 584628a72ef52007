// The character editor's "Animations" tab, the offset list, the current-animation label and the
// frame's keys.
#include <algorithm>
#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/objects/CharacterFile.h"
#include "source/song/MusicBeatState.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/CharacterEditorStateShared.h"
#include "source/gameplay/PlayState.h"

namespace editors {

using flixel::FlxG;
using namespace charedit;

namespace {

// A piece of the indices text as a whole number: "0x" pieces in hexadecimal, others as leading
// blanks, a sign and decimal digits; reading stops at the first other character.
long long readPiece(const std::string& piece) {
    std::size_t i = 0;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    if (piece.size() >= 2 && piece[0] == '0' && (piece[1] == 'x' || piece[1] == 'X')) {
        long long v = 0;
        // The bound on v ends the loop before a long run of digits can overflow. A piece cut short
        // this way already holds at least 2^40, far above the largest 32-bit index, so
        // parseIndices drops it.
        for (i = 2; i < piece.size() && std::isxdigit(static_cast<unsigned char>(piece[i])) && v < (1LL << 40); ++i)
            v = v * 16 + (std::isdigit(static_cast<unsigned char>(piece[i])) ? piece[i] - '0'
                                                                             : std::tolower(piece[i]) - 'a' + 10);
        return v;
    }
    bool negative = false;
    // The sign is consumed here, so "-3" comes back as -3 and is then dropped by the range test in
    // parseIndices.
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+')) negative = piece[i++] == '-';
    long long v = 0;
    // Same overflow bound as in the hexadecimal loop. With no digit to read, v stays 0.
    for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])) && v < (1LL << 40); ++i)
        v = v * 10 + (piece[i] - '0');
    return negative ? -v : v;
}

}  // namespace

// [SECTION] Records

rt::MapRef CharacterEditorState::recordAt(std::size_t index) const {
    // The conditional yields a temporary reference to the array, and binding it to a const
    // reference keeps it alive until the method returns. An index made from a negative number
    // wraps to a huge value and fails the size test, so callers may pass a cast curAnim and check
    // for null.
    const rt::ArrayRef& list = char_ ? char_->animationsArray : nullptr;
    if (!list || index >= list->size() || !(*list)[index].isMap()) return nullptr;
    return (*list)[index].asMap();
}

// Walks the records in list order and returns the first whose "anim" text matches, or null when
// there is none. The result is the record itself, so a change made through it is a change to the
// character's data.
rt::MapRef CharacterEditorState::findAnimationByName(const std::string& name) const {
    if (!char_ || !char_->animationsArray) return nullptr;
    for (const rt::Value& r : *char_->animationsArray)
        if (r.isMap() && rt::toText(r.asMap()->get("anim")) == name) return r.asMap();
    return nullptr;
}

// Being registered is not enough: an animation counts as playable when it also has at least one
// frame. char_ is used without a test, so a character must be loaded before this is called.
bool CharacterEditorState::canPlay(const std::string& name) const {
    auto anim = char_->animation->getByName(name);
    return anim && anim->numFrames() > 0;
}

// Turns the indices field into frame numbers. Fewer than two comma-separated pieces give an empty
// list, and defineAnimation then takes the frames by prefix. For example "0,1,-2,,3" becomes 0, 1,
// 3: the negative piece and the empty one are skipped, the order is kept.
std::vector<std::int32_t> CharacterEditorState::parseIndices(const std::string& text) {
    std::vector<std::int32_t> out;
    const std::vector<std::string> pieces = rt::str::split(rt::str::trim(text), ",");
    if (pieces.size() < 2) return out;
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        const long long v = readPiece(piece);
        // The test keeps the cast to 32 bits lossless.
        if (v >= 0 && v <= 0x7FFFFFFF) out.push_back(static_cast<std::int32_t>(v));
    }
    return out;
}

// Writes the list in the comma form that parseIndices reads, so 0, 1, 3 becomes "0,1,3". Each
// number adds at least one character, which is why a non-empty string is enough to tell that a
// comma is due.
std::string CharacterEditorState::indicesText(const rt::Value& indices) {
    std::string out;
    if (!indices.isArray()) return out;
    for (const rt::Value& v : *indices.asArray()) {
        if (!out.empty()) out += ",";
        out += std::to_string(rt::toInt(v));
    }
    return out;
}

// Builds one row of the offset list, shaped like name: [x,y]. A value that is not an array is
// passed on as a null list, so the row is still produced.
std::string CharacterEditorState::offsetLine(const std::string& name, const rt::Value& pair) {
    const rt::ArrayRef list = pair.isArray() ? pair.asArray() : nullptr;
    auto part = [&](std::size_t i) { return rt::toText(number(entry(list, i))); };
    return name + ": [" + part(0) + "," + part(1) + "]";
}

// [SECTION] The tab

void CharacterEditorState::addAnimationsUI() {
    auto tab = std::make_shared<flixel::FlxUI>();
    tab->name = "Animations";

    // The tab hangs from this field: most positions below are derived from its 15, 85. The
    // file-name field lands at y 120, the indices field at 160 and the two buttons at 190, while
    // the drop-downs sit above at y 30. Moving this field moves the rest along.
    animationInputText = std::make_shared<flixel::FlxUIInputText>(15, 85, 80, "", 8);
    animationNameInputText = std::make_shared<flixel::FlxUIInputText>(animationInputText->x, animationInputText->y + 35,
                                                                      150, "", 8);
    animationIndicesInputText = std::make_shared<flixel::FlxUIInputText>(
        animationNameInputText->x, animationNameInputText->y + 40, 250, "", 8);
    // The arguments after the position are step 1, start value 24, minimum 0, maximum 240 and no
    // decimals.
    animationNameFramerate = std::make_shared<flixel::FlxUINumericStepper>(animationInputText->x + 170,
                                                                           animationInputText->y, 1, 24, 0, 240, 0);
    animationLoopCheckBox = std::make_shared<flixel::FlxUICheckBox>(
        animationNameInputText->x + 170, animationNameInputText->y - 1, rt::Value(), rt::Value(), "Should it Loop?", 100);

    // The drop-downs need some rows to be built with, so both start with one blank row.
    // reloadAnimationDropDown puts in the real ones.
    const auto empty = FlxUIDropDownMenuCustom::makeStrIdLabelArray({""}, true);
    animationDropDown = std::make_shared<FlxUIDropDownMenuCustom>(
        15, animationInputText->y - 55, &empty, [this](const std::string& id) { onAnimationDropDown(id); });
    ghostDropDown = std::make_shared<FlxUIDropDownMenuCustom>(animationDropDown->x + 150, animationDropDown->y, &empty,
                                                              [this](const std::string& id) { onGhostDropDown(id); });

    auto addUpdateButton = std::make_shared<flixel::FlxButton>(70, animationIndicesInputText->y + 30, "Add/Update",
                                                               [this] { addUpdateAnimation(); });
    auto removeButton = std::make_shared<flixel::FlxButton>(180, animationIndicesInputText->y + 30, "Remove",
                                                            [this] { removeAnimation(); });

    tab->add(labelAbove(animationDropDown->x, animationDropDown->y, "Animations:"));
    tab->add(labelAbove(animationInputText->x, animationInputText->y, "Animation name:"));
    tab->add(labelAbove(animationNameFramerate->x, animationNameFramerate->y, "Framerate:"));
    tab->add(labelAbove(animationNameInputText->x, animationNameInputText->y, "Animation on .XML/.TXT file:"));
    tab->add(labelAbove(animationIndicesInputText->x, animationIndicesInputText->y, "ADVANCED - Animation Indices:"));
    tab->add(animationInputText);
    tab->add(animationNameInputText);
    tab->add(animationIndicesInputText);
    tab->add(animationNameFramerate);
    tab->add(animationLoopCheckBox);
    tab->add(addUpdateButton);
    tab->add(removeButton);
    // A flixel group draws its members in the order they were added. The drop-down goes in last so
    // that its open list covers the fields and buttons beneath it.
    tab->add(animationDropDown);
    UI_characterbox->addGroup(tab);
}

// The row id is the record's index in animationsArray, which holds because reloadAnimationDropDown
// makes one row per entry. Picking a row copies that record into the input fields and leaves
// curAnim and the playing animation as they are.
void CharacterEditorState::onAnimationDropDown(const std::string& id) {
    const int index = idIndex(id);
    const rt::MapRef record = index < 0 ? nullptr : recordAt(static_cast<std::size_t>(index));
    // The "NO ANIMATIONS" row has no record behind it: nothing to show.
    if (!record) return;
    const CharacterAnimation a(record);
    animationInputText->text = a.anim();
    animationNameInputText->text = a.name();
    animationLoopCheckBox->checked = a.loop();
    animationNameFramerate->value = a.fps();
    // A record without indices shows them as an empty list.
    animationIndicesInputText->text = indicesText(record->get("indices"));
}

// Replaces or creates the record named in the input field. Records of that name are taken out
// first, with their offsets kept, and a new one is built from the fields, defined on the character
// and appended. An updated animation therefore moves to the end of the list.
void CharacterEditorState::addUpdateAnimation() {
    const std::vector<std::int32_t> indices = parseIndices(animationIndicesInputText->text.get());
    // The name of the current animation has to be read before the loop below erases records,
    // because erasing shifts the indices that curAnim refers to.
    const rt::MapRef current = recordAt(static_cast<std::size_t>(std::max(0, curAnim)));
    const std::string lastAnim = curAnim >= 0 && current ? rt::toText(current->get("anim")) : std::string();
    const std::string name = animationInputText->text.get();

    rt::Value offsets = rt::Value::array({rt::Value(0), rt::Value(0)});
    // A reference to the character's own member, so a list created on the next line stays with the
    // character.
    rt::ArrayRef& list = char_->animationsArray;
    if (!list) list = std::make_shared<rt::Array>();
    // The index advances only when nothing was erased, since erasing moves the next record into
    // slot i. Duplicates are all removed, and the last one with a pair decides the offsets: two
    // records with [1, 2] and [3, 4] leave [3, 4].
    for (std::size_t i = 0; i < list->size();) {
        const rt::Value r = (*list)[i];
        if (r.isMap() && rt::toText(r.asMap()->get("anim")) == name) {
            const rt::Value kept = r.asMap()->get("offsets");
            // A record without its pair keeps the fresh [0, 0].
            if (kept.isArray()) offsets = kept;
            // With the old definition gone, a new one that finds no frames cannot leave the old
            // frames playable under this name, and canPlay below reports the new state.
            if (char_->animation->exists(name)) char_->animation->remove(name);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    auto record = std::make_shared<rt::ValueMap>();
    record->set("anim", name);
    record->set("name", animationNameInputText->text.get());
    // The frame rate is stored as a whole number, so 23.5 is saved as 24.
    record->set("fps", static_cast<std::int32_t>(roundHalfUp(animationNameFramerate->value)));
    record->set("loop", animationLoopCheckBox->checked.get());
    rt::Array indexValues;
    for (std::int32_t v : indices) indexValues.emplace_back(v);
    record->set("indices", rt::Value(std::make_shared<rt::Array>(std::move(indexValues))));
    record->set("offsets", offsets);
    defineAnimation(*char_, record);
    // An offset the character already holds for this name is left alone. A new name gets 0, 0 so
    // that genBoyOffsets, which lists animOffsets and not the records, has a row for it.
    if (!char_->animOffsets || !char_->animOffsets->has(name)) char_->addOffset(name, 0, 0);
    // Must come before the search below and the drop-down rebuild, as both read this list.
    list->push_back(rt::Value(record));

    // If the current animation was the one replaced, it is restarted to show its new definition.
    if (lastAnim == name) {
        if (canPlay(name)) {
            char_->playAnim(name, true);
        } else {
            // The new definition has no frames, so the first playable record takes over and
            // curAnim moves to it. If none is playable, curAnim stays.
            for (std::size_t i = 0; i < list->size(); ++i) {
                const rt::MapRef r = recordAt(i);
                const std::string n = r ? rt::toText(r->get("anim")) : std::string();
                if (r && canPlay(n)) {
                    char_->playAnim(n, true);
                    curAnim = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
    }
    reloadAnimationDropDown();
    genBoyOffsets();
    RT_LOG("Added/Updated animation: {}", name);
}

// Goes by the name in the input field, not by the selected row. The first matching record is
// removed and the method returns; with no match nothing changes.
void CharacterEditorState::removeAnimation() {
    const std::string name = animationInputText->text.get();
    const rt::ArrayRef& list = char_->animationsArray;
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const rt::Value r = (*list)[i];
        if (!r.isMap() || rt::toText(r.asMap()->get("anim")) != name) continue;
        // Has to be asked before the definition is removed, while the controller can still name
        // the animation it is playing.
        const bool resetAnim = char_->animation->name() == name;
        if (char_->animation->exists(name)) char_->animation->remove(name);
        // The offsets go with the record, otherwise genBoyOffsets would keep showing a row for the
        // removed name.
        if (char_->animOffsets && char_->animOffsets->has(name)) char_->animOffsets->remove(name);
        // curAnim is not adjusted here and may now equal the list's size. recordAt answers null
        // for that, and update() wraps it to 0 while the list has entries.
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        // Something else must play once the visible animation is gone. With an empty list there is
        // no replacement.
        if (resetAnim && !list->empty())
            if (auto first = recordAt(0)) char_->playAnim(rt::toText(first->get("anim")), true);
        reloadAnimationDropDown();
        genBoyOffsets();
        RT_LOG("Removed animation: {}", name);
        return;
    }
}

// Makes one row per array entry, with a blank label for an entry that is not a record, so that row
// ids keep matching array indices. The ghost's list has an extra blank row in front, so its row 3
// stands for animation 2.
void CharacterEditorState::reloadAnimationDropDown() {
    std::vector<std::string> anims;
    if (char_ && char_->animationsArray)
        for (const rt::Value& r : *char_->animationsArray)
            anims.push_back(r.isMap() ? rt::toText(r.asMap()->get("anim")) : std::string());
    std::vector<std::string> ghostAnims{""};
    ghostAnims.insert(ghostAnims.end(), anims.begin(), anims.end());
    // Added after the names were copied to ghostAnims, so the placeholder stays out of the ghost's
    // list.
    if (anims.empty()) anims.push_back("NO ANIMATIONS");
    const auto rows = FlxUIDropDownMenuCustom::makeStrIdLabelArray(anims, true);
    animationDropDown->setData(&rows);
    const auto ghostRows = FlxUIDropDownMenuCustom::makeStrIdLabelArray(ghostAnims, true);
    ghostDropDown->setData(&ghostRows);
    reloadGhost();
}

// [SECTION] The offset list

void CharacterEditorState::genBoyOffsets() {
    // Walks a copy, because remove() with its second argument true takes the slot out of the
    // group's own member list during the loop. Each text leaves the group before it is destroyed,
    // so the group never holds a destroyed member.
    const auto old = dumbTexts->members;
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (auto text = *it) {
            text->kill();
            dumbTexts->remove(text, true);
            text->destroy();
        }
    dumbTexts->clear();

    const std::vector<flixel::FlxCameraRef> onHud{camHUD};
    int k = 0;
    if (char_->animOffsets)
        for (const std::string& name : char_->animOffsets->keys()) {
            // Rows are 18 pixels apart starting at y 20, so the third one (k = 2) sits at 56.
            auto text = std::make_shared<flixel::FlxText>(10, 20 + 18 * k, 0,
                                                          offsetLine(name, char_->animOffsets->get(name)), 15);
            text->setFormat("", 16, kWhite, "center", flixel::FlxTextBorderStyle::OUTLINE, kBlack);
            text->borderSize = 1;
            // A zero scroll factor and the HUD camera keep the rows in place while the view is
            // moved with I, J, K, L or zoomed with E and Q.
            text->scrollFactor->set(0, 0);
            text->setCameras(onHud);
            dumbTexts->add(text);
            ++k;
        }
    // Set on each rebuild, because an earlier one without offsets may have hidden the label.
    textAnim->visible = true;
    if (k == 0) {
        auto text = std::make_shared<flixel::FlxText>(10, 38, 0, "ERROR! No animations found.", 15);
        text->borderSize = 1;
        text->scrollFactor->set(0, 0);
        text->setCameras(onHud);
        dumbTexts->add(text);
        textAnim->visible = false;
    }
}

// [SECTION] The frame

std::vector<flixel::FlxUIInputTextRef> CharacterEditorState::typingInputs() const {
    // update() skips its shortcuts while one of these fields is being typed in. A text field added
    // to the editor belongs here too, or a typed "r" would also reset the zoom and a typed "t"
    // would clear the current offsets.
    return {animationInputText, imageInputText, healthIconInputText, animationNameInputText, animationIndicesInputText};
}

// Moves the current animation's offset along one axis, 0 for x and 1 for y. The record's pair is
// changed first and then copied to the character and the ghost, so the saved data and both sprites
// agree.
void CharacterEditorState::nudgeOffset(int axis, double delta) {
    const rt::MapRef record = recordAt(static_cast<std::size_t>(curAnim));
    if (!record) return;
    const std::string name = rt::toText(record->get("anim"));
    // A record read without its pair starts from [0, 0]; the pair joins the record on this edit.
    rt::Value pair = record->get("offsets");
    // Also completes a pair that is too short: [7] becomes [7, 0].
    if (!pair.isArray() || pair.asArray()->size() < 2) {
        const rt::ArrayRef old = pair.isArray() ? pair.asArray() : nullptr;
        pair = rt::Value::array({number(entry(old, 0)), number(entry(old, 1))});
        record->set("offsets", pair);
    }
    // This is the array held by the record, not a copy, so writing to it updates the record with
    // no further set(). With [5, 0], axis 0 and delta 10 it becomes [15, 0].
    const rt::ArrayRef list = pair.asArray();
    setEntry(list, static_cast<std::size_t>(axis), entry(list, static_cast<std::size_t>(axis)) + delta);
    char_->addOffset(name, entry(list, 0), entry(list, 1));
    ghostChar->addOffset(name, entry(list, 0), entry(list, 1));
    // Played after the new offsets are stored. The ghost is replayed only if it is showing the
    // same animation, and curAnim() is tested on both sides before the names are compared.
    char_->playAnim(name, false);
    if (ghostChar->animation->curAnim() && char_->animation->curAnim() &&
        ghostChar->animation->name() == char_->animation->name())
        ghostChar->playAnim(name, false);
    genBoyOffsets();
}

// Runs the frame in a fixed order: label, file handling, typing check, shortcuts, ghost position,
// then the base state. The label and files->update come before the early returns, so they also run
// while the user is typing.
void CharacterEditorState::update(double elapsed) {
    {
        const rt::MapRef record = curAnim >= 0 ? recordAt(static_cast<std::size_t>(curAnim)) : nullptr;
        if (record) {
            const std::string name = rt::toText(record->get("anim"));
            textAnim->text = canPlay(name) ? name : name + " (ERROR!)";
        } else {
            textAnim->text = "";
        }
    }
    files->update(elapsed);

    // The base state still has to update here, since it drives the text fields themselves. The
    // shortcuts below are skipped.
    if (EditorFiles::typingGuard(typingInputs())) {
        MusicBeatState::update(elapsed);
        return;
    }

    // While the character list is open, the shortcuts are held back but the base update at the end
    // still runs.
    if (!(charDropDown && charDropDown->dropPanel && charDropDown->dropPanel->visible)) {
        if (EditorFiles::justPressed("ESCAPE")) {
            if (goToPlayState) {
                MusicBeatState::switchState(std::make_shared<PlayState>());
            } else {
                EditorFiles::backToHub();
            }
            if (FlxG::mouse) FlxG::mouse->visible = false;
            // Leaves without the base update, as another state has been asked for.
            return;
        }

        if (auto cam = FlxG::camera()) {
            if (EditorFiles::justPressed("R")) cam->zoom = 1;
            // The zoom changes in proportion to its current value, so it feels even at any scale:
            // at zoom 2, a frame of 0.02 seconds adds 0.04. min and max stop the last step at 3
            // and 0.1.
            if (EditorFiles::pressed("E") && cam->zoom < 3) cam->zoom = std::min(3.0, cam->zoom + elapsed * cam->zoom);
            if (EditorFiles::pressed("Q") && cam->zoom > 0.1)
                cam->zoom = std::max(0.1, cam->zoom - elapsed * cam->zoom);
        }

        const bool shift = EditorFiles::pressed("SHIFT");
        if (EditorFiles::pressed("I") || EditorFiles::pressed("J") || EditorFiles::pressed("K") ||
            EditorFiles::pressed("L")) {
            const double add = 500 * elapsed * (shift ? 4 : 1);
            if (EditorFiles::pressed("I")) camFollow->y -= add;
            else if (EditorFiles::pressed("K")) camFollow->y += add;
            if (EditorFiles::pressed("J")) camFollow->x -= add;
            else if (EditorFiles::pressed("L")) camFollow->x += add;
        }

        const rt::ArrayRef& list = char_->animationsArray;
        if (list && !list->empty()) {
            if (EditorFiles::justPressed("W")) curAnim -= 1;
            if (EditorFiles::justPressed("S")) curAnim += 1;
            // Wraps at both ends: with five records, W at 0 goes to 4 and S at 4 goes to 0. It
            // also brings curAnim back into range after a removal, before it is used as an index.
            if (curAnim < 0) curAnim = static_cast<std::int32_t>(list->size()) - 1;
            if (curAnim >= static_cast<std::int32_t>(list->size())) curAnim = 0;
            const rt::MapRef record = recordAt(static_cast<std::size_t>(curAnim));
            const std::string name = record ? rt::toText(record->get("anim")) : std::string();

            // W and S have already moved curAnim, so this plays the newly chosen animation, while
            // SPACE restarts the current one.
            if (EditorFiles::justPressed("S") || EditorFiles::justPressed("W") || EditorFiles::justPressed("SPACE")) {
                char_->playAnim(name, true);
                genBoyOffsets();
            }
            if (EditorFiles::justPressed("T") && record) {
                // Record, character and ghost are reset together, as in nudgeOffset, so that they
                // do not drift apart.
                record->set("offsets", rt::Value::array({rt::Value(0), rt::Value(0)}));
                char_->addOffset(name, 0, 0);
                ghostChar->addOffset(name, 0, 0);
                genBoyOffsets();
            }
            const double step = shift ? 10 : 1;
            const struct {
                const char* key;
                int axis;
                // In flixel a sprite's offset is subtracted from its drawn position, so LEFT and
                // UP raise the value and RIGHT and DOWN lower it.
                double sign;
            } arrows[] = {{"LEFT", 0, 1}, {"RIGHT", 0, -1}, {"UP", 1, 1}, {"DOWN", 1, -1}};
            for (const auto& a : arrows)
                if (EditorFiles::justPressed(a.key)) nudgeOffset(a.axis, a.sign * step);
        }
    }
    // The ghost follows the character here, so code that moves only the character, as loadChar
    // does, needs no step for the ghost.
    ghostChar->setPosition(char_->x, char_->y);
    MusicBeatState::update(elapsed);
}

}  // namespace editors
