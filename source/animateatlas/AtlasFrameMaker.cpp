/*
 * Turns a texture-atlas export into ordinary sprite frames by playing it once, off screen. The
 * folder's documents are read and checked, a library and a movie clip are built from them, and the
 * clip is then stepped label by label while each step is drawn into its own bitmap. Any failure on
 * the way gives null and a log line, never a partly filled collection. The clip is shared, mutable
 * state: drawing a label moves its current frame, so labels are drawn one after another.
 */
#include "source/animateatlas/AtlasFrameMaker.h"

#include <cmath>

#include "platform/flixel/graphics/FlxGraphic.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"

namespace animateatlas {

using displayobject::SpriteAnimationLibrary;
using displayobject::SpriteMovieClip;

namespace {

// Used for both the on-screen line and the log line, so the two read the same.
constexpr const char* kSeveralSheets = "Only Spritemaps made with Adobe Animate 2018 are supported";

// [text] without any U+FEFF (byte-order mark) characters.
std::string withoutByteOrderMarks(std::string text) {
    // The mark is matched as its three UTF-8 bytes, anywhere in the text and not just at the
    // start. Each search resumes where the last mark was erased, so two marks in a row both go.
    static const std::string bom = "\xEF\xBB\xBF";
    for (std::size_t at = text.find(bom); at != std::string::npos; at = text.find(bom, at)) text.erase(at, bom.size());
    return text;
}

// The parsed document images/<key>/<file>, or null with a log line.
rt::Value readDocument(const std::string& key, const std::string& file, bool dropByteOrderMarks) {
    const std::string path = "images/" + key + "/" + file;
    std::optional<std::string> text = Paths::getTextFromFile(path);
    if (!text) {
        RT_LOG("ATLAS: [{}] missing", path);
        return {};
    }
    // The text is moved only on the branch that edits it; the other branch parses it in place.
    // Each call parses afresh, so the in-place normalisation done later by the library cannot leak
    // into another construct().
    auto parsed = rt::json::parse(dropByteOrderMarks ? withoutByteOrderMarks(std::move(*text)) : *text, path);
    if (!parsed) {
        RT_LOG("ATLAS: [{}] does not parse: {}", path, parsed.error().describe());
        return {};
    }
    // A list or a bare number is valid JSON but has no keys to read. Returning null for it too
    // lets callers test every failure with one isNull().
    if (!parsed.value().isMap()) {
        RT_LOG("ATLAS: [{}] is not an object", path);
        return {};
    }
    return parsed.value();
}

}  // namespace

std::shared_ptr<flixel::FlxFramesCollection> AtlasFrameMaker::construct(const std::string& key, const rt::Value& labels,
                                                                        bool noAntialiasing) {
    // Tested before anything is loaded: a numbered first sheet marks an export spread over several
    // sheets, while the code below reads a single spritemap.json and its image.
    if (Paths::fileExists("images/" + key + "/spritemap1.json", lime::AssetType::TEXT)) {
        // The on-screen line needs a live gameplay screen; the log line is written regardless.
        if (PlayState::instance && !PlayState::instance->isDestroyed())
            PlayState::instance->addTextToDebug(kSeveralSheets, static_cast<std::int32_t>(0xFFFF0000u));
        RT_LOG("{}", kSeveralSheets);
        return nullptr;
    }
    rt::Value animation = readDocument(key, "Animation.json", false);
    if (animation.isNull()) return nullptr;
    rt::Value spritemap = readDocument(key, "spritemap.json", true);
    if (spritemap.isNull()) return nullptr;
    flixel::FlxGraphicRef sheet = Paths::returnGraphic(key + "/spritemap");
    if (!sheet || !sheet->bitmap) {
        RT_LOG("ATLAS: [images/{}/spritemap.png] missing", key);
        return nullptr;
    }
    // Has to come before the library is built: the library's constructor reads missing parts as
    // empty and would not report them.
    if (auto why = SpriteAnimationLibrary::checkDocuments(animation, spritemap)) {
        RT_LOG("ATLAS: [images/{}] refused: {}", key, *why);
        return nullptr;
    }
    // The library must be owned by a shared_ptr, because getSymbol() passes shared_from_this() to
    // each symbol it builds.
    auto library = std::make_shared<SpriteAnimationLibrary>(animation, spritemap, sheet->bitmap);
    auto clip = library->createAnimation(noAntialiasing);

    std::vector<std::string> names;
    // Anything but a list, not just null, selects all labels of the clip. An empty list selects
    // none and gives a collection without frames. Entries are converted to text, so the number 3
    // asks for the label "3".
    if (labels.isArray())
        for (const auto& l : *labels.asArray()) names.push_back(rt::toText(l));
    else
        names = clip->getFrameLabels();
    rt::Array listed;
    for (const auto& n : names) listed.push_back(rt::Value(n));
    RT_LOG("Creating: {}", rt::Value::array(std::move(listed)).toString());

    auto collection = std::make_shared<flixel::FlxFramesCollection>(sheet, flixel::FlxFrameCollectionType::IMAGE);
    // One oversized frame rejects the whole folder, even when earlier labels were already drawn;
    // the frames gathered so far are dropped with the collection.
    for (const auto& name : names) {
        bool refused = false;
        auto frames = drawLabel(*clip, name, refused);
        if (refused) {
            RT_LOG("ATLAS: [images/{}] refused: a frame of \"{}\" is larger than {} pixels", key, name,
                   openfl::BitmapData::kMaxSide);
            return nullptr;
        }
        for (const auto& f : frames) collection->pushFrame(f);
    }
    return collection;
}

// An empty result can mean a null clip, no frames for the label, or a refusal; just the refusal is
// logged. construct() calls drawLabel() directly because it needs to tell the refusal apart.
std::vector<flixel::FlxFrameRef> AtlasFrameMaker::getFramesArray(const displayobject::SpriteMovieClipRef& clip,
                                                                 const std::string& label) {
    bool refused = false;
    if (!clip) return {};
    auto frames = drawLabel(*clip, label, refused);
    if (refused) RT_LOG("ATLAS: a frame of \"{}\" is larger than {} pixels", label, openfl::BitmapData::kMaxSide);
    return frames;
}

// Works in two passes: the first steps the clip and draws the bitmaps, the second wraps them as
// frames. No frame object exists until every size has passed, so a refusal has nothing to undo.
// The clip is left at the last frame visited.
std::vector<flixel::FlxFrameRef> AtlasFrameMaker::drawLabel(SpriteMovieClip& clip, const std::string& label,
                                                            bool& refused) {
    refused = false;
    std::vector<openfl::BitmapDataRef> bitmaps;
    double sourceWidth = 0, sourceHeight = 0;
    clip.set_currentLabel(label);
    // getBounds() and draw() are given the clip as a shared pointer, so the clip must already be
    // owned by one.
    auto self = std::static_pointer_cast<SpriteMovieClip>(clip.shared_from_this());
    // A label lasts until the current label changes. With "idle" on frames 0 to 4 and "sing" from
    // 5, drawing "idle" makes five bitmaps and stops at 5.
    for (int i = clip.getFrame(label); i < clip.get_numFrames(); ++i) {
        clip.set_currentFrame(i);
        rt::Value now = clip.get_currentLabel();
        if (!now.isString() || now.asString() != label) break;
        auto bounds = clip.getBounds(self);
        // The clip's origin is the bitmap's top-left corner: content left of or above it is cut.
        const double w = bounds->width + bounds->x, h = bounds->height + bounds->y;
        // The limit is one above kMaxSide because the cast below truncates: a width of kMaxSide +
        // 0.5 still becomes kMaxSide and is accepted. The finite test comes first since NaN would
        // pass both comparisons.
        if (!std::isfinite(w) || !std::isfinite(h) || w >= openfl::BitmapData::kMaxSide + 1 ||
            h >= openfl::BitmapData::kMaxSide + 1) {
            refused = true;
            return {};
        }
        // Content that ends at or before the origin still gives a frame (1 × 1, transparent), so
        // the frame numbering of the label stays intact.
        const int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
        // Example: bounds with x = -20 and width = 100 give w = 80, so the bitmap is 80 wide and
        // the leftmost 20 pixels fall outside it.
        auto bitmap = std::make_shared<openfl::BitmapData>(iw, ih, true, 0);
        // Each sprite bitmap of the tree carries its own smoothing (off with the no-smoothing
        // flag); the engine smooths a bitmap when either the draw or the bitmap asks, so the draw
        // itself does not ask.
        bitmap->draw(self, nullptr, nullptr, rt::Value(), nullptr, false);
        // The first bitmap sets the source size for the whole label. If the frames measure 200 ×
        // 100 and 180 × 120, both report a source size of 200 × 100, while each keeps its own
        // rectangle.
        if (bitmaps.empty()) sourceWidth = iw, sourceHeight = ih;
        bitmaps.push_back(bitmap);
    }
    std::vector<flixel::FlxFrameRef> frames;
    for (std::size_t j = 0; j < bitmaps.size(); ++j) {
        auto graphic = flixel::FlxGraphic::fromBitmapData(bitmaps[j]);
        auto frame = std::make_shared<flixel::FlxFrame>(graphic);
        // Numbering restarts at 0 for each label and has no padding: "idle0", "idle1", ...
        // "idle10".
        frame->name = label + std::to_string(j);
        frame->sourceSize = flixel::FlxPoint::get(sourceWidth, sourceHeight);
        frame->frame = flixel::FlxRect::get(0, 0, bitmaps[j]->width(), bitmaps[j]->height());
        frames.push_back(frame);
    }
    return frames;
}

// [SECTION] Reflection

void AtlasFrameMaker::reflect(rt::ClassBuilder<AtlasFrameMaker>& c) {
    // The defaults given here repeat those of the header for reflected calls; a change to one
    // needs the same change in the other.
    c.base<flixel::FlxFramesCollection>()
        .constructor<std::shared_ptr<flixel::FlxGraphic>, flixel::FlxFrameCollectionType, flixel::FlxPointRef>(
            {"parent", "type", "border"}, rt::defaults(rt::Value(), rt::Value()))
        .staticMethod("construct", &AtlasFrameMaker::construct, rt::defaults(rt::Value(), false))
        .staticMethod("getFramesArray", &AtlasFrameMaker::getFramesArray);
}

}  // namespace animateatlas
