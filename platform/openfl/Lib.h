// Lib: openfl.Lib: the application's root container (Lib.current), on the window's stage.
#pragma once

#include <memory>
#include <string>

#include "platform/openfl/display/Sprite.h"

namespace openfl {

class Lib {
    RT_STATIC_CLASS(Lib, "openfl.Lib")
    // The root container; created with the first window and kept for the whole run.
    static std::shared_ptr<Sprite> current();
    static void setCurrent(std::shared_ptr<Sprite> root);
    // Opens [url] in the system browser ([target] is accepted; defined in openfl/net/GetURL.cpp).
    static void getURL(const std::string& url, const std::string& target = "");

private:
    static std::shared_ptr<Sprite> current_;
};

}  // namespace openfl
