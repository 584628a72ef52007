// Paths: path forms, asset kinds, text reads, existence tests and song-folder names. The mod
// layers are in PathsMods.cpp, the caches in PathsCache.cpp.
#include "source/shell/Paths.h"

#include <cstdint>
#include <unordered_map>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/FlxState.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Strings.h"
#include "runtime/value/TextOrNull.h"

namespace {

// Makes a new list on each call, so a default list that was changed while the game ran does not
// carry its changes into the next reset().
rt::ArrayRef stringList(std::initializer_list<const char*> items) {
    auto list = std::make_shared<rt::Array>();
    for (const char* s : items) list->emplace_back(s);
    return list;
}

rt::ArrayRef defaultIgnoreModFolders() {
    return stringList({"characters", "custom_events", "custom_notetypes", "data", "songs", "music", "sounds",
                       "shaders", "videos", "images", "stages", "weeks", "fonts", "scripts", "achievements"});
}

// The literals end in a dot because SOUND_EXT has none: "assets/music/freakyMenu." and "ogg" give
// "assets/music/freakyMenu.ogg".
rt::ArrayRef defaultDumpExclusions() {
    const std::string ext(Paths::SOUND_EXT);
    auto list = std::make_shared<rt::Array>();
    for (const char* s : {"assets/music/freakyMenu.", "assets/shared/music/breakfast.", "assets/shared/music/tea-time."})
        list->emplace_back(std::string(s) + ext);
    return list;
}

std::string kindName(lime::AssetType kind) { return std::string(lime::assetTypeName(kind)); }

// findFile's answers on the current screen: a key is looked up on disk once per screen (and again
// after the game itself has changed a file), not once per hit or per event.
struct FoundFiles {
    // Compared for identity only and never followed, so it does not keep the screen alive.
    const flixel::FlxState* screen = nullptr;
    std::uint64_t fileChanges = 0;
    // A stored nullopt means the file was looked for and not found, so misses are remembered as
    // well as hits.
    std::unordered_map<std::string, std::optional<std::string>> answers;
};

FoundFiles& foundFiles() {
    static FoundFiles cache;
    return cache;
}

// True when [relative] is plainly a path inside its base: no NUL, no leading separator, no drive
// prefix and no ".." anywhere. Such a path is one rt::fs::confine accepts, so the keys the game
// builds every hit skip its split into parts; any other path is judged by confine itself.
bool isPlainRelative(std::string_view relative) {
    if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) return false;
    if (relative.size() >= 2 && relative[1] == ':') return false;
    // The ".." test is deliberately broad: "songs/a..b.ogg" climbs nowhere, yet it fails here and
    // goes on to confine, which decides. A false result therefore means "check further", not
    // "refuse".
    return relative.find('\0') == std::string_view::npos && relative.find("..") == std::string_view::npos;
}

}  // namespace

// The path statics with their built-in values: defined from this list, and reset() restores it.
#define PATHS_STATICS(X)                                                  \
    X(std::optional<std::string>, currentLevel, std::nullopt)             \
    X(std::string, currentModDirectory, std::string())                    \
    X(rt::ArrayRef, globalMods, std::make_shared<rt::Array>())            \
    X(rt::ArrayRef, ignoreModFolders, defaultIgnoreModFolders())          \
    X(rt::MapRef, currentTrackedAssets, std::make_shared<rt::ValueMap>()) \
    X(rt::MapRef, currentTrackedSounds, std::make_shared<rt::ValueMap>()) \
    X(rt::ArrayRef, localTrackedAssets, std::make_shared<rt::Array>())    \
    X(rt::ArrayRef, dumpExclusions, defaultDumpExclusions())
#define PATHS_STATICS_DEFINE(Type, name, value) Type Paths::name = value;
// The default-making functions must stand above this point, since the initial values call them.
// The order of the list is also the order in which the statics are initialised.
PATHS_STATICS(PATHS_STATICS_DEFINE)
#undef PATHS_STATICS_DEFINE

