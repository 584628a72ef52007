// SaveFolderDialog: the stand-in used when no dialog can be shown (no helper program, no
// display, headless runs). A save goes, without asking, to the file named like the suggestion
// inside the "saves/" folder under the working directory (the folder is made when missing; the
// name is confined to that folder). An open request fails, as there is nothing to pick from.
#pragma once

#include "platform/dialogs/FileDialogBackend.h"

namespace dialogs {

class SaveFolderDialog : public FileDialogBackend {
public:
    // Folder the saves go to, relative to the working directory.
    static constexpr const char* kFolder = "saves";

    DialogAnswer ask(const DialogRequest& request) override;
    bool blocks() const override { return false; }
    std::string name() const override { return "saves folder"; }
};

}  // namespace dialogs
