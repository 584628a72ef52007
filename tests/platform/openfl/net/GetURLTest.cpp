/*
 * Checks at two levels which addresses may be opened. The first test calls getURL by name through
 * reflection and watches the recording opener and the log; the second puts addresses straight to
 * isWebAddress. The opener and the log sink are shared by the whole process, so the first test
 * empties the opener before and after use and takes its sink away again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlatformClasses.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/openfl/Lib.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Reflect.h"

namespace {

// By name, only web addresses reach the opener; the engine's own call opens anything.
TEST(LibGetURL, ByNameOpensOnlyWebAddresses) {
    platform::registerClasses();
    dialogs::UrlOpener::recording()->clear();
    std::vector<std::string> lines;
    // The lambda captures nothing; the vector reaches it through the user pointer.
    rt::log::setSink(
        [](std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); },
        &lines);
    const rt::ClassInfo* lib = rt::resolveClass("openfl.Lib");
    ASSERT_NE(lib, nullptr);
    const char* urls[] = {"https://example.org/a", "HTTP://example.org/b", "file:///etc/passwd", "/usr/bin/xterm",
                          "javascript:alert(1)",   "httpx://example.org",  "http:/example.org",  ""};
    for (const char* url : urls) {
        rt::Value args[] = {rt::Value(url)};
        // A refused address is no error to the caller: the call succeeds, and the refusal shows in
        // the log alone.
        EXPECT_TRUE(rt::callStatic(lib, "getURL", args).ok()) << url;
    }
    // Must come before the test ends, as the sink points at the local vector.
    rt::log::setSink(nullptr, nullptr);
    // Eight addresses less the two opened leave six refusals, one line each. The assertion also
    // guards lines[0], which belongs to the file: address, the first one refused.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[0].find("'file:///etc/passwd' is not a well-formed http or https address"), std::string::npos);
    EXPECT_EQ(dialogs::UrlOpener::recording()->urls(),
              (std::vector<std::string>{"https://example.org/a", "HTTP://example.org/b"}));
    dialogs::UrlOpener::recording()->clear();
}

// The one rule for addresses handed to the system opener: an http or https scheme, a host and
// an optional port, then no spaces, controls or quoting characters; a length cap at its edge.
TEST(LibGetURL, OnlyWellFormedWebAddressesPass) {
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org", true},
        {"HTTP://Example.ORG/a/b?c=d&e#f", true},
        {"https://example.org:8080/x", true},
        {"http://127.0.0.1/", true},
        {"http://[::1]:80/", true},
        {"https://example.org/caf\xc3\xa9", true},
        {"http://file:///etc/passwd", false},  // an empty port, then a path
        {"http://HTTPS://example.org", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"http://user@example.org", false},
        {"http://example.org:99999", false},
        {"http://example.org:x", false},
        {"http://.example.org", false},
        {"http://exa mple.org", false},
        {"http://example.org/a b", false},
        {"http://example.org/\n--flag", false},
        {"http://example.org/a\\b", false},
        {"http://example.org/\"quoted\"", false},
        {"http://[zz]/", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(openfl::Lib::isWebAddress(url), ok) << url;
    const std::string head = "https://example.org/";
    // Pads the 20 characters of head to exactly the maximum length, which still passes; one more
    // character is too long.
    const std::string atCap = head + std::string(openfl::Lib::kMaxWebAddressLength - head.size(), 'a');
    EXPECT_TRUE(openfl::Lib::isWebAddress(atCap));
    EXPECT_FALSE(openfl::Lib::isWebAddress(atCap + "a"));
}

}  // namespace
