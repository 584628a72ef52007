// BitmapFrontEnd (FlxG.bitmap): the engine's graphic cache, key → FlxGraphic. The same key
// gives the same graphic until it is removed; clearCache() drops every graphic without
// `persist`. Keys are kept in insertion order so a walk over them is repeatable; look-ups by key
// and by graphic go through hash indices, so the cache costs the same however large it grows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/flixel/graphics/FlxGraphic.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace flixel {

class BitmapFrontEnd : public rt::Object {
    RT_CLASS(BitmapFrontEnd, "flixel.system.frontEnds.BitmapFrontEnd")
    BitmapFrontEnd() = default;

    // A graphic for [source]: a FlxGraphic (returned as it is, unless [unique]), a BitmapData,
    // or an image asset id (String). [key] names the cache entry (empty: the id, or a key made
    // for the bitmap). Null when the source is none of these or fails to load.
    FlxGraphicRef add(const rt::Value& source, bool unique = false, const std::string& key = "");
    // The graphic cached under [key], or null.
    FlxGraphicRef get(std::string_view key) const;
    bool checkCache(std::string_view key) const { return get(key) != nullptr; }
    // Caches [graphic] under its key (replacing any graphic there).
    void addGraphic(const FlxGraphicRef& graphic);
    // Removes [graphic] from the cache and destroys it.
    void remove(const FlxGraphicRef& graphic);
    // Removes the graphic under [key] and destroys it.
    void removeByKey(std::string_view key);
    // Removes and destroys every graphic without `persist`.
    void clearCache();
    // Removes every graphic and destroys it, persistent ones included.
    void reset();

    // The keys, a snapshot in insertion order.
    std::vector<std::string> keys() const;
    // key → graphic, a snapshot (what scripts see as `_cache`).
    rt::Value cacheSnapshot() const;
    // The cached graphic whose bitmap is [bitmap], or null.
    FlxGraphicRef findByBitmap(const openfl::BitmapDataRef& bitmap) const;
    // The key a bitmap gets when none is given: "bitmap:<texture handle>".
    std::string keyForBitmap(const openfl::BitmapData& bitmap) const;
    // [base] when free, else [base] followed by the first free number from 1.
    std::string getUniqueKey(const std::string& base) const;

private:
    struct Entry {
        std::string key;
        FlxGraphicRef graphic;  // null: a removed entry, left until the next compaction
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Takes entry [slot] out of the key index and leaves a hole there (its graphic's index entry
    // is the caller's to take out).
    void dropSlot(std::size_t slot);
    // Takes the graphic index's entry for [slot] out.
    void unlinkGraphic(std::size_t slot);
    // Closes the holes once they are at least half of the entries.
    void compactIfSparse();

    std::vector<Entry> entries_;  // insertion order
    std::size_t holes_ = 0;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> byKey_;  // key → slot
    std::unordered_multimap<const FlxGraphic*, std::size_t> byGraphic_;            // graphic → its slots
};

}  // namespace flixel
