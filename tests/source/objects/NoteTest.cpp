// Notes and sustain pieces on the headless game: placement and look per lane and skin, the
// sustain stretch and its speed changes, note types, hit windows, and access by name.
#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "runtime/reflect/Reflect.h"
#include "source/objects/Note.h"
#include "source/shell/ClientPrefs.h"
#include "tests/source/support/LogCapture.h"
#include "tests/source/support/PlayfieldFixture.h"

using testsupport::PlayfieldScreenProbe;

class NoteTest : public testsupport::PlayfieldFixture {
protected:
    // A head at [time] in [lane] followed by [pieces] sustain pieces one step apart.
    static std::vector<std::shared_ptr<Note>> trail(std::int32_t lane, int pieces, double time = 0) {
        std::vector<std::shared_ptr<Note>> notes{std::make_shared<Note>(time, lane)};
        for (int i = 0; i < pieces; ++i)
            notes.push_back(std::make_shared<Note>(time + (i + 1) * Conductor::stepCrochet, lane, notes.back(), true));
        return notes;
    }
    static std::string graphicKey(const Note& n) { return n.graphic ? n.graphic->key : ""; }
};

TEST_F(NoteTest, TapNotesPerLaneStandInTheirLaneWithTheirColour) {
    struct Row {
        std::int32_t lane;
        bool middleScroll, inEditor;
        double x;
        const char* anim;
    };
    const Row rows[] = {
        {0, false, false, 92, "purpleScroll"}, {1, false, false, 204, "blueScroll"},
        {2, false, false, 316, "greenScroll"}, {3, false, false, 428, "redScroll"},
        {2, true, false, -4, "greenScroll"},   {1, false, true, 204, "blueScroll"},
    };
    ClientPrefs::noteOffset = 25;
    for (const Row& r : rows) {
        ClientPrefs::middleScroll = r.middleScroll;
        Note n(1000, r.lane, nullptr, false, r.inEditor);
        SCOPED_TRACE(r.anim);
        EXPECT_DOUBLE_EQ(n.x, r.x);
        EXPECT_DOUBLE_EQ(n.y, -2000);
        EXPECT_DOUBLE_EQ(n.strumTime, r.inEditor ? 1000 : 1025);
        EXPECT_EQ(n.animation->name(), r.anim);
        EXPECT_DOUBLE_EQ(n.earlyHitMult, 1);
        ASSERT_TRUE(n.getColorSwap());
        EXPECT_EQ(n.getShader(), rt::ObjectRef(n.getColorSwap()->shader()));
        EXPECT_EQ(n.texture.get(), rt::Value(""));
        if (r.inEditor) {
            EXPECT_DOUBLE_EQ(n.width, 40);  // one chart-editor grid cell
            EXPECT_DOUBLE_EQ(n.height, 40);
        } else {
            EXPECT_DOUBLE_EQ(n.width, 112);  // 70 per cent of the 160-pixel frame
            EXPECT_EQ(n.frameWidth, 160);
        }
        EXPECT_TRUE(n.antialiasing);
        EXPECT_NE(graphicKey(n).find("NOTE_assets"), std::string::npos);
    }
    // A negative lane (the chart editor's event markers) gets no skin, colour or lane shift.
    Note marker(0, -1, nullptr, false, true);
    EXPECT_FALSE(marker.getColorSwap());
    EXPECT_TRUE(marker.texture.get().isNull());
    EXPECT_FALSE(marker.graphic);
    EXPECT_DOUBLE_EQ(marker.x, 92);
}

