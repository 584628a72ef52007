// AssetCache (openfl): decoded bitmaps, fonts and sounds by identifier. The bitmap and sound
// decoders that fill it come with the graphics and sound code; here it is a key → object store
// with per-kind get/set/has/remove and a clear by identifier prefix.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace openfl {

class AssetCache : public rt::Object {
public:
    RT_CLASS(AssetCache, "openfl.utils.AssetCache")

    AssetCache() = default;

    void setBitmapData(std::string_view id, rt::ObjectRef bitmap) { store(bitmaps_, id, std::move(bitmap)); }
    // The cached bitmap of [id]; null when absent.
    rt::ObjectRef getBitmapData(std::string_view id) const { return lookup(bitmaps_, id); }
    bool hasBitmapData(std::string_view id) const { return bitmaps_.contains(id); }
    // Drops the bitmap of [id]; false when it was not cached.
    bool removeBitmapData(std::string_view id) { return drop(bitmaps_, id); }

    void setFont(std::string_view id, rt::ObjectRef font) { store(fonts_, id, std::move(font)); }
    rt::ObjectRef getFont(std::string_view id) const { return lookup(fonts_, id); }
    bool hasFont(std::string_view id) const { return fonts_.contains(id); }
    bool removeFont(std::string_view id) { return drop(fonts_, id); }

    void setSound(std::string_view id, rt::ObjectRef sound) { store(sounds_, id, std::move(sound)); }
    rt::ObjectRef getSound(std::string_view id) const { return lookup(sounds_, id); }
    bool hasSound(std::string_view id) const { return sounds_.contains(id); }
    bool removeSound(std::string_view id) { return drop(sounds_, id); }

    // Removes every bitmap, font and sound whose identifier starts with [prefix]; an empty
    // [prefix] clears everything.
    void clear(std::string_view prefix = "");

private:
    using Store = std::map<std::string, rt::ObjectRef, std::less<>>;
    void store(Store& s, std::string_view id, rt::ObjectRef object) {
        if (object) s[std::string(id)] = std::move(object);
    }
    static rt::ObjectRef lookup(const Store& s, std::string_view id) {
        auto it = s.find(id);
        return it == s.end() ? nullptr : it->second;
    }
    static bool drop(Store& s, std::string_view id) {
        auto it = s.find(id);
        if (it == s.end()) return false;
        s.erase(it);
        return true;
    }
    Store bitmaps_, fonts_, sounds_;
};

}  // namespace openfl
