// Paths: turns the game's short asset keys (an image name, a sound name, a song, a data file)
// into disk paths and asset identifiers, finds files across the mod layers (current mod folder,
// global mods, the mods root) and keeps the graphic and sound caches with their clearing steps.
// Depends on the engine's asset registry (lime/openfl Assets), FlxG.bitmap, openfl Sound and the
// file-system module. Static only; game-loop thread, no locking.
//
// Every disk path built here from a key, a song or a mod folder name stays inside assets/ or
// mods/: a name that would climb out (or is absolute) is refused with one log line and the base
// folder is used in its place. Disk lookups under assets/ and mods/ take the exact name first,
// then a case-insensitive match, and count only regular files (a folder is skipped).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"
#include "platform/lime/utils/AssetType.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

class Paths {
    RT_STATIC_CLASS(Paths, "Paths")

    // An optional asset library name; nullopt means none given.
    using Library = std::optional<std::string>;
    using AssetType = lime::AssetType;

    // Extension of every sound file (not reachable by name).
    static constexpr std::string_view SOUND_EXT = "ogg";
    // Extension of every video file (not reachable by name).
    static constexpr std::string_view VIDEO_EXT = "mp4";

    // [SECTION] State
    // The asset library of the week being played ("week2", "shared"), lower case; nullopt until
    // setCurrentLevel.
    static std::optional<std::string> currentLevel;
    // The active mod folder directly under mods/; empty when no mod is active. The week list
    // and the menus set it (WeekData.setDirectoryFromWeek, WeekData.loadTheFirstEnabledMod).
    static std::string currentModDirectory;
    // Folder names (Strings) of the enabled mods that run globally, in mod-list order; a new
    // list on every pushGlobalMods.
    static rt::ArrayRef globalMods;
    // Names directly under mods/ that are asset folders of the nameless root layer, never mods.
    static rt::ArrayRef ignoreModFolders;
    // Cache key → FlxGraphic of every graphic returnGraphic made.
    static rt::MapRef currentTrackedAssets;
    // Cache key → openfl.media.Sound of every sound returnSound loaded.
    static rt::MapRef currentTrackedSounds;
    // Cache keys of every successful request since the last clearStoredMemory, one per request.
    static rt::ArrayRef localTrackedAssets;
    // Keys the clearing steps never drop.
    static rt::ArrayRef dumpExclusions;

    // [SECTION] Path forms and kinds
    // "assets/" + [file].
    static std::string getPreloadPath(std::string_view file = "");
    // [library] + ":assets/" + [library] + "/" + [file]: an identifier, not a disk path.
    static std::string getLibraryPathForce(std::string_view file, std::string_view library);
    // The preload form for "preload", "default" or no library, else the library form.
    static std::string getLibraryPath(std::string_view file, const Library& library = std::nullopt);
    // The asset path of [file]: the given library's form; else the current level's library or
    // "shared" when the engine has such an asset of [kind]; else the preload form.
    static std::string getPath(std::string_view file, AssetType kind, const Library& library = std::nullopt);
    // The same with the kind as scripts name it ("IMAGE"; null: any kind).
    static std::string getPathNamed(std::string_view file, const rt::Value& kind, const Library& library);
    static std::string file(std::string_view file, AssetType kind = AssetType::TEXT,
                            const Library& library = std::nullopt);
    static std::string txt(std::string_view key, const Library& library = std::nullopt);
    static std::string xml(std::string_view key, const Library& library = std::nullopt);
    static std::string json(std::string_view key, const Library& library = std::nullopt);
    static std::string lua(std::string_view key, const Library& library = std::nullopt);
    static std::string shaderFragment(std::string_view key, const Library& library = std::nullopt);
    static std::string shaderVertex(std::string_view key, const Library& library = std::nullopt);
    // A mod's videos/<key>.mp4 when one exists, else "assets/videos/<key>.mp4".
    static std::string video(std::string_view key);
    // A mod's fonts/<key> when one exists, else "assets/fonts/<key>" ([key] has its extension).
    static std::string font(std::string_view key);

    // The whole text of [key]: a mod layer's file (unless [ignoreMods]), else assets/<key> on
    // disk, else the engine's text asset at getPath(key, TEXT); nullopt when none has it.
    static std::optional<std::string> getTextFromFile(std::string_view key, bool ignoreMods = false);
    // True when a file [key] is in the current mod folder or the mods root (global mods are not
    // asked), else when the engine has an asset (of any kind) at getPath(key, kind).
    static bool fileExists(std::string_view key, AssetType kind);
    static bool fileExistsNamed(std::string_view key, const rt::Value& kind);
    // The folder name of a song: blanks become "-", the first of ~&\;:<># becomes "-", the first
    // of .,'"%?! goes, then lower case. Later characters of either set stay.
    static std::string formatToSongPath(std::string_view path);
    // Sets currentLevel to [name] in lower case.
    static void setCurrentLevel(std::string_view name);

