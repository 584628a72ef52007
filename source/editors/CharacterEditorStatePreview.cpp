// The character editor's ghost, camera pointer, stage background and presence text.
#include "platform/flixel/math/FlxPoint.h"
#include "runtime/reflect/Convert.h"
#include "source/objects/BGSprite.h"
#include "source/objects/CharacterFile.h"
#include "source/shell/DiscordClient.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/CharacterEditorStateShared.h"

namespace editors {

using namespace charedit;

namespace {

// Opaque ARGB; the literal is above the largest signed 32-bit number, hence the cast.
constexpr std::int32_t kGhostTint = static_cast<std::int32_t>(0xFF666688);
// The background shown while the orange one is not.
constexpr const char* kStageBackground = "stageback";

}  // namespace

// [SECTION] Ghost

void CharacterEditorState::reloadGhost() {
    if (!ghostChar || !char_) return;
    // Frames must come before the animations: in Flixel, assigning them discards the animations a
    // sprite already has.
    ghostChar->frames = char_->frames.get();
    if (char_->animationsArray) {
        const rt::Array records = *char_->animationsArray;
        for (const rt::Value& r : records) {
            if (!r.isMap()) continue;
            defineAnimation(*ghostChar, r.asMap());
            const CharacterAnimation a(r.asMap());
            // A record with fewer than two offsets adds none here; a non-numeric one among the
            // first two counts as 0.
            if (const rt::ArrayRef offsets = a.offsets(); offsets && offsets->size() >= 2)
                ghostChar->addOffset(a.anim(), entry(offsets, 0), entry(offsets, 1));
        }
    }
    char_->alpha = 0.85;
    ghostChar->visible = true;
    // An empty drop-down label undoes the preview set just above: ghost hidden, character fully
    // opaque.
    if (rt::toText(ghostDropDown->get_selectedLabel()).empty()) {
        ghostChar->visible = false;
        char_->alpha = 1;
    }
    ghostChar->color = kGhostTint;
    ghostChar->antialiasing = char_->antialiasing.get();
}

void CharacterEditorState::onGhostDropDown(const std::string& id) {
    // The look without a ghost comes first, so both early returns below leave it in place. Row ids
    // count from 1: "3" picks record 2, while "0" or an id without a leading number picks none.
    ghostChar->visible = false;
    char_->alpha = 1;
    const int index = idIndex(id);
    if (index <= 0) return;
    // The rows list the edited animation list, which may have moved on from the ghost's own copy
    // of the records: the ghost plays the row's animation by its name.
    const rt::MapRef record = recordAt(static_cast<std::size_t>(index - 1));
    if (!record) return;
    ghostChar->visible = true;
    ghostChar->playAnim(rt::toText(record->get("anim")), true);
    char_->alpha = 0.85;
}

// [SECTION] Camera pointer

void CharacterEditorState::updatePointerPos() {
    const auto mid = char_->getMidpoint();
    const double cx = entry(char_->cameraPosition, 0);
    const double cy = entry(char_->cameraPosition, 1);
    // The horizontal offset is mirrored for a player character: with a midpoint x of 400 and a
    // camera x of 20 this gives 280, otherwise 570.
    const double x = char_->isPlayer ? mid->x - 100 - cx : mid->x + 150 + cx;
    const double y = mid->y - 100 + cy;
    // The midpoint is a pooled point, so it goes back only after its last use.
    mid->put();
    cameraFollowPointer->setPosition(x - cameraFollowPointer->width / 2, y - cameraFollowPointer->height / 2);
}

// [SECTION] Backgrounds

void CharacterEditorState::reloadBGs() {
    // Walks a copy, since removing with splice shortens the group's own list.
    const auto old = bgLayer->members;
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (auto sprite = *it) {
            sprite->kill();
            bgLayer->remove(sprite, true);
            sprite->destroy();
        }
    bgLayer->clear();

    const bool player = char_ && char_->isPlayer;
    if (!onPixelBG) {
        // A player character moves this background 670 pixels further left. The button's label
        // names the other background.
        bgLayer->add(std::make_shared<BGSprite>(kStageBackground, OFFSET_X - 600 - (player ? 670 : 0), -300, 0.9, 0.9));
        if (changeBGbutton && changeBGbutton->label) changeBGbutton->label->text = "Orange BG";
    } else {
        bgLayer->add(std::make_shared<BGSprite>("orange", OFFSET_X - 600 - (player ? 870 : 0), -300, 0.9, 0.9));
        if (changeBGbutton && changeBGbutton->label) changeBGbutton->label->text = "Regular BG";
    }
}

// [SECTION] Presence

void CharacterEditorState::updatePresence() {
    const std::string icon = leHealthIcon ? leHealthIcon->getCharacter() : std::string();
    DiscordClient::changePresence("In Character Editor", rt::Value("Character: " + daAnim), rt::Value(icon));
}

}  // namespace editors
