/*
 * Turns the two parsed documents of an export into lookup tables and hands out the symbol objects
 * that draw them. checkDocuments() is a separate step that callers run first, because parsing
 * itself skips malformed entries silently. Parsing rewrites the records in place so that a
 * timeline holds one kind of element, the symbol instance, with raw sprites wrapped as instances
 * of a pseudo-symbol. createAnimation() then takes a symbol from the pools, which getSymbol() and
 * putSymbol() drain and refill, and wraps it in a movie clip.
 */
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/openfl/errors/Error.h"
#include "runtime/reflect/ClassBuilder.h"
#include "source/animateatlas/displayobject/AtlasRecord.h"
#include "source/animateatlas/displayobject/SpriteMovieClip.h"
#include "source/animateatlas/displayobject/SpriteSymbol.h"

namespace animateatlas::displayobject {

namespace {

// Builds sixteen keys named by row and column, "m00" to "m33", with 1 where the two digits are
// equal and 0 elsewhere.
rt::MapRef makeIdentityMatrix() {
    rt::MapRef m = rt::Value::map().asMap();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m->set("m" + std::to_string(row) + std::to_string(col), rt::Value(row == col ? 1 : 0));
    return m;
}

std::string lower(std::string s) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, and bytes of non-ASCII names can be negative as plain char.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

const std::string SpriteAnimationLibrary::BITMAP_SYMBOL_NAME = "___atlas_sprite___";
// Rewritten instances point at this one map, so a write through one of them would move them all.
rt::MapRef SpriteAnimationLibrary::STD_MATRIX3D_DATA = makeIdentityMatrix();

SpriteAnimationLibrary::SpriteAnimationLibrary(const rt::Value& animationData, const rt::Value& atlasData,
                                               openfl::BitmapDataRef texture) {
    smoothing = true;
    parseAnimationData(animationData);
    parseAtlasData(atlasData);
    _texture = std::move(texture);
}

// [SECTION] Parsing and normalisation

void SpriteAnimationLibrary::parseAnimationData(const rt::Value& data) {
    using namespace record;
    rt::MapRef doc = data.isMap() ? data.asMap() : nullptr;
    rt::MapRef metadata = map(doc, "metadata");
    double rate = number(metadata, "framerate", 0);
    // A missing, zero, negative or NaN rate fails the comparison and becomes 24.
    frameRate = rate > 0 ? rate : 24;
    _symbolData = rt::Value::map().asMap();
    // Entries that are not maps are skipped, and of two symbols with the same name the later one
    // wins.
    if (rt::ArrayRef symbols = list(map(doc, "SYMBOL_DICTIONARY"), "Symbols"))
        for (std::size_t i = 0; i < symbols->size(); ++i)
            if (rt::MapRef s = mapAt(symbols, i)) _symbolData->set(text(s, "SYMBOL_name"), rt::Value(preprocessSymbolData(s)));
    if (rt::MapRef main = map(doc, "ANIMATION")) {
        // The result can be ignored because the record is changed in place and the same map is
        // returned. Storing it after the dictionary lets the main timeline win over a symbol of
        // the same name.
        preprocessSymbolData(main);
        _defaultSymbolName = text(main, "SYMBOL_name");
        _symbolData->set(_defaultSymbolName, rt::Value(main));
    }
    // The pseudo-symbol gets an empty layer list, so lookups and symbol creation treat it like any
    // other symbol although it has no content of its own. It is stored last and so replaces an
    // entry of the same name from the document.
    rt::MapRef pseudo = rt::Value::map().asMap();
    pseudo->set("SYMBOL_name", rt::Value(BITMAP_SYMBOL_NAME));
    rt::MapRef timeline = rt::Value::map().asMap();
    timeline->set("LAYERS", rt::Value::array());
    pseudo->set("TIMELINE", rt::Value(timeline));
    _symbolData->set(BITMAP_SYMBOL_NAME, rt::Value(pseudo));
}

// Safe to repeat on the same record: the flag stops a second reversal, and rewritten elements no
// longer carry the key that the loop looks for. A record without a timeline comes back unchanged.
rt::MapRef SpriteAnimationLibrary::preprocessSymbolData(const rt::MapRef& symbol) {
    using namespace record;
    rt::MapRef timeline = map(symbol, "TIMELINE");
    if (!timeline) return symbol;
    rt::ArrayRef layers = list(timeline, "LAYERS");
    rt::Value sorted = get(timeline, "sortedForRender");
    // The flag is stored in the record itself, so it holds however the record is reached again.
    // Layers [A, B, C] become [C, B, A] once; without the flag a second pass would restore the old
    // order and draw the layers the wrong way round.
    if (!(sorted.isBool() && sorted.asBool())) {
        timeline->set("sortedForRender", rt::Value(true));
        if (layers) std::reverse(layers->begin(), layers->end());
    }
    if (!layers) return symbol;
    for (std::size_t l = 0; l < layers->size(); ++l) {
        rt::ArrayRef frames = list(mapAt(layers, l), "Frames");
        // The frames test is part of the loop condition, so a layer without a frame list is passed
        // over; the element loop does the same.
        for (std::size_t f = 0; frames && f < frames->size(); ++f) {
            rt::ArrayRef elements = list(mapAt(frames, f), "elements");
            for (std::size_t e = 0; elements && e < elements->size(); ++e) {
                rt::MapRef sprite = map(mapAt(elements, e), "ATLAS_SPRITE_instance");
                if (!sprite) continue;
                rt::MapRef instance = rt::Value::map().asMap();
                instance->set("SYMBOL_name", rt::Value(BITMAP_SYMBOL_NAME));
                // The sprite record is kept whole under "bitmap", while the fixed values around it
                // give the wrapper the keys of a normal instance: a one-frame graphic with
                // identity placement.
                instance->set("bitmap", rt::Value(sprite));
                instance->set("symbolType", rt::Value("graphic"));
                instance->set("firstFrame", rt::Value(0));
                instance->set("loop", rt::Value("loop"));
                instance->set("Matrix3D", rt::Value(STD_MATRIX3D_DATA));
                // The entire list element is replaced, so other keys that stood beside the sprite
                // record are dropped.
                rt::MapRef element = rt::Value::map().asMap();
                element->set("SYMBOL_Instance", rt::Value(instance));
                (*elements)[e] = rt::Value(element);
            }
        }
    }
    return symbol;
}

void SpriteAnimationLibrary::parseAtlasData(const rt::Value& data) {
    using namespace record;
    // Starts from a new table, so parsing again replaces the old sprites rather than adding to
    // them. When names repeat, the later record wins.
    _atlas = rt::Value::map().asMap();
    rt::ArrayRef sprites = list(map(data.isMap() ? data.asMap() : nullptr, "ATLAS"), "SPRITES");
    for (std::size_t i = 0; sprites && i < sprites->size(); ++i)
        if (rt::MapRef sprite = map(mapAt(sprites, i), "SPRITE")) _atlas->set(text(sprite, "name"), rt::Value(sprite));
}

// [SECTION] Checking a folder's documents

namespace {

// Walks symbol records and stops at the first problem. spriteNames must be filled before symbol()
// is called, and why has a meaning only after a check returned false.
struct Checker {
    std::set<std::string> spriteNames;
    std::string why;