TEST_F(NoteTest, SustainTrailStretchesBodyPiecesOnly) {
    Conductor::changeBPM(150);  // one step = 100 ms
    ClientPrefs::downScroll = true;
    struct Case {
        const char* what;
        double songSpeed;  // 0: no live gameplay screen
        double stretch;
    };
    for (const Case& c : {Case{"no screen", 0, 1.05}, Case{"screen at speed 2", 2, 2.1}}) {
        SCOPED_TRACE(c.what);
        auto screen = std::make_shared<PlayfieldScreenProbe>();
        screen->songSpeed = c.songSpeed;
        setScreen(c.songSpeed > 0 ? screen : nullptr);
        auto notes = trail(1, 3);
        const Note& head = *notes[0];
        EXPECT_EQ(head.nextNote(), notes[1]);
        EXPECT_EQ(notes[2]->prevNote(), notes[1]);
        for (int i = 1; i <= 3; ++i) {
            const Note& piece = *notes[i];
            const bool end = i == 3;
            EXPECT_EQ(piece.animation->name(), end ? "blueholdend" : "bluehold") << i;
            EXPECT_DOUBLE_EQ(piece.scale->y, end ? 1 : c.stretch) << i;
            EXPECT_DOUBLE_EQ(piece.scale->x, 0.7) << i;
            EXPECT_DOUBLE_EQ(piece.alpha, 0.6) << i;
            EXPECT_DOUBLE_EQ(piece.multAlpha, 0.6) << i;
            EXPECT_FALSE(piece.copyAngle) << i;
            EXPECT_TRUE(piece.hitsoundDisabled) << i;
            EXPECT_DOUBLE_EQ(piece.earlyHitMult, 0.5) << i;
            EXPECT_TRUE(piece.flipY) << i;
            // Centred in the lane: half the 112-pixel note less half the 35-pixel end piece.
            EXPECT_DOUBLE_EQ(piece.offsetX, 56 - 17.5) << i;
            EXPECT_DOUBLE_EQ(piece.x, 204 + 38.5) << i;
        }
        EXPECT_FALSE(head.flipY);
    }
    // Lane 0's end piece comes from the old misspelt prefix alone.
    auto purple = trail(0, 1);
    EXPECT_EQ(purple[1]->animation->name(), "purpleholdend");
    EXPECT_EQ(purple[1]->frameHeight, 64);
}

TEST_F(NoteTest, SpeedChangesResizeBodyPiecesAndRecoverFromZero) {
    Conductor::changeBPM(150);
    auto notes = trail(2, 2);
    Note& head = *notes[0];
    Note& body = *notes[1];
    Note& end = *notes[2];
    const double bodyHeight = body.height;
    const double endHeight = end.height;
    const double headHeight = head.height;

    for (Note* n : {&head, &body, &end}) n->resizeByRatio(2);
    EXPECT_DOUBLE_EQ(body.height, 2 * bodyHeight);
    EXPECT_DOUBLE_EQ(end.height, endHeight);
    EXPECT_DOUBLE_EQ(head.height, headHeight);
    for (Note* n : {&head, &body, &end}) n->resizeByRatio(0.5);

    // multSpeed by name runs its setter: 1 → 1.5 → 1, then through 0 and back.
    const double base = body.scale->y;
    struct Step {
        double multSpeed, scaleY;
    };
    for (const Step& s : {Step{1.5, 1.5 * base}, Step{1, base}, Step{0, 0}, Step{1.5, 1.5 * base}, Step{0, 0},
                          Step{0, 0}, Step{1, base}}) {
        SCOPED_TRACE(s.multSpeed);
        auto ref = std::static_pointer_cast<rt::Object>(notes[1]);
        ASSERT_TRUE(rt::setField(rt::Value(ref), "multSpeed", s.multSpeed));
        EXPECT_DOUBLE_EQ(body.multSpeed, s.multSpeed);
        EXPECT_FALSE(std::isnan(body.scale->y));
        EXPECT_DOUBLE_EQ(body.scale->y, s.scaleY);
        EXPECT_DOUBLE_EQ(end.scale->y, 1);
    }
    // A speed change of the gameplay screen is kept when the multiplier comes back from 0.
    body.resizeByRatio(2);
    body.multSpeed = 0;
    body.multSpeed = 1;
    EXPECT_DOUBLE_EQ(body.scale->y, 2 * base);
}

