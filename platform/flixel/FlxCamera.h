// FlxCamera: a view of the world drawn into a rectangle of the game surface.
//
// Zoom and scroll: an object's camera position is its world position minus scroll × its scroll
// factor (minus its offset). Camera pixels map to the game surface by zooming about the camera's
// centre: surface = (x, y) + centre + (p - centre) · zoom, rotated by angle about the centre,
// plus the shake offset. So zoom 2 shows the middle half of the scrolled view.
// Follow (LOCKON): the scroll aims at target midpoint - half the camera size; followLerp is the
// fraction of the remaining distance covered per 1/60 s (scaled by elapsed); 1 or more snaps.
// Effects: flash fades a colour out over its duration; fade fades a colour in (or out with
// fadeIn) and a finished fade-out stays until stopFX() or another fade; shake moves the view by
// up to intensity × size each frame. Their overlays go into this camera's draw commands.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/backend/DrawCommands.h"
#include "platform/flixel/FlxBasic.h"
#include "platform/flixel/math/FlxPoint.h"
#include "platform/flixel/util/FlxAxes.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxObject;

// Follow styles; all but LOCKON and NO_DEAD_ZONE behave as LOCKON.
enum class FlxCameraFollowStyle { LOCKON, PLATFORMER, TOPDOWN, TOPDOWN_TIGHT, SCREEN_BY_SCREEN, NO_DEAD_ZONE };

class FlxCamera : public FlxBasic {
    RT_CLASS(FlxCamera, "flixel.FlxCamera")
    // [zoom] 0 means defaultZoom; [width]/[height] 0 mean the game size.
    FlxCamera(double x = 0, double y = 0, int width = 0, int height = 0, double zoom = 0);

    // Zoom new cameras get when their constructor's is 0.
    static double defaultZoom;

    // Position of the camera's rectangle on the game surface, in game pixels.
    double x = 0, y = 0;
    int width = 0, height = 0;
    // 1 = one world pixel per game pixel.
    double zoom = 1;
    // Top-left of the view in world pixels.
    FlxPointRef scroll = FlxPoint::get();
    // Rotation of the view in degrees; alpha 0..1 of the whole camera.
    double angle = 0;
    double alpha = 1;
    // Background, 0xAARRGGBB as a signed Int.
    std::int32_t bgColor = static_cast<std::int32_t>(0xFF000000);
    bool antialiasing = false;
    // Filter objects of the graphics layer (an Array value; null: none).
    rt::Value filters;

    std::shared_ptr<FlxObject> target;
    FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON;
    double followLerp = 1;
    // Offset added to the target's midpoint, world pixels.
    FlxPointRef targetOffset = FlxPoint::get();

    // Follows [target] (null stops following); [lerp] as described above.
    void follow(std::shared_ptr<FlxObject> target, FlxCameraFollowStyle style = FlxCameraFollowStyle::LOCKON,
                double lerp = 1);
    // Scrolls so [point] (world pixels) is at the centre.
    void focusOn(const FlxPoint& point);
    // [intensity] is a fraction of the camera size; [duration] in seconds.
    void shake(double intensity = 0.05, double duration = 0.5, std::function<void()> onComplete = nullptr,
               bool force = true, FlxAxes axes = FlxAxes::XY);
    // [color] ARGB; [duration] seconds; ignored while a flash runs unless [force].
    void flash(std::int32_t color = static_cast<std::int32_t>(0xFFFFFFFF), double duration = 1,
               std::function<void()> onComplete = nullptr, bool force = false);
    // Fades [color] in over [duration] seconds (or out when [fadeIn]); ignored while a fade runs
    // unless [force].
    void fade(std::int32_t color = static_cast<std::int32_t>(0xFF000000), double duration = 1, bool fadeIn = false,
              std::function<void()> onComplete = nullptr, bool force = false);
    // Ends flash, fade and shake at once (no callbacks).
    void stopFX();

    void update(double elapsed) override;
    void destroy() override;

    // ---- Draw commands of the current frame
    // Clears this frame's quads and fills in viewport, transform, fill and overlays.
    void beginFrame();
    void drawQuad(const backend::Quad& q) { commands_.quads.push_back(q); }
    // Appends a solid fill of the whole view in [argb] (sub-state backgrounds).
    void fill(std::uint32_t argb);
    // Adds the flash and fade overlays; called after everything else drew.
    void endFrame();
    const backend::CameraCommands& commands() const { return commands_; }
    backend::CameraCommands& commands() { return commands_; }

    // Current effect state (tests and the renderer).
    double flashAlpha() const { return flashAlpha_; }
    double fadeAlpha() const { return fadeAlpha_; }
    double shakeOffsetX() const { return shakeX_; }
    double shakeOffsetY() const { return shakeY_; }

private:
    void updateFollow(double elapsed);

    std::int32_t flashColor_ = 0;
    double flashDuration_ = 0, flashAlpha_ = 0;
    std::function<void()> flashComplete_;
    std::int32_t fadeColor_ = 0;
    double fadeDuration_ = 0, fadeAlpha_ = 0;
    bool fadeIn_ = false, fadeActive_ = false;
    std::function<void()> fadeComplete_;
    double shakeIntensity_ = 0, shakeDuration_ = 0, shakeX_ = 0, shakeY_ = 0;
    FlxAxes shakeAxes_ = FlxAxes::XY;
    std::function<void()> shakeComplete_;
    std::uint32_t shakeSeed_ = 0x9E3779B9u;
    backend::CameraCommands commands_;
};

}  // namespace flixel
