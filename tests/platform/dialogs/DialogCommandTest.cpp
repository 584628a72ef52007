/*
 * Covers the path of a file dialog run through a helper program: file filters become patterns, a
 * request becomes an argument list, the process runs, and its exit code and output become an
 * answer. The command, answer and filter tests compare plain values and start no dialog. Only the
 * process test launches real programs, and it relies on printf and sh being installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialogs/DialogCommand.h"
#include "platform/dialogs/Process.h"
#include "platform/openfl/net/FileFilter.h"

namespace {

using dialogs::DialogHelper;
using dialogs::DialogRequest;
using Args = std::vector<std::string>;

// The title is fixed, so the open requests below also expect "Save" as their title.
DialogRequest request(DialogRequest::Kind kind, std::string name, std::vector<dialogs::FileFilterSpec> filters) {
    DialogRequest r;
    r.kind = kind;
    r.title = "Save";
    r.suggestedName = std::move(name);
    r.filters = std::move(filters);
    return r;
}

TEST(DialogCommand, BuildsOneArgumentPerOptionForEachHelper) {
    const dialogs::FileFilterSpec json{"JSON", {"*.json"}};
    struct Case {
        const char* label;
        DialogHelper helper;
        DialogRequest req;
        Args expected;
    };
    // The two helpers take the same data in different shapes. Zenity joins option and value with
    // '=' and writes a filter as name, then patterns; KDialog takes the title as a separate
    // argument and puts the patterns before the name. With no suggested name, KDialog still gets a
    // start path, ".".
    const Case cases[] = {
        {"zenity save", DialogHelper::Zenity, request(DialogRequest::Kind::Save, "dad.json", {}),
         {"zenity", "--file-selection", "--title=Save", "--save", "--confirm-overwrite", "--filename=dad.json"}},
        // A name with blanks, quotes and shell characters stays one argument, unchanged.
        {"zenity odd name", DialogHelper::Zenity, request(DialogRequest::Kind::Save, "a b'; rm -rf $(x).json", {}),
         {"zenity", "--file-selection", "--title=Save", "--save", "--confirm-overwrite",
          "--filename=a b'; rm -rf $(x).json"}},
        {"zenity open", DialogHelper::Zenity, request(DialogRequest::Kind::Open, "", {json, {"Images", {"*.png", "*.jpg"}}}),
         {"zenity", "--file-selection", "--title=Save", "--file-filter=JSON | *.json", "--file-filter=Images | *.png *.jpg"}},
        {"kdialog save", DialogHelper::KDialog, request(DialogRequest::Kind::Save, "dad.json", {json}),
         {"kdialog", "--title", "Save", "--getsavefilename", "dad.json", "*.json|JSON"}},
        // A suggested name that looks like an option stays a file name.
        {"kdialog option-like name", DialogHelper::KDialog, request(DialogRequest::Kind::Save, "--help", {}),
         {"kdialog", "--title", "Save", "--getsavefilename", "./--help"}},
        {"kdialog open", DialogHelper::KDialog, request(DialogRequest::Kind::Open, "", {}),
         {"kdialog", "--title", "Save", "--getopenfilename", "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(dialogs::dialogCommand(c.helper, c.req), c.expected);
    }
}

TEST(DialogCommand, ReadsTheHelpersExitCodeAndOutput) {
    using S = dialogs::DialogAnswer::Status;
    struct Case {
        int exitCode;
        const char* output;
        S status;
        const char* path;
    };
    // Exit code 0 alone is not enough: without a path in the output the answer is Failed. A
    // trailing newline is dropped, but blanks inside the path stay. Code 1 means the user
    // cancelled, and -1 is what runAndCapture returns when the program cannot be started.
    const Case cases[] = {
        {0, "/home/me/dad.json\n", S::Chosen, "/home/me/dad.json"},
        {0, "/home/me/with space.json", S::Chosen, "/home/me/with space.json"},
        {0, "", S::Failed, ""},
        {0, "\n", S::Failed, ""},
        {1, "", S::Cancelled, ""},
        {5, "", S::Failed, ""},
        {-1, "", S::Failed, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitCode);
        auto a = dialogs::dialogAnswer(c.exitCode, c.output);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.path, c.path);
        // Error text is present exactly when the status is Failed, so cancelling leaves it empty.
        EXPECT_EQ(a.error.empty(), c.status != S::Failed);
    }
}

TEST(FileFilter, TurnsExtensionsIntoPatterns) {
    struct Case {
        const char* extension;
        Args patterns;
    };
    // The extension string is split at ';', blanks around a part are trimmed, and empty parts are
    // dropped, so ";;" gives no patterns. A part gains only what it lacks: "json" gets "*.",
    // ".png" gets "*", and "*.jpg" stays as it is.
    const Case cases[] = {
        {"json", {"*.json"}},
        {"*.json", {"*.json"}},
        {".png; *.jpg", {"*.png", "*.jpg"}},
        {"*", {"*"}},
        {"", {}},
        {";;", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(openfl::FileFilter("X", c.extension).patterns(), c.patterns);
    }
}

// Helper programs get their arguments as they are: nothing passes through a shell.
TEST(Process, PassesArgumentsWithoutAShell) {
    // A shell would have replaced $(echo no), run the second echo and expanded the '*'. Getting
    // the text back unchanged shows that none of this happened.
    auto r = dialogs::runAndCapture({"printf", "%s|%s", "$(echo no); echo no", "*"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "$(echo no); echo no|*");

    // Here the shell is itself the program being run, used to produce a known nonzero exit code.
    auto exit3 = dialogs::runAndCapture({"sh", "-c", "exit 3"});
    EXPECT_EQ(exit3.exitCode, 3);

    auto missing = dialogs::runAndCapture({"veldor-no-such-program"});
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(dialogs::findProgram("veldor-no-such-program"));
    EXPECT_TRUE(dialogs::findProgram("sh"));

    std::string error;
    // Even for a detached program, a failed start is reported to the caller, through both the
    // result and the error string.
    EXPECT_FALSE(dialogs::spawnDetached({"veldor-no-such-program"}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
