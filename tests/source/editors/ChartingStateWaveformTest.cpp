// The chart editor's waveform: peak rows of generated tones (mono and stereo, row boundaries,
// the sound's end, adding into rows) and the canvas the saved preferences ask for, clamped.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/SoundData.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/openfl/display/BitmapData.h"
#include "platform/openfl/media/Sound.h"
#include "runtime/json/Json.h"
#include "tests/source/editors/ChartTabsFixture.h"

namespace {

using editors::ChartingState;

// A square tone: frame f of channel c is +amplitude[c] on even frames, -amplitude[c] on odd
// ones, for [frames] frames at [rate] frames per second.
std::shared_ptr<openfl::Sound> squareTone(std::vector<int> amplitude, int frames, int rate = 1000) {
    std::vector<std::int16_t> samples;
    for (int f = 0; f < frames; ++f)
        for (int a : amplitude) samples.push_back(static_cast<std::int16_t>(f % 2 == 0 ? a : -a - (a == 32767 ? 1 : 0)));
    return std::make_shared<openfl::Sound>(
        backend::SoundData::fromPcm(std::move(samples), rate, static_cast<int>(amplitude.size()), "tone"));
}

std::vector<double> list(const rt::ArrayRef& rows, int channel, int side) {
    std::vector<double> out;
    for (const rt::Value& v : *(*(*rows)[channel].asArray())[side].asArray()) out.push_back(v.toFloat());
    return out;
}

// Magnitudes as the waveform reads them: a positive sample over 65535; a negative one is read
// one step closer to 0.
double up(int a) { return a / 65535.0; }
double down(int a) { return (a - 1) / 65535.0; }

TEST(ChartingStateWaveform, PeakRowsOfGeneratedTones) {
    auto editor = std::make_shared<ChartingState>();
    // 1000 frames per second: one frame per millisecond.
    auto mono = squareTone({16000}, 1000);
    auto stereo = squareTone({16000, 8000}, 1000);

    // 10 rows of 100 frames over the whole sound: the first row closes at frame 0 (rows close on
    // multiples of 100 counted from the sound's start), so there are 11.
    auto rows = editor->waveformData(rt::Value(mono), rt::Value(), 0, 1000, 1, nullptr, rt::Value(10));
    ASSERT_EQ(list(rows, 0, 1).size(), 11u);
    EXPECT_EQ(list(rows, 0, 1)[0], up(16000));
    EXPECT_EQ(list(rows, 0, 0)[0], 0) << "the first row holds only frame 0";
    EXPECT_EQ(list(rows, 0, 0)[1], down(16000));
    EXPECT_EQ(list(rows, 1, 0), list(rows, 0, 0)) << "a mono track fills both channels";
    EXPECT_EQ(list(rows, 1, 1), list(rows, 0, 1));

    rows = editor->waveformData(rt::Value(stereo), rt::Value(), 0, 1000, 1, nullptr, rt::Value(10));
    EXPECT_EQ(list(rows, 0, 1)[3], up(16000));
    EXPECT_EQ(list(rows, 1, 1)[3], up(8000));
    EXPECT_EQ(list(rows, 1, 0)[3], down(8000));

    // A span that starts inside the sound: its first row runs to the next multiple of the row size.
    rows = editor->waveformData(rt::Value(mono), rt::Value(), 250, 750, 1, nullptr, rt::Value(5));
    EXPECT_EQ(list(rows, 0, 1).size(), 6u);

    // Past the sound's end the rows are empty; the scan ends at the sample data's size.
    auto shortTone = squareTone({16000}, 500);
    rows = editor->waveformData(rt::Value(shortTone), rt::Value(), 0, 1000, 1, nullptr, rt::Value(10));
    const auto pos = list(rows, 0, 1);
    ASSERT_EQ(pos.size(), 10u);
    EXPECT_GT(pos[5], 0);
    EXPECT_EQ(pos[6], 0);
    EXPECT_EQ(pos[9], 0);

    // Fewer frames than rows: no row at all.
    rows = editor->waveformData(rt::Value(mono), rt::Value(), 0, 5, 1, nullptr, rt::Value(10));
    EXPECT_TRUE(list(rows, 0, 0).empty());

    // Rows given in are added to, scaled by the multiplier.
    auto once = editor->waveformData(rt::Value(mono), rt::Value(), 0, 1000, 1, nullptr, rt::Value(10));
    auto twice = editor->waveformData(rt::Value(mono), rt::Value(), 0, 1000, 2, once, rt::Value(10));
    EXPECT_DOUBLE_EQ(list(twice, 0, 1)[4], 3 * up(16000));

    // Nothing to read: the single zero rows.
    rows = editor->waveformData(rt::Value(std::make_shared<openfl::Sound>()), rt::Value(), 0, 1000);
    EXPECT_EQ(list(rows, 0, 0), std::vector<double>{0});
    EXPECT_EQ(list(rows, 1, 1), std::vector<double>{0});
}

class ChartingStateWaveformTest : public testsupport::ChartTabsFixture {
protected:
    static bool blue(const ChartingState& editor, int x, int y) {
        return editor.waveformSprite->getPixels()->getPixel32(x, y) == 0xFF0000FFu;
    }
};

// One full-scale track reaches about 71 pixels per channel each side of the centre line; two
// added together are clamped at 80 per channel, so each side fills its 160 pixels.
TEST_F(ChartingStateWaveformTest, CanvasFollowsThePreferencesAndClamps) {
    struct Case {
        bool inst, voices;
        int leftEdge;  // first blue pixel of a middle row; -1: none
    } cases[] = {{false, false, -1}, {true, false, 18}, {false, true, 18}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "inst " << c.inst << ", voices " << c.voices);
        flixel::FlxG::save->data->set("chart_waveformInst", c.inst);
        flixel::FlxG::save->data->set("chart_waveformVoices", c.voices);
        auto editor = openEditor(makeChart({{}}, 120));
        const auto tone = squareTone({32767}, 4000, 2000);
        flixel::FlxG::sound->music->loadSound(tone, true);
        editor->vocals->loadSound(tone);
        const std::string unread = rt::json::stringify(rt::Value(editor->wavData));
        editor->updateWaveform();
        auto pixels = editor->waveformSprite->getPixels();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width(), 320);
        EXPECT_EQ(pixels->height(), static_cast<int>(editor->gridBG->height.get()));
        const int row = 100;
        if (c.leftEdge < 0) {
            EXPECT_EQ(rt::json::stringify(rt::Value(editor->wavData)), unread) << "no sound data is read";
            for (int x = 0; x < 320; x += 8) EXPECT_EQ(pixels->getPixel32(x, row) >> 24, 0u) << x;
            continue;
        }
        EXPECT_TRUE(blue(*editor, c.leftEdge, row));
        EXPECT_TRUE(blue(*editor, 319 - c.leftEdge, row));
        EXPECT_TRUE(blue(*editor, 160, row));
        if (c.leftEdge > 0) {
            EXPECT_FALSE(blue(*editor, c.leftEdge - 2, row));
            EXPECT_FALSE(blue(*editor, 319 - c.leftEdge + 2, row));
        }
    }
}

}  // namespace

namespace {

// At the largest zoom the grid is taller than a bitmap may be: the canvas is half as tall and
// stretched over the grid, and still shows the track.
TEST_F(ChartingStateWaveformTest, TallGridsGetAStretchedCanvas) {
    flixel::FlxG::save->data->set("chart_waveformInst", true);
    auto editor = openEditor(makeChart({{}}, 120));
    // Enough frames for every grid row to hold some (fewer would draw nothing at all).
    flixel::FlxG::sound->music->loadSound(squareTone({32767}, 88200, 44100), true);
    editor->curZoom = 10;
    editor->updateZoom();
    const int gridHeight = static_cast<int>(editor->gridBG->height.get());
    ASSERT_GT(gridHeight, openfl::BitmapData::kMaxSide);
    auto pixels = editor->waveformSprite->getPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->height(), gridHeight / 2);
    EXPECT_EQ(editor->waveformSprite->scale->y, 2);
    EXPECT_TRUE(blue(*editor, 160, pixels->height() / 2));
}

}  // namespace
