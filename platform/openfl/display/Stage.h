// Stage: the root of a window's display list. It knows the window size (stageWidth and
// stageHeight, window pixels), the alignment and scale mode the game sets, and the frame rate
// the application loop paces itself by; key and text events are dispatched on it.
#pragma once

#include <memory>
#include <string>

#include "platform/openfl/display/DisplayObjectContainer.h"

namespace lime {
class Window;
}

namespace openfl {

class Stage : public DisplayObjectContainer {
    RT_CLASS(Stage, "openfl.display.Stage")
    Stage(int width = 0, int height = 0, int color = 0) : stageWidth(width), stageHeight(height), color(color) {}

    int stageWidth;
    int stageHeight;
    int color;
    // "tl", "t", ... as the game sets it; stored only (the game surface is scaled by the window layer).
    std::string align;
    std::string scaleMode = "showAll";
    // Frames per second the application loop runs at on a real clock.
    double frameRate = 60;
    // "normal" or "fullScreen" / "fullScreenInteractive" (follows the window).
    std::string getDisplayState() const;
    void setDisplayState(const std::string& state);

    // The window showing this stage (null in tests that build a stage alone).
    lime::Window* window = nullptr;

    // Makes this the stage of itself, so children added later get "addedToStage".
    void initStage();
};

}  // namespace openfl
