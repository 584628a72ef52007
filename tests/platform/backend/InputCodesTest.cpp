// The code tables of input events: each name and each code appears once, so lookups both ways
// give back what went in.
#include "platform/backend/InputCodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using backend::CodeNames;

TEST(InputCodes, NamesAndCodesAreUniqueAndRoundTrip) {
    struct Case {
        const char* table;
        const CodeNames& names;
        std::size_t size;
    };
    const Case cases[] = {{"keys", backend::keyCodes(), 93}, {"gamepad", backend::gamepadCodes(), 29}};
    for (const Case& c : cases) {
        // The sizes are exact, so adding or removing a table entry means changing the number in
        // the case list too.
        EXPECT_EQ(c.names.entries().size(), c.size) << c.table;
        std::set<std::string> names;
        std::set<int> codes;
        for (const auto& e : c.names.entries()) {
            // The insert reports false for a value already in the set, which is how a duplicate
            // name shows up; the codes are checked the same way.
            EXPECT_TRUE(names.insert(std::string(e.name)).second) << c.table << ": " << e.name;
            EXPECT_TRUE(codes.insert(e.code).second) << c.table << ": " << e.code;
            EXPECT_EQ(c.names.code(e.name, -1), e.code) << e.name;
            EXPECT_EQ(c.names.name(e.code), e.name) << e.code;
        }
        // The fallback is -7 here, not the -1 used above, so the result can only be the caller's
        // own fallback.
        EXPECT_EQ(c.names.code("enter", -7), -7) << "names are exact-case";
        EXPECT_TRUE(c.names.name(-1).empty());
    }
    for (const auto& e : backend::gamepadCodes().entries()) EXPECT_LT(e.code, backend::GamepadCode::COUNT) << e.name;
}