TEST_F(NoteTest, NoteTypesApplyTheirEffectsOnce) {
    ClientPrefs::arrowHSV = std::make_shared<rt::Array>(rt::Array{
        rt::Value::array({0, 0, 0}), rt::Value::array({90, 50, -20}), rt::Value::array({180}), rt::Value::array({})});
    loadChart(skinChart(rt::Value(), "chartSplash"));
    struct Row {
        const char* type;
        bool mustPress, sustain;
        std::int32_t lane;
    };
    const Row rows[] = {{"", true, false, 1},          {"Alt Animation", false, false, 1},
                        {"Hey!", true, false, 1},      {"Hurt Note", true, false, 1},
                        {"Hurt Note", false, true, 1}, {"GF Sing", false, false, 2},
                        {"No Animation", true, false, 3}, {"my script type", true, false, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + (r.mustPress ? " player" : " opponent") + (r.sustain ? " sustain" : ""));
        auto head = std::make_shared<Note>(0, r.lane);
        auto n = r.sustain ? std::make_shared<Note>(100, r.lane, head, true) : head;
        n->mustPress = r.mustPress;
        n->noteType = rt::Value(r.type);
        const std::string type = r.type;
        const bool hurt = type == "Hurt Note";
        EXPECT_EQ(n->noteType.get(), rt::Value(r.type));
        EXPECT_EQ(n->animSuffix, type == "Alt Animation" ? "-alt" : "");
        EXPECT_EQ(n->ignoreNote, hurt && r.mustPress);
        EXPECT_EQ(n->lowPriority, hurt);
        EXPECT_EQ(n->hitCausesMiss, hurt);
        EXPECT_DOUBLE_EQ(n->missHealth, hurt ? (r.sustain ? 0.1 : 0.3) : 0.0475);
        EXPECT_DOUBLE_EQ(n->hitHealth, 0.023);
        EXPECT_EQ(n->gfNote, type == "GF Sing");
        EXPECT_EQ(n->noAnimation, type == "No Animation");
        EXPECT_EQ(n->noMissAnimation, type == "No Animation");
        EXPECT_EQ(n->noteSplashTexture, rt::Value(hurt ? "HURTnoteSplashes" : "chartSplash"));
        EXPECT_EQ(graphicKey(*n).find("HURTNOTE_assets") != std::string::npos, hurt);
        // Lane colours from the setting (a missing element counts as 0); hurt notes get none.
        const double hue = hurt ? 0 : r.lane == 1 ? 0.25 : r.lane == 2 ? 0.5 : 0;
        EXPECT_DOUBLE_EQ(n->getColorSwap()->hue, hue);
        EXPECT_DOUBLE_EQ(n->getColorSwap()->saturation, hurt || r.lane != 1 ? 0 : 0.5);
        EXPECT_DOUBLE_EQ(n->getColorSwap()->brightness, hurt || r.lane != 1 ? 0 : -0.2);
        EXPECT_DOUBLE_EQ(n->noteSplashHue, hue);
        // The animation survives the skin change.
        EXPECT_EQ(n->animation->name(), r.sustain ? "blueholdend" : n->colour(r.lane) + "Scroll");
        if (hurt) {
            n->missHealth = 5;
            n->noteType = rt::Value("Hurt Note");
            EXPECT_DOUBLE_EQ(n->missHealth, 5);
        }
    }
    // A lane beyond the colour setting keeps the colour swap at 0.
    ClientPrefs::arrowHSV = std::make_shared<rt::Array>(rt::Array{rt::Value::array({90, 50, 50})});
    Note outside(0, 2);
    outside.noteType = rt::Value("");
    EXPECT_DOUBLE_EQ(outside.getColorSwap()->hue, 0);
}

TEST_F(NoteTest, HitWindowsFollowTheClock) {
    // A safe zone that keeps the bounds exact in binary.
    Conductor::safeZoneOffset = 160;
    const double z = Conductor::safeZoneOffset;
    struct Row {
        double position;
        bool canBeHit, tooLate;
    };
    // The player's tap note at 1000 ms: open interval (1000 - z, 1000 + z).
    const Row rows[] = {{1000 - z - 1, false, false}, {1000 - z, false, false}, {1000 - z + 1, true, false},
                        {1000, true, false},          {1000 + z - 1, true, false}, {1000 + z, false, false},
                        {1000 + z + 1, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.position);
        Note n(1000, 0);
        n.mustPress = true;
        Conductor::songPosition = r.position;
        n.update(1.0 / 60);
        EXPECT_EQ(n.canBeHit, r.canBeHit);
        EXPECT_EQ(n.tooLate, r.tooLate);
        EXPECT_DOUBLE_EQ(n.alpha, r.tooLate ? 0.3 : 1);
    }
    // A sustain piece's window opens only z / 2 before its time; tooLate stays once set.
    auto notes = trail(1, 1, 1000);
    Note& piece = *notes[1];
    piece.mustPress = true;
    const double t = piece.strumTime;
    for (auto [pos, hit] : {std::pair{t - z * 0.5 - 1, false}, std::pair{t - z * 0.5 + 1, true}}) {
        Conductor::songPosition = pos;
        piece.update(1.0 / 60);
        EXPECT_EQ(piece.canBeHit, hit) << pos;
    }
    Conductor::songPosition = t + z + 1;
    piece.update(1.0 / 60);
    Conductor::songPosition = t;
    piece.update(1.0 / 60);
    EXPECT_TRUE(piece.tooLate);
    EXPECT_DOUBLE_EQ(piece.alpha, 0.3);

    // The opponent sings its tap note exactly at its time, and a sustain piece as soon as its
    // predecessor is sung and the clock is within z / 2 of it.
    auto opp = trail(2, 1, 2000);
    Note& oppHead = *opp[0];
    Note& oppPiece = *opp[1];
    const double tp = oppPiece.strumTime;
    Conductor::songPosition = 1999.9;
    for (Note* n : {&oppHead, &oppPiece}) n->update(1.0 / 60);
    EXPECT_FALSE(oppHead.wasGoodHit);
    Conductor::songPosition = 2000;
    oppHead.update(1.0 / 60);
    EXPECT_TRUE(oppHead.wasGoodHit);
    EXPECT_FALSE(oppHead.canBeHit);
    Conductor::songPosition = tp - z * 0.5 - 1;
    oppPiece.update(1.0 / 60);
    EXPECT_FALSE(oppPiece.wasGoodHit);
    Conductor::songPosition = tp - z * 0.5 + 1;
    oppPiece.update(1.0 / 60);
    EXPECT_TRUE(oppPiece.wasGoodHit);
}

