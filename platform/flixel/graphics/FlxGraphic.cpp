/*
 * Finds or makes graphics and files them in the engine's graphic cache. fromAssetKey() and
 * fromRectangle() settle the key, look in the cache before doing costly work, and pass their
 * bitmap to fromBitmapData(), which wraps and registers it. Each graphic also remembers the frame
 * collections cut from it, through weak references, so that sprites can share them.
 */
#include "platform/flixel/graphics/FlxGraphic.h"

#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

FlxGraphic::FlxGraphic(std::string k, openfl::BitmapDataRef b, bool p)
    : bitmap(std::move(b)), key(std::move(k)), persist(p) {}

FlxGraphicRef FlxGraphic::fromBitmapData(const openfl::BitmapDataRef& bmp, bool unique, const std::string& key,
                                         bool cache) {
    // Comes before the cache lookup, so a null bitmap gives null even when the key is already
    // cached.
    RT_FAIL_IF(!bmp, nullptr, "FlxGraphic.fromBitmapData: null bitmap");
    auto& store = FlxG::bitmap;
    if (!unique && cache) {
        if (!key.empty()) {
            // A key match wins over the bitmap: the graphic found may hold a different one, and
            // [bmp] is then ignored.
            if (auto found = store->get(key)) return found;
        } else if (auto found = store->findByBitmap(bmp)) {
            return found;
        }
    }
    // The key is worked out even when the graphic will not be cached.
    std::string k = key.empty() ? store->keyForBitmap(*bmp) : key;
    if (unique) k = store->getUniqueKey(k);
    // A unique graphic gets its own copy, so drawing into it does not change the caller's bitmap;
    // otherwise both share one.
    auto g = std::make_shared<FlxGraphic>(k, unique ? bmp->clone() : bmp);
    g->unique = unique;
    if (cache) store->addGraphic(g);
    return g;
}

std::function<openfl::BitmapDataRef(std::string_view)> FlxGraphic::builtinImages;

FlxGraphicRef FlxGraphic::fromAssetKey(const std::string& assetId, bool unique, const std::string& key, bool cache) {
    const std::string k = key.empty() ? assetId : key;
    // Looked up before anything is read, so a cached image costs no file access or decoding.
    if (!unique && cache)
        if (auto found = FlxG::bitmap->get(k)) return found;
    // Tested first because calling an empty std::function throws.
    if (builtinImages)
        if (auto built = builtinImages(assetId)) {
            auto g = fromBitmapData(built, unique, k, cache);
            // Set on whatever fromBitmapData() returned, so it applies to uncached and unique
            // graphics too.
            if (g) g->persist = true;
            return g;
        }
    auto bytes = lime::Assets::getBytes(assetId);
    if (!bytes) {
        RT_LOG("IMAGE: [{}] no such image asset", assetId);
        return nullptr;
    }
    // The asset library's files are the game's own (under assets/, nothing else writes them), so
    // a picture given up once uploaded reads its file again when its pixels are wanted, rather
    // than keeping the file's bytes beside its texture.
    openfl::BitmapData::ReadFile readAgain;
    // The entry is moved into the function, which can then run later without anything from this
    // call.
    if (auto entry = lime::Assets::getEntry(assetId))
        readAgain = [entry = std::move(*entry)]() -> rt::Result<std::string, std::string> {
            auto again = lime::AssetLibrary::readFile(entry);
            if (!again.ok()) return rt::fail(again.error().reason);
            return std::move(again).value();
        };
    // Decoded on the decode threads while the caller goes on: a screen's images decode side by
    // side, and the pixels are waited for when they are first read or uploaded.
    auto bmp = openfl::BitmapData::decodeInBackground(std::move(*bytes), assetId, std::move(readAgain));
    if (!bmp) return nullptr;
    return fromBitmapData(bmp, unique, k, cache);
}

