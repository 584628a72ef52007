/*
 * Runs a file dialog inside the game. open builds the widgets, centres them on the last camera and
 * takes the focus; after that update polls the widgets, keys and mouse until confirm or cancel
 * sends an answer through reply_. refresh reloads entries_ for folder_, and showRows maps a window
 * of it, starting at scroll_, onto a fixed set of row texts. Both scroll_ and selected_ are
 * indexes into entries_, so they are reset whenever it is reloaded. close gives back the focus and
 * the plugin slot, and leaves destruction for later.
 */
#include "platform/flixel/ui/filebrowser/FileBrowserPanel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/FlxInput.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/PluginFrontEnd.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "runtime/fs/FileSystem.h"

namespace flixel {

namespace {

constexpr int kEnter = 13, kEscape = 27;
constexpr std::int32_t kPanelColor = static_cast<std::int32_t>(0xF0202830);
constexpr std::int32_t kHighlightColor = static_cast<std::int32_t>(0xFF3A5478);
constexpr std::int32_t kTextColor = static_cast<std::int32_t>(0xFFFFFFFF);
constexpr std::int32_t kDimColor = static_cast<std::int32_t>(0xFFB0B8C0);
constexpr std::int32_t kErrorColor = static_cast<std::int32_t>(0xFFFF4040);
// Longest folder path or entry name shown in full, in bytes: longer ones are cut (a folder keeps
// its end, a name its start and end) so each stays on one line.
constexpr std::size_t kMostChars = 70;

// Shortens by bytes, then moves each cut so that it drops a split character rather than keeping
// half of it. For 100 plain letters, a name keeps its first 35 and last 35 around the dots, and a
// folder keeps its last 70 after them.
std::string shortened(const std::string& text, bool keepEnd) {
    if (text.size() <= kMostChars) return text;
    // Cut on character boundaries: skip UTF-8 continuation bytes.
    auto start = [&](std::size_t i) {
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        return i;
    };
    auto end = [&](std::size_t i) {
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
        return i;
    };
    if (keepEnd) return "..." + text.substr(start(text.size() - kMostChars));
    const std::size_t head = end(kMostChars / 2), tail = start(text.size() - kMostChars / 2);
    return text.substr(0, head) + "..." + text.substr(tail);
}

FlxUITextRef label(double x, double y, double width, const std::string& text, int size, std::int32_t color) {
    auto t = std::make_shared<FlxUIText>(x, y, width, text, size);
    t->color = color;
    return t;
}

}  // namespace

FileBrowserPanel::FileBrowserPanel(dialogs::DialogRequest request, dialogs::FileDialogBackend::Reply reply,
                                   std::string folder)
    : request_(std::move(request)), reply_(std::move(reply)),
      folder_(std::filesystem::path(std::move(folder)).lexically_normal().string()) {
    // A trailing slash would make parent_path of "/data/a/" return "/data/a", so ".." would not go
    // up. The size test keeps the root "/" intact.
    if (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

void FileBrowserPanel::open() {
    const bool save = request_.kind == dialogs::DialogRequest::Kind::Save;
    auto back = std::make_shared<FlxSprite>();
    back->makeGraphic(kWidth, kHeight, kPanelColor);
    // Members draw in the order they are added: the background first, and the highlight before the
    // rows so that their text stays on top.
    add(back);
    std::string title = request_.title.empty() ? std::string(save ? "Save" : "Open") : request_.title;
    title_ = label(10, 8, kWidth - 20, title, 12, kTextColor);
    add(title_);
    folderText_ = label(10, 28, kWidth - 20, "", 8, kDimColor);
    add(folderText_);
    highlight_ = std::make_shared<FlxSprite>(kListX, kListTop);
    highlight_->makeGraphic(kWidth - 2 * kListX, kRowHeight, kHighlightColor);
    highlight_->visible = false;
    add(highlight_);
    for (int i = 0; i < kRows; ++i) {
        rows_.push_back(label(kListX + 4, kListTop + i * kRowHeight + 2, kWidth - 2 * kListX - 8, "", 8, kTextColor));
        add(rows_.back());
    }
    // The list ends at 48 + 12 × 16 = 240, so the field starts at 250, the error line at 272 and
    // the buttons at 290.
    const int fieldY = kListTop + kRows * kRowHeight + 10;
    if (save) {
        add(label(10, fieldY + 2, 70, "File name:", 8, kTextColor));
        nameField = std::make_shared<FlxUIInputText>(80, fieldY, kWidth - 90, request_.suggestedName, 8);
        nameField->broadcastToFlxUI = false;
        nameField->hasFocus = true;
        nameField->caretIndex = nameField->length();
        add(nameField);
    }
    error_ = label(10, fieldY + 22, kWidth - 20, "", 8, kErrorColor);
    add(error_);
    // The buttons belong to the panel, so a strong pointer in their callbacks would be a cycle
    // that keeps the panel alive.
    std::weak_ptr<FileBrowserPanel> weak = std::static_pointer_cast<FileBrowserPanel>(shared_from_this());
    okButton = std::make_shared<FlxUIButton>(kWidth - 180, kHeight - 30, save ? "Save" : "Open", [weak] {
        if (auto p = weak.lock()) p->confirm();
    });
    cancelButton = std::make_shared<FlxUIButton>(kWidth - 90, kHeight - 30, "Cancel", [weak] {
        if (auto p = weak.lock()) p->cancel();
    });
    for (auto& b : {okButton, cancelButton}) {
        b->broadcastToFlxUI = false;
        add(b);
    }
    // Called once the widgets are all added, so the camera, scroll factor and position reach each
    // of them.
    followTopCamera();
    open_ = true;
    refresh();
    auto self = shared_from_this();
    FlxG::plugins->add(std::static_pointer_cast<FlxBasic>(self));
    FlxUI::forceFocus(true, std::static_pointer_cast<FlxBasic>(self));
}

void FileBrowserPanel::followTopCamera() {
    auto& cams = FlxG::cameras->list;
    // Runs on each update but does nothing until the last camera in the list changes. With no
    // cameras it keeps the one it had.
    if (cams.empty() || cams.back() == camera_) return;
    camera_ = cams.back();
    scrollFactor->set(0, 0);
    for (auto& m : members)
        if (m) m->scrollFactor->set(0, 0);
    setCameras({camera_});
    // On a 640 × 480 camera the panel lands at (80, 80). The floor keeps it on whole pixels when
    // the difference is odd.
    x = std::floor((camera_->width - kWidth) / 2.0);
    y = std::floor((camera_->height - kHeight) / 2.0);
}

void FileBrowserPanel::refresh() {
    entries_ = listFolder(folder_, request_.filters);
    scroll_ = 0;
    selected_ = -1;
    folderText_->text = shortened(folder_, true);
    showRows();
}

void FileBrowserPanel::showRows() {
    // Hidden first and shown again only if the selected entry falls inside the window, so
    // scrolling it out of view hides the highlight.
    highlight_->visible = false;
    for (int i = 0; i < kRows; ++i) {
        const int index = scroll_ + i;
        if (index >= static_cast<int>(entries_.size())) {
            rows_[i]->text = "";
            continue;
        }
        const auto& e = entries_[index];
        rows_[i]->text = shortened(e.isFolder ? e.name + "/" : e.name, false);
        if (index == selected_) {
            highlight_->visible = true;
            // Members hold screen positions, so the panel's own y is added. With scroll 5 and
            // entry 7 selected, i is 2 and the highlight sits 48 + 32 = 80 below the panel's top.
            highlight_->y = y + kListTop + i * kRowHeight;
        }
    }
}

std::vector<std::string> FileBrowserPanel::rowTexts() const {
    std::vector<std::string> out;
    for (const auto& r : rows_)
        if (!r->text.get().empty()) out.push_back(r->text.get());
    return out;
}

void FileBrowserPanel::showError(const std::string& message) { error_->text = message; }

void FileBrowserPanel::enterFolder(const std::string& name) {
    std::filesystem::path here(folder_);
    std::string next = name == ".." ? here.parent_path().string() : (here / name).string();
    // folder_ changes only after this test, so a failed move keeps the current listing and
    // selection. A typed file name survives a change of folder.
    if (!rt::fs::isDirectory(next)) {
        showError("[" + next + "] cannot open the folder");
        return;
    }
    folder_ = next;
    showError("");
    refresh();
}

void FileBrowserPanel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    // A copy, because enterFolder reloads entries_ and a reference into it would dangle.
    const FolderEntry e = entries_[index];
    if (e.isFolder) {
        enterFolder(e.name);
        return;
    }
    selected_ = index;
    if (nameField) {
        // Uses the entry's full name, as the row's text may be shortened.
        nameField->text = e.name;
        nameField->caretIndex = nameField->length();
    }
    showRows();
}

void FileBrowserPanel::confirm() {
    if (!open_) return;
    std::string name;
    if (nameField) {
        name = nameField->text.get();
        // The typed name must be a single path part, so the result stays in the folder shown.
        if (auto problem = fileNameProblem(name)) {
            showError(*problem);
            return;
        }
    } else if (selected_ >= 0) {
        name = entries_[selected_].name;
    } else {
        showError("choose a file");
        return;
    }
    std::string path = (std::filesystem::path(folder_) / name).string();
    if (rt::fs::isDirectory(path)) {
        showError("\"" + name + "\" is a folder");
        return;
    }
    // Set before the reply, so cancelling after a failed save closes the panel without a second
    // answer. confirm does not test it, so the user can retry with another name.
    answered_ = true;
    dialogs::DialogAnswer outcome = reply_(dialogs::DialogAnswer::chosen(path));
    if (outcome.status == dialogs::DialogAnswer::Status::Failed) {
        showError("Cannot save: " + outcome.error);
        return;
    }
    close();
}

void FileBrowserPanel::cancel() {
    if (!open_) return;
    if (!answered_) {
        answered_ = true;
        reply_(dialogs::DialogAnswer::cancelled());
    }
    close();
}

void FileBrowserPanel::close() {
    // Cleared first, so confirm, cancel and update do nothing from here until the panel is
    // destroyed.
    open_ = false;
    // The posted function holds this pointer, which keeps the panel alive until destroy has run
    // even after the plugin list lets go.
    auto self = std::static_pointer_cast<FlxBasic>(shared_from_this());
    FlxUI::forceFocus(false, self);
    FlxG::plugins->remove(self);
    // Destroyed next frame: this may run inside the panel's own update.
    lime::MainThreadQueue::post([self] { self->destroy(); });
}

void FileBrowserPanel::handleMouse() {
    auto& mouse = *FlxG::mouse;
    auto m = mouse.getScreenPosition(camera_);
    const double left = x + kListX, top = y + kListTop;
    // The far edges are excluded, which keeps the row worked out below within 0 to 11.
    const bool overList = m->x >= left && m->x < left + kWidth - 2 * kListX && m->y >= top &&
                          m->y < top + kRows * kRowHeight;
    if (mouse.wheel != 0 && overList) {
        // With 30 entries and 12 rows the last scroll position is 18; a list that fits gives 0 and
        // cannot scroll. A positive wheel value moves towards the start.
        const int most = std::max(0, static_cast<int>(entries_.size()) - kRows);
        scroll_ = std::clamp(scroll_ - mouse.wheel, 0, most);
        showRows();
    }
    // A click 40 pixels down the list is row 2 (40 / 16 = 2.5, cut), which at scroll 5 is entry 7.
    // choose ignores clicks on empty rows past the end.
    if (mouse.justPressed() && overList) choose(scroll_ + static_cast<int>((m->y - top) / kRowHeight));
}

void FileBrowserPanel::update(double elapsed) {
    if (!open_) return;
    followTopCamera();
    FlxUIGroup::update(elapsed);
    // A button clicked during the group's update may have closed the panel, so keys and mouse are
    // not read after that.
    if (!open_ || isDestroyed()) return;
    // Tested before ENTER, so pressing both in one frame cancels.
    if (FlxG::keys->anyJustPressed({kEscape})) {
        cancel();
        return;
    }
    if (FlxG::keys->anyJustPressed({kEnter})) {
        confirm();
        return;
    }
    if (camera_ && FlxG::mouse && FlxG::mouse->enabled) handleMouse();
}

}  // namespace flixel
