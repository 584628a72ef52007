#include <gtest/gtest.h>

#include <cmath>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/CameraFrontEnd.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Boyfriend.h"
#include "source/objects/Character.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/objects/Note.h"
#include "source/objects/StrumNote.h"
#include "tests/source/support/GameplayFixture.h"

namespace {

using testsupport::GameplayFixture;


class PlayStateTest : public GameplayFixture {
protected:
    using Section = GameplayFixture::Section;
};

std::string typeOf(const Note& note) { return rt::toText(note.noteType.get()); }

TEST_F(PlayStateTest, CreationBuildsTheScreenInItsOrder) {
    auto screen = play(makeChart({{{{0.0, 0}}}}));
    ASSERT_EQ(PlayState::instance, screen);
    EXPECT_EQ(PlayState::curStage, "stage");
    EXPECT_EQ(PlayState::SONG->get("stage").asString(), "stage");

    // Ratings: sick with its defaults, then good, bad and shit with their weights and scores.
    ASSERT_EQ(screen->ratingsData.size(), 4u);
    EXPECT_EQ(screen->ratingsData[0]->name, "sick");
    EXPECT_EQ(screen->ratingsData[0]->score, 350);
    EXPECT_DOUBLE_EQ(screen->ratingsData[1]->ratingMod, 0.7);
    EXPECT_EQ(screen->ratingsData[2]->score, 100);
    EXPECT_FALSE(screen->ratingsData[3]->noteSplash);
    EXPECT_EQ(screen->keysArray.size(), 4u);
    EXPECT_EQ(screen->keysPressed, std::vector<bool>(4, false));

    // Cameras: game, HUD, other, the two above transparent.
    EXPECT_EQ(flixel::FlxG::camera(), screen->camGame);
    EXPECT_EQ(static_cast<std::uint32_t>(screen->camHUD->bgColor) >> 24, 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(screen->camOther->bgColor) >> 24, 0u);

    // Draw order: the stage props, then the background character, opponent and player groups.
    const int gf = screen->indexOfBasic(screen->gfGroup);
    EXPECT_GT(gf, 0);
    EXPECT_LT(gf, screen->indexOfBasic(screen->dadGroup));
    EXPECT_LT(screen->indexOfBasic(screen->dadGroup), screen->indexOfBasic(screen->boyfriendGroup));
    ASSERT_TRUE(screen->gf && screen->dad && screen->boyfriend);
    EXPECT_EQ(screen->dad->curCharacter, "dad");

    // HUD, the countdown under way, the chart turned into notes.
    EXPECT_DOUBLE_EQ(screen->strumLine->y, 50);
    EXPECT_EQ(screen->healthBar->parentVariable, "health");
    // The bar's empty side in the opponent's colour, its filled side in the player's.
    auto colourOf = [](const Character& c) {
        std::uint32_t rgb = 0xFF000000u;
        for (int i = 0; i < 3; ++i) rgb |= static_cast<std::uint32_t>(rt::toInt((*c.healthColorArray)[static_cast<std::size_t>(i)])) << (16 - 8 * i);
        return rgb;
    };
    EXPECT_EQ(screen->healthBar->emptyColor, colourOf(*screen->dad));
    EXPECT_EQ(screen->healthBar->filledColor, colourOf(*screen->boyfriend));
    EXPECT_TRUE(screen->startingSong);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_TRUE(screen->generatedMusic);
    EXPECT_EQ(screen->playerStrums->length(), 4);
    EXPECT_EQ(screen->opponentStrums->length(), 4);
    EXPECT_EQ(screen->noteTypeMap, nullptr);
}

TEST_F(PlayStateTest, BackgroundCharactersScrollSlowerThanTheSingers) {
    // The background character, an opponent whose name starts with "gf" and one more background
    // character prepared for a change keep 0.95 inside their groups; the singers scroll at 1.
    auto chart = makeChart({{}});
    chart->set("player2", "gf-pixel");
    auto screen = play(chart);
    ASSERT_TRUE(screen->gf);
    EXPECT_DOUBLE_EQ(screen->gf->scrollFactor->x, 0.95);
    EXPECT_DOUBLE_EQ(screen->gf->scrollFactor->y, 0.95);
    EXPECT_DOUBLE_EQ(screen->dad->scrollFactor->x, 0.95);
    EXPECT_DOUBLE_EQ(screen->dad->scrollFactor->y, 0.95);
    EXPECT_DOUBLE_EQ(screen->boyfriend->scrollFactor->x, 1);
    screen->addCharacterToList("gf-car", 2);
    auto extra = screen->gfMap->get("gf-car").asObjectOf<Character>();
    ASSERT_TRUE(extra);
    EXPECT_DOUBLE_EQ(extra->scrollFactor->x, 0.95);
    EXPECT_DOUBLE_EQ(extra->scrollFactor->y, 0.95);
}

TEST_F(PlayStateTest, DownScrollMovesTheHudAndAMissingStageUsesTheDefaultRecord) {
    ClientPrefs::downScroll = true;
    auto chart = makeChart({{}});
    chart->set("stage", "nowhere");
    auto screen = play(chart);
    EXPECT_DOUBLE_EQ(screen->strumLine->y, flixel::FlxG::height - 150);
    EXPECT_DOUBLE_EQ(screen->timeTxt->y, flixel::FlxG::height - 44);
    EXPECT_DOUBLE_EQ(screen->defaultCamZoom, 0.9);
    EXPECT_DOUBLE_EQ(screen->BF_X, 770);
    EXPECT_EQ(screen->indexOfBasic(screen->gfGroup), 0) << "no built-in props for an unknown stage";
}

TEST_F(PlayStateTest, ChartBecomesSortedNotesWithTheirSustainPieces) {
    // At 100 BPM a step is 150 ms: a sustain of 375 ms (2.5 steps) makes 3 pieces, 135 ms none.
    auto screen = play(makeChart({
        {{{600.0, 1, 375.0}, {300.0, 0, 135.0}, {300.0, 2}, {900.0, 5}, {1200.0, -1}}, true},
        {{{2400.0, 1, 0, 3}, {2500.0, 2, 0, 9}, {2600.0, 3, 0, "3"}, {2700.0, 6}}, false, true},
    }));
    std::vector<std::shared_ptr<Note>> heads;
    for (const auto& n : screen->unspawnNotes)
        if (!n->isSustainNote) heads.push_back(n);
    ASSERT_EQ(heads.size(), 8u) << "the note on lane -1 is dropped";

    // Sorted by time, a chord in chart order.
    EXPECT_DOUBLE_EQ(heads[0]->strumTime, 300);
    EXPECT_EQ(heads[0]->noteData, 0);
    EXPECT_EQ(heads[1]->noteData, 2);
    for (std::size_t i = 1; i < screen->unspawnNotes.size(); ++i)
        EXPECT_LE(screen->unspawnNotes[i - 1]->strumTime, screen->unspawnNotes[i]->strumTime);

    // The sustain: three pieces one step apart, the first a step after the head at speed 1.
    const auto& held = heads[2];
    ASSERT_EQ(held->getTail()->size(), 3u);
    auto first = (*held->getTail())[0].asObjectOf<Note>();
    EXPECT_DOUBLE_EQ(first->strumTime, 600 + 150);
    EXPECT_EQ(first->parent(), held);
    EXPECT_EQ(heads[0]->getTail()->size(), 0u);

    // Sides: lanes 4..7 belong to the other side; a gf section marks lanes 0..3 only.
    EXPECT_TRUE(held->mustPress);
    EXPECT_FALSE(heads[3]->mustPress);
    EXPECT_EQ(heads[3]->noteData, 1);
    EXPECT_FALSE(heads[4]->mustPress);
    EXPECT_TRUE(heads[4]->gfNote);
    EXPECT_TRUE(heads[7]->mustPress);
    EXPECT_FALSE(heads[7]->gfNote);

    // Note types by number, as text, and outside the list.
    EXPECT_EQ(typeOf(*heads[4]), "Hurt Note");
    EXPECT_TRUE(heads[5]->noteType.get().isNull());
    EXPECT_EQ(typeOf(*heads[6]), "3");
    EXPECT_EQ(typeOf(*heads[0]), "");

    // The player's notes sit half the surface to the right.
    EXPECT_GT(held->x, heads[3]->x + flixel::FlxG::width / 2.0 - 200);
}

TEST_F(PlayStateTest, EventsTakeTheNoteOffsetAndKeepTheirOrder) {
    ClientPrefs::noteOffset = 20;
    auto events = rt::Array{
        rt::Value::array({1000.0, rt::Value::array({rt::Value::array({"Hey!", "BF", 1}),
                                                    rt::Value::array({"Change Scroll Speed", "2", ""})})}),
        rt::Value::array({500.0, rt::Value::array({rt::Value::array({"Play Animation", "idle", "dad"})})}),
    };
    auto screen = play(makeChart({{}}, 100, 1, events));
    ASSERT_EQ(screen->eventNotes.size(), 3u);
    EXPECT_DOUBLE_EQ(screen->eventNotes[0]->strumTime, 520);
    EXPECT_EQ(screen->eventNotes[1]->event.asString(), "Hey!");
    EXPECT_EQ(screen->eventNotes[1]->value2.asString(), "1") << "values become text";
    EXPECT_EQ(screen->eventNotes[2]->event.asString(), "Change Scroll Speed");
}

TEST_F(PlayStateTest, CountdownTicksOnBeatsAndTheSongStartsAtZero) {
    auto screen = play(makeChart({{{{3000.0, 0}}}}, 120));  // a beat is 500 ms = 30 frames
    EXPECT_NEAR(Conductor::songPosition, -2500 + 1000.0 / 60, 1e-6);
    // Tick k is due k + 1 beats after the start: tick 0 only sounds, tick 1 shows "ready".
    step(30);
    EXPECT_FALSE(screen->countdownReady);
    step(30);
    EXPECT_TRUE(screen->countdownReady);
    step(60);
    EXPECT_TRUE(screen->countdownGo);
    EXPECT_TRUE(screen->startingSong);
    framesUntil([&] { return !screen->startingSong; });
    EXPECT_FALSE(screen->startingSong);
    ASSERT_TRUE(flixel::FlxG::sound->music);
    EXPECT_TRUE(flixel::FlxG::sound->music->getPlaying());
    EXPECT_GE(Conductor::songPosition, 0);
    EXPECT_LT(Conductor::songPosition, 1000.0 / 60 + 1e-6);
}

TEST_F(PlayStateTest, NotesSpawnWithinTheLeadTime) {
    struct Case {
        double speed;
        double lead;
    } cases[] = {{0.5, 4000}, {2, 2000}};
    for (const Case& c : cases) {
        auto screen = play(makeChart({{{{6000.0, 0}, {6000.0 + c.lead + 400, 1}}}}, 100, c.speed));
        framesUntil([&] { return screen->notes->length() > 0; }, 2000);
        EXPECT_NEAR(6000 - Conductor::songPosition, c.lead, 1000.0 / 60 + 1e-6) << "speed " << c.speed;
        EXPECT_EQ(screen->notes->length(), 1);
        EXPECT_TRUE(screen->notes->members[0]->spawned);
    }
}

TEST_F(PlayStateTest, ALargeChartSpawnsFromTheFrontAndItsWaitingNotesKeepTheirFieldsByName) {
    // 4,000 notes, one every 25 ms from 3 s on, on all four lanes of the player's side.
    Section section;
    for (int i = 0; i < 4000; ++i) section.notes.push_back({3000.0 + i * 25, i % 4});
    auto screen = play(makeChart({section}, 100, 1));
    ASSERT_EQ(screen->unspawnNotes.size(), 4000u);
    const rt::Value self(std::static_pointer_cast<rt::Object>(screen));
    // A waiting note carries no shader of its own yet; by name it has every field, the shader too.
    auto waiting = screen->unspawnNotes.back();
    EXPECT_FALSE(waiting->shader);
    const rt::Value last = rt::getIndex(rt::getField(self, "unspawnNotes"), 3999);
    ASSERT_EQ(last.asObjectOf<Note>(), waiting);
    EXPECT_EQ(rt::getField(last, "colArray").asArray()->size(), 4u);
    EXPECT_EQ(rt::getField(last, "pixelInt").asArray()->size(), 4u);
    EXPECT_TRUE(rt::getField(last, "extraData").isMap());
    const rt::Value shader = rt::getField(last, "shader");
    ASSERT_TRUE(shader.asObjectOf<ColorSwapShader>());
    EXPECT_EQ(shader, rt::getField(rt::getField(last, "colorSwap"), "shader"));
    EXPECT_EQ(waiting->shader, shader.asObject());

    framesUntil([&] { return screen->notes->length() >= 40; }, 2000);
    const std::size_t spawned = 4000 - screen->unspawnNotes.size();
    ASSERT_GE(spawned, 40u);
    // The next note to spawn is at index 0, in C++ and by name.
    const auto next = screen->unspawnNotes.front();
    EXPECT_DOUBLE_EQ(next->strumTime, 3000.0 + static_cast<double>(spawned) * 25);
    EXPECT_EQ(rt::getIndex(rt::getField(self, "unspawnNotes"), 0).asObjectOf<Note>(), next);
    EXPECT_EQ(rt::toNumber(rt::getField(rt::getField(self, "unspawnNotes"), "length")),
              static_cast<double>(screen->unspawnNotes.size()));
    // Spawned notes took their colour swap's shader.
    for (const auto& n : screen->notes->members) {
        ASSERT_TRUE(n->spawned);
        ASSERT_TRUE(n->getColorSwap());
        EXPECT_EQ(n->shader, rt::ObjectRef(n->getColorSwap()->shader()));
    }
}

TEST_F(PlayStateTest, NotesScrollToTheirReceptorAndLeaveWhenLate) {
    auto screen = play(makeChart({{{{2000.0, 2}}}}));
    framesUntil([&] { return !screen->startingSong; });
    auto note = screen->notes->length() ? screen->notes->members[0] : nullptr;
    ASSERT_TRUE(note);
    auto receptor = screen->playerStrums->members[2];
    framesUntil([&] { return Conductor::songPosition >= 2000; });
    EXPECT_NEAR(note->y, receptor->y, 0.45 * 1000.0 / 60 + 1e-6) << "at its time the note is on its receptor";
    EXPECT_NEAR(note->x, receptor->x, 1e-6);
    framesUntil([&] { return screen->notes->length() == 0; });
    EXPECT_GT(Conductor::songPosition, 2000 + screen->noteKillOffset);
}

TEST_F(PlayStateTest, HeldPiecesAreClippedAtTheReceptorCentreWithoutChangingARectangleHeldElsewhere) {
    // The opponent holds a 600 ms sustain: its pieces are cut where they pass the receptor's centre.
    auto screen = play(makeChart({{{{2000.0, 1, 600.0}}, false}}));
    framesUntil([&] { return Conductor::songPosition >= 2200; });
    const auto clipped = [&]() -> std::shared_ptr<Note> {
        for (const auto& n : screen->notes->members)
            if (n && n->isSustainNote && n->clipRect) return n;
        return nullptr;
    };
    auto piece = clipped();
    ASSERT_TRUE(piece);
    const auto expectCut = [&] {
        const double centre = screen->opponentStrums->members[1]->y + Note::swagWidth / 2;
        const double y = (centre - piece->y) / piece->scale->y;
        EXPECT_DOUBLE_EQ(piece->clipRect->x, 0);
        EXPECT_DOUBLE_EQ(piece->clipRect->y, y);
        EXPECT_DOUBLE_EQ(piece->clipRect->width, piece->width / piece->scale->x);
        EXPECT_DOUBLE_EQ(piece->clipRect->height, piece->height / piece->scale->y - y);
    };
    expectCut();
    // A rectangle someone else holds is left as it was: the piece gets a new one.
    const flixel::FlxRectRef held = piece->clipRect;
    const double heldY = held->y;
    step();
    ASSERT_TRUE(piece->clipRect);
    EXPECT_NE(piece->clipRect, held);
    EXPECT_DOUBLE_EQ(held->y, heldY);
    expectCut();
    // The piece's own rectangle is cut anew in place from frame to frame.
    const flixel::FlxRect* own = piece->clipRect.get();
    step();
    EXPECT_EQ(piece->clipRect.get(), own);
    expectCut();
}

TEST_F(PlayStateTest, SongClockResynchronisesAndRunsToTheEnd) {
    auto screen = play(makeChart({{}}));
    framesUntil([&] { return !screen->startingSong; });
    Conductor::songPosition += 500;
    screen->resyncVocals();
    EXPECT_NEAR(Conductor::songPosition, flixel::FlxG::sound->music->getTime(), 1e-6);
    screen->setSongTime(-50);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, 0);

