// FlxGraphic: a bitmap under a cache key, as sprites and frame collections use it. Graphics
// made through the factories below are kept in the engine's graphic cache (FlxG.bitmap), so the
// same key gives the same object; `persist` keeps one through cache clears.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "runtime/reflect/ClassDecl.h"

namespace flixel {

class FlxFramesCollection;

class FlxGraphic : public rt::Object {
    RT_CLASS(FlxGraphic, "flixel.graphics.FlxGraphic")
    // A graphic over [bitmap] under [key]; not cached (the factories cache).
    FlxGraphic(std::string key = "", openfl::BitmapDataRef bitmap = nullptr, bool persist = false);

    // A graphic over [bitmap]. Without [unique], a graphic cached under [key] (or, with no key,
    // one over the same bitmap) is returned as it is; with [unique] the bitmap is copied and the
    // key made unique. [cache] adds the new graphic to FlxG.bitmap. Null for a null bitmap.
    static std::shared_ptr<FlxGraphic> fromBitmapData(const openfl::BitmapDataRef& bitmap, bool unique = false,
                                                      const std::string& key = "", bool cache = true);
    // The image asset [assetId] (through the asset libraries), cached under [key] (empty: the
    // id). Null with one log line when the asset is missing or does not decode.
    static std::shared_ptr<FlxGraphic> fromAssetKey(const std::string& assetId, bool unique = false,
                                                    const std::string& key = "", bool cache = true);
    // A [width] × [height] bitmap filled with [color] (ARGB), cached under [key] (empty:
    // "<width>x<height>:<color>" with the colour as a signed decimal Int).
    static std::shared_ptr<FlxGraphic> fromRectangle(int width, int height, std::uint32_t color, bool unique = false,
                                                     const std::string& key = "");

    // Images built into the program, looked up by id before the asset libraries (the widget kit
    // installs its own); returns null for ids it does not know. Graphics made from it persist.
    static std::function<openfl::BitmapDataRef(std::string_view id)> builtinImages;

    // Null once destroyed.
    openfl::BitmapDataRef bitmap;
    std::string key;
    // Survives FlxG.bitmap.clearCache().
    bool persist = false;
    // Made with the unique flag (never handed out for another request of its key).
    bool unique = false;

    int width() const { return bitmap ? bitmap->width() : 0; }
    int height() const { return bitmap ? bitmap->height() : 0; }
    // A collection of one frame covering the whole bitmap.
    std::shared_ptr<FlxFramesCollection> imageFrame();
    // The collection cut from this graphic's bitmap into [frameWidth] × [frameHeight] cells (0 × 0:
    // the whole image), shared by every sprite asking for the same cut while one of them holds it;
    // [make] cuts it otherwise. A collection holds its graphic, so the graphic only watches it.
    std::shared_ptr<FlxFramesCollection> sharedCut(int frameWidth, int frameHeight,
                                                   const std::function<std::shared_ptr<FlxFramesCollection>()>& make);
    // Releases the bitmap (does not remove the graphic from the cache; FlxG.bitmap.remove
    // does both). Frames and sprites still holding the graphic then draw nothing.
    void destroy();

private:
    struct Cut {
        int frameWidth = 0, frameHeight = 0;
        const openfl::BitmapData* source = nullptr;
        int width = 0, height = 0;
        std::weak_ptr<FlxFramesCollection> frames;
    };
    std::vector<Cut> cuts_;
};

using FlxGraphicRef = std::shared_ptr<FlxGraphic>;

}  // namespace flixel
