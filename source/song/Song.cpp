// Song: chart loading and the older-layout conversion.
#include "source/song/Song.h"

#include <optional>
#include <utility>

#include "platform/lime/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/text/Strings.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"
#include "source/song/StageData.h"

namespace {

// A failed read is logged and comes back as nullopt, the same result as for an absent file, so
// loadFromJson ends in its missing-chart error either way.
std::optional<std::string> readDisk(const std::string& path) {
    auto text = rt::fs::readText(path);
    if (!text.ok()) {
        RT_LOG("SONG: {}", text.error().message());
        return std::nullopt;
    }
    return std::move(text).value();
}

// The text at asset path [assetPath] (a disk path under assets/, or a library identifier).
std::optional<std::string> readAsset(const std::string& assetPath) {
    // Paths under assets/ are looked up on disk first, and one not found there still gets a try
    // through lime::Assets. A file that is found but cannot be read gives nullopt at once, without
    // that second try.
    if (rt::str::startsWith(assetPath, "assets/"))
        if (auto disk = ContentPath::findFile(assetPath, "SONG")) return readDisk(*disk);
    return lime::Assets::getText(assetPath);
}

// [text] trimmed and cut after its last "}" (a view into [text], which can be a large file). A
// text without any "}" comes out empty, which the parser then refuses like any other malformed
// chart.
std::string_view cleanChartText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && rt::str::isSpace(text[start])) ++start;
    text.remove_prefix(start);
    // Anything after the closing brace would make the parser refuse the chart. For {"a":1}xx the
    // last brace is at index 6, so the first 7 characters stay and xx is dropped.
    const std::size_t brace = text.rfind('}');
    return text.substr(0, brace == std::string_view::npos ? 0 : brace + 1);
}

// The older layout keeps an event among the notes as an array whose second item, the lane, is a
// negative number. [1200, -1, "Hey!"] is an event, while [1200, 0, 0], a one-item array or a lane
// given as text is not.
bool isOlderEvent(const rt::Value& note) {
    if (!note.isArray() || note.asArray()->size() < 2) return false;
    const rt::Value& lane = (*note.asArray())[1];
    return lane.isNumber() && lane.toFloat() < 0;
}

// An event entry may be shorter than five items; the absent ones read as null instead of running
// past the end.
rt::Value element(const rt::Array& note, std::size_t i) { return i < note.size() ? note[i] : rt::Value(); }

}  // namespace

Song::Song(std::string songName, rt::ArrayRef sections, double tempo)
    : song(std::move(songName)), notes(std::move(sections)), bpm(tempo) {}

rt::MapRef Song::loadFromJson(std::string_view jsonInput, std::string_view folder) {
    const std::string formattedFolder = Paths::formatToSongPath(folder);
    const std::string formattedSong = Paths::formatToSongPath(jsonInput);
    const std::string key = "data/" + formattedFolder + "/" + formattedSong + ".json";

    std::optional<std::string> rawJson;
    // A key that isSafe refuses leaves rawJson empty, so it ends in the same error as a missing
    // file.
    if (ContentPath::isSafe(key, "SONG")) {
        const std::string modPath = Paths::modFolders(key);
        // The choice depends on the mod file existing, not on reading it: if it exists but the
        // read fails, the built-in copy is not tried.
        if (rt::fs::isFile(modPath))
            rawJson = readDisk(modPath);
        else
            rawJson = readAsset(Paths::getPath(key, lime::AssetType::TEXT));
    }
    if (!rawJson) throw ContentError("Missing chart file: " + key + rt::fs::refusalNote(key));

    // The cleaned text is a view into rawJson, so rawJson has to stay alive and unchanged until
    // the parse is done.
    rt::MapRef songJson = parseJSONshit(cleanChartText(*rawJson), key);
    // The test uses the name as passed, before formatting. The folder is chosen before the
    // conversion, so it stays set even when onLoadJson then throws.
    if (jsonInput != "events") StageData::loadDirectory(songJson);
    onLoadJson(songJson);
    return songJson;
}

