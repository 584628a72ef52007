/*
 * Fills two cameras, clears the frame and checks that cameras added afterwards start from default
 * values while reusing the list storage of the earlier ones.
 */
#include "platform/backend/DrawCommands.h"

#include <gtest/gtest.h>

using namespace backend;

TEST(FrameCommands, ClearedCamerasComeBackEmptyWithDefaultsAndTheirCapacity) {
    FrameCommands frame;
    for (int cam = 0; cam < 2; ++cam) {
        CameraCommands& c = frame.addCamera();
        c.viewport = {1, 2, 3, 4};
        c.alpha = 0.5;
        c.bgColor = 0x11223344u;
        c.smoothing = true;
        // The sizes differ, 100 and 200, so the capacities seen later show which camera's list was
        // handed out.
        c.quads.resize(100 * (cam + 1));
        c.overlays.push_back({0xFF00FF00u});
        c.filters.push_back(7);
    }
    frame.cameras.push_back({});  // a camera added without addCamera
    frame.clear();
    EXPECT_TRUE(frame.cameras.empty());
    for (std::size_t cam = 0; cam < 4; ++cam) {
        CameraCommands& c = frame.addCamera();
        EXPECT_TRUE(c.quads.empty() && c.overlays.empty() && c.filters.empty()) << cam;
        EXPECT_DOUBLE_EQ(c.viewport.width, 0) << cam;
        EXPECT_DOUBLE_EQ(c.alpha, 1) << cam;
        EXPECT_EQ(c.bgColor, 0xFF000000u) << cam;
        EXPECT_FALSE(c.smoothing) << cam;
        // The first two take the lists of the two cameras before them, the larger first.
        if (cam < 2) {
            // Camera 0 must have room for at least 200 quads and camera 1 for at least 100,
            // although both lists are empty.
            EXPECT_GE(c.quads.capacity(), 100 * (2 - cam)) << cam;
        }
    }
    EXPECT_EQ(frame.cameras.size(), 4u);
}
