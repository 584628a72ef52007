/*
 * Answers without showing anything: an open request fails at once, while a save receives a path
 * inside the fixed folder, named "untitled" when there is no suggestion.
 */
#include "platform/dialogs/SaveFolderDialog.h"

#include <filesystem>

#include "runtime/fs/FileSystem.h"

namespace dialogs {

DialogAnswer SaveFolderDialog::ask(const DialogRequest& request) {
    if (request.kind == DialogRequest::Kind::Open) return DialogAnswer::failed("no file dialog is available to choose a file");
    std::string name = request.suggestedName.empty() ? std::string("untitled") : request.suggestedName;
    auto path = rt::fs::confine(kFolder, name);
    if (!path.ok()) return DialogAnswer::failed(path.error().message());
    // The folder is derived from the confined path itself, so it exists before the caller writes
    // there.
    std::string parent = std::filesystem::path(path.value()).parent_path().string();
    if (!rt::fs::makeDirectories(parent)) return DialogAnswer::failed("[" + parent + "] cannot make the folder");
    return DialogAnswer::chosen(path.value());
}

}  // namespace dialogs
