// AtlasFrameMaker: the way into the texture-atlas player. construct() reads the export folder
// images/<key>/ (Animation.json, spritemap.json, spritemap.png: mods first, then assets), plays
// its main timeline label by label, draws every frame of every label into a bitmap of its own and
// returns an ordinary frame collection whose frames are named label + position ("idle0", ...),
// so sprites play the export with prefix animations like a sprite-sheet atlas. A folder that
// cannot be played (missing file or key, unknown sprite, oversized bitmap, several sheets) is
// refused: null and a log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/graphics/frames/FlxFramesCollection.h"
#include "runtime/value/Value.h"
#include "source/animateatlas/displayobject/SpriteMovieClip.h"

namespace animateatlas {

class AtlasFrameMaker : public flixel::FlxFramesCollection {
    RT_CLASS(AtlasFrameMaker, "animateatlas.AtlasFrameMaker")
    // Passes its arguments on; the class is only the home of the two statics.
    AtlasFrameMaker(std::shared_ptr<flixel::FlxGraphic> parent = nullptr,
                    flixel::FlxFrameCollectionType type = flixel::FlxFrameCollectionType::IMAGE,
                    flixel::FlxPointRef border = nullptr)
        : FlxFramesCollection(std::move(parent), type, std::move(border)) {}

    // The frames of the folder [key]: the labels in [labels] (null: every label of the main
    // timeline, in frame order), drawn unsmoothed with [noAntialiasing]; null when refused.
    static std::shared_ptr<flixel::FlxFramesCollection> construct(const std::string& key,
                                                                  const rt::Value& labels = {},
                                                                  bool noAntialiasing = false);
    // The frames of [label] drawn from [clip] (none when the timeline lacks it).
    static std::vector<flixel::FlxFrameRef> getFramesArray(const displayobject::SpriteMovieClipRef& clip,
                                                           const std::string& label);

private:
    // getFramesArray; [refused] is set (and nothing returned) when a frame would be larger than
    // the engine's largest bitmap.
    static std::vector<flixel::FlxFrameRef> drawLabel(displayobject::SpriteMovieClip& clip, const std::string& label,
                                                      bool& refused);
};

}  // namespace animateatlas
