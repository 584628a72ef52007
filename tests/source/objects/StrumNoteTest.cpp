// Receptor arrows on the headless game: placement of both strum lines, the idle, pressed and
// confirm looks with their colours, the timed return to idle, skin changes and pixel stages.
#include "platform/flixel/FlxG.h"
#include "platform/flixel/group/FlxTypedGroup.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/StrumNote.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/PlayfieldFixture.h"

class StrumNoteTest : public testsupport::PlayfieldFixture {
protected:
    // The strum line of [player] at the gameplay screen's usual x, each receptor added to a
    // group before postAddedToGroup as the creator does.
    static std::vector<std::shared_ptr<StrumNote>> strumLine(std::int32_t player) {
        auto group = std::make_shared<flixel::FlxTypedGroup<StrumNote>>();
        std::vector<std::shared_ptr<StrumNote>> line;
        for (std::int32_t lane = 0; lane < 4; ++lane) {
            auto r = std::make_shared<StrumNote>(42, 50, lane, player);
            group->add(r);
            r->postAddedToGroup();
            line.push_back(r);
        }
        return line;
    }
    static void setColours() {
        ClientPrefs::arrowHSV = std::make_shared<rt::Array>(
            rt::Array{rt::Value::array({90, 50, -20}), rt::Value::array({180, 0, 0}), rt::Value::array({36})});
    }
};

TEST_F(StrumNoteTest, StrumLinesStandInTheirLanesIdle) {
    ASSERT_EQ(flixel::FlxG::width, 1280);
    const double xs[2][4] = {{92, 204, 316, 428}, {732, 844, 956, 1068}};
    for (std::int32_t player : {0, 1}) {
        auto line = strumLine(player);
        for (std::int32_t lane = 0; lane < 4; ++lane) {
            const StrumNote& r = *line[static_cast<std::size_t>(lane)];
            SCOPED_TRACE(std::to_string(player) + "/" + std::to_string(lane));
            EXPECT_DOUBLE_EQ(r.x, xs[player][lane]);
            EXPECT_EQ(r.ID, lane);
            EXPECT_EQ(r.animation->name(), "static");
            EXPECT_EQ(r.texture.get(), "NOTE_assets");
            EXPECT_DOUBLE_EQ(r.scrollFactor->x, 0);
            EXPECT_DOUBLE_EQ(r.direction, 90);
            EXPECT_TRUE(r.sustainReduce);
            EXPECT_EQ(r.shader, r.colorSwap->shader());
            EXPECT_DOUBLE_EQ(r.width, 112);  // 70 per cent of the 160-pixel arrow
            for (const char* anim : {"green", "blue", "purple", "red", "static", "pressed", "confirm"})
                EXPECT_TRUE(r.animation->exists(anim)) << anim;
        }
    }
    // A one-character chart skin is no skin; a longer one is used.
    for (auto [skin, expected] : {std::pair{"x", "NOTE_assets"}, std::pair{"custom/skinA", "custom/skinA"}}) {
        loadChart(skinChart(skin, rt::Value()));
        StrumNote r(0, 0, 1, 0);
        EXPECT_EQ(r.texture.get(), expected);
        EXPECT_NE(r.graphic->key.find(expected), std::string::npos);
    }
    // A lane outside 0..3 only gets the colour animations.
    StrumNote odd(0, 0, 5, 0);
    EXPECT_TRUE(odd.animation->exists("red"));
    EXPECT_FALSE(odd.animation->exists("static"));
}

TEST_F(StrumNoteTest, PressAndConfirmTakeTheLaneColourAndReturnToIdle) {
    setColours();
    auto line = strumLine(1);
    StrumNote& left = *line[0];
    left.playAnim("pressed");
    EXPECT_EQ(left.animation->name(), "pressed");
    EXPECT_DOUBLE_EQ(left.colorSwap->hue, 0.25);
    EXPECT_DOUBLE_EQ(left.colorSwap->saturation, 0.5);
    EXPECT_DOUBLE_EQ(left.colorSwap->brightness, -0.2);
    // Centred on the 150-pixel frame, shown at 70 per cent.
    EXPECT_DOUBLE_EQ(left.origin->x, 75);
    EXPECT_DOUBLE_EQ(left.offset->x, (150 - 112) / 2.0);

    // The opponent's confirm returns to idle on the first update after resetAnim has run out,
    // and the colour goes with it.
    left.playAnim("confirm", true);
    left.resetAnim = 0.15;
    left.update(0.1);
    EXPECT_EQ(left.animation->name(), "confirm");
    EXPECT_DOUBLE_EQ(left.origin->x, 110);
    left.update(0.1);
    EXPECT_EQ(left.animation->name(), "static");
    EXPECT_DOUBLE_EQ(left.resetAnim, 0);
    EXPECT_DOUBLE_EQ(left.colorSwap->hue, 0);

    // Lane 2's entry lacks two elements (0); lane 3 has no entry and keeps its colour.
    line[2]->playAnim("confirm");
    EXPECT_DOUBLE_EQ(line[2]->colorSwap->hue, 0.1);
    EXPECT_DOUBLE_EQ(line[2]->colorSwap->saturation, 0);
    StrumNote& right = *line[3];
    right.colorSwap->hue = 0.7;
    right.playAnim("pressed");
    EXPECT_DOUBLE_EQ(right.colorSwap->hue, 0.7);
    right.playAnim("static");
    EXPECT_DOUBLE_EQ(right.colorSwap->hue, 0);
}

