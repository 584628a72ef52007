// GraphicsSettingsSubState: the option page of quality settings (low quality, anti-aliasing with
// the preview character, shaders) and the frame rate (60 to 240, applied at once).
#pragma once

#include "source/options/BaseOptionsMenu.h"

namespace options {

class GraphicsSettingsSubState : public BaseOptionsMenu {
    RT_CLASS(GraphicsSettingsSubState, "options.GraphicsSettingsSubState")
    GraphicsSettingsSubState();

    // Applies ClientPrefs.framerate: the update rate first when raising above the draw rate,
    // else the draw rate first, so updates never run slower than draws.
    void onChangeFramerate();
    // Gives every direct sprite member of the page (not text objects, not group members) the
    // antialiasing flag of ClientPrefs.globalAntialiasing.
    void onChangeAntiAliasing();
};

}  // namespace options
