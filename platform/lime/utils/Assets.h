// Assets (lime): the registry of asset libraries. Each library is registered by name with the
// path of its manifest (libraryPaths), loaded from it (loadLibrary) and then answers for its
// identifiers. An identifier is "assets/<file>" for the default library (also its disk path)
// or "<lib>:assets/<lib>/<file>" for a named one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lime/app/Event.h"
#include "platform/lime/app/Future.h"
#include "platform/lime/utils/AssetCache.h"
#include "platform/lime/utils/AssetLibrary.h"

namespace lime {

class Assets {
    RT_STATIC_CLASS(Assets, "lime.utils.Assets")

    // Library name → manifest path, shared with scripts (writes by name land here).
    static const rt::MapRef& libraryPaths();
    // The cache of decoded assets.
    static const std::shared_ptr<AssetCache>& cache();
    // Dispatched when the assets of a library change; libraries forward their own event here.
    static const std::shared_ptr<Event>& onChange();

    // The loaded library [name] ("" means "default"); null when it is not loaded.
    static std::shared_ptr<AssetLibrary> getLibrary(std::string_view name);
    // True when the library [name] is loaded.
    static bool hasLibrary(std::string_view name);
    // Makes [library] the library [name]; a null [library] unloads it.
    static void registerLibrary(std::string_view name, std::shared_ptr<AssetLibrary> library);
    static void unloadLibrary(std::string_view name);
    // Loads the library [name] from the manifest registered in libraryPaths. Loads finish
    // before this returns: the future is complete with the library (an already-loaded one is
    // returned as it is) or failed with a message (no path registered, no manifest, no library).
    static std::shared_ptr<Future> loadLibrary(std::string_view name);

    // True when the library of [id] is loaded and has it with a type that answers [type].
    static bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt);
    // The whole text of [id]; nullopt when the asset or its library is unknown.
    static std::optional<std::string> getText(std::string_view id);
    static std::optional<std::string> getBytes(std::string_view id);
    // The disk path of [id]; nullopt when unknown.
    static std::optional<std::string> getPath(std::string_view id);
    // A copy of the library entry of [id] (read it again with AssetLibrary::readFile); nullopt
    // when the asset or its library is unknown.
    static std::optional<AssetEntry> getEntry(std::string_view id);
    // Identifiers answering [type] across every loaded library, in the addressable form.
    static std::vector<std::string> list(std::optional<AssetType> type = std::nullopt);

    // Splits [id] into its library name ("default" when there is no "lib:" prefix) and the
    // identifier inside that library.
    static std::pair<std::string, std::string> splitId(std::string_view id);

    // Forgets every library, path and cached asset (tests, and the start of a run).
    static void reset();
};

}  // namespace lime
