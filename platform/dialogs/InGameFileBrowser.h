// InGameFileBrowser: the file-dialog backend drawn inside the game with our own widgets, for
// runs with a window but no desktop dialog program. A dialog opens a FileBrowserPanel over the
// current screen's top camera, starting in the working directory, and answers from a later
// frame without holding the game loop. One panel at a time: a new dialog cancels the open one.
#pragma once

#include <memory>

#include "platform/dialogs/FileBrowserPanel.h"

namespace dialogs {

class InGameFileBrowser : public FileDialogBackend {
public:
    // The panel can only answer from the game loop, so a waiting ask() is refused.
    DialogAnswer ask(const DialogRequest& request) override;
    bool blocks() const override { return false; }
    std::string name() const override { return "in-game browser"; }
    bool answersLater() const override { return true; }
    // Opens the panel; fails at once (through [reply]) when there is no game screen to show it on.
    void askLater(const DialogRequest& request, Reply reply) override;

    // The open panel, null when none is open.
    FileBrowserPanelRef panel() const;

private:
    std::weak_ptr<FileBrowserPanel> panel_;
};

}  // namespace dialogs
