// The OpenAL device opens where there is a sound card or server; where there is none (as on
// CI) the run gets the silent real-time device after exactly one log line.
#include "platform/backend/AudioBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/log/Log.h"

namespace {
void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }
}  // namespace

TEST(AudioBackend, OpenAlOpensOrFallsBackToSilentWithOneLine) {
    std::vector<std::string> lines;
    rt::log::setSink(&collect, &lines);
    auto device = backend::openAudioDevice(backend::AudioBackend::OpenAL);
    rt::log::setSink(nullptr, nullptr);
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->isOpen());
    if (device->name() == "openal") {
        EXPECT_TRUE(lines.empty());
    } else {
        EXPECT_EQ(device->name(), "silent");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("AUDIO:"), std::string::npos);
    }
    device->closeDevice();
}

TEST(AudioBackend, HeadlessKindsAreTheirDevices) {
    EXPECT_EQ(backend::openAudioDevice(backend::AudioBackend::Stepped)->name(), "stepped");
    EXPECT_EQ(backend::openAudioDevice(backend::AudioBackend::Silent)->name(), "silent");
}