void Paths::reset() {
// Evaluates each default expression again, so lists and maps become new objects. Code that still
// holds an ArrayRef or MapRef from before the reset keeps the old object and no longer sees
// changes made through Paths.
#define PATHS_STATICS_RESET(Type, name, value) name = value;
    PATHS_STATICS(PATHS_STATICS_RESET)
#undef PATHS_STATICS_RESET
    forgetFoundFiles();
}

// ---- helpers

std::string Paths::confined(std::string_view base, std::string_view relative) {
    // The base and its slash are written first so that a refusal can return them as they are: base
    // "assets" with "../x" gives "assets/", while "images/a.png" gives "assets/images/a.png". The
    // result is never empty, and callers cannot tell a refusal from an empty [relative].
    std::string out(base);
    out += '/';
    if (!isPlainRelative(relative)) {
        auto checked = rt::fs::confine(base, relative);
        if (!checked.ok()) {
            RT_LOG("PATHS: [{}] refused under {}/: {}", relative, base, checked.error().reason);
            return out;
        }
    }
    // The text is kept as given (only checked), so keys and identifiers read as the game builds them.
    out += relative;
    return out;
}

// Works in three steps: refuse a path that leaves [base], drop answers that have gone stale, then
// answer from the cache or the disk. The check comes before the cache, so a refused path is never
// stored and logs its line on each call.
std::optional<std::string> Paths::findFile(std::string_view base, std::string_view relative) {
    if (!isPlainRelative(relative)) {
        auto checked = rt::fs::confine(base, relative);
        if (!checked.ok()) {
            RT_LOG("PATHS: [{}] refused under {}/: {}", relative, base, checked.error().reason);
            return std::nullopt;
        }
    }
    FoundFiles& cache = foundFiles();
    const flixel::FlxState* screen = flixel::FlxG::state().get();
    // Either a new screen or a new change count empties the whole cache. A file altered by another
    // program moves neither, so its old answer lasts until one of the two changes.
    if (cache.screen != screen || cache.fileChanges != rt::fs::changeCount()) {
        cache.answers.clear();
        cache.screen = screen;
        cache.fileChanges = rt::fs::changeCount();
    }
    std::string key;
    key.reserve(base.size() + 1 + relative.size());
    // The NUL marks where the base ends. With a slash there, base "mods" with "a/b" and base
    // "mods/a" with "b" would share the key "mods/a/b", though their case-insensitive searches
    // start from different folders.
    key.append(base).append(1, '\0').append(relative);
    if (auto known = cache.answers.find(key); known != cache.answers.end()) return known->second;
    std::optional<std::string> found = rt::fs::resolveCaseInsensitive(base, relative);
    // Filters before storing, so a folder, or a file whose content fails the inside test, is
    // remembered as not found.
    if (found && !(rt::fs::isFile(*found) && rt::fs::contentStaysInside(*found))) found.reset();
    cache.answers.emplace(std::move(key), found);
    return found;
}

void Paths::forgetFoundFiles() { foundFiles().answers.clear(); }

// A null list holds nothing, and entries that are not Strings are passed over rather than
// converted.
bool Paths::listHas(const rt::ArrayRef& list, std::string_view s) {
    if (!list) return false;
    for (const rt::Value& v : *list)
        if (v.isString() && v.asString() == s) return true;
    return false;
}

// ---- path forms

std::string Paths::getPreloadPath(std::string_view file) { return confined("assets", file); }

std::string Paths::getLibraryPathForce(std::string_view file, std::string_view library) {
    // The identifier names no disk file itself, but the sound loader reads the part after the
    // colon from disk, so the library and file must stay inside assets/ as well.
    std::string inside;
    inside.reserve(library.size() + 1 + file.size());
    inside.append(library).append(1, '/').append(file);
    // Library and file are checked joined, so a ".." in either one counts. On refusal, confined
    // runs the check again to log the reason and returns plain "assets/", with no library prefix.
    if (!isPlainRelative(inside) && !rt::fs::confine("assets", inside).ok()) return confined("assets", inside);
    std::string id;
    id.reserve(library.size() + 8 + inside.size());
    // Library "week2" and file "images/a.png" give "week2:assets/week2/images/a.png"; the 8
    // reserved above is the length of ":assets/".
    id.append(library).append(":assets/").append(inside);
    return id;
}

