// FPS: the frame-rate counter display object: counts the frames of the last second. Drawing its
// text comes with the text layer; here it keeps position, colour, visibility and the count.
#pragma once

#include <deque>
#include <memory>

#include "platform/openfl/display/DisplayObject.h"

namespace openfl {

struct FPSLabel;

class FPS : public DisplayObject {
    RT_CLASS(FPS, "openfl.display.FPS")
    // [color] is 0xRRGGBB.
    FPS(double x = 10, double y = 10, int color = 0x000000);

    int textColor;
    // Frames counted over the last second.
    int currentFPS = 0;

    void frame(double deltaMs) override;
    // Draws "FPS: N" and the memory in use in the engine's default font (openfl/text/FPSText.cpp).
    void render(backend::FrameCommands& out) override;
    // The text drawn now: "FPS: N", then "Memory: M MB" (resident memory, sampled each second).
    std::string text() const;

private:
    std::shared_ptr<FPSLabel> label_;
    std::deque<double> times_;
    double now_ = 0;
};

}  // namespace openfl