    // The built-in song is about a minute long: run it to its end at 60 frames per second.
    const double length = screen->songLength;
    ASSERT_GT(length, 0);
    screen->setSongTime(length - 1000);
    framesUntil([&] { return screen->endingSong; }, 200);
    EXPECT_TRUE(screen->endingSong);
}

TEST_F(PlayStateTest, FieldsAreReachableByNameWithTheirSetters) {
    auto screen = play(makeChart({{}}));
    rt::Value self(std::static_pointer_cast<rt::Object>(screen));
    EXPECT_DOUBLE_EQ(rt::getField(self, "health").toFloat(), 1);
    EXPECT_EQ(rt::getField(self, "ratingName").asString(), "?");
    EXPECT_EQ(rt::getField(self, "ratingFC").asString(), "") << "the creation's first recalculation";
    EXPECT_EQ(rt::getField(self, "curLight").asInt(), -1);

    EXPECT_TRUE(rt::setField(self, "songSpeed", 2));
    EXPECT_DOUBLE_EQ(screen->noteKillOffset, 175) << "the setter derives the kill offset";
    EXPECT_TRUE(rt::setField(self, "playbackRate", 1.5));
    EXPECT_DOUBLE_EQ(Conductor::safeZoneOffset, ClientPrefs::safeFrames / 60 * 1000 * 1.5);

    // An object of another class than the field's is stored as none.
    EXPECT_TRUE(rt::setField(self, "dad", rt::Value(std::static_pointer_cast<rt::Object>(screen->camHUD))));
    EXPECT_EQ(screen->dad, nullptr);

    const rt::ClassInfo* cls = rt::resolveClass("PlayState");
    const rt::Value rows = rt::getStatic(cls, "ratingStuff");
    ASSERT_EQ(rows.asArray()->size(), 10u);
    EXPECT_TRUE((*(*rows.asArray())[9].asArray())[1].isInt()) << "the last bound is the whole number 1";
    EXPECT_EQ(rt::getStatic(cls, "instance").asObjectOf<PlayState>(), screen);
}

}  // namespace

