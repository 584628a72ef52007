#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "source/scripting/TunekoLua.h"
#include "source/scripting/TunekoLuaCallbacks.h"

namespace {

using luacallbacks::Bodies;
using luacallbacks::Call;

rt::Value none(Call&) { return rt::Value(); }

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// Every host function is entered once, with a body and readable parameters, and the places
// make one unbroken registration order.
TEST(TunekoLuaCallbacks, EveryAreaEntersEachHostFunctionOnceBesideItsBody) {
    Bodies bodies;
    luacallbacks::addAllBodies(bodies);
    EXPECT_EQ(bodies.defs().size(), 201u);
    const std::vector<std::string> problems = bodies.problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(TunekoLua::hostFunctionNames().size(), bodies.defs().size());
    for (const Bodies::Def& d : bodies.defs()) EXPECT_EQ(TunekoLua::hostFunctionNames()[d.order], d.name);
}

// The check reports each kind of fault an entry can have.
TEST(TunekoLuaCallbacks, TheRegistryCheckNamesEachFault) {
    Bodies bodies;
    bodies.def(0, "one", "s,b=false") = none;
    bodies.def(0, "two", "i=3") = none;  // place 0 again; place 2 left empty
    bodies.def(1, "one", "") = none;     // name again
    bodies.def(4, "far", "f=1") = none;  // past the end
    bodies.def(3, "bodiless", "");
    bodies.def(5, "badType", "s,x") = none;
    bodies.def(6, "badDefault", "s=1") = none;
    bodies.def(7, "badFlag", "b=yes") = none;
    const std::vector<std::string> problems = bodies.problems();
    EXPECT_TRUE(mentions(problems, "'one' is entered twice"));
    EXPECT_TRUE(mentions(problems, "place 0 is taken by 'one' and 'two'"));
    EXPECT_TRUE(mentions(problems, "place 2 is empty"));
    EXPECT_TRUE(mentions(problems, "'bodiless' has no body"));
    EXPECT_TRUE(mentions(problems, "'badType': parameter 'x' does not read"));
    EXPECT_TRUE(mentions(problems, "'badDefault': parameter 's=1' does not read"));
    EXPECT_TRUE(mentions(problems, "'badFlag': parameter 'b=yes' does not read"));
    EXPECT_FALSE(mentions(problems, "'far'"));  // 8 entries: place 4 is inside
    EXPECT_EQ(problems.size(), 7u);

    Bodies fine;
    fine.def(1, "b", "d,ai,as,a") = none;
    fine.def(0, "a", "i=-1,f=0.5,b=true") = none;
    EXPECT_TRUE(fine.problems().empty());
}

}  // namespace
