/*
 * Opens a file panel for each dialog request and hands it the reply to call later. The browser
 * keeps only a weak pointer to the panel, so it never extends the panel's life, and panel() treats
 * a closed one like a destroyed one.
 */
#include "platform/flixel/ui/filebrowser/InGameFileBrowser.h"

#include <filesystem>
#include <system_error>

#include "platform/dialogs/FileDialogs.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"

namespace flixel {

dialogs::DialogAnswer InGameFileBrowser::ask(const dialogs::DialogRequest&) {
    return dialogs::DialogAnswer::failed("the in-game file browser answers from the game loop only");
}

void InGameFileBrowser::askLater(const dialogs::DialogRequest& request, Reply reply) {
    if (!FlxG::state() || !FlxG::cameras || FlxG::cameras->list.empty()) {
        reply(dialogs::DialogAnswer::failed("no game screen to show the file browser on"));
        return;
    }
    // The old dialog is cancelled before its successor is built, so two panels are never open
    // together.
    if (auto open = panel()) open->cancel();
    std::error_code ec;
    std::filesystem::path start = std::filesystem::current_path(ec);
    if (ec) start = std::filesystem::path("/");
    auto p = std::make_shared<FileBrowserPanel>(request, std::move(reply), start.string());
    p->open();
    panel_ = p;
}

void InGameFileBrowser::install() {
    static const auto browser = std::make_shared<InGameFileBrowser>();
    dialogs::FileDialogs::setInGameBackend(browser);
}

FileBrowserPanelRef InGameFileBrowser::panel() const {
    auto p = panel_.lock();
    return p && p->isOpen() ? p : nullptr;
}

}  // namespace flixel
