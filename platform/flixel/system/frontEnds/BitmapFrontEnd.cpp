#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

std::shared_ptr<BitmapFrontEnd> FlxG::bitmap = std::make_shared<BitmapFrontEnd>();

FlxGraphicRef BitmapFrontEnd::add(const rt::Value& source, bool unique, const std::string& key) {
    if (auto g = source.asObjectOf<FlxGraphic>()) {
        if (!unique) return g;
        return FlxGraphic::fromBitmapData(g->bitmap, true, key.empty() ? g->key : key);
    }
    if (auto b = source.asObjectOf<openfl::BitmapData>()) return FlxGraphic::fromBitmapData(b, unique, key);
    if (source.isString()) return FlxGraphic::fromAssetKey(source.asString(), unique, key);
    RT_FAIL_IF(true, nullptr, "FlxG.bitmap.add: expected a graphic, a bitmap or an asset id");
}

FlxGraphicRef BitmapFrontEnd::get(std::string_view key) const {
    for (const auto& [k, g] : entries_)
        if (k == key) return g;
    return nullptr;
}

void BitmapFrontEnd::addGraphic(const FlxGraphicRef& graphic) {
    if (!graphic) return;
    for (auto& [k, g] : entries_) {
        if (k == graphic->key) {
            g = graphic;
            return;
        }
    }
    entries_.emplace_back(graphic->key, graphic);
}

void BitmapFrontEnd::remove(const FlxGraphicRef& graphic) {
    if (!graphic) return;
    std::erase_if(entries_, [&](const auto& e) { return e.second == graphic; });
    graphic->destroy();
}

void BitmapFrontEnd::removeByKey(std::string_view key) {
    if (auto g = get(key)) remove(g);
}

void BitmapFrontEnd::clearCache() {
    std::vector<FlxGraphicRef> dropped;
    std::erase_if(entries_, [&](const auto& e) {
        if (e.second && e.second->persist) return false;
        dropped.push_back(e.second);
        return true;
    });
    for (const auto& g : dropped)
        if (g) g->destroy();
}

void BitmapFrontEnd::reset() {
    auto all = std::move(entries_);
    entries_.clear();
    for (const auto& e : all)
        if (e.second) e.second->destroy();
}

std::vector<std::string> BitmapFrontEnd::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

rt::Value BitmapFrontEnd::cacheSnapshot() const {
    rt::Value m = rt::Value::map();
    for (const auto& [k, g] : entries_) m.asMap()->set(k, rt::Value(g));
    return m;
}

FlxGraphicRef BitmapFrontEnd::findByBitmap(const openfl::BitmapDataRef& bitmap) const {
    for (const auto& e : entries_)
        if (e.second && e.second->bitmap == bitmap && !e.second->unique) return e.second;
    return nullptr;
}

std::string BitmapFrontEnd::keyForBitmap(const openfl::BitmapData& bitmap) const {
    return "bitmap:" + std::to_string(bitmap.textureHandle());
}

std::string BitmapFrontEnd::getUniqueKey(const std::string& base) const {
    if (!get(base)) return base;
    for (int n = 1;; ++n) {
        std::string k = base + std::to_string(n);
        if (!get(k)) return k;
    }
}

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
