// FileReference (openfl.net): the save-file and open-file dialogs. save(text, name) lets the
// user pick a file and writes the text to it (atomically), then fires "complete", or "cancel",
// or "ioError" (the dialog failed or the write did: also logged). browse(filters) lets the user
// pick a file to open and fires "select" (name and path set), "cancel" or "ioError". The
// dialog backend comes from dialogs::FileDialogs; a backend that waits on the user runs on a
// worker thread. Every event is delivered on the game-loop thread (lime::MainThreadQueue), and
// the reference stays alive until its event has been dispatched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/openfl/events/EventDispatcher.h"
#include "platform/openfl/net/FileFilter.h"

namespace dialogs {
struct DialogAnswer;
}

namespace openfl {

class FileReference : public EventDispatcher {
    RT_CLASS(FileReference, "openfl.net.FileReference")
    FileReference() = default;

    // Opens the save dialog suggesting [defaultFileName]; the chosen file receives [data].
    // Ignored (logged) while a dialog of this reference is open.
    void save(const std::string& data, const std::string& defaultFileName = "");
    // Opens the open dialog listing [typeFilter]; false (nothing opens) while a dialog of this
    // reference is open.
    bool browse(const std::vector<FileFilterRef>& typeFilter = {});

    // File name (no folder) of the chosen or saved file; empty before.
    std::string name;
    // Full path of the chosen or saved file; empty when not known.
    const std::string& path() const { return path_; }
    // True from save()/browse() until its event has been dispatched.
    bool isPending() const { return pending_; }

private:
    enum class Op { Save, Browse };
    void finish(Op op, const dialogs::DialogAnswer& answer);

    std::string path_;
    bool pending_ = false;
};

using FileReferenceRef = std::shared_ptr<FileReference>;

}  // namespace openfl
