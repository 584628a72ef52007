// FlxAtlasFrames: frame collections read from atlas descriptions: sprite-sheet XML
// (<TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]
// [rotated="true"]/>...) and packer text (one "name = x y width height" per line).
// XML is read with pugixml. A description that cannot be read gives null and one log line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxAtlasFrames : public FlxFramesCollection {
    RT_CLASS(FlxAtlasFrames, "flixel.graphics.frames.FlxAtlasFrames")
    FlxAtlasFrames(std::shared_ptr<FlxGraphic> parent = nullptr, FlxPointRef border = nullptr);

    // Frames of the sprite-sheet XML [description] (the XML text itself when it starts with
    // "<" after blanks, else the id of a text asset holding it) over [graphic] (a FlxGraphic,
    // a BitmapData, or an image asset id). Null when either cannot be had or the XML does not
    // parse.
    static std::shared_ptr<FlxAtlasFrames> fromSparrow(const rt::Value& graphic, const std::string& description);
    // Frames of packer text (the text itself when it holds "=" or a line break, else a text
    // asset id). Lines that do not read as "name = x y width height" are skipped, counted in
    // one log line.
    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(const rt::Value& graphic,
                                                                 const std::string& description);

    // The parsers over a graphic already at hand; [label] names the source in log lines.
    static std::shared_ptr<FlxAtlasFrames> parseSparrow(const FlxGraphicRef& graphic, std::string_view xml,
                                                        std::string_view label);
    static std::shared_ptr<FlxAtlasFrames> parsePacker(const FlxGraphicRef& graphic, std::string_view text,
                                                       std::string_view label);
    // A graphic from a FlxGraphic, BitmapData or image asset id value; null otherwise.
    static FlxGraphicRef graphicOf(const rt::Value& source);
};

using FlxAtlasFramesRef = std::shared_ptr<FlxAtlasFrames>;

}  // namespace flixel
