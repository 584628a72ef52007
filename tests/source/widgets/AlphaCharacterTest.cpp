/*
 * Checks the glyph of a single character, built directly, taken out of an Alphabet or created by
 * name. Character and style choose an animation of the "alphabet" atlas and a letterOffset; in the
 * normal style the glyph's height also moves the draw offset. That move adds to the current
 * offset, so the hit box has to be reset before it is applied again.
 */
#include "source/widgets/AlphaCharacter.h"

#include "runtime/reflect/Reflect.h"
#include "source/widgets/Alphabet.h"
#include "tests/source/support/MenuTextFixture.h"

using AlphaCharacterTest = testsupport::MenuTextFixture;

TEST_F(AlphaCharacterTest, PicksAnimationAndShiftPerStyle) {
    struct Case {
        const char* character;
        bool bold;
        const char* anim;
        double shiftX, shiftY;
    };
    const Case cases[] = {
        {"A", false, "a uppercase", 0, 0},
        {"a", false, "a lowercase", 0, 0},
        {"A", true, "a bold", 0, 0},
        {"a", true, "a bold", 0, 0},
        {"!", false, "exclamation normal", 0, 0},
        {"!", true, "exclamation bold", 0, 10},
        {",", false, "comma normal", 0, -6},
        {",", true, "comma bold", 0, 0},
        {"\u275D", false, "start quote normal", 0, 24},
        {"\u275D", true, "start quote bold", 0, -5},
        // Not in the table: the question mark with its shifts.
        {"\u00E9", false, "question normal", 0, 0},
        {"\u00E9", true, "question bold", 0, 4},
        // In the table but missing from the atlas: the question mark of the normal style.
        {"B", false, "question normal", 0, 0},
        {"7", false, "question normal", 0, 0},
    };
    for (const auto& c : cases) {
        AlphaCharacter glyph(0, 0, c.character, c.bold, nullptr);
        ASSERT_TRUE(glyph.animation->curAnim()) << c.character;
        EXPECT_EQ(glyph.animation->name(), c.anim) << c.character << c.bold;
        EXPECT_EQ(glyph.letterOffset, (std::vector<double>{c.shiftX, c.shiftY})) << c.character << c.bold;
        EXPECT_EQ(glyph.image.get(), "alphabet");
    }
}

TEST_F(AlphaCharacterTest, NormalStylesStandOnACommonLine) {
    // updateHitbox leaves offset 0 at scale 1; the normal styles then move down by 110 - height.
    AlphaCharacter lower(0, 0, "a", false, nullptr);
    EXPECT_EQ(lower.height.get(), 40);
    // Height 40 gives 110 - 40 = 70. The draw offset is subtracted from the position, so moving
    // down by 70 is stored as -70.
    EXPECT_DOUBLE_EQ(lower.offset->y, -70);
    AlphaCharacter bold(0, 0, "a", true, nullptr);
    EXPECT_DOUBLE_EQ(bold.offset->y, 0);
    // A second call without a new updateHitbox moves the glyph again.
    lower.updateLetterOffset();
    // -70 - 70 = -140: the method changes the current offset instead of setting it, so a caller
    // must run updateHitbox first.
    EXPECT_DOUBLE_EQ(lower.offset->y, -140);
}

TEST_F(AlphaCharacterTest, GlyphWithoutParentKeepsNaturalSize) {
    AlphaCharacter glyph(0, 0, "a", false, nullptr);
    EXPECT_EQ(glyph.scale->x, 1);
    EXPECT_EQ(glyph.scale->y, 1);
    EXPECT_EQ(glyph.parent(), nullptr);
}

TEST_F(AlphaCharacterTest, NewImageReplaysAnimationAndDropsAlignShift) {
    auto text = std::make_shared<Alphabet>(0, 0, "a", false);
    text->alignment = Alignment::RIGHT;
    auto glyph = text->letters.at(0);
    ASSERT_EQ(glyph->alignOffset, 32);
    // Starting at frame 2 makes the replay visible: the frame 0 expected below then comes from the
    // new image restarting the animation.
    glyph->animation->play("a lowercase", true, false, 2);
    glyph->image = std::string("alphabet");
    EXPECT_EQ(glyph->animation->name(), "a lowercase");
    EXPECT_EQ(glyph->animation->curAnim()->curFrame(), 0);
    EXPECT_EQ(glyph->alignOffset, 0);
    EXPECT_DOUBLE_EQ(glyph->offset->x, 0);
    // -70 and not -140 shows that the offset was reset before the shift was applied.
    EXPECT_DOUBLE_EQ(glyph->offset->y, -70);
}

TEST_F(AlphaCharacterTest, LetterTableAndLetterTest) {
    EXPECT_EQ(AlphaCharacter::letters().size(), 66u);
    auto table = AlphaCharacter::allLetters();
    EXPECT_TRUE(table->has("a"));
    // A plain letter is a key with a null value, so has() tells whether a character is known;
    // get() alone cannot.
    EXPECT_TRUE(table->get("a").isNull());
    EXPECT_FALSE(table->has(" "));
    EXPECT_FALSE(table->has("A"));
    EXPECT_EQ(table->get(".").asMap()->get("anim").asString(), "period");
    EXPECT_EQ(table->get("-").asMap()->get("offsetsBold").asArray()->at(1).toFloat(), -30);
    EXPECT_FALSE(table->get("*").asMap()->has("offsetsBold"));
    // "@" and "[" lie just before "A" and just after "Z", and "`" just before "a", so a range off
    // by one fails here. "Zed" passes although it is longer than one character.
    const std::pair<const char*, bool> letters[] = {{"A", true}, {"z", true}, {"Zed", true}, {"", false},
                                                    {"@", false}, {"[", false}, {"`", false}, {"\u00E9", false}};
    for (const auto& [c, want] : letters) EXPECT_EQ(AlphaCharacter::isTypeAlphabet(c), want) << c;
}

TEST_F(AlphaCharacterTest, ReachableByName) {
    auto made = rt::createInstance("AlphaCharacter", std::vector<rt::Value>{rt::Value(5.0), rt::Value(6.0), rt::Value("!"), rt::Value(true)});
    ASSERT_TRUE(made.ok()) << rt::describe(made, "AlphaCharacter", "new");
    EXPECT_EQ(rt::getField(made.value, "animation").isNull(), false);
    // 10 is the bold shift of "!"; the normal style has 0, so this also proves that the fourth
    // argument arrived.
    EXPECT_EQ(rt::getField(made.value, "letterOffset").asArray()->at(1).toFloat(), 10);
    EXPECT_TRUE(rt::getField(made.value, "parent").isNull());
    const rt::ClassInfo* cls = rt::resolveClass("AlphaCharacter");
    ASSERT_TRUE(cls);
    EXPECT_TRUE(rt::getStatic(cls, "allLetters").asMap()->has("\u275E"));
    auto isLetter = rt::callStatic(cls, "isTypeAlphabet", std::vector<rt::Value>{rt::Value("q")});
    EXPECT_TRUE(isLetter.value.asBool());
}
