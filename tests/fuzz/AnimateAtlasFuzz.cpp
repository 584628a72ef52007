// Feeds arbitrary text to the texture-atlas export reader: the input is the animation document,
// a NUL byte, then the sprite map. Both are checked as the frame maker checks a folder, and, as a
// script may build a library from any documents, also played unchecked: every frame of the main
// timeline (up to a limit) is composed, stepped, measured and, when small, drawn. Nothing may
// crash, recurse without end or read outside a bitmap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/openfl/display/BitmapData.h"
#include "runtime/json/Json.h"
#include "runtime/reflect/ScriptError.h"
#include "source/animateatlas/displayobject/SpriteAnimationLibrary.h"
#include "source/animateatlas/displayobject/SpriteMovieClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace animateatlas::displayobject;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t split = text.find('\0');
    auto animation = rt::json::parse(text.substr(0, split));
    auto spritemap = rt::json::parse(split == std::string_view::npos ? "{}" : text.substr(split + 1));
    if (!animation) return 0;
    rt::Value sprites = spritemap ? spritemap.value() : rt::Value();
    (void)SpriteAnimationLibrary::checkDocuments(animation.value(), sprites);
    auto sheet = std::make_shared<openfl::BitmapData>(8, 8, true, 0xFF336699u);
    auto library = std::make_shared<SpriteAnimationLibrary>(animation.value(), sprites, sheet);
    SpriteMovieClipRef clip;
    try {
        clip = library->createAnimation();
    } catch (const rt::ScriptError&) {
        return 0;  // no main timeline symbol
    }
    (void)library->getAnimationNames();
    for (const auto& label : clip->getFrameLabels()) clip->set_currentLabel(label);
    for (int i = 0; i < clip->get_numFrames() && i < 64; ++i) {
        clip->set_currentFrame(i);
        auto bounds = clip->getBounds(clip);
        const double w = bounds->width + bounds->x, h = bounds->height + bounds->y;
        if (w >= 1 && h >= 1 && w <= 64 && h <= 64) {
            openfl::BitmapData target(static_cast<int>(w), static_cast<int>(h), true, 0);
            target.draw(clip, nullptr, nullptr, rt::Value(), nullptr, true);
        }
        clip->update(50);
    }
    return 0;
}