TEST_F(StrumNoteTest, ConfirmReturnsToIdleOnTheSteppedClock) {
    setColours();
    step();
    ASSERT_TRUE(flixel::FlxG::state());
    auto r = std::make_shared<StrumNote>(42, 50, 0, 0);
    flixel::FlxG::state()->add(r);
    r->postAddedToGroup();
    r->playAnim("confirm", true);
    r->resetAnim = 0.15;
    step(8);  // 0.133 s at 60 frames per second
    EXPECT_EQ(r->animation->name(), "confirm");
    EXPECT_DOUBLE_EQ(r->colorSwap->hue, 0.25);
    step(2);  // 0.167 s
    EXPECT_EQ(r->animation->name(), "static");
    EXPECT_DOUBLE_EQ(r->colorSwap->hue, 0);
}

TEST_F(StrumNoteTest, TextureChangesReloadOnlyOnADifferentSkin) {
    auto line = strumLine(0);
    StrumNote& r = *line[1];
    r.playAnim("confirm");
    auto confirm = r.animation->getByName("confirm");
    ASSERT_TRUE(rt::setField(rt::Value(std::static_pointer_cast<rt::Object>(line[1])), "texture", "NOTE_assets"));
    EXPECT_EQ(r.animation->getByName("confirm"), confirm);
    ASSERT_TRUE(rt::setField(rt::Value(std::static_pointer_cast<rt::Object>(line[1])), "texture", "custom/skinA"));
    EXPECT_NE(r.animation->getByName("confirm"), confirm);
    EXPECT_EQ(r.animation->name(), "confirm");
    EXPECT_NE(r.graphic->key.find("custom/skinA"), std::string::npos);
    // A skin that climbs out of the image folders loads the default one.
    r.texture = std::string("../../../x");
    EXPECT_NE(r.graphic->key.find("images/NOTE_assets"), std::string::npos);
}

TEST_F(StrumNoteTest, PixelReceptorsUseTheGrid) {
    setPixelStage(true);
    struct Row {
        std::int32_t lane;
        int staticFrame;
        double confirmRate;
    };
    for (const Row& row : {Row{0, 0, 24}, Row{1, 1, 24}, Row{2, 2, 12}, Row{3, 3, 24}}) {
        StrumNote r(0, 0, row.lane, 1);
        r.postAddedToGroup();
        SCOPED_TRACE(row.lane);
        EXPECT_EQ(r.frameWidth, 17);
        EXPECT_DOUBLE_EQ(r.scale->x, 6);
        EXPECT_FALSE(r.antialiasing);
        EXPECT_EQ(r.animation->frameIndex(), row.staticFrame);
        EXPECT_EQ(r.animation->getByName("pressed")->frames, (std::vector<int>{4 + row.lane, 8 + row.lane}));
        EXPECT_DOUBLE_EQ(r.animation->getByName("pressed")->frameRate(), 12);
        EXPECT_EQ(r.animation->getByName("confirm")->frames, (std::vector<int>{12 + row.lane, 16 + row.lane}));
        EXPECT_DOUBLE_EQ(r.animation->getByName("confirm")->frameRate(), row.confirmRate);
        EXPECT_FALSE(r.animation->getByName("confirm")->looped);
        EXPECT_EQ(r.animation->getByName("green")->frames, std::vector<int>{6});
    }
}

TEST_F(StrumNoteTest, ConstructedByName) {
    const rt::Value args[] = {10.0, 20.0, 3, 1};
    rt::CallResult made = rt::createInstance("StrumNote", args);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(rt::toInt(rt::getField(made.value, "noteData")), 3);
    EXPECT_EQ(rt::toInt(rt::getField(made.value, "player")), 1);
    ASSERT_TRUE(rt::callMethod(made.value, "postAddedToGroup", {}).ok());
    EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(made.value, "x")), 10 + 336 + 50 + 640);
    // A script that drops the colour swap leaves the receptor playable.
    ASSERT_TRUE(rt::setField(made.value, "colorSwap", rt::Value()));
    EXPECT_TRUE(rt::callMethod(made.value, "playAnim", {"confirm", true}).ok());
    EXPECT_EQ(rt::toText(rt::getField(rt::getField(made.value, "animation"), "name")), "confirm");
}
