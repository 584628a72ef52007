// SpriteSymbol: the display object that shows one symbol of a texture-atlas export at one frame
// of its timeline. Its children are one container per layer (the symbol itself when it has
// fewer than two layers), each holding the instances placed on that layer's current keyframe as
// nested SpriteSymbols taken from the library's pools; a sprite of the sheet may sit beneath the
// layers as a Bitmap. Setting the current frame recomposes the tree for that frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/openfl/display/Bitmap.h"
#include "platform/openfl/display/FrameLabel.h"
#include "platform/openfl/display/Sprite.h"
#include "platform/openfl/geom/Point.h"
#include "platform/openfl/geom/Rectangle.h"
#include "runtime/value/Value.h"

namespace animateatlas::displayobject {

class SpriteAnimationLibrary;

// The per-frame index of a layer's keyframes, stored in the layer record under "FrameMap": the
// keyframe covering a frame is the last of the layer's keyframes whose span holds it. Kept as
// spans rather than one entry per frame, so a huge "duration" costs no memory.
class FrameMap : public rt::Object {
    RT_CLASS(FrameMap, "animateatlas.displayobject.FrameMap")
    FrameMap() = default;

    struct Span {
        std::int64_t first, end;  // frames first .. end - 1
        rt::MapRef keyframe;
    };
    std::vector<Span> spans;

    // The keyframe record covering [frame], or null.
    rt::MapRef get(std::int64_t frame) const;
};

class SpriteSymbol : public openfl::Sprite {
    RT_CLASS(SpriteSymbol, "animateatlas.displayobject.SpriteSymbol")
    // Built by the library; not composed until its frame is first set or it is stepped.
    SpriteSymbol(rt::MapRef data = nullptr, const std::shared_ptr<SpriteAnimationLibrary>& library = nullptr,
                 openfl::BitmapDataRef texture = nullptr);
    // Finishes construction once the object is owned (the layer containers).
    static std::shared_ptr<SpriteSymbol> create(rt::MapRef data, const std::shared_ptr<SpriteAnimationLibrary>& library,
                                                openfl::BitmapDataRef texture);

    // The scratch matrix of placement and reset, shared by all symbols.
    static openfl::MatrixRef sMatrix;

    rt::MapRef _data;
    std::string _symbolName;
    std::string _type = "graphic";
    std::string _loopMode = "loop";
    int _currentFrame = 0;
    // Frame the children were last composed for; -1: never since construction or reset.
    int _composedFrame = -1;
    std::shared_ptr<openfl::Bitmap> _bitmap;
    // Timeline length in frames, at least 1.
    int _numFrames = 1;
    int _numLayers = 0;
    std::vector<std::shared_ptr<openfl::FrameLabel>> _frameLabels;
    openfl::BitmapDataRef _texture;
    // Sheet region the bitmap currently shows.
    openfl::RectangleRef _tempRect = std::make_shared<openfl::Rectangle>(0, 0, 0, 0);
    openfl::PointRef _zeroPoint = std::make_shared<openfl::Point>(0, 0);
    bool smoothing = true;

    std::shared_ptr<SpriteAnimationLibrary> library() const { return library_.lock(); }
    // The layer containers, bottom layer first (this symbol alone when it has under two layers).
    std::vector<std::shared_ptr<openfl::DisplayObjectContainer>> layers();

    void reset();
    void nextFrame();
    void prevFrame();
    // Steps every movie-clip symbol of the tree by [direction] frames (this one when it is one).
    void moveMovieclip_MovieClips(int direction = 1);
    // Composes every layer for the current frame.
    void update();
    void updateLayer(int layer);
    // Builds the layer containers; a second call throws Error "You must not call this twice".
    void createLayers();
    void setBitmap(const rt::MapRef& bitmap);
    void setFilterData(const rt::MapRef& filters);
    void setTransformationMatrix(const rt::MapRef& matrix);
    void setColor(const rt::MapRef& color);
    void setLoop(const rt::Value& mode);
    void setType(const rt::Value& type);
    int getNumFrames() const;
    std::vector<std::shared_ptr<openfl::FrameLabel>> _getFrameLabels() const;
    // Label names in frame order.
    std::vector<std::string> getFrameLabels() const;
    static int sortLabels(const std::shared_ptr<openfl::FrameLabel>& a, const std::shared_ptr<openfl::FrameLabel>& b);
    // The layer container [layer], or null outside the list.
    std::shared_ptr<openfl::DisplayObjectContainer> getLayer(int layer);
    openfl::BitmapDataRef getTexture() const { return _texture; }
    // The label after [label] (null: the current one), wrapping round; null without labels.
    rt::Value getNextLabel(const rt::Value& label = {}) const;
    // The label at the current frame (the first label before it); null without labels.
    rt::Value get_currentLabel() const;
    // First frame of the first label named [label]; -1 when none is.
    int getFrame(const std::string& label) const;
    int get_currentFrame() const { return _currentFrame; }
    // Negative values count from the end; "playonce" clamps, other modes wrap. Recomposes when
    // the frame differs from the composed one. Returns the value after counting from the end.
    int set_currentFrame(int value);
    // Set through the checked setters: other values throw ArgumentError.
    void set_type(const rt::Value& value);
    void set_loopMode(const rt::Value& value);
    rt::MapRef getLayerData(int layer) const;
    rt::MapRef getFrameData(int layer, int frame) const;

    // set_currentFrame over the full range of 64-bit frame numbers (sums of frame numbers from
    // files and scripts cannot overflow on the way).
    int setFrame(std::int64_t value);

private:
    std::weak_ptr<SpriteAnimationLibrary> library_;
    bool layersCreated_ = false;
    std::vector<std::shared_ptr<openfl::Sprite>> layerSprites_;
};

using SpriteSymbolRef = std::shared_ptr<SpriteSymbol>;

}  // namespace animateatlas::displayobject
