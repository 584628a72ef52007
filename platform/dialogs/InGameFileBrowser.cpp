/*
 * Opens a file browser panel for each request and remembers it only through a weak pointer, so
 * this backend never keeps a panel alive.
 */
#include "platform/dialogs/InGameFileBrowser.h"

#include <filesystem>
#include <system_error>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"

namespace dialogs {

DialogAnswer InGameFileBrowser::ask(const DialogRequest&) {
    return DialogAnswer::failed("the in-game file browser answers from the game loop only");
}

void InGameFileBrowser::askLater(const DialogRequest& request, Reply reply) {
    if (!flixel::FlxG::state() || !flixel::FlxG::cameras || flixel::FlxG::cameras->list.empty()) {
        reply(DialogAnswer::failed("no game screen to show the file browser on"));
        return;
    }
    // The old panel is cancelled before the new one is created, so panel_ still refers to the old
    // one during the cancel.
    if (auto open = panel()) open->cancel();
    std::error_code ec;
    std::filesystem::path start = std::filesystem::current_path(ec);
    if (ec) start = std::filesystem::path("/");
    auto p = std::make_shared<FileBrowserPanel>(request, std::move(reply), start.string());
    p->open();
    panel_ = p;
}

// A panel that has been destroyed and one that still exists but has closed both count as none.
FileBrowserPanelRef InGameFileBrowser::panel() const {
    auto p = panel_.lock();
    return p && p->isOpen() ? p : nullptr;
}

}  // namespace dialogs
