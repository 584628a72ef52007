// SpriteMovieClip: plays one timeline symbol: holds it as its only child, forwards frame, label,
// loop-mode and type access to it, and steps it in real time at a frame rate (its own, else the
// library's). The frame maker seeks labels and frames through it and draws it into bitmaps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/openfl/display/Sprite.h"
#include "source/animateatlas/displayobject/SpriteSymbol.h"

namespace animateatlas::displayobject {

class SpriteMovieClip : public openfl::Sprite {
    RT_CLASS(SpriteMovieClip, "animateatlas.displayobject.SpriteMovieClip")
    explicit SpriteMovieClip(SpriteSymbolRef symbol = nullptr);
    // A clip around [symbol] with the symbol added as its only child.
    static std::shared_ptr<SpriteMovieClip> create(SpriteSymbolRef symbol);

    SpriteSymbolRef symbol;
    // The clip's own frame rate; unset means the library's.
    std::optional<double> _framerate;
    // Milliseconds accumulated towards the next step.
    double frameElapsed = 0;

    // Most frames one update steps; far more than any export is shown at (60 000 frames per
    // second at 60 calls a second).
    static constexpr int kMaxStepsPerUpdate = 1000;

    // Steps by [dt] milliseconds (negative: backwards), at most kMaxStepsPerUpdate frames. A
    // frame rate that is not above 0, or not finite, steps nothing.
    void update(int dt);
    std::vector<std::string> getFrameLabels() const;
    // First frame of [label]; -1 when the timeline has none.
    int getFrame(const std::string& label) const;

    int get_currentFrame() const;
    int set_currentFrame(int value);
    rt::Value get_currentLabel() const;
    // Moves to the first frame of [label] (the last frame when there is no such label).
    std::string set_currentLabel(const std::string& label);
    double get_framerate() const;
    double set_framerate(double value);
    std::vector<std::shared_ptr<openfl::DisplayObjectContainer>> get_layers() const;
    std::string get_loopMode() const;
    void set_loopMode(const rt::Value& value);
    int get_numFrames() const;
    int get_numLayers() const;
    std::string get_symbolName() const;
    std::string get_type() const;
    void set_type(const rt::Value& value);

private:
    void attachSymbol();
    // Keeps the library alive as long as the clip (symbols only refer to it weakly).
    std::shared_ptr<SpriteAnimationLibrary> library_;
};

using SpriteMovieClipRef = std::shared_ptr<SpriteMovieClip>;

}  // namespace animateatlas::displayobject
