/*
 * Checks that addresses passed to openfl::Lib::getURL reach the current opener unchanged, both by
 * direct call and through reflection, and that the platform classes can be found by name. The
 * recording opener is shared by the whole process, so the fixture empties it before and after each
 * test. Look-ups by name come after registerClasses, which more than one test calls and which
 * therefore has to bear repetition.
 */
#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "runtime/reflect/Reflect.h"

namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { dialogs::UrlOpener::recording()->clear(); }
    void TearDown() override { dialogs::UrlOpener::recording()->clear(); }
};

TEST_F(UrlOpenerTest, HeadlessRunsRecordTheAddressesInOrder) {
    openfl::Application app(lime::EngineOptions::headless());
    // The "&" and "$(x)" have to come out exactly as written, with no escaping or expansion on the
    // way.
    openfl::Lib::getURL("https://example.org/a?b=1&c=$(x)", "_blank");
    openfl::Lib::getURL("not even a url");
    EXPECT_EQ(dialogs::UrlOpener::recording()->urls(),
              (std::vector<std::string>{"https://example.org/a?b=1&c=$(x)", "not even a url"}));
}

TEST_F(UrlOpenerTest, GetURLIsReachableByName) {
    platform::registerClasses();
    const rt::ClassInfo* lib = rt::resolveClass("openfl.Lib");
    ASSERT_NE(lib, nullptr);
    rt::Value args[] = {rt::Value("http://example.org"), rt::Value("_blank")};
    EXPECT_TRUE(rt::callStatic(lib, "getURL", args).ok());
    // The window argument may be left out in a call by name too.
    rt::Value one[] = {rt::Value("http://example.org/one")};
    EXPECT_TRUE(rt::callStatic(lib, "getURL", one).ok());
    EXPECT_EQ(dialogs::UrlOpener::recording()->urls(),
              (std::vector<std::string>{"http://example.org", "http://example.org/one"}));
}

TEST_F(UrlOpenerTest, ForcedOpenerWinsOverTheAutomaticChoice) {
    auto mine = std::make_shared<dialogs::RecordingUrlOpener>();
    dialogs::UrlOpener::setOpener(mine);
    openfl::Lib::getURL("https://example.org");
    // Null hands the choice back to the automatic rule; otherwise later tests would record into
    // this local opener.
    dialogs::UrlOpener::setOpener(nullptr);
    EXPECT_EQ(mine->urls(), std::vector<std::string>{"https://example.org"});
    EXPECT_TRUE(dialogs::UrlOpener::recording()->urls().empty());
}

}  // namespace

namespace {

// The kit's classes are reachable by the names the game and scripts use.
TEST(PlatformKitClasses, RegisterUnderTheirPackageNames) {
    platform::registerClasses();
    for (const char* name : {"openfl.net.FileReference", "openfl.net.FileFilter", "openfl.events.IOErrorEvent",
                             "vlc.VlcBitmap", "vlc.MP4Handler"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(rt::resolveClass(name), nullptr);
    }
    rt::Value args[] = {rt::Value("JSON"), rt::Value("json")};
    // Constructor arguments go by position: the description first, then the extension.
    auto filter = rt::createInstance("openfl.net.FileFilter", args);
    ASSERT_TRUE(filter.ok());
    EXPECT_EQ(rt::getField(filter.value, "description").toString(), "JSON");
    EXPECT_EQ(rt::getField(filter.value, "extension").toString(), "json");
    EXPECT_EQ(rt::getStatic(rt::resolveClass("openfl.events.IOErrorEvent"), "IO_ERROR").toString(), "ioError");
    EXPECT_EQ(rt::getStatic(rt::resolveClass("openfl.events.Event"), "COMPLETE").toString(), "complete");
}

}  // namespace
