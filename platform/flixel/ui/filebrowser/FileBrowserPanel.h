// FileBrowserPanel: the in-game file browser's panel, drawn over the top camera of the current
// screen. It lists the folders and files of the current folder (".." first, folders, then the
// files matching the request's filters), scrolls with the mouse wheel, enters a folder on a
// click, selects a file on a click, and for saves has a file-name field pre-filled with the
// suggested name. Save/Open (or ENTER) answers with the chosen path, Cancel (or ESCAPE) with a
// cancel. A save whose write fails shows a short red line and stays open, so the user can pick
// another place. Lives in FlxG.plugins while open, holding the widget kit's focus so the screen
// underneath takes no presses. Built from the widget kit (flixel/addons/ui).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/FileDialogBackend.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/addons/ui/FlxUIText.h"
#include "platform/flixel/ui/filebrowser/FolderListing.h"

namespace flixel {

class FileBrowserPanel : public FlxUIGroup {
public:
    // Rows of the list shown at once.
    static constexpr int kRows = 12;
    // Panel size and layout in pixels (local to the panel's top-left corner).
    static constexpr int kWidth = 480, kHeight = 320;
    static constexpr int kListX = 10, kListTop = 48, kRowHeight = 16;

    // A panel for [request] starting in folder [folder]; [reply] gets the answer.
    FileBrowserPanel(dialogs::DialogRequest request, dialogs::FileDialogBackend::Reply reply,
                     std::string folder);

    // Builds the widgets on the top camera and starts taking input (call once, after
    // make_shared).
    void open();
    // Answers a cancel (unless an answer went out already) and closes.
    void cancel();
    // Save or Open: answers with the chosen file (see the header comment).
    void confirm();
    // Shows folder [name] of the current folder ("..": the parent).
    void enterFolder(const std::string& name);
    // Selects row [index] of the whole listing: a folder is entered, a file selected.
    void choose(int index);

    bool isOpen() const { return open_; }
    // Absolute path of the folder shown.
    const std::string& folder() const { return folder_; }
    const std::vector<FolderEntry>& entries() const { return entries_; }
    // Texts of the visible rows (folders end in "/").
    std::vector<std::string> rowTexts() const;
    // Index of the first visible entry.
    int scroll() const { return scroll_; }
    // The red line ("" when none).
    std::string errorText() const { return error_ ? error_->text.get() : std::string(); }
    const FlxUITextRef& error() const { return error_; }
    // The file-name field (saves only, else null), the Save/Open and Cancel buttons.
    FlxUIInputTextRef nameField;
    FlxUIButtonRef okButton, cancelButton;

    void update(double elapsed) override;

private:
    void refresh();
    void showRows();
    void showError(const std::string& message);
    void close();
    void followTopCamera();
    void handleMouse();

    dialogs::DialogRequest request_;
    dialogs::FileDialogBackend::Reply reply_;
    std::string folder_;
    std::vector<FolderEntry> entries_;
    int scroll_ = 0;
    int selected_ = -1;  // index into entries_ of the selected file
    bool open_ = false;
    bool answered_ = false;  // an answer went out (a failed save keeps the panel open)
    FlxUITextRef title_, folderText_, error_;
    std::vector<FlxUITextRef> rows_;
    FlxSpriteRef highlight_;
    FlxCameraRef camera_;
};

using FileBrowserPanelRef = std::shared_ptr<FileBrowserPanel>;

}  // namespace flixel
