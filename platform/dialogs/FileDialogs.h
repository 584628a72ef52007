// FileDialogs: which file-dialog backend the engine uses. A backend set here (tests set the
// scripted one) wins; otherwise headless runs (no window) use the saves folder, and a run with a
// window uses zenity, else kdialog, when the program is installed and a display is set, else the
// in-game backend (the file browser drawn with the game's widgets, installed at start-up; the
// saves folder while none is).
#pragma once

#include <memory>

#include "platform/dialogs/FileDialogBackend.h"

namespace dialogs {

class FileDialogs {
public:
    // The backend for the next dialog.
    static std::shared_ptr<FileDialogBackend> current();
    // Forces [backend] for every later dialog; null returns to the automatic choice.
    static void setBackend(std::shared_ptr<FileDialogBackend> backend);
    // The one backend drawn inside the game, for windowed runs without a dialog program (one
    // for the whole run, so a new dialog can close the panel of the last one).
    static void setInGameBackend(std::shared_ptr<FileDialogBackend> backend);
};

}  // namespace dialogs
