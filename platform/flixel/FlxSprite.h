// FlxSprite: a FlxObject drawn as a textured quad: frame size, scale about the origin, offset of
// the picture from the hit box, rotation, flips, alpha and colour tint, blend mode and shader.
// The picture is the current frame of its frame collection (an image, a grid of cells or an
// atlas; makeGraphic makes a solid bitmap), chosen by the animation controller.
//
// Draw transform of a frame pixel p (frame coordinates, origin top-left) into camera pixels:
//   p' = flip(p) - origin, scaled by scale, rotated by angle, + origin + screen position - offset
// where flip mirrors inside the frame and screen position = getScreenPosition(camera).
#pragma once

#include <array>
#include <cstdint>

#include "platform/backend/DrawCommands.h"
#include "platform/flixel/FlxObject.h"
#include "platform/flixel/animation/FlxAnimationController.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel {

class FlxSprite : public FlxObject {
    RT_CLASS(FlxSprite, "flixel.FlxSprite")
    // [simpleGraphic] (a graphic, bitmap or image asset id; null: none) is loaded as one frame.
    FlxSprite(double x = 0, double y = 0, const rt::Value& simpleGraphic = rt::Value());
    ~FlxSprite() override;

    virtual void set_alpha(double v);
    virtual void set_color(std::int32_t v);
    virtual void set_flipX(bool v) { flipX.raw(v); }
    virtual void set_flipY(bool v) { flipY.raw(v); }
    virtual void set_antialiasing(bool v) { antialiasing.raw(v); }
    virtual void set_frames(FlxFramesCollectionRef v);
    virtual void set_frame(FlxFrameRef v);

    // 0 (invisible) .. 1 (opaque); writes clamp.
    Property<FlxSprite, double, &FlxSprite::set_alpha> alpha{this, 1.0};
    // Tint as 0xRRGGBB (the alpha byte is ignored); white leaves the picture unchanged.
    Property<FlxSprite, std::int32_t, &FlxSprite::set_color> color{this, static_cast<std::int32_t>(0xFFFFFFFF)};
    Property<FlxSprite, bool, &FlxSprite::set_flipX> flipX{this, false};
    Property<FlxSprite, bool, &FlxSprite::set_flipY> flipY{this, false};
    // Smooth (linear) filtering when true, nearest when false.
    Property<FlxSprite, bool, &FlxSprite::set_antialiasing> antialiasing{this, false};
    // Picture position relative to the hit box (subtracted), in world pixels.
    FlxPointSlot offset{this};
    // Pivot of scale and rotation in frame pixels.
    FlxPointSlot origin{this};
    FlxPointSlot scale{this, 1, 1};
    // Size of the current frame in frame pixels.
    std::int32_t frameWidth = 0;
    std::int32_t frameHeight = 0;
    backend::BlendMode blend = backend::BlendMode::Normal;
    // Shader object of the graphics layer (null: the standard program).
    rt::ObjectRef shader;
    // Clipping rectangle in frame pixels; null: no clipping.
    FlxRectRef clipRect;
    // The graphic of the current frame collection (set with it).
    FlxGraphicRef graphic;
    // The frame collection. Setting it shows its first frame, sizes the hit box to that frame,
    // re-centres the origin and drops every animation.
    Property<FlxSprite, FlxFramesCollectionRef, &FlxSprite::set_frames> frames{this};
    // The frame shown now; setting it takes frameWidth and frameHeight from its sourceSize.
    Property<FlxSprite, FlxFrameRef, &FlxSprite::set_frame> frame{this};
    // The sprite's named animations, advanced in update().
    const FlxAnimationControllerRef animation = std::make_shared<FlxAnimationController>(this);

    // [graphic] (a FlxGraphic, a BitmapData or an image asset id) as one frame, or with
    // [animated] cut into [frameWidth] × [frameHeight] cells in reading order (0 width: the
    // image height, capped at its width; 0 height: the cell width, capped at the image height).
    // [unique] and [key] as for FlxG.bitmap.add. A graphic that cannot be had changes nothing.
    FlxSprite& loadGraphic(const rt::Value& graphic, bool animated = false, int frameWidth = 0, int frameHeight = 0,
                           bool unique = false, const std::string& key = "");
    // The graphic's bitmap (null without one). Setting it shows [bitmap] as the only frame.
    openfl::BitmapDataRef getPixels() const { return graphic ? graphic->bitmap : nullptr; }
    void setPixels(const openfl::BitmapDataRef& bitmap);
    // The current frame as a frameWidth × frameHeight bitmap (trim, turn, flips and clipRect
    // applied), remade when the frame or its pixels change; null without a frame.
    openfl::BitmapDataRef getFramePixels() const;
    // ARGB at ([x], [y]) of framePixels when there is a frame, else of pixels; 0 without either.
    std::uint32_t getPixel32(int x, int y) const;
    // Motion, then the animation.
    void update(double elapsed) override;

    // A solid fill of [width] × [height] in [color] (ARGB) as a cached graphic (key
    // "<width>x<height>:<color>" unless [key] names one; [unique] makes a fresh one); sets the
    // frame size and hit box.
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
        // Source-rectangle pixels (relative to rect's top-left) → frame pixels: the trim
        // offset, the turn of a rotated frame and the frame's own flips.
        backend::Transform2D local;
    };
    virtual bool currentFrame(FrameSource& out) const;
    // Builds the quad of this sprite on [camera]; false when nothing is drawn there.
    bool buildQuad(const FlxCamera& camera, backend::Quad& out) const;

protected:
    friend class FlxAnimationController;
    bool hasFrame_ = false;
    std::uint32_t fillColor_ = 0xFFFFFFFFu;
    // animation's curAnim, kept here by the controller: a sprite without one never touches it.
    const FlxAnimation* playing_ = nullptr;
    // frameWidth and frameHeight from the shown frame's sourceSize (what setting the frame it
    // already shows does: the animation shows a frame again without taking a new reference).
    void takeFrameSize();

private:
    // The angle (degrees) the draw last turned by, and its cosine and sine (read every draw:
    // kept before the rarely used framePixels cache).
    mutable double trigAngle_ = 0, trigCos_ = 1, trigSin_ = 0;
    // framePixels cache and what it was made from: frame, bitmap version, flips and clipRect.
    mutable openfl::BitmapDataRef framePixels_;
    mutable FlxFrameRef framePixelsFrame_;
    mutable std::array<double, 7> framePixelsState_{};
};

using FlxSpriteRef = std::shared_ptr<FlxSprite>;

}  // namespace flixel
