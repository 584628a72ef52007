/*
 * Drives FileReference through save and browse and checks which events come out, how often, and on
 * which thread. A test queues an answer on the scripted backend, makes the call, then drains the
 * main-thread queue, and the listeners append what they hear to one list in the fixture. The
 * dialog backend, the queue and the log sink are process-wide, so the fixture sets them before
 * each test and resets them after it. Two tests swap the scripted backend out, one for a dialog on
 * a worker thread and one for the headless fallback.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/openfl/display/Application.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/net/FileReference.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace {

namespace fsys = std::filesystem;
using openfl::Event;
using openfl::FileReference;

// The user pointer has to be the vector handed to setSink. The line is copied into an owned string
// because a view keeps nothing alive.
void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }

class FileReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes running side by side out of each other's folder.
        dir_ = fsys::temp_directory_path() / ("veldor-dialog-" + std::to_string(std::random_device{}()));
        fsys::create_directories(dir_);
        // A job left over from an earlier test would add to the count drain() returns, which the
        // save test expects to be exactly 1.
        lime::MainThreadQueue::clear();
        scripted_ = std::make_shared<dialogs::ScriptedFileDialog>();
        dialogs::FileDialogs::setBackend(scripted_);
        rt::log::setSink(&collect, &log_);
    }
    void TearDown() override {
        // The sink holds the address of log_, so it has to be unhooked before the fixture and its
        // vector are destroyed.
        rt::log::setSink(nullptr, nullptr);
        dialogs::FileDialogs::setBackend(nullptr);
        lime::MainThreadQueue::clear();
        fsys::remove_all(dir_);
    }
    // A reference recording every event it fires as "type" or "ioError:text".
    std::shared_ptr<FileReference> listened() {
        // The listeners capture the fixture, so a reference made here must not fire once the test
        // object is gone.
        auto f = std::make_shared<FileReference>();
        for (const char* type : {"complete", "cancel", "ioError", "select"})
            f->addEventListener(type, [this](Event& e) {
                // The cast gives null for an event that carries no error text, and then the bare
                // type is recorded. A failure with the text "no display" is recorded as
                // "ioError:no display".
                auto* io = dynamic_cast<openfl::IOErrorEvent*>(&e);
                events_.push_back(io ? e.type + ":" + io->text : e.type);
            });
        return f;
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fsys::path dir_;
    std::shared_ptr<dialogs::ScriptedFileDialog> scripted_;
    std::vector<std::string> events_;
    std::vector<std::string> log_;
};

struct SaveCase {
    const char* label;
    enum { Choose, ChooseMissingFolder, Cancel, Fail } answer;
    const char* event;  // expected event, prefix for ioError
    // Whether the target file must exist afterwards; its content, name and path are compared only
    // then.
    bool written;
    // Whether a log line containing "FILE:" must appear. A cancel is a normal answer and stays out
    // of the log.
    bool logs;
};

TEST_F(FileReferenceTest, SaveFiresOneEventPerAnswerOnTheNextDrain) {
    const SaveCase cases[] = {
        {"chosen", SaveCase::Choose, "complete", true, false},
        {"cancelled", SaveCase::Cancel, "cancel", false, false},
        {"dialog failed", SaveCase::Fail, "ioError:helper crashed", false, true},
        {"write failed", SaveCase::ChooseMissingFolder, "ioError:", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        events_.clear();
        // Without this, the "FILE:" line of one failing row would still be found when a later row
        // is checked.
        log_.clear();
        fsys::path target = dir_ / (std::string(c.label) + ".json");
        switch (c.answer) {
            case SaveCase::Choose: scripted_->choose(target.string()); break;
            // Nothing creates the "missing" folder, so the dialog succeeds and the write after it
            // fails. The target is replaced as well, so that the existence check below looks at
            // the chosen path.
            case SaveCase::ChooseMissingFolder: target = dir_ / "missing" / "x.json"; scripted_->choose(target.string()); break;
            case SaveCase::Cancel: scripted_->cancel(); break;
            case SaveCase::Fail: scripted_->fail("helper crashed"); break;
        }
        auto f = listened();
        f->save("{\n\t\"a\": 1\n}", "dad.json");
        EXPECT_TRUE(events_.empty()) << "events wait for the game loop";
        EXPECT_TRUE(f->isPending());
        // One answer queues one job. The reference counts as pending until that job has run, which
        // is why isPending is tested on both sides of the drain.
        EXPECT_EQ(lime::MainThreadQueue::drain(), 1u);
        ASSERT_EQ(events_.size(), 1u);
        // rfind with position 0 is a starts-with test, so the row expecting "ioError:" accepts
        // whatever error text follows.
        EXPECT_EQ(events_[0].rfind(c.event, 0), 0u) << events_[0];
        EXPECT_FALSE(f->isPending());
        EXPECT_EQ(fsys::exists(target), c.written);
        if (c.written) {
            EXPECT_EQ(rt::fs::readText(target.string()).value(), "{\n\t\"a\": 1\n}");
            EXPECT_EQ(f->name, target.filename().string());
            EXPECT_EQ(f->path(), target.string());
        }
        EXPECT_EQ(logged("FILE:"), c.logs);
    }
    // The backend keeps its requests across the rows, so four saves leave four entries, the first
    // from the "chosen" row.
    auto asked = scripted_->requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].kind, dialogs::DialogRequest::Kind::Save);
    EXPECT_EQ(asked[0].suggestedName, "dad.json");
}

TEST_F(FileReferenceTest, BrowseSelectsWithPathAndPassesTheFilters) {
    // The test never creates this file: select reports the chosen path and name without needing
    // the file to be there.
    scripted_->choose("/some/where/week1.json");
    auto f = listened();
    // The filter is given a bare extension, and the backend must see it as a glob: "json" arrives
    // as "*.json".
    EXPECT_TRUE(f->browse({std::make_shared<openfl::FileFilter>("JSON", "json")}));
    lime::MainThreadQueue::drain();
    ASSERT_EQ(events_, std::vector<std::string>{"select"});
    EXPECT_EQ(f->path(), "/some/where/week1.json");
    EXPECT_EQ(f->name, "week1.json");
    auto asked = scripted_->requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, dialogs::DialogRequest::Kind::Open);
    ASSERT_EQ(asked[0].filters.size(), 1u);
    EXPECT_EQ(asked[0].filters[0].description, "JSON");
    EXPECT_EQ(asked[0].filters[0].patterns, std::vector<std::string>{"*.json"});

    // Cancel and failure, with no path learnt.
    scripted_->cancel();
    // Both answers are queued ahead and used up in order, one per browse, so the loop below must
    // list its events in the same order.
    scripted_->fail("no display");
    for (const char* expected : {"cancel", "ioError:no display"}) {
        events_.clear();
        // A fresh reference is needed because the first one already knows a path, which would hide
        // a path wrongly set by cancel or failure.
        auto g = listened();
        g->browse();
        lime::MainThreadQueue::drain();
        EXPECT_EQ(events_, std::vector<std::string>{expected});
        EXPECT_EQ(g->path(), "");
    }
}

TEST_F(FileReferenceTest, SecondDialogWhilePendingIsRefused) {
    // One answer is queued for three calls. The refused browse and the refused second save must
    // neither reach the backend nor replace the pending text "one".
    scripted_->choose((dir_ / "a.json").string());
    auto f = listened();
    f->save("one", "a.json");
    EXPECT_FALSE(f->browse());
    f->save("two", "a.json");
    lime::MainThreadQueue::drain();
    EXPECT_EQ(events_, std::vector<std::string>{"complete"});
    EXPECT_EQ(scripted_->requests().size(), 1u);
    EXPECT_EQ(rt::fs::readText((dir_ / "a.json").string()).value(), "one");
}

// Once the block ends the caller holds no pointer, so the pending request itself has to keep the
// reference alive until its event is delivered.
TEST_F(FileReferenceTest, ReferenceDroppedByTheCallerStillDeliversItsEvent) {
    scripted_->cancel();
    bool cancelled = false;
    {
        auto f = std::make_shared<FileReference>();
        f->addEventListener("cancel", [&](Event&) { cancelled = true; });
        f->save("x", "x.json");
    }
    lime::MainThreadQueue::drain();
    EXPECT_TRUE(cancelled);
}

// A dialog that waits on the user, so it runs on a worker thread; it cancels.
class WorkerDialog : public dialogs::FileDialogBackend {
public:
    dialogs::DialogAnswer ask(const dialogs::DialogRequest&) override { return dialogs::DialogAnswer::cancelled(); }
    bool blocks() const override { return true; }
    std::string name() const override { return "worker"; }
};

// Records the thread it is destroyed on.
struct DeathWatch {
    // Not owned; the pointed-to id has to outlive the watch, since the destructor writes through
    // it.
    std::thread::id* diedOn;
    ~DeathWatch() { *diedOn = std::this_thread::get_id(); }
};

TEST_F(FileReferenceTest, ReferenceAnsweredOnAWorkerIsReleasedOnTheGameLoopThread) {
    dialogs::FileDialogs::setBackend(std::make_shared<WorkerDialog>());
    // Which thread lets go last depends on timing, so the race is run several times.
    for (int round = 0; round < 20; ++round) {
        std::thread::id diedOn;
        std::weak_ptr<DeathWatch> watch;
        {
            auto token = std::make_shared<DeathWatch>(DeathWatch{&diedOn});
            watch = token;
            auto f = std::make_shared<FileReference>();
            // The captured token ties the watch to the listener: after the block only the
            // reference still holds it, so the weak pointer expires when the reference is
            // released.
            f->addEventListener("cancel", [token](Event&) {});
            f->save("x", "x.json");
        }
        // The listener (held by the reference) must go on this thread, whichever side lets go last.
        for (int i = 0; i < 100000 && !watch.expired(); ++i) {
            // The worker may queue its answer at any moment, so the queue is drained repeatedly.
            // The loop is bounded so that a leaked reference fails the assertion below instead of
            // hanging.
            lime::MainThreadQueue::drain();
            std::this_thread::yield();
        }
        ASSERT_TRUE(watch.expired());
        EXPECT_EQ(diedOn, std::this_thread::get_id()) << "round " << round;
    }
}

TEST_F(FileReferenceTest, EventsArriveInsideTheFrameLoop) {
    openfl::Application app(lime::EngineOptions::headless());
    scripted_->cancel();
    auto f = listened();
    f->save("x", "x.json");
    // No explicit drain here: a single step of the application has to run the queued event.
    app.step();
    EXPECT_EQ(events_, std::vector<std::string>{"cancel"});
}

// Headless runs with no dialog: saves land in saves/ under the working directory.
TEST_F(FileReferenceTest, HeadlessFallbackSavesIntoTheSavesFolder) {
    dialogs::FileDialogs::setBackend(nullptr);
    openfl::Application app(lime::EngineOptions::headless());
    auto old = fsys::current_path();
    fsys::current_path(dir_);
    // Goes back to the old folder even when an ASSERT leaves the test early, and does so before
    // TearDown deletes dir_.
    struct Restore {
        fsys::path p;
        ~Restore() { fsys::current_path(p); }
    } restore{old};

    struct Case {
        const char* suggested;
        const char* event;
        const char* file;  // written file under dir_, or null
    };
    // The last two names point outside the saves folder and must end in an ioError, not in a file
    // elsewhere.
    const Case cases[] = {
        {"bopeebo.json", "complete", "saves/bopeebo.json"},
        {"../escape.json", "ioError", nullptr},
        {"/etc/absolute.json", "ioError", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suggested);
        events_.clear();
        auto f = listened();
        f->save("chart", c.suggested);
        lime::MainThreadQueue::drain();
        ASSERT_EQ(events_.size(), 1u);
        EXPECT_EQ(events_[0].rfind(c.event, 0), 0u) << events_[0];
        if (c.file) {
            EXPECT_EQ(rt::fs::readText((dir_ / c.file).string()).value(), "chart");
        }
    }
    // Taken from the working directory dir_, "../escape.json" would land beside it, in the parent
    // folder.
    EXPECT_FALSE(fsys::exists(dir_.parent_path() / "escape.json"));

    // Nothing to pick a file from: the open dialog fails, with a log line.
    events_.clear();
    log_.clear();
    auto f = listened();
    f->browse();
    lime::MainThreadQueue::drain();
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].rfind("ioError", 0), 0u);
    EXPECT_TRUE(logged("FILE:"));
}

}  // namespace