TEST_F(NoteTest, SkinsFromTheChartSubFoldersAndPixelStages) {
    // The chart's skin, with the hurt prefix on the file name only.
    loadChart(skinChart("custom/skinA", rt::Value()));
    Note custom(0, 1);
    EXPECT_NE(graphicKey(custom).find("custom/skinA"), std::string::npos);
    custom.noteType = rt::Value("Hurt Note");
    EXPECT_NE(graphicKey(custom).find("custom/HURTskinA"), std::string::npos);

    // A chart skin that climbs out of the image folders is refused for the default skin.
    loadChart(skinChart("../../../outside", rt::Value()));
    {
        testsupport::LogCapture log;
        Note refused(0, 1);
        EXPECT_NE(graphicKey(refused).find("images/NOTE_assets"), std::string::npos);
        EXPECT_GE(log.count("outside"), 1);
    }

    // Pixel stages: grids under pixelUI/, six times the cell, never smoothed.
    loadChart(nullptr);
    setPixelStage(true);
    Conductor::changeBPM(150);
    auto notes = trail(3, 2);
    const Note& head = *notes[0];
    EXPECT_EQ(head.frameWidth, 17);
    EXPECT_EQ(head.frameHeight, 17);
    EXPECT_DOUBLE_EQ(head.scale->x, 6);
    EXPECT_FALSE(head.antialiasing);
    EXPECT_EQ(head.animation->name(), "redScroll");
    EXPECT_EQ(head.animation->frameIndex(), 3 + 4);
    EXPECT_NE(graphicKey(head).find("pixelUI/NOTE_assets"), std::string::npos);
    const Note& body = *notes[1];
    const Note& end = *notes[2];
    EXPECT_NE(graphicKey(end).find("pixelUI/NOTE_assetsENDS"), std::string::npos);
    EXPECT_DOUBLE_EQ(end.originalHeightForCalcs, 6);
    EXPECT_EQ(body.animation->name(), "redhold");
    EXPECT_EQ(body.animation->frameIndex(), 3);
    EXPECT_EQ(end.animation->frameIndex(), 3 + 4);
    EXPECT_DOUBLE_EQ(end.scale->y, 6);
    // Body: the piece's own zoom, then 1.05 per step × 1.19 × 6 / the next piece's height.
    EXPECT_NEAR(body.scale->y, 6 * 1.05 * 1.19 * 6 / 6, 1e-9);
    EXPECT_DOUBLE_EQ(end.lastNoteOffsetXForPixelAutoAdjusting, 0);  // 7-pixel cells need none
    Note hurt(0, 0, nullptr, true);
    hurt.noteType = rt::Value("Hurt Note");
    EXPECT_NE(graphicKey(hurt).find("pixelUI/HURTNOTE_assetsENDS"), std::string::npos);
}

