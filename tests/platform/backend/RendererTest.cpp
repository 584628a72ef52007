#include "platform/backend/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backend/headless/NullRenderer.h"

using backend::NullRenderer;
using backend::Renderer;

TEST(Renderer, CurrentIsTheNewestLiveRendererAndFindGoesBySerial) {
    auto first = std::make_unique<NullRenderer>();
    auto second = std::make_unique<NullRenderer>();
    EXPECT_EQ(Renderer::current(), second.get());
    EXPECT_EQ(Renderer::find(first->serial()), first.get());
    const auto gone = second->serial();
    second.reset();
    EXPECT_EQ(Renderer::current(), first.get());
    EXPECT_EQ(Renderer::find(gone), nullptr);
}

// A renderer held by a static made before the first renderer (as the running application is)
// is destroyed during exit after everything made later; it must still unlist itself cleanly.
TEST(RendererDeathTest, ARendererDestroyedDuringExitUnlistsItself) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: no renderer list made yet
    EXPECT_EXIT(
        {
            static std::unique_ptr<NullRenderer> held;
            held = std::make_unique<NullRenderer>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