    // [SECTION] Mod paths (always under mods/; callers test them)
    static std::string mods(std::string_view key = "");
    static std::string modsFont(std::string_view key);
    static std::string modsJson(std::string_view key);
    static std::string modsImages(std::string_view key);
    static std::string modsXml(std::string_view key);
    static std::string modsTxt(std::string_view key);
    static std::string modsSounds(std::string_view folder, std::string_view key);
    static std::string modsVideo(std::string_view key);

    // [SECTION] Mod folders, mod list, global mods
    // The first regular file for [key] in: the current mod folder, each global mod in order,
    // the mods root; else "mods/" + [key] untested.
    static std::string modFolders(std::string_view key);
    // The file modFolders finds for [key] in a mod layer, or nullopt when no layer has one.
    static std::optional<std::string> findModFile(std::string_view key);
    // Names of the folders directly under mods/ that are mods (not in ignoreModFolders and not
    // links leading out of the game folder), sorted.
    static std::vector<std::string> getModDirectories();
    // Rebuilds globalMods from modsList.txt and the enabled mods' pack.json; returns it. A name
    // is the mod folder's own name as found under mods/ (matched ignoring case, "." and ".."
    // folded); a line that names no folder directly under mods/ is skipped. Only
    // the first MOD_LIST_MAX_LINES lines are read (one log line when the list is longer).
    static rt::ArrayRef pushGlobalMods();
    static constexpr std::size_t MOD_LIST_MAX_LINES = 10000;
    // globalMods itself (the same list object).
    static rt::ArrayRef getGlobalMods();

    // [SECTION] Caches
    // The cached graphic of images/<key>.png (a mod file first, else the image asset); null
    // (one log line) when neither exists or decodes.
    static flixel::FlxGraphicRef returnGraphic(std::string_view key, const Library& library = std::nullopt);
    // The cached sound <folder>/<key>.ogg (a mod file first, else read from assets/ on disk);
    // null when it is missing or does not decode (not cached; the loader logs the line).
    static std::shared_ptr<openfl::Sound> returnSound(std::string_view folder, std::string_view key,
                                                      const Library& library = std::nullopt);
    // Drops engine graphics nobody tracks, tracked sounds not asked for since the last call,
    // and restarts localTrackedAssets.
    static void clearStoredMemory();
    // Destroys tracked graphics not asked for since the last clearStoredMemory.
    static void clearUnusedMemory();
    // Adds [key] to dumpExclusions once.
    static void excludeAsset(std::string_view key);

    static flixel::FlxGraphicRef image(std::string_view key, const Library& library = std::nullopt);
    static std::shared_ptr<openfl::Sound> sound(std::string_view key, const Library& library = std::nullopt);
    // sound(key + a whole number from [min] to [max], both included, drawn by FlxG.random).
    static std::shared_ptr<openfl::Sound> soundRandom(std::string_view key, std::int32_t min, std::int32_t max,
                                                      const Library& library = std::nullopt);
    static std::shared_ptr<openfl::Sound> music(std::string_view key, const Library& library = std::nullopt);
    // The song's instrumental and vocal tracks, songs/<song folder>/Inst.ogg and Voices.ogg.
    static std::shared_ptr<openfl::Sound> inst(std::string_view song);
    static std::shared_ptr<openfl::Sound> voices(std::string_view song);
    // Sprite-sheet frames of images/<key>.png with images/<key>.xml (mod files first).
    static std::shared_ptr<flixel::FlxAtlasFrames> getSparrowAtlas(std::string_view key,
                                                                   const Library& library = std::nullopt);
    // Packer frames of images/<key>.png with images/<key>.txt (mod files first).
    static std::shared_ptr<flixel::FlxAtlasFrames> getPackerAtlas(std::string_view key,
                                                                  const Library& library = std::nullopt);

    // Puts every static back to its start value (tests).
    static void reset();

    // [SECTION] Helpers shared by the Paths sources
    // [base] + "/" + [relative] when that stays inside [base]; else one log line and [base] + "/".
    static std::string confined(std::string_view base, std::string_view relative);
    // The regular file for [relative] under [base] (exact name, then ignoring case), else
    // nullopt; a path that would leave [base] is refused with one log line.
    static std::optional<std::string> findFile(std::string_view base, std::string_view relative);
    // Forgets findFile's answers (kept for the current screen until the game changes a file).
    static void forgetFoundFiles();
    // True when [list] holds the String [s].
    static bool listHas(const rt::ArrayRef& list, std::string_view s);
};
