#include "platform/flixel/graphics/frames/FlxTileFrames.h"

#include "platform/flixel/graphics/FlxGraphic.h"

namespace flixel {

FlxFramesCollectionRef FlxTileFrames::fromGraphic(const std::shared_ptr<FlxGraphic>& graphic, int fw, int fh) {
    if (!graphic || fw <= 0 || fh <= 0)
        return std::make_shared<FlxFramesCollection>(graphic, FlxFrameCollectionType::TILES);
    // Every sprite cut from one graphic the same way shares the cells (a sheet of many sprites
    // then holds one set of frames, not one per sprite).
    return graphic->sharedCut(fw, fh, [&] {
        auto fc = std::make_shared<FlxFramesCollection>(graphic, FlxFrameCollectionType::TILES);
        const int cols = graphic->width() / fw, rows = graphic->height() / fh;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) fc->addAtlasFrame(c * fw, r * fh, fw, fh, "");
        return fc;
    });
}

}  // namespace flixel
