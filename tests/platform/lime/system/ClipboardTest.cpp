// The clipboard without a window keeps its text in memory; a backend replaces it while set.
#include "platform/lime/system/Clipboard.h"

#include <gtest/gtest.h>

using lime::Clipboard;

TEST(Clipboard, KeepsTextInMemoryUntilABackendIsInstalled) {
    Clipboard::setText("first");
    EXPECT_EQ(Clipboard::getText(), "first");
    std::string system = "from the desktop";
    Clipboard::setBackend([&] { return system; }, [&](const std::string& t) { system = t; });
    EXPECT_EQ(Clipboard::getText(), "from the desktop");
    Clipboard::setText("copied");
    EXPECT_EQ(system, "copied");
    Clipboard::setBackend(nullptr, nullptr);
    EXPECT_EQ(Clipboard::getText(), "first");
}
