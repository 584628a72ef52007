// AssetCache (lime): decoded assets kept by identifier, one store per kind (audio buffers,
// fonts, images). The decoders that fill it come with the sound and bitmap code; here it is a
// key → object store with the prefix clear the game's memory cleanup uses.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace lime {

class AssetCache : public rt::Object {
public:
    RT_CLASS(AssetCache, "lime.utils.AssetCache")

    AssetCache() = default;

    // Removes every cached entry of every kind whose identifier starts with [prefix]; an empty
    // [prefix] clears everything.
    void clear(std::string_view prefix = "");

    std::map<std::string, rt::ObjectRef, std::less<>> audio;
    std::map<std::string, rt::ObjectRef, std::less<>> font;
    std::map<std::string, rt::ObjectRef, std::less<>> image;
};

}  // namespace lime
