// openfl.Lib.getURL: opens an address through the engine's URL opener (the system browser, or
// the recording opener in headless runs). The target window name is accepted and not used: the
// browser decides where the page opens.
#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/Lib.h"

namespace openfl {

void Lib::getURL(const std::string& url, const std::string&) { dialogs::UrlOpener::current()->open(url); }

}  // namespace openfl
