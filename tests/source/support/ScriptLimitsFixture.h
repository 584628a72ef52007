// ScriptLimitsFixture: the script fixture under short script limits (ScriptLimits.h), with a
// deadline for each test.
#pragma once

#include "tests/source/support/ScriptFixture.h"
#include "tests/source/support/ScriptLimits.h"

namespace testsupport {

class ScriptLimitsFixture : public ScriptFixture {
protected:
    static constexpr double kDeadlineSeconds = 60;
    static constexpr std::size_t kMemoryBytes = ShortScriptLimits::kMemoryBytes;

private:
    // Made before the fixture's set-up runs, undone after its tear-down.
    Deadline deadline_{kDeadlineSeconds};
    ShortScriptLimits limits_;
};

}  // namespace testsupport
