/*
 * Drops cached bitmaps, fonts and sounds by id prefix, and publishes the cache's operations by
 * name through the runtime's class builder.
 */
#include "platform/openfl/utils/AssetCache.h"

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void AssetCache::clear(std::string_view prefix) {
    // Keys are sorted, so those sharing a prefix sit together: the loop starts at the first and
    // stops at the first mismatch. The iterator moves on through erase's result, since erasing
    // invalidates the old one.
    for (Store* s : {&bitmaps_, &fonts_, &sounds_})
        for (auto it = s->lower_bound(prefix); it != s->end() && std::string_view(it->first).starts_with(prefix);)
            it = s->erase(it);
}

}  // namespace openfl

// ---- Reflection

namespace openfl {

void AssetCache::reflect(rt::ClassBuilder<AssetCache>& c) {
    using Self = AssetCache;
    // The quoted names are what reflective callers look up, so they must stay stable; clear's
    // prefix has a default.
    c.method("getBitmapData", [](Self& s, const std::string& id) { return s.getBitmapData(id); })
        .method("hasBitmapData", [](Self& s, const std::string& id) { return s.hasBitmapData(id); })
        .method("removeBitmapData", [](Self& s, const std::string& id) { return s.removeBitmapData(id); })
        .method("getFont", [](Self& s, const std::string& id) { return s.getFont(id); })
        .method("hasFont", [](Self& s, const std::string& id) { return s.hasFont(id); })
        .method("removeFont", [](Self& s, const std::string& id) { return s.removeFont(id); })
        .method("getSound", [](Self& s, const std::string& id) { return s.getSound(id); })
        .method("hasSound", [](Self& s, const std::string& id) { return s.hasSound(id); })
        .method("removeSound", [](Self& s, const std::string& id) { return s.removeSound(id); })
        .method("clear", [](Self& s, const std::string& prefix) { s.clear(prefix); }, rt::defaults(""));
}

}  // namespace openfl
