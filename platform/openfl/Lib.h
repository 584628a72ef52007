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
    // getURL as scripts and snippets reach it by name: opens [url] only when it is an http or
    // https address; any other text is refused with a log line.
    static void getURLFromScript(const std::string& url, const std::string& target = "");

private:
    static std::shared_ptr<Sprite> current_;
};

}  // namespace openfl
