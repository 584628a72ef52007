// The chart editor's Section tab and its section helpers.
#include "source/editors/ChartingState.h"

#include "runtime/value/Value.h"

namespace editors {

void ChartingState::addSectionUI() {}

void ChartingState::addSection(double sectionBeats) {
    if (!_song) return;
    auto section = std::make_shared<rt::ValueMap>();
    section->set("sectionBeats", rt::Value(sectionBeats));
    section->set("bpm", _song->get("bpm"));
    section->set("changeBPM", rt::Value(false));
    section->set("mustHitSection", rt::Value(true));
    section->set("gfSection", rt::Value(false));
    section->set("sectionNotes", rt::Value::array());
    section->set("typeOfSection", rt::Value(0));
    section->set("altAnim", rt::Value(false));
    rt::Value notes = _song->get("notes");
    if (!notes.isArray()) {
        notes = rt::Value::array();
        _song->set("notes", notes);
    }
    notes.asArray()->push_back(rt::Value(section));
}

void ChartingState::updateSectionUI() { updateHeads(); }

double ChartingState::getSectionBeats(rt::Value section) {
    const std::int32_t index = section.isNumber() ? section.asInt() : curSec;
    if (!_song) return 4;
    const rt::Value notes = _song->get("notes");
    if (!notes.isArray() || index < 0 || static_cast<std::size_t>(index) >= notes.asArray()->size()) return 4;
    const rt::Value& sec = (*notes.asArray())[static_cast<std::size_t>(index)];
    if (!sec.isMap()) return 4;
    const rt::Value beats = sec.asMap()->get("sectionBeats");
    return beats.isNumber() ? beats.toFloat() : 4;
}

}  // namespace editors
