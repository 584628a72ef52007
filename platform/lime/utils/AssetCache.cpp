/*
 * Drops cached assets by identifier prefix, running the same erase over the audio, font and image
 * stores.
 */
#include "platform/lime/utils/AssetCache.h"

#include "runtime/reflect/ClassBuilder.h"

namespace lime {

namespace {

template <class Map>
void clearPrefix(Map& map, std::string_view prefix) {
    // Keys that share a prefix are adjacent in a sorted map, so the walk starts at lower_bound and
    // stops at the first key without it. An empty prefix matches every key.
    for (auto it = map.lower_bound(prefix); it != map.end() && std::string_view(it->first).starts_with(prefix);)
        it = map.erase(it);
}

}  // namespace

void AssetCache::clear(std::string_view prefix) {
    clearPrefix(audio, prefix);
    clearPrefix(font, prefix);
    clearPrefix(image, prefix);
}

}  // namespace lime

// ---- Reflection

namespace lime {

void AssetCache::reflect(rt::ClassBuilder<AssetCache>& c) {
    c.method("clear", [](AssetCache& self, const std::string& prefix) { self.clear(prefix); }, rt::defaults(""));
}

}  // namespace lime