namespace {

TEST_F(PlayStateTest, StoryIntrosPlayOncePerSongInStoryModeOnly) {
    struct Case {
        const char* song;
        bool story;
        bool seen;
        bool intro;
    } cases[] = {
        {"Monster", true, false, true},
        {"Winter Horrorland", true, false, true},
        {"Monster", true, true, false},   // the retry after a game over
        {"Monster", false, false, false}, // free play
        {"Copper Kite", true, false, false},  // a story song with no intro of its own
        {"Tutorial", false, false, false},    // its opening dialogue is for story mode
    };
    for (const Case& c : cases) {
        Conductor::songPosition = 0;
        PlayState::isStoryMode = c.story;
        PlayState::seenCutscene = c.seen;
        auto chart = makeChart({{}});
        chart->set("song", c.song);
        auto screen = play(chart);
        EXPECT_EQ(screen->inCutscene, c.intro) << c.song;
        EXPECT_EQ(screen->startedCountdown, !c.intro) << c.song;
        EXPECT_EQ(screen->camHUD->visible, !c.intro) << c.song;
        EXPECT_TRUE(std::isfinite(Conductor::songPosition)) << c.song;
        EXPECT_EQ(PlayState::seenCutscene, c.story) << c.song;
        if (c.intro) {
            framesUntil([&] { return screen->startedCountdown; }, 400);
            EXPECT_TRUE(screen->startedCountdown) << c.song << ": the intro ends in the countdown";
            EXPECT_TRUE(screen->camHUD->visible) << c.song;
        }
    }
}

}  // namespace