rt::MapRef Song::parseJSONshit(std::string_view rawJson, std::string_view fileName) {
    auto parsed = rt::json::parse(rawJson, fileName);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    const rt::Value& root = parsed.value();
    // The chart is the inner "song" record, not the root. A root that is no map gives null here
    // and so shares the error below.
    rt::Value songJson = root.isMap() ? root.asMap()->get("song") : rt::Value();
    if (!songJson.isMap()) throw ContentError("Chart has no \"song\" object: " + std::string(fileName));
    songJson.asMap()->set("validScore", true);
    return songJson.asMap();
}

void Song::onLoadJson(const rt::MapRef& songJson) {
    if (!songJson) return;
    // A chart that already names a gfVersion keeps its player3 untouched. Otherwise the value
    // moves over and player3 becomes null; with neither present, gfVersion is stored as null.
    if (songJson->get("gfVersion").isNull()) {
        songJson->set("gfVersion", songJson->get("player3"));
        songJson->set("player3", rt::Value());
    }

    // Any "events" value, even an empty list, marks the chart as converted, so a second call moves
    // no notes.
    if (!songJson->get("events").isNull()) return;
    auto events = std::make_shared<rt::Array>();
    // The chart and this function share the one list, so the entries pushed below appear in the
    // chart. It is attached before the notes are checked, so a throw further down leaves a partly
    // converted chart.
    songJson->set("events", events);
    const rt::Value notes = songJson->get("notes");
    if (!notes.isArray()) throw ContentError("Chart has no \"notes\" list");
    const rt::ArrayRef sections = notes.asArray();
    const std::size_t count = sections->size();
    for (std::size_t s = 0; s < count && s < sections->size(); ++s) {
        const rt::Value& section = (*sections)[s];
        const rt::Value list = section.isMap() ? section.asMap()->get("sectionNotes") : rt::Value();
        if (!list.isArray()) throw ContentError("Chart section " + std::to_string(s) + " has no \"sectionNotes\"");
        rt::Array& sectionNotes = *list.asArray();
        // The index stays put after a removal, so neighbouring event entries all move.
        std::size_t i = 0;
        while (i < sectionNotes.size()) {
            // The copied value keeps the entry's array alive while n refers to it.
            const rt::Value note = sectionNotes[i];
            if (!isOlderEvent(note)) {
                ++i;
                continue;
            }
            const rt::Array& n = *note.asArray();
            // The entry [5000, -1, "Hey!", "BF", "0.6"] becomes [5000, [["Hey!", "BF", "0.6"]]].
            // Each one gets its own item, so two events at the same time are not merged.
            rt::Value triple = rt::Value::array({element(n, 2), element(n, 3), element(n, 4)});
            events->push_back(rt::Value::array({element(n, 0), rt::Value::array({triple})}));
            sectionNotes.erase(sectionNotes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Song::reflect(rt::ClassBuilder<Song>& c) {
    // The script form of parseJSONshit takes the text alone, so its file name is empty and the
    // "song" error names no file.
    c.constructor<std::string, rt::ArrayRef, double>({"song", "notes", "bpm"})
        .field("song", &Song::song)
        .field("notes", &Song::notes)
        .field("events", &Song::events)
        .field("bpm", &Song::bpm)
        .field("needsVoices", &Song::needsVoices)
        .field("arrowSkin", &Song::arrowSkin)
        .field("splashSkin", &Song::splashSkin)
        .field("speed", &Song::speed)
        .field("stage", &Song::stage)
        .field("player1", &Song::player1)
        .field("player2", &Song::player2)
        .field("gfVersion", &Song::gfVersion)
        .staticMethod("loadFromJson", [](const std::string& name, const std::string& folder) {
            return loadFromJson(name, folder);
        })
        .staticMethod("parseJSONshit", [](const std::string& rawJson) { return parseJSONshit(rawJson); })
        .staticMethod("onLoadJson", [](const rt::MapRef& songJson) { onLoadJson(songJson); });
}
