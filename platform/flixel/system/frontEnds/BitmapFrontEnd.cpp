/*
 * Cached graphics sit in a vector of entries, while two hash indices, one by key and one by
 * graphic pointer, hold slot numbers into it. Removal leaves a null hole, so the other slots keep
 * their numbers until compactIfSparse() closes the gaps and rebuilds both indices. Any code that
 * changes an entry has to update both indices as well. Removed graphics are destroyed last, once
 * the cache no longer lists them.
 */
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

std::shared_ptr<BitmapFrontEnd> FlxG::bitmap = std::make_shared<BitmapFrontEnd>();

FlxGraphicRef BitmapFrontEnd::add(const rt::Value& source, bool unique, const std::string& key) {
    if (auto g = source.asObjectOf<FlxGraphic>()) {
        if (!unique) return g;
        // A unique copy is built from the same bitmap and takes the source graphic's key when no
        // key is given.
        return FlxGraphic::fromBitmapData(g->bitmap, true, key.empty() ? g->key : key);
    }
    if (auto b = source.asObjectOf<openfl::BitmapData>()) return FlxGraphic::fromBitmapData(b, unique, key);
    if (source.isString()) return FlxGraphic::fromAssetKey(source.asString(), unique, key);
    RT_FAIL_IF(true, nullptr, "FlxG.bitmap.add: expected a graphic, a bitmap or an asset id");
}

FlxGraphicRef BitmapFrontEnd::get(std::string_view key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : entries_[it->second].graphic;
}

void BitmapFrontEnd::addGraphic(const FlxGraphicRef& graphic) {
    if (!graphic) return;
    if (auto it = byKey_.find(graphic->key); it != byKey_.end()) {
        const std::size_t slot = it->second;
        // Unlinking looks the slot up by the old graphic's pointer, so it has to run before the
        // entry is overwritten. The replaced graphic is not destroyed, and the new one takes over
        // its place in the insertion order.
        unlinkGraphic(slot);
        entries_[slot].graphic = graphic;
        byGraphic_.emplace(graphic.get(), slot);
        return;
    }
    const std::size_t slot = entries_.size();
    entries_.push_back({graphic->key, graphic});
    byKey_.emplace(graphic->key, slot);
    byGraphic_.emplace(graphic.get(), slot);
}

void BitmapFrontEnd::dropSlot(std::size_t slot) {
    Entry& e = entries_[slot];
    // The index is searched with the entry's own key, so this must come before the key is cleared.
    byKey_.erase(e.key);
    e.key.clear();
    e.graphic.reset();
    ++holes_;
}

void BitmapFrontEnd::unlinkGraphic(std::size_t slot) {
    auto [from, to] = byGraphic_.equal_range(entries_[slot].graphic.get());
    // One graphic can own several slots, for instance when its key was changed between two
    // addGraphic() calls. Matching the slot number removes just this one.
    for (auto g = from; g != to; ++g)
        if (g->second == slot) {
            byGraphic_.erase(g);
            return;
        }
}

void BitmapFrontEnd::compactIfSparse() {
    // With 100 entries, 20 holes are left alone (40 < 100) and 50 trigger a compaction; below 16
    // holes nothing happens. Compaction renumbers the slots, so no slot number may be kept across
    // this call.
    if (holes_ < 16 || holes_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.graphic; });
    holes_ = 0;
    byKey_.clear();
    byGraphic_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        byKey_.emplace(entries_[i].key, i);
        byGraphic_.emplace(entries_[i].graphic.get(), i);
    }
}

void BitmapFrontEnd::remove(const FlxGraphicRef& graphicRef) {
    if (!graphicRef) return;
    const FlxGraphicRef graphic = graphicRef;  // [graphicRef] may be one of the entries cleared below
    auto [from, to] = byGraphic_.equal_range(graphic.get());
    // dropSlot() leaves byGraphic_ alone, which keeps this range valid until it is erased as a
    // whole. A graphic that is not cached gives an empty range and is still destroyed.
    for (auto g = from; g != to; ++g) dropSlot(g->second);
    byGraphic_.erase(from, to);
    compactIfSparse();
    graphic->destroy();
}

void BitmapFrontEnd::removeByKey(std::string_view key) {
    if (auto g = get(key)) remove(g);
}

void BitmapFrontEnd::clearCache() {
    std::vector<FlxGraphicRef> dropped;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const FlxGraphicRef& g = entries_[i].graphic;
        if (!g || g->persist) continue;
        // The extra reference keeps the graphic alive after dropSlot() resets the entry that [g]
        // refers to. unlinkGraphic() needs the entry's pointer, so it runs before dropSlot().
        dropped.push_back(g);
        unlinkGraphic(i);
        dropSlot(i);
    }
    compactIfSparse();
    for (const auto& g : dropped) g->destroy();
}

void BitmapFrontEnd::reset() {
    // Emptying the cache first means that a look-up made during a destroy() finds nothing.
    auto all = std::move(entries_);
    entries_.clear();
    holes_ = 0;
    byKey_.clear();
    byGraphic_.clear();
    for (const auto& e : all)
        if (e.graphic) e.graphic->destroy();
}

std::vector<std::string> BitmapFrontEnd::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size() - holes_);
    for (const auto& e : entries_)
        if (e.graphic) out.push_back(e.key);
    return out;
}

rt::Value BitmapFrontEnd::cacheSnapshot() const {
    rt::Value m = rt::Value::map();
    for (const auto& e : entries_)
        if (e.graphic) m.asMap()->set(e.key, rt::Value(e.graphic));
    return m;
}

FlxGraphicRef BitmapFrontEnd::findByBitmap(const openfl::BitmapDataRef& bitmap) const {
    // A linear walk in insertion order: the first match wins, and graphics marked unique are
    // passed over.
    for (const auto& e : entries_)
        if (e.graphic && e.graphic->bitmap == bitmap && !e.graphic->unique) return e.graphic;
    return nullptr;
}

std::string BitmapFrontEnd::keyForBitmap(const openfl::BitmapData& bitmap) const {
    return "bitmap:" + std::to_string(bitmap.textureHandle());
}

std::string BitmapFrontEnd::getUniqueKey(const std::string& base) const {
    // With "a" and "a1" cached, "a" gives "a2". The key is not reserved, so a second call before
    // anything is added returns the same one.
    if (!get(base)) return base;
    for (int n = 1;; ++n) {
        std::string k = base + std::to_string(n);
        if (!get(k)) return k;
    }
}

// `_cache` has a getter only and builds a new map on each read, so writing to that map does not
// change the cache.
void BitmapFrontEnd::reflect(rt::ClassBuilder<BitmapFrontEnd>& c) {
    c.base<rt::Object>()
        .method("add", &BitmapFrontEnd::add, rt::defaults(false, rt::Value()))
        .method("get", [](BitmapFrontEnd& b, const std::string& k) { return b.get(k); })
        .method("checkCache", [](BitmapFrontEnd& b, const std::string& k) { return b.checkCache(k); })
        .method("addGraphic", [](BitmapFrontEnd& b, const FlxGraphicRef& g) {
            b.addGraphic(g);
            return g;
        })
        .method("remove", &BitmapFrontEnd::remove)
        .method("removeByKey", [](BitmapFrontEnd& b, const std::string& k) { b.removeByKey(k); })
        .method("clearCache", &BitmapFrontEnd::clearCache)
        .property("_cache", &BitmapFrontEnd::cacheSnapshot);
}

}  // namespace flixel