std::string Paths::getLibraryPath(std::string_view file, const Library& library) {
    if (!library || *library == "preload" || *library == "default") return getPreloadPath(file);
    return getLibraryPathForce(file, *library);
}

// A given library is used without asking whether the asset exists. Otherwise, with currentLevel
// "week2", "images/a.png" is tried as "week2:assets/week2/images/a.png", then
// "shared:assets/shared/images/a.png", and falls back to "assets/images/a.png" untested. With no
// level set, neither library is asked.
std::string Paths::getPathNamed(std::string_view file, const rt::Value& kind, const Library& library) {
    if (library) return getLibraryPath(file, library);
    if (currentLevel) {
        // For the level "shared" this lookup would be the same as the next one, so it is skipped.
        if (*currentLevel != "shared") {
            std::string levelPath = getLibraryPathForce(file, *currentLevel);
            if (openfl::Assets::existsNamed(levelPath, kind)) return levelPath;
        }
        std::string sharedPath = getLibraryPathForce(file, "shared");
        if (openfl::Assets::existsNamed(sharedPath, kind)) return sharedPath;
    }
    return getPreloadPath(file);
}

std::string Paths::getPath(std::string_view file, AssetType kind, const Library& library) {
    // Turns the enum into its name so that native callers and scripts go through one search.
    return getPathNamed(file, rt::Value(kindName(kind)), library);
}

std::string Paths::file(std::string_view f, AssetType kind, const Library& library) {
    return getPath(f, kind, library);
}

std::string Paths::txt(std::string_view key, const Library& library) {
    return getPath("data/" + std::string(key) + ".txt", AssetType::TEXT, library);
}

std::string Paths::xml(std::string_view key, const Library& library) {
    return getPath("data/" + std::string(key) + ".xml", AssetType::TEXT, library);
}

std::string Paths::json(std::string_view key, const Library& library) {
    return getPath("data/" + std::string(key) + ".json", AssetType::TEXT, library);
}

std::string Paths::lua(std::string_view key, const Library& library) {
    // No folder is added here, unlike the data and shader forms: the key brings its own, so
    // "scripts/a" gives "scripts/a.lua".
    return getPath(std::string(key) + ".lua", AssetType::TEXT, library);
}

std::string Paths::shaderFragment(std::string_view key, const Library& library) {
    return getPath("shaders/" + std::string(key) + ".frag", AssetType::TEXT, library);
}

std::string Paths::shaderVertex(std::string_view key, const Library& library) {
    return getPath("shaders/" + std::string(key) + ".vert", AssetType::TEXT, library);
}

std::string Paths::video(std::string_view key) {
    std::string modPath = modsVideo(key);
    // modsVideo returns a path whether or not a file is there, so it has to be tested before use.
    // The fallback below is not tested, and the caller may get a path to a missing file.
    if (rt::fs::isFile(modPath) && rt::fs::contentStaysInside(modPath)) return modPath;
    return confined("assets", "videos/" + std::string(key) + "." + std::string(VIDEO_EXT));
}

std::string Paths::font(std::string_view key) {
    std::string modPath = modsFont(key);
    if (rt::fs::isFile(modPath) && rt::fs::contentStaysInside(modPath)) return modPath;
    // The key is joined to "fonts/" before the check, so the limit is assets/ as a whole:
    // "../data/x" still passes if confine accepts it, while a key climbing out of assets/ yields
    // "assets/".
    return confined("assets", "fonts/" + std::string(key));
}

// ---- reads and tests

