// FlxTileFrames: a frame collection that cuts a graphic into a grid of equal cells, numbered
// in reading order (left to right, then top to bottom). Cells that do not fit whole are left out.
#pragma once

#include "platform/flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel {

class FlxTileFrames {
public:
    // Cells of [frameWidth] × [frameHeight] pixels over [graphic]; empty for sizes <= 0.
    static FlxFramesCollectionRef fromGraphic(const std::shared_ptr<FlxGraphic>& graphic, int frameWidth,
                                              int frameHeight);
};

}  // namespace flixel
