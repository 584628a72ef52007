// Lib: openfl.Lib: the application's root container (Lib.current), on the window's stage.
#pragma once

#include <memory>

#include "platform/openfl/display/Sprite.h"

namespace openfl {

class Lib {
    RT_STATIC_CLASS(Lib, "openfl.Lib")
    // The root container; created with the first window and kept for the whole run.
    static std::shared_ptr<Sprite> current();
    static void setCurrent(std::shared_ptr<Sprite> root);

private:
    static std::shared_ptr<Sprite> current_;
};

}  // namespace openfl
