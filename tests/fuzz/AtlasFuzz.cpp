// Feeds arbitrary text to both atlas readers (sprite-sheet XML and packer text) over a small
// graphic, then shows every frame read on a sprite and reads its pixels and quad: nothing may
// crash or read outside the bitmap, whatever the numbers in the description.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/graphics/frames/FlxAtlasFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace flixel;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto graphic = std::make_shared<FlxGraphic>("fuzz", std::make_shared<openfl::BitmapData>(8, 8, true, 0xFF336699u));
    auto camera = std::make_shared<FlxCamera>(0, 0, 64, 64);
    for (auto atlas : {FlxAtlasFrames::parseSparrow(graphic, text, "fuzz"),
                       FlxAtlasFrames::parsePacker(graphic, text, "fuzz")}) {
        if (!atlas) continue;
        auto sprite = std::make_shared<FlxSprite>();
        sprite->frames = atlas;
        sprite->animation->addByPrefix("a", std::string(text.substr(0, 2)), 30, false);
        sprite->animation->play("a");
        for (int i = 0; i < atlas->numFrames() && i < 64; ++i) {
            sprite->animation->setFrameIndex(i);
            if (sprite->frameWidth <= 64 && sprite->frameHeight <= 64) (void)sprite->getPixel32(1, 1);
            backend::Quad q;
            (void)sprite->buildQuad(*camera, q);
            sprite->update(0.05);
        }
        sprite->destroy();
    }
    return 0;
}
