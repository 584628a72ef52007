// InGameFileBrowser: the file-dialog backend drawn inside the game with our own widgets, for
// runs with a window but no desktop dialog program. A dialog opens a FileBrowserPanel over the
// current screen's top camera, starting in the working directory, and answers from a later
// frame without holding the game loop. One panel at a time: a new dialog cancels the open one.
// The game's start-up installs it as the file dialogs' in-game backend.
#pragma once

#include <memory>

#include "platform/flixel/ui/filebrowser/FileBrowserPanel.h"

namespace flixel {

class InGameFileBrowser : public dialogs::FileDialogBackend {
public:
    // The panel can only answer from the game loop, so a waiting ask() is refused.
    dialogs::DialogAnswer ask(const dialogs::DialogRequest& request) override;
    bool blocks() const override { return false; }
    std::string name() const override { return "in-game browser"; }
    bool answersLater() const override { return true; }
    // Opens the panel; fails at once (through [reply]) when there is no game screen to show it on.
    void askLater(const dialogs::DialogRequest& request, Reply reply) override;

    // The open panel, null when none is open.
    FileBrowserPanelRef panel() const;

    // Makes the one browser of the run the file dialogs' in-game backend.
    static void install();

private:
    std::weak_ptr<FileBrowserPanel> panel_;
};

}  // namespace flixel
