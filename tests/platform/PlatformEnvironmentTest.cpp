// Every platform test runs with the engine's classes registered, as a real run of the program
// does: objects converted or reached by name (rectangles, labels, tween targets) need them, and
// ctest runs each test in a process of its own, so no test may rely on an earlier one.
#include <gtest/gtest.h>

#include "platform/PlatformClasses.h"

namespace {
class PlatformClassesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform::registerClasses(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PlatformClassesEnvironment);
}  // namespace
