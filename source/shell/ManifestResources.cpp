#include "source/shell/ManifestResources.h"

#include "platform/lime/utils/Assets.h"
#include "runtime/manifest/ManifestRules.h"
#include "platform/openfl/text/EmbeddedFonts.h"
#include "platform/openfl/text/Font.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameFonts.h"

rt::ArrayRef ManifestResources::preloadLibraries = std::make_shared<rt::Array>();
rt::ArrayRef ManifestResources::preloadLibraryNames = std::make_shared<rt::Array>();
std::string ManifestResources::rootPath = "./";

const std::vector<std::string_view>& ManifestResources::libraryNames() {
    static const std::vector<std::string_view> names(rt::manifest::kLibraries.begin(),
                                                     rt::manifest::kLibraries.end());
    return names;
}

void ManifestResources::init(const rt::Value& config) {
    preloadLibraries = std::make_shared<rt::Array>();
    preloadLibraryNames = std::make_shared<rt::Array>();

    // A config without the field, or with it set to null, keeps the working directory; an empty
    // text stays empty.
    rt::Value root;
    if (!config.isNull() && rt::hasField(config, "rootPath")) root = rt::getField(config, "rootPath");
    rootPath = root.isNull() ? std::string("./") : root.isString() ? root.asString() : root.toString();
    // Like every content path it stays inside the game folder: absolute ones and ones whose ".."
    // climbs out are refused for the working directory.
    if (auto inside = rt::fs::confine("", rootPath); !inside.ok()) {
        RT_LOG("MANIFEST: rootPath {} refused, using ./", inside.error().message());
        rootPath = "./";
    }

    // The game's four fonts first, then the engine's two defaults, each from the program's own bytes.
    // They are read in place: only the parts of a font that text uses are ever loaded.
    for (const GameFont& f : gameFonts()) openfl::Font::registerBuiltIn(std::string(f.path), f.bytes);
    for (std::string_view name : {openfl::kDefaultFontName, openfl::kRoundedFontName})
        openfl::Font::registerBuiltIn(std::string(name), openfl::embeddedFontBytes(name));

    const rt::MapRef& paths = lime::Assets::libraryPaths();
    for (std::string_view name : libraryNames())
        paths->set(name, rt::Value(rootPath + "manifest/" + std::string(name) + ".json"));

    for (std::string_view name : libraryNames()) {
        if (auto library = lime::Assets::getLibrary(name)) preloadLibraries->push_back(rt::Value(library));
        else preloadLibraryNames->push_back(rt::Value(name));
    }
}

#include "runtime/reflect/ClassBuilder.h"

void ManifestResources::reflect(rt::ClassBuilder<ManifestResources>& c) {
    c.staticField("preloadLibraries", &ManifestResources::preloadLibraries)
        .staticField("preloadLibraryNames", &ManifestResources::preloadLibraryNames)
        .staticField("rootPath", &ManifestResources::rootPath)
        .staticMethod("init", &ManifestResources::init, rt::defaults(rt::Value()));
}
