/*
 * Feeds a frame counter a steady rate, renders its parent into a command list and reads the drawn
 * pixels back through the quad's texture handle. A second render with the counter hidden must add
 * nothing.
 */
#include <gtest/gtest.h>

#include "platform/backend/DrawCommands.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/Sprite.h"
#include "tests/platform/support/Ink.h"

TEST(FPSText, DrawsTheFrameRateAtItsPositionAndHidesWithVisible) {
    auto root = std::make_shared<openfl::Sprite>();
    auto fps = std::make_shared<openfl::FPS>(10, 3, 0xFFFFFF);
    root->addChild(fps);
    // Thirty frames of a thirtieth of a second make up one full second, which gives the rate of
    // 30.
    for (int i = 0; i < 30; ++i) fps->frame(1000.0 / 30);
    EXPECT_EQ(fps->text(), "FPS: 30");

    backend::FrameCommands out;
    out.surfaceWidth = 1280;
    out.surfaceHeight = 720;
    root->render(out);
    EXPECT_EQ(fps->text().rfind("FPS: 30\nMemory: ", 0), 0u);  // memory is sampled when drawn
    ASSERT_EQ(out.cameras.size(), 1u);
    const auto& cam = out.cameras[0];
    EXPECT_EQ(cam.bgColor, 0u);  // an overlay: the game shows through
    EXPECT_DOUBLE_EQ(cam.viewport.width, 1280);
    ASSERT_EQ(cam.quads.size(), 1u);
    // Applying the transform to the quad's origin gives its place on screen, which must be the
    // constructor's 10 and 3.
    const auto& q = cam.quads[0];
    EXPECT_DOUBLE_EQ(q.transform.applyX(0, 0), 10);
    EXPECT_DOUBLE_EQ(q.transform.applyY(0, 0), 3);
    auto bmp = openfl::BitmapData::fromTextureHandle(q.texture);
    ASSERT_TRUE(bmp);
    auto white = texttest::inkOf(*bmp, texttest::opaqueColor(0xFFFFFF));
    EXPECT_GT(white.count, 10);
    EXPECT_EQ(texttest::inkOf(*bmp).count, texttest::inkOf(*bmp, [](std::uint32_t p) {
                                             return (p >> 24) > 0 && (p & 0xFFFFFF) == 0xFFFFFF;
                                         }).count);  // every visible pixel is the text colour

    fps->visible = false;
    // Without this the first render's camera would still be in the list and the check below would
    // fail.
    out.clear();
    root->render(out);
    EXPECT_TRUE(out.cameras.empty());
}
