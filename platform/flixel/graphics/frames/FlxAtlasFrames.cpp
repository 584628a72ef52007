/*
 * Turns a graphic plus a text description into a collection of named frames. Each of the two
 * loaders first resolves the graphic, then decides whether the description is the text itself or
 * an asset id, and fetches the text if needed. Both then go through a process-wide cache that
 * hands back a live collection for the same graphic and text, and run the matching parser only on
 * a miss. The parsers can also be called directly; they then skip the cache and build a new
 * collection each time.
 */
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

namespace {

// Returns a view into the caller's buffer, so the result must not outlive it. The casts matter
// because std::isspace is undefined for negative values, which bytes of UTF-8 text can be where
// char is signed.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A size or position attribute: finite, else 0.
double number(const pugi::xml_node& n, const char* name) {
    // A missing attribute reads as 0, and an overflowing one such as 1e999 becomes infinite and is
    // turned into 0 as well, so no NaN or infinity reaches a frame rectangle.
    double v = n.attribute(name).as_double(0);
    return std::isfinite(v) ? v : 0;
}

// The description text: [description] itself when [isText], else the text asset it names.
std::optional<std::string> descriptionText(const std::string& description, bool isText) {
    if (isText) return description;
    auto text = lime::Assets::getText(description);
    if (!text) RT_LOG("ATLAS: [{}] no such text asset", description);
    return text;
}

// Atlases already parsed, by graphic and description text: every sprite of one atlas (each note
// of a chart, say) shares one frame collection, as it shares the graphic, instead of parsing the
// same text again. Entries do not keep the frames alive; a dead entry is replaced.
struct ParsedAtlas {
    // The whole text is kept and compared, so a match cannot come from a hash collision. It
    // carries the "xml:" or "txt:" prefix of its loader.
    std::string text;
    std::weak_ptr<FlxAtlasFrames> frames;
};
// A multimap because one graphic may carry several descriptions. The raw pointer key does not keep
// the graphic alive.
std::unordered_multimap<const FlxGraphic*, ParsedAtlas>& parsedAtlases() {
    static std::unordered_multimap<const FlxGraphic*, ParsedAtlas> cache;
    return cache;
}

// Looks for a live match among the entries of this graphic, dropping dead ones on the way, and
// calls the parser only when there is none. A null result is not stored, so a failed description
// is parsed and logged again on the next request.
template <class Parse>
FlxAtlasFramesRef parseShared(const FlxGraphicRef& graphic, const std::string& text, Parse parse) {
    auto& cache = parsedAtlases();
    auto [first, last] = cache.equal_range(graphic.get());
    for (auto it = first; it != last;) {
        auto frames = it->second.frames.lock();
        if (!frames) {
            // Erasing invalidates only the erased element, so the end of the range stays usable
            // while the loop goes on from the returned iterator.
            it = cache.erase(it);
            continue;
        }
        // A live collection on this graphic also proves the address belongs to it still.
        if (frames->parent == graphic && it->second.text == text) return frames;
        ++it;
    }
    FlxAtlasFramesRef frames = parse();
    if (frames) cache.emplace(graphic.get(), ParsedAtlas{text, frames});
    return frames;
}

}  // namespace

FlxAtlasFrames::FlxAtlasFrames(std::shared_ptr<FlxGraphic> p, FlxPointRef border)
    : FlxFramesCollection(std::move(p), FlxFrameCollectionType::ATLAS, std::move(border)) {}

FlxGraphicRef FlxAtlasFrames::graphicOf(const rt::Value& source) {
    if (source.isNull()) return nullptr;
    return FlxG::bitmap->add(source);
}

FlxAtlasFramesRef FlxAtlasFrames::fromSparrow(const rt::Value& graphic, const std::string& description) {
    auto g = graphicOf(graphic);
    if (!g) {
        // The description may be an entire XML text, so the log line is cut to 80 characters.
        RT_LOG("ATLAS: [{}] no graphic for the atlas", description.substr(0, 80));
        return nullptr;
    }
    bool isText = !trim(description).empty() && trim(description).front() == '<';
    auto text = descriptionText(description, isText);
    if (!text) return nullptr;
    // The prefix keeps the two loaders apart: the same text read as XML and as packer lines makes
    // two entries. Inline text has no id of its own, so the graphic's key labels its log lines.
    return parseShared(g, "xml:" + *text, [&] { return parseSparrow(g, *text, isText ? g->key : description); });
}

