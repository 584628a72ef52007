// Hook and global names by number: the same text keeps its number whichever names share its
// slot among the recent ones, and distinct texts never share one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/llua/HookCall.h"

namespace {

TEST(HookName, KeepsOneNumberPerTextWhenNamesShareARecentSlot) {
    // Same length and the same first and last letters: the same recent slot.
    const std::vector<std::string> texts{"hookAxz", "hookBxz", "hookCxz", "hookAxz", "hookCxz", "hookBxz"};
    std::vector<int> ids;
    for (const std::string& text : texts) ids.push_back(llua::HookName(text).id);
    for (int id : ids) EXPECT_GE(id, 0);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_EQ(ids[3], ids[0]);
    EXPECT_EQ(ids[4], ids[2]);
    EXPECT_EQ(ids[5], ids[1]);
    // The empty text is a name too.
    const std::string empty;
    EXPECT_EQ(llua::HookName(empty).id, llua::HookName(empty).id);
}

}  // namespace
