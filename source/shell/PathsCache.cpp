// Paths: the graphic and sound caches. returnGraphic and returnSound are the only ways in; a
// file is decoded once and shared while its key stays cached. Screens that rebuild their assets
// call clearStoredMemory first and clearUnusedMemory once their assets are loaded.
#include "source/shell/Paths.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/system/System.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace {

rt::MapRef& ensure(rt::MapRef& map) {
    if (!map) map = std::make_shared<rt::ValueMap>();
    return map;
}

rt::ArrayRef& ensure(rt::ArrayRef& list) {
    if (!list) list = std::make_shared<rt::Array>();
    return list;
}

// The live graphic tracked under [key], or null (absent, not a graphic, or destroyed).
flixel::FlxGraphicRef trackedGraphic(const std::string& key) {
    auto g = ensure(Paths::currentTrackedAssets)->get(key).asObjectOf<flixel::FlxGraphic>();
    if (g && g->isDestroyed()) {
        // Destroyed behind the cache's back (by a script): forget it, so the file is read again.
        if (flixel::FlxG::bitmap->get(key) == g) flixel::FlxG::bitmap->remove(g);
        Paths::currentTrackedAssets->remove(key);
        return nullptr;
    }
    return g;
}

std::shared_ptr<openfl::Sound> trackedSound(std::string_view key) {
    return ensure(Paths::currentTrackedSounds)->get(key).asObjectOf<openfl::Sound>();
}

void record(const std::string& key) { ensure(Paths::localTrackedAssets)->emplace_back(key); }

}  // namespace

// ---- graphics

flixel::FlxGraphicRef Paths::returnGraphic(std::string_view key, const Library& library) {
    const std::string file = "images/" + std::string(key) + ".png";
    if (const std::optional<std::string> found = findModFile(file)) {
        const std::string& modKey = *found;
        auto graphic = trackedGraphic(modKey);
        if (!graphic) {
            // A mod image that does not decode counts as missing: the asset layer is tried next.
            // So it is decoded here and now, not on the decode threads: a picture whose data is
            // bad must be known before its graphic is handed out.
            if (auto bitmap = openfl::BitmapData::fromFile(modKey)) {
                graphic = flixel::FlxGraphic::fromBitmapData(bitmap, false, modKey);
                if (graphic) {
                    graphic->persist = true;
                    ensure(currentTrackedAssets)->set(modKey, graphic);
                }
            }
        }
        if (graphic) {
            record(modKey);
            return graphic;
        }
    }

    const std::string path = getPath(file, AssetType::IMAGE, library);
    if (openfl::Assets::exists(path, AssetType::IMAGE)) {
        auto graphic = trackedGraphic(path);
        if (!graphic) {
            graphic = flixel::FlxG::bitmap->add(rt::Value(path), false, path);
            if (graphic) {
                graphic->persist = true;
                ensure(currentTrackedAssets)->set(path, graphic);
            }
        }
        if (graphic) {
            record(path);
            return graphic;
        }
    }

    RT_LOG("oh no its returning null NOOOO");
    return nullptr;
}

// ---- sounds

std::shared_ptr<openfl::Sound> Paths::returnSound(std::string_view folder, std::string_view key,
                                                  const Library& library) {
    const std::string file = std::string(folder) + "/" + std::string(key) + "." + std::string(SOUND_EXT);
    if (const std::optional<std::string> found = findModFile(file)) {
        const std::string& modPath = *found;
        auto sound = trackedSound(modPath);
        // A mod file that does not decode counts as missing: the asset file is tried next.
        if (!sound) sound = openfl::Sound::fromFile(modPath);
        if (sound) {
            ensure(currentTrackedSounds)->set(modPath, sound);
            record(modPath);
            return sound;
        }
    }

    std::string gottenPath = getPath(file, AssetType::SOUND, library);
    if (auto colon = gottenPath.find(':'); colon != std::string::npos) gottenPath.erase(0, colon + 1);
    auto sound = trackedSound(gottenPath);
    // Sounds are read from disk relative to the working directory. A load that fails is not
    // cached or recorded, so a later request tries the file again; the loader logs why.
    if (!sound) sound = openfl::Sound::fromFile("./" + gottenPath);
    if (!sound) return nullptr;
    ensure(currentTrackedSounds)->set(gottenPath, sound);
    record(gottenPath);
    return sound;
}

