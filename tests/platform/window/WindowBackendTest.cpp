// Choosing the window device: a window run with no display fails in one line and the
// application exits with code 1; a display gives the SDL window.
#include "platform/backend/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/backend/sdl/SdlWindowDevice.h"
#include "platform/lime/app/Application.h"

namespace {

// Unsets $DISPLAY and $WAYLAND_DISPLAY for its lifetime.
class NoDisplay {
public:
    // Each value is copied into a string before unsetenv runs, because the pointer from getenv
    // need not survive the change. An unset variable is kept as nullopt, so it stays apart from
    // one set to the empty string.
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
    }
    // Reads saved_ by index, so names must keep the order used in the constructor. A variable that
    // was unset at the start is left unset.
    ~NoDisplay() {
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
        for (std::size_t i = 0; i < 2; ++i)
            if (saved_[i]) setenv(names[i], saved_[i]->c_str(), 1);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

lime::EngineOptions windowOptions() {
    lime::EngineOptions o = lime::EngineOptions::headless();
    o.video = lime::VideoBackend::Window;
    return o;
}

}  // namespace

// The missing display is met twice: by the device opener, which reports through its error text,
// and by Application, which turns it into an exit. The guard must outlive both calls.
TEST(WindowBackend, WithoutADisplayTheWindowRunStopsWithCodeOne) {
    NoDisplay none;
    std::string error;
    EXPECT_FALSE(backend::openWindowDevice(windowOptions(), lime::WindowAttributes{}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    lime::Application app(windowOptions());
    EXPECT_FALSE(app.createWindow(lime::WindowAttributes{}));
    EXPECT_TRUE(app.isExiting());
    EXPECT_EQ(app.exitCode(), 1);
}

TEST(WindowBackend, WithADisplayTheWindowRunGetsTheSdlWindow) {
    // GTEST_SKIP returns from the test body, so nothing below runs without a display.
    if (!backend::hasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    lime::WindowAttributes a;
    a.width = 320;
    a.height = 200;
    a.hidden = true;
    std::string error;
    auto device = backend::openWindowDevice(windowOptions(), a, error);
    ASSERT_TRUE(device) << error;
    EXPECT_TRUE(dynamic_cast<backend::SdlWindowDevice*>(device.get()));
    EXPECT_EQ(device->width(), 320);
    EXPECT_EQ(device->height(), 200);
}
