/*
 * Holds the shared registry of asset libraries and routes identifiers of the form "library:symbol"
 * to the library that owns them. A manifest path must be in libraryPaths before loadLibrary can
 * open that library for the first time. Asset queries see only libraries already loaded or
 * registered and do not load one on demand. An empty library name, or an identifier without one,
 * means "default".
 */
#include "platform/lime/utils/Assets.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "runtime/log/Log.h"
#include "platform/lime/utils/AssetTypeArg.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/value/TextOrNull.h"

namespace lime {

namespace {

// The paths, cache and event objects are handed out by shared pointer, so they are created here
// once and later emptied, not replaced.
struct State {
    rt::MapRef paths = std::make_shared<rt::ValueMap>();
    std::shared_ptr<AssetCache> cache = std::make_shared<AssetCache>();
    std::shared_ptr<Event> onChange = std::make_shared<Event>();
    std::map<std::string, std::shared_ptr<AssetLibrary>, std::less<>> libraries;
};

State& state() {
    // Built on the first call, so it is ready even for code that runs during static initialisation
    // elsewhere.
    static State s;
    return s;
}

std::string_view libraryKey(std::string_view name) { return name.empty() ? std::string_view("default") : name; }

// The manifest's folder ("./manifest/" for "./manifest/week3.json").
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // A path without a slash gives an empty string, which loadFromFile takes as a reason to keep
    // the manifest's own root.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

const rt::MapRef& Assets::libraryPaths() { return state().paths; }
const std::shared_ptr<AssetCache>& Assets::cache() { return state().cache; }
const std::shared_ptr<Event>& Assets::onChange() { return state().onChange; }

std::shared_ptr<AssetLibrary> Assets::getLibrary(std::string_view name) {
    auto& libs = state().libraries;
    auto it = libs.find(libraryKey(name));
    return it == libs.end() ? nullptr : it->second;
}

bool Assets::hasLibrary(std::string_view name) { return getLibrary(name) != nullptr; }

void Assets::registerLibrary(std::string_view name, std::shared_ptr<AssetLibrary> library) {
    auto& libs = state().libraries;
    std::string key(libraryKey(name));
    // A second registration under the same key replaces the first, and a holder of the old
    // library's pointer keeps it alive. A null library removes the key, which is how unloadLibrary
    // works.
    if (library) libs[key] = std::move(library);
    else libs.erase(key);
}

void Assets::unloadLibrary(std::string_view name) { registerLibrary(name, nullptr); }

std::shared_ptr<Future> Assets::loadLibrary(std::string_view name) {
    std::string key(libraryKey(name));
    // A library already registered is returned as it is, without reading its manifest again. The
    // loading below runs inside this call; the future only carries the outcome.
    if (auto lib = getLibrary(key)) return Future::withValue(rt::Value(lib));

    rt::Value registered = state().paths->get(key);
    // Only a string counts as a registered path; a value of another kind gives the same error as
    // an unknown name.
    if (!registered.isString())
        return Future::withError(fmt::format("There is no asset library with an ID of \"{}\"", key));
    const std::string& path = registered.asString();
    auto manifest = AssetManifest::loadFromFile(path, folderOf(path));
    if (!manifest) return Future::withError(fmt::format("Cannot parse asset manifest for library \"{}\"", key));
    // The name must be filled in before fromManifest, which copies it into the library.
    if (manifest->name.empty()) manifest->name = key;
    auto lib = AssetLibrary::fromManifest(manifest);
    if (!lib) return Future::withError(fmt::format("Cannot open library \"{}\"", key));
    // Registered under the requested key, not the manifest's own name, so a manifest that calls
    // itself something else is still found by the name used to load it.
    registerLibrary(key, lib);
    return Future::withValue(rt::Value(lib));
}

std::pair<std::string, std::string> Assets::splitId(std::string_view id) {
    // Only the first colon splits: "shared:a:b.png" gives "shared" and "a:b.png". With ":a.png"
    // the library part is empty and becomes "default".
    std::size_t colon = id.find(':');
    if (colon == std::string_view::npos) return {"default", std::string(id)};
    return {std::string(libraryKey(id.substr(0, colon))), std::string(id.substr(colon + 1))};
}

bool Assets::exists(std::string_view id, std::optional<AssetType> type) {
    auto [libName, symbol] = splitId(id);
    auto lib = getLibrary(libName);
    // An unknown library gives false, just as an unknown asset does.
    return lib && lib->exists(symbol, type);
}

std::optional<std::string> Assets::getText(std::string_view id) {
    auto [libName, symbol] = splitId(id);
    auto lib = getLibrary(libName);
    if (!lib || !lib->find(symbol)) return std::nullopt;
    return lib->getText(symbol);
}

std::optional<std::string> Assets::getBytes(std::string_view id) { return getText(id); }

std::optional<std::string> Assets::getPath(std::string_view id) {
    auto [libName, symbol] = splitId(id);
    auto lib = getLibrary(libName);
    return lib ? lib->getPath(symbol) : std::nullopt;
}

std::optional<AssetEntry> Assets::getEntry(std::string_view id) {
    auto [libName, symbol] = splitId(id);
    auto lib = getLibrary(libName);
    const AssetEntry* e = lib ? lib->find(symbol) : nullptr;
    if (!e) return std::nullopt;
    // A copy is returned because the pointer from find would dangle once the library is unloaded
    // and released.
    return *e;
}

std::vector<std::string> Assets::list(std::optional<AssetType> type) {
    std::vector<std::string> ids;
    // Libraries are visited in name order, with sorted ids inside each. An id from "shared" comes
    // back as "shared:assets/a.png", while default ids stay bare, the two forms splitId takes
    // apart.
    for (const auto& [name, lib] : state().libraries)
        for (std::string& id : lib->list(type)) ids.push_back(name == "default" ? id : name + ":" + id);
    return ids;
}

void Assets::reset() {
    // The shared objects are emptied in place, so code that already holds the paths, cache or
    // event keeps using the live ones. Listeners are removed as well and must be added again after
    // a reset.
    state().paths->clear();
    state().cache->clear();
    state().libraries.clear();
    state().onChange->removeAll();
}

}  // namespace lime

// ---- Reflection

namespace lime {

void Assets::reflect(rt::ClassBuilder<Assets>& c) {
    c.staticProperty("libraryPaths", [] { return libraryPaths(); })
        .staticProperty("cache", [] { return cache(); })
        .staticProperty("onChange", [] { return onChange(); })
        .staticMethod("getLibrary", [](const std::string& name) { return getLibrary(name); })
        .staticMethod("hasLibrary", [](const std::string& name) { return hasLibrary(name); })
        .staticMethod("loadLibrary", [](const std::string& name) { return loadLibrary(name); })
        .staticMethod("unloadLibrary", [](const std::string& name) { unloadLibrary(name); })
        .staticMethod(
            "registerLibrary",
            [](const std::string& name, const std::shared_ptr<AssetLibrary>& lib) { registerLibrary(name, lib); })
        .staticMethod(
            "exists",
            [](const std::string& id, const rt::Value& type) {
                // The name test must come first: an unknown type would otherwise reach exists as
                // no filter and answer true for an asset of any type.
                return isAnswerableAssetTypeArg(type) && exists(id, assetTypeArg(type));
            },
            rt::defaults(rt::Value()))
        .staticMethod("getText", [](const std::string& id) { return rt::textOrNull(getText(id)); })
        .staticMethod("getBytes", [](const std::string& id) { return rt::textOrNull(getBytes(id)); })
        .staticMethod("getPath", [](const std::string& id) { return rt::textOrNull(getPath(id)); })
        .staticMethod("list", [](const rt::Value& type) { return list(assetTypeArg(type)); }, rt::defaults(rt::Value()));
}

}  // namespace lime