FlxAtlasFramesRef FlxAtlasFrames::fromSpriteSheetPacker(const rt::Value& graphic, const std::string& description) {
    auto g = graphicOf(graphic);
    if (!g) {
        RT_LOG("ATLAS: [{}] no graphic for the atlas", description.substr(0, 80));
        return nullptr;
    }
    // An asset id containing "=" would be taken for packer text, so ids passed here must not hold
    // one.
    bool isText = description.find_first_of("=\n") != std::string::npos;
    auto text = descriptionText(description, isText);
    if (!text) return nullptr;
    return parseShared(g, "txt:" + *text, [&] { return parsePacker(g, *text, isText ? g->key : description); });
}

FlxAtlasFramesRef FlxAtlasFrames::parseSparrow(const FlxGraphicRef& graphic, std::string_view xml,
                                               std::string_view label) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        RT_LOG("ATLAS: [{}] cannot parse sprite-sheet XML: {} at byte {}", label, parsed.description(),
               parsed.offset);
        return nullptr;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        RT_LOG("ATLAS: [{}] cannot parse sprite-sheet XML: no TextureAtlas element", label);
        return nullptr;
    }
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic);
    for (pugi::xml_node n : root.children("SubTexture")) {
        // Position is taken as given, while a negative width or height becomes 0.
        double x = number(n, "x"), y = number(n, "y");
        double w = std::max(0.0, number(n, "width")), h = std::max(0.0, number(n, "height"));
        bool rotated = std::string_view(n.attribute("rotated").as_string()) == "true";
        int angle = rotated ? -90 : 0;
        FlxPointRef size, offset;
        // The presence of frameX alone marks a trimmed entry, even when its value is 0. Without it
        // size and offset stay null, and addAtlasFrame uses the upright region with no offset.
        if (n.attribute("frameX")) {
            // Trimmed: the untrimmed picture is frameWidth × frameHeight and the stored pixels
            // start at (-frameX, -frameY) inside it.
            double fw = number(n, "frameWidth"), fh = number(n, "frameHeight");
            // Without a usable untrimmed size the upright region stands in: a rotated region
            // stored 30 wide and 50 high gives 50 × 30.
            if (fw <= 0 || fh <= 0) fw = rotated ? h : w, fh = rotated ? w : h;
            size = FlxPoint::get(fw, fh);
            // The description holds negated positions: frameX = -5 and frameY = -3 put the stored
            // pixels at (5, 3).
            offset = FlxPoint::get(-number(n, "frameX"), -number(n, "frameY"));
        }
        atlas->addAtlasFrame(x, y, w, h, n.attribute("name").as_string(), size, offset, angle);
    }
    return atlas;
}

FlxAtlasFramesRef FlxAtlasFrames::parsePacker(const FlxGraphicRef& graphic, std::string_view text,
                                              std::string_view label) {
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic);
    int bad = 0;
    while (!text.empty()) {
        std::size_t eol = text.find('\n');
        // With no line break left, eol is npos and substr takes the rest. Trimming also removes
        // the carriage return of CRLF text.
        std::string_view line = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        if (line.empty()) continue;
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            ++bad;
            continue;
        }
        std::string_view name = trim(line.substr(0, eq)), rest = trim(line.substr(eq + 1));
        double v[4];
        int count = 0;
        // std::from_chars does not skip blanks, so the rest is trimmed after each number. "idle =
        // 0 0 32 48" fills v with 0, 0, 32, 48 and leaves rest empty.
        while (!rest.empty() && count < 4) {
            auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v[count]);
            if (ec != std::errc() || !std::isfinite(v[count])) break;
            ++count;
            rest = trim(rest.substr(static_cast<std::size_t>(end - rest.data())));
        }
        // Both tests are needed: three numbers fail on the count, and a fifth value fails because
        // rest is not empty.
        if (count != 4 || !rest.empty()) {
            ++bad;
            continue;
        }
        atlas->addAtlasFrame(v[0], v[1], std::max(0.0, v[2]), std::max(0.0, v[3]), std::string(name));
    }
    if (bad > 0) RT_LOG("ATLAS: [{}] skipped {} packer line(s) that are not \"name = x y width height\"", label, bad);
    return atlas;
}

void FlxAtlasFrames::reflect(rt::ClassBuilder<FlxAtlasFrames>& c) {
    c.base<FlxFramesCollection>()
        .constructor<std::shared_ptr<FlxGraphic>, FlxPointRef>({"parent", "border"}, rt::defaults(rt::Value()))
        .staticMethod("fromSparrow", [](const rt::Value& g, const std::string& d) { return fromSparrow(g, d); })
        .staticMethod("fromSpriteSheetPacker",
                      [](const rt::Value& g, const std::string& d) { return fromSpriteSheetPacker(g, d); });
}

}  // namespace flixel
