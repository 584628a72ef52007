// Message boxes without a window: logged, recorded and answered at once; the top-level failure
// shows its "Error" box through them; an installed presenter takes over.
#include "platform/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/log/CrashHandler.h"

using dialogs::MessageBox;
using dialogs::MessageBoxKind;

TEST(MessageBox, HeadlessBoxesAreRecordedAndTheErrorBoxGoesThroughThem) {
    MessageBox::clearRecorded();
    // alert takes the message first and the title second, the reverse of show, hence the swapped
    // look of the recorded fields below.
    MessageBox::alert("Error on lua script!", "script.lua: attempt to call a nil value");
    MessageBox::installErrorBox();
    // An empty writer swallows the stack text that the guarded failure would otherwise print.
    rt::setStackWriter([](std::string_view) {});
    // The exception does not leave runGuarded: it turns into the return value -1, and its what()
    // text becomes the message of the second box.
    int code = rt::runGuarded([]() -> int { throw std::runtime_error("missing chart"); });
    rt::setStackWriter(nullptr);
    rt::setErrorBoxHook(nullptr);
    EXPECT_EQ(code, -1);
    ASSERT_EQ(MessageBox::recorded().size(), 2u);
    EXPECT_EQ(MessageBox::recorded()[0].title, "script.lua: attempt to call a nil value");
    EXPECT_EQ(MessageBox::recorded()[0].message, "Error on lua script!");
    EXPECT_EQ(MessageBox::recorded()[1].title, "Error");
    EXPECT_EQ(MessageBox::recorded()[1].message, "missing chart");
    MessageBox::clearRecorded();
}

TEST(MessageBox, AnInstalledPresenterShowsTheBoxInstead) {
    MessageBox::clearRecorded();
    std::string seen;
    MessageBox::setPresenter([&](MessageBoxKind kind, std::string_view title, std::string_view message) {
        seen = std::string(kind == MessageBoxKind::Error ? "error " : "info ") + std::string(title) + ": " +
               std::string(message);
    });
    MessageBox::show("Error", "null");
    // The presenter refers to the local string, so it must be removed before the test returns.
    MessageBox::setPresenter(nullptr);
    EXPECT_EQ(seen, "error Error: null");
    // A box handed to a presenter is not recorded as well.
    EXPECT_TRUE(MessageBox::recorded().empty());
}
