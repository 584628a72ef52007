#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/UrlOpener.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

namespace {

// By name, only web addresses reach the opener; the engine's own call opens anything.
TEST(LibGetURL, ByNameOpensOnlyWebAddresses) {
    platform::registerClasses();
    dialogs::UrlOpener::recording()->clear();
    std::vector<std::string> lines;
    rt::log::setSink(
        [](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
        &lines);
    const rt::ClassInfo* lib = rt::resolveClass("openfl.Lib");
    ASSERT_NE(lib, nullptr);
    const char* urls[] = {"https://example.org/a", "HTTP://example.org/b", "file:///etc/passwd", "/usr/bin/xterm",
                          "javascript:alert(1)",   "httpx://example.org",  "http:/example.org",  ""};
    for (const char* url : urls) {
        rt::Value args[] = {rt::Value(url)};
        EXPECT_TRUE(rt::callStatic(lib, "getURL", args).ok()) << url;
    }
    rt::log::setSink(nullptr, nullptr);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find("'file:///etc/passwd' is not an http or https address"), std::string::npos);
    EXPECT_EQ(dialogs::UrlOpener::recording()->urls(),
              (std::vector<std::string>{"https://example.org/a", "HTTP://example.org/b"}));
    dialogs::UrlOpener::recording()->clear();
}

}  // namespace
