// FileDialogBackend: the interface every save/open file dialog implements. A request says which
// dialog (save or open), the name to suggest and the file filters; the answer is a chosen path,
// a cancel, or a failure with its reason. openfl.net.FileReference drives the backends and turns
// the answers into its events on the game-loop thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dialogs {

// One entry of a dialog's file-type list: "JSON" with patterns {"*.json"}.
struct FileFilterSpec {
    std::string description;
    std::vector<std::string> patterns;
};

struct DialogRequest {
    enum class Kind { Save, Open };
    Kind kind = Kind::Open;
    // Window title.
    std::string title;
    // File name offered in the save dialog (may be empty).
    std::string suggestedName;
    std::vector<FileFilterSpec> filters;
};

struct DialogAnswer {
    enum class Status { Chosen, Cancelled, Failed };
    Status status = Status::Cancelled;
    // The chosen file (Chosen only).
    std::string path;
    // Why the dialog failed (Failed only).
    std::string error;

    static DialogAnswer chosen(std::string p) { return {Status::Chosen, std::move(p), {}}; }
    static DialogAnswer cancelled() { return {Status::Cancelled, {}, {}}; }
    static DialogAnswer failed(std::string why) { return {Status::Failed, {}, std::move(why)}; }
};

class FileDialogBackend {
public:
    virtual ~FileDialogBackend() = default;
    // Shows the dialog of [request] and waits for the answer. Backends that block (a helper
    // program the user answers) are run on a worker thread; see blocks().
    virtual DialogAnswer ask(const DialogRequest& request) = 0;
    // True when ask() waits on the user, so it must not run on the game-loop thread.
    virtual bool blocks() const = 0;
    // Short name for log lines ("zenity", "saves folder", "scripted").
    virtual std::string name() const = 0;

    // Called with a dialog's answer on the game-loop thread; gives back the outcome once the
    // caller has acted on it (a save whose write failed comes back Failed with the reason).
    using Reply = std::function<DialogAnswer(const DialogAnswer&)>;
    // True for dialogs drawn inside the game: they are opened with askLater() on the game-loop
    // thread and answer from a later frame.
    virtual bool answersLater() const { return false; }
    // Opens the dialog of [request] and returns at once; [reply] runs when the user answers.
    virtual void askLater(const DialogRequest& request, Reply reply) { reply(ask(request)); }
};

}  // namespace dialogs
