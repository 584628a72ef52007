// Fuzz target for charts: any text either fails with ContentError or gives a chart whose
// conversion left no older event entry in its sections (when it had no "events") and whose
// tempo map has only finite, positive step lengths.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/log/Log.h"
#include "source/song/Conductor.h"
#include "source/shell/ContentError.h"
#include "source/song/Song.h"

namespace {

void quiet(std::string_view, void*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::log::setSink(&quiet, nullptr);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rt::MapRef song;
    bool hadEvents = false;
    try {
        song = Song::parseJSONshit(text, "fuzz.json");
        hadEvents = !song->get("events").isNull();
        Song::onLoadJson(song);
    } catch (const ContentError&) {
        return 0;
    }
    if (!song->get("events").isArray() && !hadEvents) std::abort();
    if (!hadEvents) {
        for (const rt::Value& section : *song->get("notes").asArray())
            for (const rt::Value& note : *section.asMap()->get("sectionNotes").asArray())
                if (note.isArray() && note.asArray()->size() > 1 && (*note.asArray())[1].isNumber() &&
                    (*note.asArray())[1].toFloat() < 0)
                    std::abort();
    }
    Conductor::reset();
    try {
        Conductor::mapBPMChanges(song);
    } catch (const ContentError&) {
        return 0;
    }
    for (const rt::Value& entry : *Conductor::bpmChangeMap) {
        BpmChange change(entry.asMap());
        if (std::isnan(change.songTime()) || !std::isfinite(change.stepCrochet()) || change.stepCrochet() <= 0) std::abort();
    }
    return 0;
}