namespace {

std::optional<std::string> readDiskText(const std::string& path) {
    auto text = rt::fs::readText(path);
    // A failed read is logged and becomes nullopt, which callers see the same way as a missing
    // file.
    if (!text.ok()) {
        RT_LOG("PATHS: {}", text.error().message());
        return std::nullopt;
    }
    return std::move(text).value();
}

}  // namespace

std::optional<std::string> Paths::getTextFromFile(std::string_view key, bool ignoreMods) {
    if (!ignoreMods) {
        std::string modPath = modFolders(key);
        // The test is needed because modFolders hands back an untested path when no layer has the
        // file. Once a mod file is chosen its read is final: if it fails, the result is nullopt
        // and the assets copy is not tried.
        if (rt::fs::isFile(modPath) && rt::fs::contentStaysInside(modPath)) return readDiskText(modPath);
    }
    if (auto assetPath = findFile("assets", key)) return readDiskText(*assetPath);
    // Last resort for text the engine knows but the disk does not have under assets/; only this
    // step looks at the current level's library and "shared".
    return lime::Assets::getText(getPath(key, AssetType::TEXT));
}

bool Paths::fileExistsNamed(std::string_view key, const rt::Value& kind) {
    const std::string k(key);
    // An empty mod folder would give "mods//key", which names the mods root's copy.
    if (findFile("mods", currentModDirectory.empty() ? k : currentModDirectory + "/" + k)) return true;
    // With no mod active this repeats the lookup above, and for an accepted key findFile answers
    // it from its cache.
    if (findFile("mods", k)) return true;
    // The existence test itself is given no kind, so [kind] only steers which library getPathNamed
    // picks.
    return openfl::Assets::exists(getPathNamed(key, kind, std::nullopt));
}

bool Paths::fileExists(std::string_view key, AssetType kind) {
    return fileExistsNamed(key, rt::Value(kindName(kind)));
}

std::string Paths::formatToSongPath(std::string_view path) {
    // Without the global flag each expression splits at its first match only, so only the
    // first such character is replaced or removed.
    rt::Regex replaced("[~&\\\\;:<>#]");
    rt::Regex hidden("[.,'\"%?!]");
    // "A & B & C" becomes "A-&-B-&-C" here, then "A---B-&-C" as the first "&" is replaced, and
    // ends as "a---b-&-c". Song folders on disk must be named by this exact result, so a change to
    // any step would orphan existing ones.
    std::string s = rt::str::replace(path, " ", "-");
    s = rt::str::join(replaced.split(s), "-");
    s = rt::str::join(hidden.split(s), "");
    return rt::str::toLower(s);
}

// getPathNamed compares the level with "shared" exactly, so the lower-casing here lets "Shared"
// match too.
void Paths::setCurrentLevel(std::string_view name) { currentLevel = rt::str::toLower(name); }

// ---- reflection

namespace {

Paths::Library libraryArg(const rt::Value& v) {
    // Null must stay nullopt and not become text: nullopt starts the search through the current
    // level, while any text counts as a named library.
    if (v.isNull()) return std::nullopt;
    return rt::toText(v);
}

}  // namespace

