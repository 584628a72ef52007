#include "platform/dialogs/FileDialogs.h"

#include <cstdlib>
#include <mutex>

#include "platform/dialogs/InGameFileBrowser.h"
#include "platform/dialogs/NativeFileDialog.h"
#include "platform/dialogs/Process.h"
#include "platform/dialogs/SaveFolderDialog.h"
#include "platform/lime/app/Application.h"

namespace dialogs {

namespace {

std::mutex gMutex;
std::shared_ptr<FileDialogBackend> gForced;

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::shared_ptr<FileDialogBackend> automatic() {
    auto* app = lime::Application::current();
    bool headless = !app || app->options.video == lime::VideoBackend::None;
    if (headless) return std::make_shared<SaveFolderDialog>();
    if (hasDisplay()) {
        if (findProgram("zenity")) return std::make_shared<NativeFileDialog>(DialogHelper::Zenity);
        if (findProgram("kdialog")) return std::make_shared<NativeFileDialog>(DialogHelper::KDialog);
    }
    // One browser for the whole run, so a new dialog can close the panel of the last one.
    static const auto browser = std::make_shared<InGameFileBrowser>();
    return browser;
}

}  // namespace

std::shared_ptr<FileDialogBackend> FileDialogs::current() {
    {
        std::lock_guard lock(gMutex);
        if (gForced) return gForced;
    }
    return automatic();
}

void FileDialogs::setBackend(std::shared_ptr<FileDialogBackend> backend) {
    std::lock_guard lock(gMutex);
    gForced = std::move(backend);
}

}  // namespace dialogs
