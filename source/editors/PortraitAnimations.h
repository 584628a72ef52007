// PortraitAnimations: reading a dialogue portrait's animation list the way the dialogue and
// portrait editors show it. A record without a list reads as an empty one; an entry that is
// not a record has no name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/value/Value.h"
#include "source/overlays/DialogueCharacter.h"
#include "source/editors/EditorRecords.h"

namespace editors::portrait {

// The "animations" list of [character]'s record; a new empty list when there is none.
inline rt::ArrayRef animations(const std::shared_ptr<DialogueCharacter>& character) {
    const rt::Value list = character && character->jsonFile ? character->jsonFile->get("animations") : rt::Value();
    return list.isArray() && list.asArray() ? list.asArray() : std::make_shared<rt::Array>();
}

// The "anim" name of entry [index]; none when the index is outside the list or the entry is not
// a record.
inline std::optional<std::string> animAt(const std::shared_ptr<DialogueCharacter>& character, std::int32_t index) {
    auto list = animations(character);
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) return std::nullopt;
    const rt::Value& entry = (*list)[static_cast<std::size_t>(index)];
    if (!entry.isMap()) return std::nullopt;
    return records::text(entry.asMap(), "anim");
}

// The status line for entry [index]: its name, its place and the list's length.
inline std::string animationLine(const std::shared_ptr<DialogueCharacter>& character, std::int32_t index) {
    return "Animation: " + animAt(character, index).value_or("") + " (" + std::to_string(index + 1) + " / " +
           std::to_string(animations(character)->size()) + ") - Press W or S to scroll";
}

}  // namespace editors::portrait
