#include "platform/openfl/net/FileReference.h"

#include <filesystem>
#include <thread>

#include "platform/dialogs/FileDialogs.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace openfl {

namespace {

// Runs [job] where the backend allows: on a worker thread when it waits on the user. The job
// holds the file reference, and through it the listeners scripts added; the worker hands the
// job to the game-loop thread when done, so none of that is ever destroyed on the worker.
void runDialog(const dialogs::FileDialogBackend& backend, std::function<void()> job) {
    if (!backend.blocks()) {
        job();
        return;
    }
    std::thread([job = std::move(job)]() mutable {
        try {
            job();
        } catch (const std::exception& e) {
            RT_LOG("FILE: the file dialog failed: {}", e.what());
        }
        auto held = std::make_shared<std::function<void()>>();
        held->swap(job);
        lime::MainThreadQueue::post([held = std::move(held)] {});
    }).detach();
}

}  // namespace

void FileReference::save(const std::string& data, const std::string& defaultFileName) {
    RT_FAIL_IF(pending_, , "a dialog of this file reference is already open");
    pending_ = true;
    auto backend = dialogs::FileDialogs::current();
    dialogs::DialogRequest request;
    request.kind = dialogs::DialogRequest::Kind::Save;
    request.title = "Save";
    request.suggestedName = defaultFileName;
    auto self = std::static_pointer_cast<FileReference>(shared_from_this());
    // Writes the data to a chosen file and queues the event; the outcome goes back to dialogs
    // drawn in the game, so they can show a failed write.
    auto reply = [data, self](const dialogs::DialogAnswer& chosen) {
        dialogs::DialogAnswer answer = chosen;
        if (answer.status == dialogs::DialogAnswer::Status::Chosen) {
            auto written = rt::fs::writeAtomic(answer.path, data);
            if (!written.ok()) answer = dialogs::DialogAnswer{dialogs::DialogAnswer::Status::Failed, answer.path,
                                                              written.error().reason};
        }
        lime::MainThreadQueue::post([self, answer] { self->finish(Op::Save, answer); });
        return answer;
    };
    if (backend->answersLater()) {
        backend->askLater(request, reply);
        return;
    }
    runDialog(*backend, [backend, request, reply] { reply(backend->ask(request)); });
}

bool FileReference::browse(const std::vector<FileFilterRef>& typeFilter) {
    RT_FAIL_IF(pending_, false, "a dialog of this file reference is already open");
    pending_ = true;
    auto backend = dialogs::FileDialogs::current();
    dialogs::DialogRequest request;
    request.kind = dialogs::DialogRequest::Kind::Open;
    request.title = "Open";
    for (const auto& f : typeFilter)
        if (f) request.filters.push_back({f->description, f->patterns()});
    auto self = std::static_pointer_cast<FileReference>(shared_from_this());
    auto reply = [self](const dialogs::DialogAnswer& answer) {
        lime::MainThreadQueue::post([self, answer] { self->finish(Op::Browse, answer); });
        return answer;
    };
    if (backend->answersLater()) {
        backend->askLater(request, reply);
        return true;
    }
    runDialog(*backend, [backend, request, reply] { reply(backend->ask(request)); });
    return true;
}

void FileReference::finish(Op op, const dialogs::DialogAnswer& answer) {
    pending_ = false;
    using Status = dialogs::DialogAnswer::Status;
    if (answer.status == Status::Failed) {
        std::string what = op == Op::Save ? "cannot save" : "cannot open a file";
        std::string where = answer.path.empty() ? std::string() : "[" + answer.path + "] ";
        RT_LOG("FILE: {}{}: {}", where, what, answer.error);
        auto e = std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, false, false, answer.error);
        dispatchEvent(*e);
        return;
    }
    if (answer.status == Status::Cancelled) {
        auto e = std::make_shared<Event>(Event::CANCEL);
        dispatchEvent(*e);
        return;
    }
    path_ = answer.path;
    name = std::filesystem::path(answer.path).filename().string();
    // Shared, so listeners added by scripts can keep the event.
    auto e = std::make_shared<Event>(op == Op::Save ? Event::COMPLETE : Event::SELECT);
    dispatchEvent(*e);
}

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void FileReference::reflect(rt::ClassBuilder<FileReference>& c) {
    c.base<EventDispatcher>()
        .constructor<>({})
        .method("save", &FileReference::save, rt::defaults(""))
        .method("browse", &FileReference::browse, rt::defaults(rt::Value()))
        .field("name", &FileReference::name)
        .property("__path", [](FileReference& f) { return f.path(); });
}

}  // namespace openfl
