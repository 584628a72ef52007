// FlxSprite: a FlxObject drawn as a textured quad: frame size, scale about the origin, offset of
// the picture from the hit box, rotation, flips, alpha and colour tint, blend mode and shader.
// Here the picture is a solid fill (makeGraphic); bitmaps, atlas frames and animations plug into
// the graphic/frames slot (currentFrame()) without changing the geometry.
//
// Draw transform of a frame pixel p (frame coordinates, origin top-left) into camera pixels:
//   p' = flip(p) - origin, scaled by scale, rotated by angle, + origin + screen position - offset
// where flip mirrors inside the frame and screen position = getScreenPosition(camera).
#pragma once

#include <cstdint>

#include "platform/backend/DrawCommands.h"
#include "platform/flixel/FlxObject.h"

namespace flixel {

class FlxSprite : public FlxObject {
    RT_CLASS(FlxSprite, "flixel.FlxSprite")
    // [simpleGraphic] (an asset key or graphic) is loaded by the graphics layer when it exists.
    FlxSprite(double x = 0, double y = 0);

    virtual void set_alpha(double v);
    virtual void set_color(std::int32_t v);
    virtual void set_flipX(bool v) { flipX.raw(v); }
    virtual void set_flipY(bool v) { flipY.raw(v); }
    virtual void set_antialiasing(bool v) { antialiasing.raw(v); }

    // 0 (invisible) .. 1 (opaque); writes clamp.
    Property<FlxSprite, double, &FlxSprite::set_alpha> alpha{this, 1.0};
    // Tint as 0xRRGGBB (the alpha byte is ignored); white leaves the picture unchanged.
    Property<FlxSprite, std::int32_t, &FlxSprite::set_color> color{this, static_cast<std::int32_t>(0xFFFFFFFF)};
    Property<FlxSprite, bool, &FlxSprite::set_flipX> flipX{this, false};
    Property<FlxSprite, bool, &FlxSprite::set_flipY> flipY{this, false};
    // Smooth (linear) filtering when true, nearest when false.
    Property<FlxSprite, bool, &FlxSprite::set_antialiasing> antialiasing{this, false};
    // Picture position relative to the hit box (subtracted), in world pixels.
    FlxPointRef offset = FlxPoint::get();
    // Pivot of scale and rotation in frame pixels.
    FlxPointRef origin = FlxPoint::get();
    FlxPointRef scale = FlxPoint::get(1, 1);
    // Size of the current frame in frame pixels.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    backend::BlendMode blend = backend::BlendMode::Normal;
    // Shader object of the graphics layer (null: the standard program).
    rt::ObjectRef shader;
    // Clipping rectangle in frame pixels; null: no clipping.
    FlxRectRef clipRect;
    // Graphic, frame collection and animation controller of the graphics layer (null until it sets them).
    rt::ObjectRef graphic;
    rt::ObjectRef frames;
    rt::ObjectRef animation;

    // A solid fill of [width] × [height] in [color] (ARGB); sets the frame size and hit box.
    // [unique] and [key] name the cached graphic in the graphics layer.
    FlxSprite& makeGraphic(int width, int height, std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF),
                           bool unique = false, const std::string& key = "");
    // Hit box = |scale| × frame size; offset centres the picture on it; origin = frame centre.
    void updateHitbox();
    // Scale so the picture is [width] × [height] pixels; 0 for one side keeps the aspect ratio.
    void setGraphicSize(double width = 0, double height = 0);
    // offset = (frame size - hit box) / 2; with [adjustPosition] the position moves by it.
    void centerOffsets(bool adjustPosition = false);
    // origin = frame centre.
    void centerOrigin();
    // Centre of the picture's frame: position + frame size / 2.
    FlxPointRef getGraphicMidpoint() const;
    // Fill colour of makeGraphic as ARGB (the picture of a sprite without a graphic).
    std::uint32_t fillColor() const { return fillColor_; }
    // True once the sprite has a frame to draw.
    bool hasFrame() const { return hasFrame_; }

    void draw() override;
    void destroy() override;

    // The current frame's texture and source rectangle; the graphics layer overrides this.
    struct FrameSource {
        backend::TextureHandle texture = 0;
        backend::RectF rect;
    };
    virtual bool currentFrame(FrameSource& out) const;
    // Builds the quad of this sprite on [camera]; false when nothing is drawn there.
    bool buildQuad(const FlxCamera& camera, backend::Quad& out) const;

protected:
    bool hasFrame_ = false;
    std::uint32_t fillColor_ = 0xFFFFFFFFu;
};

using FlxSpriteRef = std::shared_ptr<FlxSprite>;

}  // namespace flixel