    // Returns false so that a check can record its reason and leave in one statement.
    bool fail(std::string reason) {
        why = std::move(reason);
        return false;
    }
    bool bitmap(const rt::MapRef& b) {
        std::string name = record::text(b, "name");
        return spriteNames.count(name) ? true : fail("bitmap \"" + name + "\" is not in the sprite map");
    }
    // Checks one record down to its elements, reading the layout as it is before or after
    // normalisation. [where] names the record in messages until its own name is known.
    bool symbol(const rt::MapRef& s, const std::string& where) {
        using namespace record;
        if (!s) return fail(where + " is not a symbol record");
        // Stricter than record::text(), which would turn a number into a name.
        if (!get(s, "SYMBOL_name").isString()) return fail(where + " has no \"SYMBOL_name\"");
        std::string at = "symbol \"" + text(s, "SYMBOL_name") + "\"";
        rt::ArrayRef layers = list(map(s, "TIMELINE"), "LAYERS");
        if (!layers) return fail(at + " has no \"TIMELINE\".\"LAYERS\"");
        for (std::size_t l = 0; l < layers->size(); ++l) {
            rt::ArrayRef frames = list(mapAt(layers, l), "Frames");
            if (!frames) return fail(at + " has a layer without \"Frames\"");
            for (std::size_t f = 0; f < frames->size(); ++f) {
                rt::ArrayRef elements = list(mapAt(frames, f), "elements");
                if (!elements) return fail(at + " has a keyframe without \"elements\"");
                for (std::size_t e = 0; e < elements->size(); ++e) {
                    rt::MapRef element = mapAt(elements, e);
                    // The raw sprite is looked for first, as in preprocessSymbolData(), where it
                    // replaces the whole element; a "SYMBOL_Instance" beside it would never be
                    // used and is not checked.
                    if (rt::MapRef sprite = map(element, "ATLAS_SPRITE_instance")) {
                        if (!bitmap(sprite)) return false;
                        continue;
                    }
                    rt::Value inst = get(element, "SYMBOL_Instance");
                    // An element with neither kind of content is allowed.
                    if (inst.isNull()) continue;
                    if (!inst.isMap() || !map(inst.asMap(), "Matrix3D"))
                        return fail(at + " has an instance without \"Matrix3D\"");
                    // An instance may carry a bitmap record of its own, as rewritten ones do, and
                    // its name has to be in the sheet as well.
                    rt::Value b = get(inst.asMap(), "bitmap");
                    if (b.isMap() && !bitmap(b.asMap())) return false;
                }
            }
        }
        return true;
    }
};

}  // namespace

std::optional<std::string> SpriteAnimationLibrary::checkDocuments(const rt::Value& animationData,
                                                                  const rt::Value& atlasData) {
    using namespace record;
    Checker check;
    rt::ArrayRef sprites = list(map(atlasData.isMap() ? atlasData.asMap() : nullptr, "ATLAS"), "SPRITES");
    // The sprites go first because the symbol checks below look their names up in the set filled
    // here.
    for (std::size_t i = 0; sprites && i < sprites->size(); ++i) {
        rt::MapRef sprite = map(mapAt(sprites, i), "SPRITE");
        if (!sprite) continue;
        for (const char* side : {"w", "h"}) {
            double v = number(sprite, side, 0);
            // An absent side reads as 0 and passes. The finite test is needed for NaN, which is
            // not greater than any limit.
            if (!std::isfinite(v) || v > openfl::BitmapData::kMaxSide)
                return "sprite \"" + text(sprite, "name") + "\" is larger than " +
                       std::to_string(openfl::BitmapData::kMaxSide) + " pixels";
        }
        check.spriteNames.insert(text(sprite, "name"));
    }
    rt::MapRef doc = animationData.isMap() ? animationData.asMap() : nullptr;
    if (!doc) return "the animation document is not an object";
    if (!map(doc, "ANIMATION")) return "the animation document has no \"ANIMATION\"";
    rt::ArrayRef symbols = list(map(doc, "SYMBOL_DICTIONARY"), "Symbols");
    if (!symbols) return "the animation document has no \"SYMBOL_DICTIONARY\".\"Symbols\"";
    // The index stands in for a name in the message, so a fourth entry that is not a map is
    // reported as "symbol 3 is not a symbol record".
    for (std::size_t i = 0; i < symbols->size(); ++i)
        if (!check.symbol(mapAt(symbols, i), "symbol " + std::to_string(i))) return check.why;
    if (!check.symbol(map(doc, "ANIMATION"), "\"ANIMATION\"")) return check.why;
    return std::nullopt;
}

// [SECTION] Symbols and pools

bool SpriteAnimationLibrary::hasSymbol(const std::string& name) const { return _symbolData && _symbolData->has(name); }

// Null for an unknown name, and also for an entry that is not a map.
rt::MapRef SpriteAnimationLibrary::getSymbolData(const std::string& name) const { return record::map(_symbolData, name); }

rt::MapRef SpriteAnimationLibrary::getSpriteData(const std::string& name) const { return record::map(_atlas, name); }

std::shared_ptr<SpriteMovieClip> SpriteAnimationLibrary::createAnimation(bool noAntialiasing,
                                                                         const rt::Value& symbolName) {
    // Must be set before getSymbol(), which copies the flag into each symbol it builds. A symbol
    // taken from a pool keeps the flag it was built with.
    smoothing = !noAntialiasing;
    std::string name = symbolName.isNull() ? _defaultSymbolName : rt::toText(symbolName);
    // Tested here because getSymbol() does not look: for an unknown name it would pass a null
    // record on to SpriteSymbol::create().
    if (!hasSymbol(name)) openfl::throwError(std::make_shared<openfl::ArgumentError>("Symbol not found: " + name));
    return SpriteMovieClip::create(getSymbol(name));
}

std::vector<std::string> SpriteAnimationLibrary::getAnimationNames(const std::string& prefix) const {
    std::vector<std::string> names;
    if (_symbolData)
        for (const auto& [name, _] : *_symbolData)
            if (name != BITMAP_SYMBOL_NAME && name.starts_with(prefix)) names.push_back(name);
    // The sort is stable, so names that differ just in case, such as "Idle" and "idle", keep the
    // order they have in the symbol table.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    return names;
}

std::vector<SpriteSymbolRef>& SpriteAnimationLibrary::getSymbolPool(const std::string& name) {
    // Indexing creates an empty pool for a name not seen before, so even a plain query adds an
    // entry. The returned reference stays valid when other pools are added, since std::map does
    // not move its elements.
    return _symbolPool[name];
}

SpriteSymbolRef SpriteAnimationLibrary::getSymbol(const std::string& name) {
    auto& pool = getSymbolPool(name);
    if (!pool.empty()) {
        // Copied before pop_back(), which destroys the pool's own pointer. From here the caller
        // holds the symbol, and the pool no longer knows it until putSymbol().
        SpriteSymbolRef s = pool.back();
        pool.pop_back();
        return s;
    }
    // Throws when no shared_ptr owns the library, so one built on the stack cannot hand out new
    // symbols.
    auto self = std::static_pointer_cast<SpriteAnimationLibrary>(shared_from_this());
    SpriteSymbolRef s = SpriteSymbol::create(getSymbolData(name), self, _texture);
    s->smoothing = smoothing;
    return s;
}

void SpriteAnimationLibrary::putSymbol(const SpriteSymbolRef& symbol) {
    if (!symbol) return;
    symbol->reset();
    // The pool is chosen by the symbol's own name, not by one the caller gives. Nothing checks for
    // repeats, so hand a symbol back once per getSymbol(); a second time would let two later
    // callers receive the same object.
    getSymbolPool(symbol->_symbolName).push_back(symbol);
    symbol->set_currentFrame(0);
}

// [SECTION] Reflection

void SpriteAnimationLibrary::reflect(rt::ClassBuilder<SpriteAnimationLibrary>& c) {
    using L = SpriteAnimationLibrary;
    // Some methods are wrapped in lambdas where the C++ signature does not fit a dynamic call: a
    // null prefix becomes an empty one, pools are converted to values, and the static
    // preprocessSymbolData() is offered on instances.
    c.base<rt::Object>()
        .constructor<rt::Value, rt::Value, openfl::BitmapDataRef>({"animationData", "atlasData", "texture"})
        .staticProperty("BITMAP_SYMBOL_NAME", [] { return BITMAP_SYMBOL_NAME; })
        .staticProperty("STD_MATRIX3D_DATA", [] { return STD_MATRIX3D_DATA; })
        .field("frameRate", &L::frameRate)
        .field("_atlas", &L::_atlas)
        .field("_symbolData", &L::_symbolData)
        .property("_symbolPool",
                  [](L& l) {
                      // A new map is built on each read, so adding or removing names in it leaves
                      // the library's pools as they were.
                      rt::MapRef pools = rt::Value::map().asMap();
                      for (const auto& [name, pool] : l._symbolPool) pools->set(name, rt::toValue(pool));
                      return pools;
                  })
        .field("_defaultSymbolName", &L::_defaultSymbolName)
        .field("_texture", &L::_texture)
        .field("smoothing", &L::smoothing)
        .method("hasAnimation", &L::hasAnimation)
        .method("createAnimation", &L::createAnimation, rt::defaults(false, rt::Value()))
        .method("getAnimationNames",
                [](L& l, const rt::Value& prefix) { return l.getAnimationNames(prefix.isNull() ? "" : rt::toText(prefix)); },
                rt::defaults(rt::Value()))
        .method("getSpriteData", &L::getSpriteData)
        .method("hasSymbol", &L::hasSymbol)
        .method("getSymbol", &L::getSymbol)
        .method("putSymbol", &L::putSymbol)
        .method("getSymbolPool", [](L& l, const std::string& name) { return rt::toValue(l.getSymbolPool(name)); })
        .method("parseAnimationData", &L::parseAnimationData)
        .method("preprocessSymbolData", [](L&, const rt::MapRef& s) { return preprocessSymbolData(s); })
        .method("parseAtlasData", &L::parseAtlasData)
        .method("getSymbolData", &L::getSymbolData);
}

}  // namespace animateatlas::displayobject
