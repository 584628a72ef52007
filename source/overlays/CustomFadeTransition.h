// CustomFadeTransition: the overlay that hides every change of screen: a black curtain with a
// soft gradient edge sliding down over the game surface, sized to the main camera's zoom. A
// fade-out starts just above the surface, covers it and then calls finishCallback (which the
// base screen's switchState sets to the pending change); a fade-in starts covering the
// surface, uncovers it from the top and closes itself. Both sprites ignore camera scroll.
#pragma once

#include <functional>
#include <memory>

#include "platform/flixel/FlxSprite.h"
#include "platform/flixel/tweens/FlxTween.h"
#include "source/song/MusicBeatSubstate.h"

class CustomFadeTransition : public MusicBeatSubstate {
    RT_CLASS(CustomFadeTransition, "CustomFadeTransition")
    // Builds the curtain and starts its linear tween of [duration] seconds; [isTransIn] picks
    // a fade-in (true) or a fade-out (false). The game uses (0.7, true) and (0.6, false).
    CustomFadeTransition(double duration, bool isTransIn);
    ~CustomFadeTransition() override;

    // What a fade-out calls when the surface is covered (or when it is destroyed before that);
    // set by MusicBeatState.switchState, never cleared here. A fade-out calls it at most once.
    static std::function<void()> finishCallback;
    // When set while a fade is built, both of its sprites draw on this camera only; every
    // construction clears it.
    static flixel::FlxCameraRef nextCamera;

    // The running tween of a fade-out; null for a fade-in.
    std::shared_ptr<flixel::FlxTween> leTween;
    bool isTransIn = false;
    // The solid part of the curtain (width × height + 400), drawn above the gradient.
    flixel::FlxSpriteRef transBlack;
    // The gradient edge (width × height): transparent to black downwards for a fade-in, black
    // to transparent for a fade-out.
    flixel::FlxSpriteRef transGradient;

    // Keeps the black box against the gradient's opaque edge around the overlay update.
    void update(double elapsed) override;
    // A fade-out that has not called finishCallback yet calls it now; both tweens stop.
    void destroy() override;

private:
    void placeBlack();
    void finish();

    // The fade-in's tween (not exposed): stopped on destroy so it never moves freed sprites.
    std::shared_ptr<flixel::FlxTween> inTween_;
    bool finished_ = false;
    // Expires with this object; the tween callbacks check it before touching the fade.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