// The lambdas adapt the native signatures to script calls: an optional library arrives as a Value
// so that null can stand for none, and an optional text result goes back as text or null.
// Functions that take a kind call the Named forms, since scripts pass it as a name or null. A new
// static needs an entry here to be reachable by name.
void Paths::reflect(rt::ClassBuilder<Paths>& c) {
    using V = const rt::Value&;
    using S = const std::string&;
    const rt::Value none;
    // Assigning the property stores the text as given, without the lower-casing setCurrentLevel
    // does; null clears the level.
    c.staticProperty(
         "currentLevel", [] { return rt::textOrNull(currentLevel); },
         [](V v) { currentLevel = v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v)); })
        .staticField("currentModDirectory", &Paths::currentModDirectory)
        .staticField("globalMods", &Paths::globalMods)
        .staticField("ignoreModFolders", &Paths::ignoreModFolders)
        .staticField("currentTrackedAssets", &Paths::currentTrackedAssets)
        .staticField("currentTrackedSounds", &Paths::currentTrackedSounds)
        .staticField("localTrackedAssets", &Paths::localTrackedAssets)
        .staticField("dumpExclusions", &Paths::dumpExclusions)
        // Path forms and kinds
        .staticMethod("getPreloadPath", [](S f) { return getPreloadPath(f); }, rt::defaults(""))
        .staticMethod("getLibraryPathForce", [](S f, S lib) { return getLibraryPathForce(f, lib); })
        .staticMethod("getLibraryPath", [](S f, V lib) { return getLibraryPath(f, libraryArg(lib)); },
                      rt::defaults("preload"))
        .staticMethod("getPath", [](S f, V kind, V lib) { return getPathNamed(f, kind, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("file", [](S f, V kind, V lib) { return getPathNamed(f, kind, libraryArg(lib)); },
                      rt::defaults("TEXT", none))
        .staticMethod("txt", [](S k, V lib) { return txt(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("xml", [](S k, V lib) { return xml(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("json", [](S k, V lib) { return json(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("lua", [](S k, V lib) { return lua(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("shaderFragment", [](S k, V lib) { return shaderFragment(k, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("shaderVertex", [](S k, V lib) { return shaderVertex(k, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("video", [](S k) { return video(k); })
        .staticMethod("font", [](S k) { return font(k); })
        .staticMethod("getTextFromFile", [](S k, bool ignore) { return rt::textOrNull(getTextFromFile(k, ignore)); },
                      rt::defaults(false))
        // The flag and library arguments are accepted and not used.
        .staticMethod("fileExists", [](S k, V kind, V, V) { return fileExistsNamed(k, kind); },
                      rt::defaults(none, none))
        .staticMethod("formatToSongPath", [](S p) { return formatToSongPath(p); })
        .staticMethod("setCurrentLevel", [](S n) { setCurrentLevel(n); })
        // Mod paths
        .staticMethod("mods", [](S k) { return mods(k); }, rt::defaults(""))
        .staticMethod("modsFont", [](S k) { return modsFont(k); })
        .staticMethod("modsJson", [](S k) { return modsJson(k); })
        .staticMethod("modsImages", [](S k) { return modsImages(k); })
        .staticMethod("modsXml", [](S k) { return modsXml(k); })
        .staticMethod("modsTxt", [](S k) { return modsTxt(k); })
        .staticMethod("modsSounds", [](S f, S k) { return modsSounds(f, k); })
        .staticMethod("modsVideo", [](S k) { return modsVideo(k); })
        .staticMethod("modFolders", [](S k) { return modFolders(k); })
        .staticMethod("getModDirectories", [] { return getModDirectories(); })
        .staticMethod("pushGlobalMods", [] { return pushGlobalMods(); })
        .staticMethod("getGlobalMods", [] { return getGlobalMods(); })
        // Caches
        .staticMethod("returnGraphic", [](S k, V lib) { return returnGraphic(k, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("returnSound", [](S f, S k, V lib) { return returnSound(f, k, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("clearStoredMemory", [] { clearStoredMemory(); })
        .staticMethod("clearUnusedMemory", [] { clearUnusedMemory(); })
        .staticMethod("excludeAsset", [](S k) { excludeAsset(k); })
        .staticMethod("image", [](S k, V lib) { return image(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("sound", [](S k, V lib) { return sound(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("soundRandom",
                      [](S k, std::int32_t lo, std::int32_t hi, V lib) { return soundRandom(k, lo, hi, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("music", [](S k, V lib) { return music(k, libraryArg(lib)); }, rt::defaults(none))
        .staticMethod("inst", [](S s) { return inst(s); })
        .staticMethod("voices", [](S s) { return voices(s); })
        .staticMethod("getSparrowAtlas", [](S k, V lib) { return getSparrowAtlas(k, libraryArg(lib)); },
                      rt::defaults(none))
        .staticMethod("getPackerAtlas", [](S k, V lib) { return getPackerAtlas(k, libraryArg(lib)); },
                      rt::defaults(none));
}