FlxGraphicRef FlxGraphic::fromRectangle(int w, int h, std::uint32_t color, bool unique, const std::string& key) {
    // The cast makes the colour signed: 10 × 20 in 0xFFFF0000 gives "10x20:-65536".
    const std::string k =
        key.empty() ? std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(static_cast<std::int32_t>(color))
                    : key;
    // Avoids allocating and filling a bitmap that is already cached.
    if (!unique)
        if (auto found = FlxG::bitmap->get(k)) return found;
    return fromBitmapData(std::make_shared<openfl::BitmapData>(w, h, true, color), unique, k, true);
}

std::shared_ptr<FlxFramesCollection> FlxGraphic::imageFrame() {
    // 0 × 0 stands for the whole image in the list of cuts. The function captures `this` and is
    // run, if at all, before sharedCut() returns.
    return sharedCut(0, 0, [this] {
        // Needs the graphic to be owned by a shared_ptr already. The collection keeps this
        // reference, which is why cuts_ holds collections only weakly: strong references both ways
        // would never be freed.
        auto self = std::static_pointer_cast<FlxGraphic>(shared_from_this());
        auto fc = std::make_shared<FlxFramesCollection>(self, FlxFrameCollectionType::IMAGE);
        fc->addAtlasFrame(0, 0, width(), height(), "");
        return fc;
    });
}

std::shared_ptr<FlxFramesCollection> FlxGraphic::sharedCut(
    int frameWidth, int frameHeight, const std::function<std::shared_ptr<FlxFramesCollection>()>& make) {
    // Used only to compare addresses; it is not read through.
    const openfl::BitmapData* source = bitmap.get();
    for (auto it = cuts_.begin(); it != cuts_.end();) {
        // Locking keeps the collection alive while it is checked and returned. Expired entries are
        // erased on the way, up to the first match; later ones wait for another call.
        auto frames = it->frames.lock();
        if (!frames) {
            it = cuts_.erase(it);
            continue;
        }
        // A cut of another bitmap or size (the bitmap was replaced) is not this one.
        if (it->frameWidth == frameWidth && it->frameHeight == frameHeight && it->source == source &&
            it->width == width() && it->height == height())
            return frames;
        ++it;
    }
    // Called after the loop, so no iterator into cuts_ is in use if [make] asks this graphic for
    // another cut.
    auto frames = make();
    // A null result is not recorded, so the next request tries again. The size is stored with the
    // source, so a cut stops matching once the bitmap's size differs.
    if (frames) cuts_.push_back({frameWidth, frameHeight, source, width(), height(), frames});
    return frames;
}

void FlxGraphic::destroy() {
    // width() and height() are 0 from here, and cuts of the old bitmap no longer match in
    // sharedCut().
    bitmap.reset();
    markDestroyed();
}

// `key` and `unique` have getters only: scripts can read them but not change the key a graphic is
// cached under.
void FlxGraphic::reflect(rt::ClassBuilder<FlxGraphic>& c) {
    c.base<rt::Object>()
        .constructor<std::string, openfl::BitmapDataRef, bool>({"key", "bitmap", "persist"},
                                                               rt::defaults(false))
        .staticMethod("fromBitmapData",
                      [](const openfl::BitmapDataRef& b, bool unique, const std::string& key, bool cache) {
                          return fromBitmapData(b, unique, key, cache);
                      },
                      rt::defaults(false, rt::Value(), true))
        .staticMethod("fromAssetKey",
                      [](const std::string& id, bool unique, const std::string& key, bool cache) {
                          return fromAssetKey(id, unique, key, cache);
                      },
                      rt::defaults(false, rt::Value(), true))
        .field("bitmap", &FlxGraphic::bitmap)
        .property("key", [](FlxGraphic& g) { return g.key; })
        .field("persist", &FlxGraphic::persist)
        .property("unique", [](FlxGraphic& g) { return g.unique; })
        .property("width", &FlxGraphic::width)
        .property("height", &FlxGraphic::height)
        .property("imageFrame", &FlxGraphic::imageFrame)
        .method("destroy", &FlxGraphic::destroy);
}

}  // namespace flixel