// ---- clearing

void Paths::clearStoredMemory() {
    forgetFoundFiles();
    const auto& bitmaps = flixel::FlxG::bitmap;
    for (const std::string& key : bitmaps->keys()) {
        auto graphic = bitmaps->get(key);
        if (!graphic || ensure(currentTrackedAssets)->has(key)) continue;
        openfl::Assets::cache()->removeBitmapData(key);
        // Takes the graphic out of the engine's cache and destroys it.
        bitmaps->remove(graphic);
    }

    for (const std::string& key : ensure(currentTrackedSounds)->keys()) {
        if (listHas(localTrackedAssets, key) || listHas(dumpExclusions, key)) continue;
        lime::Assets::cache()->clear(key);
        currentTrackedSounds->remove(key);
    }

    localTrackedAssets = std::make_shared<rt::Array>();
    openfl::Assets::cache()->clear("songs");
}

void Paths::clearUnusedMemory() {
    for (const std::string& key : ensure(currentTrackedAssets)->keys()) {
        if (listHas(localTrackedAssets, key) || listHas(dumpExclusions, key)) continue;
        auto graphic = currentTrackedAssets->get(key).asObjectOf<flixel::FlxGraphic>();
        openfl::Assets::cache()->removeBitmapData(key);
        if (graphic) {
            flixel::FlxG::bitmap->remove(graphic);
            graphic->destroy();
        }
        currentTrackedAssets->remove(key);
    }
    openfl::System::gc();
}

void Paths::excludeAsset(std::string_view key) {
    if (!listHas(dumpExclusions, key)) ensure(dumpExclusions)->emplace_back(std::string(key));
}

// ---- loaders

flixel::FlxGraphicRef Paths::image(std::string_view key, const Library& library) { return returnGraphic(key, library); }

std::shared_ptr<openfl::Sound> Paths::sound(std::string_view key, const Library& library) {
    return returnSound("sounds", key, library);
}

std::shared_ptr<openfl::Sound> Paths::soundRandom(std::string_view key, std::int32_t min, std::int32_t max,
                                                  const Library& library) {
    return sound(std::string(key) + std::to_string(flixel::FlxG::random->randInt(min, max)), library);
}

std::shared_ptr<openfl::Sound> Paths::music(std::string_view key, const Library& library) {
    return returnSound("music", key, library);
}

std::shared_ptr<openfl::Sound> Paths::inst(std::string_view song) {
    return returnSound("songs", formatToSongPath(song) + "/Inst");
}

std::shared_ptr<openfl::Sound> Paths::voices(std::string_view song) {
    return returnSound("songs", formatToSongPath(song) + "/Voices");
}

namespace {

// The atlas description: the text of the mod file [modPath] when a mod layer has one, else the
// asset id.
std::string atlasDescription(const std::optional<std::string>& modPath, const std::string& assetId) {
    if (!modPath) return assetId;
    auto text = rt::fs::readText(*modPath);
    if (!text.ok()) {
        RT_LOG("PATHS: {}", text.error().message());
        return "";
    }
    return std::move(text).value();
}

rt::Value graphicOrImage(std::string_view key, const Paths::Library& library) {
    if (auto graphic = Paths::returnGraphic(key)) return rt::Value(graphic);
    return rt::Value(Paths::image(key, library));
}

}  // namespace

std::shared_ptr<flixel::FlxAtlasFrames> Paths::getSparrowAtlas(std::string_view key, const Library& library) {
    rt::Value graphic = graphicOrImage(key, library);
    const std::string assetId = getPath("images/" + std::string(key) + ".xml", AssetType::TEXT, library);
    return flixel::FlxAtlasFrames::fromSparrow(graphic, atlasDescription(findModFile("images/" + std::string(key) + ".xml"), assetId));
}

std::shared_ptr<flixel::FlxAtlasFrames> Paths::getPackerAtlas(std::string_view key, const Library& library) {
    rt::Value graphic = graphicOrImage(key, library);
    const std::string assetId = getPath("images/" + std::string(key) + ".txt", AssetType::TEXT, library);
    return flixel::FlxAtlasFrames::fromSpriteSheetPacker(graphic, atlasDescription(findModFile("images/" + std::string(key) + ".txt"), assetId));
}
