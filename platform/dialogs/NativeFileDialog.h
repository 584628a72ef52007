// NativeFileDialog: the desktop's own file dialog, shown by a helper program (zenity or kdialog)
// started from an argument vector. ask() blocks until the user answers.
#pragma once

#include "platform/dialogs/DialogCommand.h"

namespace dialogs {

class NativeFileDialog : public FileDialogBackend {
public:
    explicit NativeFileDialog(DialogHelper helper) : helper_(helper) {}

    DialogAnswer ask(const DialogRequest& request) override;
    bool blocks() const override { return true; }
    std::string name() const override { return helper_ == DialogHelper::Zenity ? "zenity" : "kdialog"; }

private:
    DialogHelper helper_;
};

}  // namespace dialogs
