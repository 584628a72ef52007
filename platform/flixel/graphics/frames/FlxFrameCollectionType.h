// FlxFrameCollectionType: what kind of source a frame collection was built from.
#pragma once

namespace flixel {

// Registered as the enum "flixel.graphics.frames.FlxFrameCollectionType".
enum class FlxFrameCollectionType {
    IMAGE,  // one frame per picture (a whole image, or pictures appended by hand)
    TILES,  // a grid of equal cells in reading order
    ATLAS,  // a sprite-sheet XML or packer text description
    USER    // anything else built by game code
};

// Registers the enum with the class registry (called from the platform class list).
void registerFlxFrameCollectionType();

}  // namespace flixel
