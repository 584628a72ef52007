// openfl.Lib.getURL: opens an address through the engine's URL opener (the system browser, or
// the recording opener in headless runs). The target window name is accepted and not used: the
// browser decides where the page opens. Scripts reach it by name in a form that opens web
// addresses only, since the system opener would otherwise start whatever a file or custom
// scheme points at.
#include <string_view>

#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/Lib.h"
#include "runtime/log/Log.h"

namespace openfl {
namespace {

// True when [url] starts with "http://" or "https://" (the scheme in any case).
bool isWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

void Lib::getURL(const std::string& url, const std::string&) { dialogs::UrlOpener::current()->open(url); }

void Lib::getURLFromScript(const std::string& url, const std::string& target) {
    RT_FAIL_IF(!isWebAddress(url), , "openfl.Lib.getURL: '{}' is not an http or https address; not opened", url);
    getURL(url, target);
}

}  // namespace openfl
