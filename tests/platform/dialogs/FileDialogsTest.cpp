// Which dialog and URL opener a run gets: the application answers whether the run has a window;
// a windowed run without a dialog program uses the installed in-game backend (the saves folder
// while none is installed), and opens addresses with the system opener.
#include "platform/dialogs/FileDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/dialogs/ScriptedFileDialog.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/dialogs/WindowedRun.h"
#include "platform/lime/app/Application.h"

namespace {

// Points $PATH at a folder without programs, so no dialog helper is found.
class NoHelpers {
public:
    NoHelpers() {
        const char* p = std::getenv("PATH");
        if (p) saved_ = p;
        setenv("PATH", "/nonexistent-veldor-dir", 1);
    }
    ~NoHelpers() {
        if (saved_) setenv("PATH", saved_->c_str(), 1);
        else unsetenv("PATH");
    }

private:
    std::optional<std::string> saved_;
};

lime::EngineOptions options(lime::VideoBackend video) {
    lime::EngineOptions o = lime::EngineOptions::headless();
    o.video = video;
    return o;
}

}  // namespace

TEST(FileDialogs, TheRunsWindowPicksTheDialogAndTheUrlOpener) {
    NoHelpers none;
    auto inGame = std::make_shared<dialogs::ScriptedFileDialog>();
    struct Case {
        const char* name;
        lime::VideoBackend video;
        bool installed;
        bool inGameChosen;
    };
    const Case cases[] = {
        {"headless", lime::VideoBackend::None, true, false},
        {"window, nothing installed", lime::VideoBackend::Window, false, false},
        {"window", lime::VideoBackend::Window, true, true},
    };
    for (const Case& c : cases) {
        dialogs::FileDialogs::setInGameBackend(c.installed ? inGame : nullptr);
        lime::Application app(options(c.video));
        bool windowed = c.video == lime::VideoBackend::Window;
        EXPECT_EQ(dialogs::isWindowedRun(), windowed) << c.name;
        auto chosen = dialogs::FileDialogs::current();
        EXPECT_EQ(chosen == inGame, c.inGameChosen) << c.name;
        if (!c.inGameChosen) {
            EXPECT_EQ(chosen->name(), "saves folder") << c.name;
        }
        EXPECT_EQ(dialogs::UrlOpener::current() == dialogs::UrlOpener::recording(), !windowed) << c.name;
    }
    dialogs::FileDialogs::setInGameBackend(nullptr);
}
