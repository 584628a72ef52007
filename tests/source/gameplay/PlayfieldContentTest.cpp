// The play-field sprites on the built-in content of the run folder: every animation the notes,
// receptors and splashes look up is in the generated atlases, and the built-in icons split into
// 150-pixel frames.
#include <filesystem>

#include "platform/flixel/system/frontEnds/BitmapFrontEnd.h"
#include "platform/lime/utils/Assets.h"
#include "source/objects/HealthIcon.h"
#include "source/shell/ManifestResources.h"
#include "source/objects/Note.h"
#include "source/objects/NoteSplash.h"
#include "source/shell/Paths.h"
#include "source/objects/StrumNote.h"
#include "tests/source/support/BeatFixture.h"

namespace {

class PlayfieldContentTest : public testsupport::BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        // The directory is switched before anything is loaded, so relative asset paths resolve
        // inside the run folder.
        std::filesystem::current_path(VELDOR_RUN_DIR);
        Paths::reset();
        lime::Assets::reset();
        ManifestResources::init(rt::Value());
        for (const char* library : {"default", "shared"}) {
            auto loaded = lime::Assets::loadLibrary(library);
            // A failed assertion here leaves SetUp at once and GoogleTest then skips the test
            // body, but TearDown still runs. Completion is checked right after the call, so
            // loading has to finish without waiting.
            ASSERT_TRUE(loaded->isComplete && loaded->value.isObject()) << library;
        }
        // As the loading step leaves it before a song: the shared library is looked in.
        Paths::setCurrentLevel("shared");
    }
    void TearDown() override {
        Paths::reset();
        lime::Assets::reset();
        flixel::FlxG::bitmap->reset();
        std::filesystem::current_path(old_);
        BeatFixture::TearDown();
    }
    // Initialised when the fixture is constructed, before SetUp changes the directory, so it holds
    // the folder to return to.
    std::filesystem::path old_ = std::filesystem::current_path();
};

}  // namespace

TEST_F(PlayfieldContentTest, BuiltInAtlasesHoldEveryAnimation) {
    Conductor::changeBPM(120);
    const char* colours[] = {"purple", "blue", "green", "red"};
    for (std::int32_t lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE(lane);
        // Each note takes its predecessor as an argument, so the chain is built front to back.
        // Body and end differ just in time and predecessor, yet must end up as "hold" and
        // "holdend".
        auto head = std::make_shared<Note>(0, lane);
        auto body = std::make_shared<Note>(100, lane, head, true);
        auto end = std::make_shared<Note>(200, lane, body, true);
        const std::string c = colours[lane];
        EXPECT_EQ(head->animation->name(), c + "Scroll");
        ASSERT_TRUE(head->animation->curAnim());
        EXPECT_EQ(body->animation->name(), c + "hold");
        ASSERT_TRUE(body->animation->curAnim());
        EXPECT_EQ(end->animation->name(), c + "holdend");
        ASSERT_TRUE(end->animation->curAnim());

        StrumNote receptor(0, 0, lane, 1);
        for (const char* anim : {"green", "blue", "purple", "red", "static", "pressed", "confirm"})
            EXPECT_TRUE(receptor.animation->exists(anim)) << anim;

        NoteSplash splash(0, 0, lane);
        // Two variants are looked up per lane; lane 2 needs "note2-1" and "note2-2".
        for (int v = 1; v <= 2; ++v)
            EXPECT_TRUE(splash.animation->exists("note" + std::to_string(lane) + "-" + std::to_string(v)));
    }
    for (const char* name : {"bf", "dad", "gf", "face"}) {
        HealthIcon icon(name);
        EXPECT_EQ(icon.frameWidth, 150) << name;
        EXPECT_EQ(icon.animation->numFrames(), 2) << name;
    }
}