TEST_F(NoteTest, ConstructedAndChangedByName) {
    const rt::Value args[] = {500.0, 2, rt::Value(), false, true};
    rt::CallResult made = rt::createInstance("Note", args);
    ASSERT_TRUE(made.ok());
    rt::Value note = made.value;
    EXPECT_EQ(rt::toNumber(rt::getField(note, "strumTime")), 500);
    EXPECT_TRUE(rt::toBool(rt::getField(note, "inEditor")));
    EXPECT_EQ(rt::getField(note, "prevNote"), note);  // the note itself
    EXPECT_EQ(rt::getField(note, "nextNote"), note);
    ASSERT_TRUE(rt::setField(note, "mustPress", true));
    ASSERT_TRUE(rt::setField(note, "noteType", "Hurt Note"));
    EXPECT_TRUE(rt::toBool(rt::getField(note, "ignoreNote")));
    EXPECT_EQ(rt::getField(note, "noteSplashTexture"), rt::Value("HURTnoteSplashes"));
    // A String property keeps the text of whatever a script writes.
    ASSERT_TRUE(rt::setField(note, "noteType", 3));
    EXPECT_EQ(rt::getField(note, "noteType"), rt::Value("3"));
    EXPECT_EQ(rt::getField(note, "colArray").asArray()->size(), 4u);
    EXPECT_EQ(rt::toNumber(rt::getStatic(rt::resolveClass("Note"), "swagWidth")), 112);
    ASSERT_TRUE(rt::setField(rt::getField(note, "extraData"), "tag", 7));
    EXPECT_EQ(rt::getField(rt::getField(note, "extraData"), "tag"), rt::Value(7));
    // The lists are the note's own, made when first asked for; what a script writes stays, null too.
    rt::CallResult other = rt::createInstance("Note", args);
    ASSERT_TRUE(other.ok());
    EXPECT_NE(rt::getField(other.value, "colArray").asArray(), rt::getField(note, "colArray").asArray());
    EXPECT_EQ(rt::getIndex(rt::getField(other.value, "pixelInt"), 3), rt::Value(3));
    ASSERT_TRUE(rt::setField(other.value, "colArray", rt::Value()));
    EXPECT_TRUE(rt::getField(other.value, "colArray").isNull());
    EXPECT_EQ(other.value.asObjectOf<Note>()->colour(1), "");
    ASSERT_TRUE(rt::setField(other.value, "extraData", rt::Value()));
    EXPECT_TRUE(rt::getField(other.value, "extraData").isNull());
    // The tail too: an empty list that stays the same one, then what a script writes.
    const rt::Value tail = rt::getField(other.value, "tail");
    ASSERT_TRUE(tail.isArray());
    EXPECT_TRUE(tail.asArray()->empty());
    tail.asArray()->push_back(note);
    EXPECT_EQ(rt::getIndex(rt::getField(other.value, "tail"), 0), note);
    EXPECT_NE(rt::getField(note, "tail").asArray(), tail.asArray());
    ASSERT_TRUE(rt::setField(other.value, "tail", rt::Value()));
    EXPECT_TRUE(rt::getField(other.value, "tail").isNull());
    // An event marker's texts: empty until written, then the text of what a script writes.
    for (const char* field : {"eventName", "eventVal1", "eventVal2"}) {
        EXPECT_EQ(rt::getField(note, field), rt::Value("")) << field;
        ASSERT_TRUE(rt::setField(note, field, std::string(field) + "!")) << field;
    }
    ASSERT_TRUE(rt::setField(other.value, "eventVal1", 2));
    EXPECT_EQ(rt::getField(note, "eventName"), rt::Value("eventName!"));
    EXPECT_EQ(rt::getField(note, "eventVal2"), rt::Value("eventVal2!"));
    EXPECT_EQ(rt::getField(other.value, "eventVal1"), rt::Value("2"));
    EXPECT_EQ(rt::getField(other.value, "eventName"), rt::Value(""));
}

TEST_F(NoteTest, ColourSwapReplacedByNameBeforeTheShaderKeepsTheFirstOnesShader) {
    const rt::Value args[] = {0.0, 1};
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst);
        rt::CallResult made = rt::createInstance("Note", args);
        ASSERT_TRUE(made.ok());
        const rt::Value note = made.value;
        const rt::Value first = readFirst ? rt::getField(note, "colorSwap") : rt::Value();
        if (readFirst) {
            EXPECT_EQ(rt::getField(note, "colorSwap"), first);  // the same swap every time
            EXPECT_DOUBLE_EQ(rt::toNumber(rt::getField(first, "hue")), 0);
        }
        rt::CallResult other = rt::createInstance("ColorSwap", {});
        ASSERT_TRUE(other.ok());
        ASSERT_TRUE(rt::setField(note, "colorSwap", other.value));
        EXPECT_EQ(rt::getField(note, "colorSwap"), other.value);
        // The sprite still takes the shader of the swap the note was made with.
        const rt::Value shader = rt::getField(note, "shader");
        ASSERT_TRUE(shader.isObject());
        EXPECT_NE(shader, rt::getField(other.value, "shader"));
        if (readFirst) {
            EXPECT_EQ(shader, rt::getField(first, "shader"));
        }
    }
}

