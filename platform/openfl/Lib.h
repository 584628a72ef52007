// Lib: openfl.Lib: the application's root container (Lib.current), on the window's stage.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/openfl/display/Sprite.h"

namespace openfl {

class Lib {
    RT_STATIC_CLASS(Lib, "openfl.Lib")
    // The root container; created with the first window and kept for the whole run.
    static std::shared_ptr<Sprite> current();
    static void setCurrent(std::shared_ptr<Sprite> root);
    // Opens [url] in the system browser ([target] is accepted; defined in openfl/net/GetURL.cpp).
    static void getURL(const std::string& url, const std::string& target = "");
    // getURL as scripts and snippets reach it by name: opens [url] only when it is a
    // well-formed web address (isWebAddress); any other text is refused with a log line.
    static void getURLFromScript(const std::string& url, const std::string& target = "");
    // The longest address isWebAddress accepts, in bytes.
    static constexpr std::size_t kMaxWebAddressLength = 2048;
    // True for a well-formed http or https address (the scheme in any case): "://", a host
    // name, IPv4 or bracketed IPv6 address (no user name), an optional ":" and port (1 to 5
    // digits, at most 65535), then nothing or a path, query or fragment without spaces, control
    // characters, '\\', '"', '<', '>' or '`'; at most kMaxWebAddressLength bytes. The one rule
    // for every address the game hands to the system opener on a script's or mod's word.
    static bool isWebAddress(std::string_view url);

private:
    static std::shared_ptr<Sprite> current_;
};

}  // namespace openfl
