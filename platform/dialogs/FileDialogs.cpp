/*
 * Picks the dialog backend anew on each request: a forced one first, then the automatic choice.
 * The two installed backends are shared state guarded by one mutex, and callers receive shared
 * pointers, so a backend replaced meanwhile lives on until its last user lets go.
 */
#include "platform/dialogs/FileDialogs.h"

#include <cstdlib>
#include <mutex>

#include "platform/dialogs/NativeFileDialog.h"
#include "platform/dialogs/Process.h"
#include "platform/dialogs/SaveFolderDialog.h"
#include "platform/dialogs/WindowedRun.h"

namespace dialogs {

namespace {

std::mutex gMutex;
std::shared_ptr<FileDialogBackend> gForced;
std::shared_ptr<FileDialogBackend> gInGame;

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

std::shared_ptr<FileDialogBackend> automatic() {
    if (!isWindowedRun()) return std::make_shared<SaveFolderDialog>();
    if (hasDisplay()) {
        if (findProgram("zenity")) return std::make_shared<NativeFileDialog>(DialogHelper::Zenity);
        if (findProgram("kdialog")) return std::make_shared<NativeFileDialog>(DialogHelper::KDialog);
    }
    std::lock_guard lock(gMutex);
    if (gInGame) return gInGame;
    return std::make_shared<SaveFolderDialog>();
}

}  // namespace

std::shared_ptr<FileDialogBackend> FileDialogs::current() {
    {
        // The inner scope frees the mutex before automatic() locks it again; std::mutex is not
        // recursive, so holding it would deadlock.
        std::lock_guard lock(gMutex);
        if (gForced) return gForced;
    }
    return automatic();
}

void FileDialogs::setBackend(std::shared_ptr<FileDialogBackend> backend) {
    std::lock_guard lock(gMutex);
    gForced = std::move(backend);
}

void FileDialogs::setInGameBackend(std::shared_ptr<FileDialogBackend> backend) {
    std::lock_guard lock(gMutex);
    gInGame = std::move(backend);
}

}  // namespace dialogs
