/*
 * Builds a curtain from two stretched sprites, a gradient and a solid black box, and slides it
 * down by tweening only the gradient's y; update keeps the box attached to it. The constructor
 * chooses the start position and the end action from isTransIn: a fade-in ends in close, a
 * fade-out in finish, which runs the shared static finishCallback. Destroying an unfinished
 * fade-out also goes through finish, and finished_ keeps the two routes from running the callback
 * twice. nextCamera has to be set before construction, which uses it up.
 */
#include "source/overlays/CustomFadeTransition.h"

#include <algorithm>
#include <cstdint>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/graphics/FlxGraphic.h"
#include "platform/flixel/tweens/FlxEase.h"
#include "platform/flixel/util/FlxGradient.h"
#include "platform/openfl/display/BitmapData.h"

std::function<void()> CustomFadeTransition::finishCallback;
flixel::FlxCameraRef CustomFadeTransition::nextCamera;

namespace {

constexpr std::int32_t kBlack = static_cast<std::int32_t>(0xFF000000);
constexpr std::int32_t kClear = 0x00000000;

// Shows [bitmap] on [sprite] without putting it in the graphic cache, so clearing the cache
// while a fade runs cannot take its picture away.
void showUncached(flixel::FlxSprite& sprite, const openfl::BitmapDataRef& bitmap) {
    if (auto graphic = flixel::FlxGraphic::fromBitmapData(bitmap, false, "", false)) sprite.frames = graphic->imageFrame();
}

// Stretches [sprite]'s picture to [width] × [height] with the hit box to match. A curtain
// changes only from top to bottom, so its pictures are one pixel wide (and the gradient at
// most BitmapData::kMaxSide rows): a far zoomed-out camera still gets a curtain of its size.
void stretch(flixel::FlxSprite& sprite, double width, double height) {
    // The lower bound of 1 avoids a division by zero when the sprite has no frame. A 1-pixel
    // picture stretched to 1280 gets a scale of 1280.
    sprite.scale->set(width / std::max(1, sprite.frameWidth), height / std::max(1, sprite.frameHeight));
    sprite.updateHitbox();
}

}  // namespace

CustomFadeTransition::CustomFadeTransition(double duration, bool transIn) : isTransIn(transIn) {
    auto camera = flixel::FlxG::camera();
    // The zoom is held between 0.05 and 1, so a zoomed-in camera still gets a curtain of full
    // surface size and a tiny zoom cannot ask for more than 20 times that. A 1280-pixel surface at
    // zoom 0.5 gets a 2560-pixel curtain.
    const double zoom = std::clamp(camera ? camera->zoom : 1.0, 0.05, 1.0);
    const int width = static_cast<int>(flixel::FlxG::width / zoom);
    const int height = static_cast<int>(flixel::FlxG::height / zoom);

    const int rows = std::clamp(height, 1, openfl::BitmapData::kMaxSide);
    transGradient = std::make_shared<flixel::FlxSprite>();
    showUncached(*transGradient,
                 flixel::FlxGradient::createGradientBitmapData(
                     1, rows, isTransIn ? std::vector{kClear, kBlack} : std::vector{kBlack, kClear}, 1, 90, true));
    stretch(*transGradient, width, height);
    transGradient->scrollFactor->set(0, 0);
    add(transGradient);

    transBlack = std::make_shared<flixel::FlxSprite>();
    showUncached(*transBlack, std::make_shared<openfl::BitmapData>(1, 1, true, static_cast<std::uint32_t>(kBlack)));
    stretch(*transBlack, width, height + 400);
    transBlack->scrollFactor->set(0, 0);
    add(transBlack);

    // Centres the curtain over the surface: 2560 over 1280 gives x = -640, so it overhangs both
    // sides equally.
    transGradient->x = -(width - flixel::FlxG::width) / 2.0;
    transBlack->x = transGradient->x;

    std::weak_ptr<bool> alive = alive_;
    flixel::TweenOptions options;
    options.ease = flixel::FlxEase::linear;
    // Both fades end with the gradient just past the bottom. At zoom 1 on a 720-pixel surface it
    // stops at 770; a fade-out's black box, 1120 high, then spans -350 to 770 and covers
    // everything.
    const flixel::TweenTargets target{{"y", transGradient->height + 50}};
    if (isTransIn) {
        // With height 720 the gradient starts at -1120 and ends at -400. The first placeBlack puts
        // the box there, spanning -400 to 720, so the surface starts fully black.
        transGradient->y = transBlack->y - transBlack->height;
        options.onComplete = [this, alive](flixel::FlxTween&) {
            if (alive.lock()) close();
        };
        inTween_ = flixel::FlxTween::tween(rt::Value(transGradient), target, duration, options);
    } else {
        transGradient->y = -height;
        transBlack->y = transGradient->y - transBlack->height + 50;
        options.onComplete = [this, alive](flixel::FlxTween&) {
            if (alive.lock()) finish();
        };
        leTween = flixel::FlxTween::tween(rt::Value(transGradient), target, duration, options);
    }

    if (nextCamera) {
        transBlack->setCameras({nextCamera});
        transGradient->setCameras({nextCamera});
    }
    nextCamera = nullptr;
}

CustomFadeTransition::~CustomFadeTransition() = default;

void CustomFadeTransition::placeBlack() {
    if (isTransIn)
        transBlack->y = transGradient->y + transGradient->height;
    else
        transBlack->y = transGradient->y - transBlack->height;
}

void CustomFadeTransition::update(double elapsed) {
    // Placed once so the base update sees the box at the gradient's current position, and again in
    // case that update moved the gradient, so no gap shows between them.
    placeBlack();
    MusicBeatSubstate::update(elapsed);
    placeBlack();
}

// The tween's end and an early destroy both lead here; the callback runs once per fade.
void CustomFadeTransition::finish() {
    if (finished_) return;
    // Set before the call, so a callback that destroys this fade comes back into finish and
    // returns at once.
    finished_ = true;
    // A copy is called, so the callback may replace finishCallback without freeing the function
    // that is running.
    if (auto callback = finishCallback) callback();
}

void CustomFadeTransition::destroy() {
    if (isDestroyed()) return;
    if (leTween) {
        // Has to come before the cancel, or a fade-out cut short would lose the pending screen
        // change. A fade-in has no leTween and so never runs the callback.
        finish();
        leTween->cancel();
    }
    if (inTween_) inTween_->cancel();
    alive_.reset();
    MusicBeatSubstate::destroy();
}

#include "runtime/reflect/ClassBuilder.h"

void CustomFadeTransition::reflect(rt::ClassBuilder<CustomFadeTransition>& c) {
    c.base<MusicBeatSubstate>()
        .constructor<double, bool>({"duration", "isTransIn"})
        .staticField("finishCallback", &CustomFadeTransition::finishCallback)
        .staticField("nextCamera", &CustomFadeTransition::nextCamera)
        .field("leTween", &CustomFadeTransition::leTween)
        .field("isTransIn", &CustomFadeTransition::isTransIn)
        .field("transBlack", &CustomFadeTransition::transBlack)
        .field("transGradient", &CustomFadeTransition::transGradient);
}