TEST_F(NoteTest, SharedSkinLookupsKeepEachFileNameApart) {
    // While a chart turns into notes, notes of one skin file share its atlas; each other file
    // name (a type's prefix, a pixel stage's sustain end) still gets its own file.
    const Note::SharedSkinLookups shared;
    Note a(0, 1);
    Note b(0, 2);
    ASSERT_TRUE(a.frames.get());
    EXPECT_EQ(a.frames.get(), b.frames.get());
    Note hurt(0, 1);
    hurt.noteType = rt::Value("Hurt Note");
    EXPECT_NE(graphicKey(hurt).find("HURTNOTE_assets"), std::string::npos);
    EXPECT_EQ(graphicKey(a).find("HURT"), std::string::npos);

    setPixelStage(true);
    Conductor::changeBPM(150);
    auto notes = trail(3, 1);
    EXPECT_NE(graphicKey(*notes[0]).find("pixelUI/NOTE_assets"), std::string::npos);
    EXPECT_EQ(graphicKey(*notes[0]).find("ENDS"), std::string::npos);
    EXPECT_NE(graphicKey(*notes[1]).find("pixelUI/NOTE_assetsENDS"), std::string::npos);
    EXPECT_EQ(notes[0]->frameWidth, 17);
}

TEST_F(NoteTest, OffCameraOnlyWhereTheSpriteWouldDrawNothing) {
    // Swept across and past a camera, a note the quick test calls off the camera never has a
    // quad the sprite would draw, and far from the view it is called off.
    Conductor::changeBPM(150);
    auto notes = trail(2, 2);
    Note& head = *notes[0];
    Note& piece = *notes[1];
    // A trimmed, mirrored frame: the stored pixels sit away from the frame's corner.
    auto trimmed = head.frame.get()->copy();
    trimmed->offset->set(30, -20);
    trimmed->flipX = true;
    struct Case {
        const char* what;
        Note* note;
        double zoom, scaleX, scaleY, scrollFactor;
        bool flipY, useTrimmed;
    };
    const Case cases[] = {
        {"tap note", &head, 1, 0.7, 0.7, 0, false, false},
        {"sustain piece, flipped", &piece, 1, 0.7, 1.05, 0, true, false},
        {"zoomed out, scrolled", &head, 0.5, 0.7, 0.7, 1, false, false},
        {"zoomed in, mirrored by scale", &head, 2, -2.5, 1.5, 0, false, false},
        {"trimmed frame", &head, 1, 0.7, -0.7, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Note& n = *c.note;
        const flixel::FlxFrameRef original = n.frame.get();
        if (c.useTrimmed) n.frame = trimmed;
        n.scale->set(c.scaleX, c.scaleY);
        n.updateHitbox();
        n.flipY = c.flipY;
        n.scrollFactor->set(c.scrollFactor, c.scrollFactor);
        flixel::FlxCamera camera(0, 0, 1280, 720, c.zoom);
        camera.scroll->set(-40, 300);
        int off = 0, drawn = 0;
        backend::Quad q;
        for (double x = -2000; x <= 3000; x += 40)
            for (double y = -3000; y <= 3000; y += 7) {
                n.x = x;
                n.y = y;
                const bool isOff = n.isOffCamera(camera);
                const bool hasQuad = n.buildQuad(camera, q);
                ASSERT_FALSE(isOff && hasQuad) << "x " << x << ", y " << y;
                off += isOff ? 1 : 0;
                drawn += hasQuad ? 1 : 0;
            }
        EXPECT_GT(drawn, 0);
        EXPECT_GT(off, drawn);
        n.x = 0;
        n.y = -3000;
        EXPECT_TRUE(n.isOffCamera(camera));
        // Turned, the note is left to the sprite's own test.
        n.angle = 10;
        EXPECT_FALSE(n.isOffCamera(camera));
        n.angle = 0;
        n.frame = original;
    }
}
