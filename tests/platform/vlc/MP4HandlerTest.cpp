#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialogs/Process.h"
#include "platform/lime/app/MainThreadQueue.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/Application.h"
#include "platform/vlc/MP4Handler.h"
#include "runtime/log/Log.h"

namespace {

namespace fsys = std::filesystem;

void collect(std::string_view line, void* user) { static_cast<std::vector<std::string>*>(user)->emplace_back(line); }

// A headless application with its window (so the root container is on a stage), and a
// one-second 64×48 solid red H.264 clip at 10 frames per second made with ffmpeg.
class MP4HandlerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fsys::temp_directory_path() / ("veldor-video-" + std::to_string(std::random_device{}()));
        fsys::create_directories(dir_);
        clip_ = (dir_ / "red.mp4").string();
        auto r = dialogs::runAndCapture({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                         "color=c=red:size=64x48:rate=10", "-t", "1", "-c:v", "libx264",
                                         "-pix_fmt", "yuv420p", clip_});
        made_ = r.exitCode == 0 && fsys::exists(clip_);
    }
    static void TearDownTestSuite() { fsys::remove_all(dir_); }

    void SetUp() override {
        ASSERT_TRUE(made_) << "ffmpeg could not make the test clip";
        lime::MainThreadQueue::clear();
        app_ = std::make_shared<openfl::Application>(lime::EngineOptions::headless(60));
        lime::WindowAttributes attrs;
        attrs.width = 320;
        attrs.height = 240;
        ASSERT_TRUE(app_->createWindow(attrs));
        rt::log::setSink(&collect, &log_);
    }
    void TearDown() override {
        rt::log::setSink(nullptr, nullptr);
        app_.reset();
    }

    // Steps frames (pausing a little between them, as decoding runs in real time) until [done]
    // holds or [maxFrames] have run; calls [each] after every frame.
    template <class Done, class Each>
    int stepUntil(Done done, Each each, int maxFrames = 3000) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            app_->step();
            each();
            ++frames;
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return frames;
    }

    static inline fsys::path dir_;
    static inline std::string clip_;
    static inline bool made_ = false;
    std::shared_ptr<openfl::Application> app_;
    std::vector<std::string> log_;
};

TEST_F(MP4HandlerTest, PlaysTheClipOverTheGameAndFinishesOnce) {
    int finished = 0;
    std::weak_ptr<vlc::MP4Handler> weak;
    vlc::VlcBitmapRef bitmap;
    {
        // The caller keeps no reference: the handler lives until it has finished.
        auto handler = std::make_shared<vlc::MP4Handler>();
        handler->finishCallback = [&] { ++finished; };
        handler->playVideo(clip_);
        weak = handler;
        bitmap = handler->bitmap();
    }
    ASSERT_FALSE(weak.expired());
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(openfl::Lib::current()->contains(bitmap));

    std::uint32_t seen = 0;
    int width = 0, height = 0;
    double fps = 0, lengthMs = 0;
    bool drawnOnTop = false;
    stepUntil([&] { return finished > 0; }, [&] {
        if (!bitmap->bitmapData) return;
        seen = bitmap->bitmapData->getPixel32(32, 24);
        width = bitmap->bitmapData->width();
        height = bitmap->bitmapData->height();
        fps = std::max(fps, bitmap->getFps());
        lengthMs = std::max(lengthMs, bitmap->getLength());
        const auto& cams = app_->frameCommands().cameras;
        if (!cams.empty() && cams.back().quads.size() == 1 &&
            cams.back().quads[0].texture == bitmap->bitmapData->textureHandle()) {
            const auto& q = cams.back().quads[0];
            // 64×48 fitted into 320×240: scaled by 5 from the top-left corner.
            drawnOnTop = q.transform.a == 5 && q.transform.d == 5 && q.transform.tx == 0 && q.transform.ty == 0;
        }
    });
    ASSERT_EQ(finished, 1);
    // The picture's own size, without the decoder's padding rows.
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    // Ten pictures in the clip; the loop may merge a few that arrive within one frame.
    EXPECT_GT(bitmap->framesShown(), 3);
    EXPECT_TRUE(drawnOnTop);
    // Solid red survives the trip through YUV and the 32-bit output.
    EXPECT_GT((seen >> 16) & 0xFF, 200u) << std::hex << seen;
    EXPECT_LT((seen >> 8) & 0xFF, 60u) << std::hex << seen;
    EXPECT_LT(seen & 0xFF, 60u) << std::hex << seen;
    EXPECT_NEAR(fps, 10, 0.5);
    EXPECT_NEAR(lengthMs, 1000, 150);

    // Off the display list, released, and no second finish on later frames.
    EXPECT_FALSE(openfl::Lib::current()->contains(bitmap));
    EXPECT_TRUE(weak.expired());
    app_->run(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MP4HandlerTest, UnplayableFilesFinishAtTheNextFrameWithALogLine) {
    fsys::path garbage = dir_ / "garbage.mp4";
    {
        std::FILE* f = std::fopen(garbage.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("this is not a video", f);
        std::fclose(f);
    }
    struct Case {
        std::string path;
        int maxFrames;  // a missing file is known at once; a bad one once libvlc has looked
    };
    const Case cases[] = {{(dir_ / "missing.mp4").string(), 1}, {garbage.string(), 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log_.clear();
        int finished = 0;
        auto handler = std::make_shared<vlc::MP4Handler>();
        handler->finishCallback = [&] { ++finished; };
        handler->playVideo(c.path);
        EXPECT_EQ(finished, 0) << "the finish waits for the game loop";
        int frames = stepUntil([&] { return finished > 0; }, [] {}, c.maxFrames);
        EXPECT_EQ(finished, 1);
        EXPECT_LE(frames, c.maxFrames);
        app_->run(3);
        EXPECT_EQ(finished, 1);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find("VIDEO: [" + c.path + "] cannot play"), std::string::npos) << log_[0];
    }
}

}  // namespace
