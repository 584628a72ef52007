/*
 * Drives the drop-down the way a player, a caller and a script would: mouse, wheel and key input
 * through a harness that steps the host, direct calls, and reads and writes by name. A header
 * click shows or hides the panel and its rows; a row click selects, closes the list, runs the
 * callback and then sends the event to the screen. The tests watch the state these paths share:
 * the row list, the panel's visibility, currentScroll, the stored id and label, and the header
 * text. Input takes effect when the harness steps, so state is compared after a step.
 */
#include "source/widgets/FlxUIDropDownMenuCustom.h"

#include <gtest/gtest.h>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "tests/platform/flixel/addons/ui/UIHarness.h"

using namespace flixel;
using Direction = FlxUIDropDownMenuDropDirection;

namespace {

// Numbers start at 1, so the item at index i carries i + 1: numbered(3, "z") gives z1, z2, z3.
std::vector<std::string> numbered(int n, const std::string& prefix = "item") {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// GoogleTest builds a new fixture object for each test, so the harness, its screen and the
// recorded events start fresh.
class DropDownTest : public ::testing::Test {
protected:
    void SetUp() override { registerGameClasses(); }

    // A drop-down at ([x], [y]) on the harness screen, items labelled and named by [texts].
    FlxUIDropDownMenuCustomRef make(double x, double y, const std::vector<std::string>& texts,
                                    FlxUIDropDownMenuCustom::Callback cb = nullptr) {
        // The constructor takes the items by pointer and this vector dies when make returns, so
        // the rows have to be built from it during construction.
        auto data = FlxUIDropDownMenuCustom::makeStrIdLabelArray(texts);
        auto dd = std::make_shared<FlxUIDropDownMenuCustom>(x, y, &data, std::move(cb));
        h.screen->add(dd);
        return dd;
    }
    // One step with the key down and one with it up, so that two calls in a row count as two
    // presses and not as one held key.
    void press(int code) {
        h.host.keyDown(code);
        h.step();
        h.host.keyUp(code);
        h.step();
    }
    // Negative steps move towards the end of the list: wheel(-1) raises currentScroll by 1 as long
    // as a later item is left.
    void wheel(double steps) {
        h.wheel(steps);
        h.step();
    }
    // Header text, or "?" without one.
    static std::string shown(const FlxUIDropDownMenuCustom& dd) { return dd.header->text->text.get(); }
    static bool isOpen(const FlxUIDropDownMenuCustom& dd) { return dd.dropPanel->visible; }

    uitest::Harness h;
    const int up_ = FlxKey::fromString("UP");
    const int down_ = FlxKey::fromString("DOWN");
};

}  // namespace

TEST_F(DropDownTest, BuildsAClosedListBelowTheHeaderWithTheFirstItemSelected) {
    auto dd = make(100, 50, {"Alpha", "Beta", "Gamma"});
    ASSERT_TRUE(dd->header && dd->header->background && dd->header->button && dd->header->text);
    EXPECT_DOUBLE_EQ(dd->header->background->width, 120);
    EXPECT_DOUBLE_EQ(dd->header->background->height, 20);
    EXPECT_DOUBLE_EQ(dd->header->text->x, 102);
    EXPECT_DOUBLE_EQ(dd->header->text->y, 54);
    EXPECT_DOUBLE_EQ(dd->header->button->width, 120);  // the whole header is the button's hit area
    EXPECT_DOUBLE_EQ(dd->header->button->x, 100);
    // The 20-pixel arrow square and its mark are drawn at the right end.
    EXPECT_EQ(dd->header->button->frameWidth, 20);
    // The draw offset is subtracted from the position, so -100 draws the 20-pixel square from x
    // 200 to 220, flush with the right end of the header, while the hit area still starts at 100.
    EXPECT_DOUBLE_EQ(dd->header->button->offset->x, -100);
    EXPECT_DOUBLE_EQ(dd->header->button->label->offset->x, -100);
    EXPECT_EQ(shown(*dd), "Alpha");
    EXPECT_EQ(dd->get_selectedId().asString(), "Alpha");
    EXPECT_EQ(dd->get_selectedLabel().asString(), "Alpha");

    EXPECT_FALSE(isOpen(*dd));
    // Three rows of 20 pixels. The panel starts right under the header, at 50 + 20 = 70.
    EXPECT_DOUBLE_EQ(dd->getPanelHeight(), 60);
    EXPECT_DOUBLE_EQ(dd->dropPanel->x, 100);
    EXPECT_DOUBLE_EQ(dd->dropPanel->y, 70);
    EXPECT_DOUBLE_EQ(dd->dropPanel->height, 60);
    ASSERT_EQ(dd->list.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = dd->list[i];
        EXPECT_FALSE(row->visible) << i;
        // Rows are inset by one pixel on both sides, 120 - 2 = 118, and are 19 high in a spacing
        // of 20, which leaves a one-pixel gap below.
        EXPECT_DOUBLE_EQ(row->x, 101) << i;
        EXPECT_DOUBLE_EQ(row->y, 70 + 20.0 * static_cast<double>(i)) << i;
        EXPECT_DOUBLE_EQ(row->width, 118) << i;
        EXPECT_DOUBLE_EQ(row->height, 19) << i;
        EXPECT_EQ(row->label->alignment.get(), "left") << i;
        // The rows stay silent because the drop-down sends its own event; otherwise one click
        // could reach the screen twice.
        EXPECT_FALSE(row->broadcastToFlxUI) << i;
    }
    EXPECT_EQ(dd->list[1]->name, "Beta");
    EXPECT_EQ(dd->list[1]->label->text.get(), "Beta");
    // The header is added last, so it is drawn above the panel and the rows.
    EXPECT_EQ(dd->members.back(), std::static_pointer_cast<FlxSprite>(dd->header));
}

TEST_F(DropDownTest, PanelOpensWhereTheDirectionSays) {
    struct Case {
        Direction direction;
        double y;
        bool up;
    };
    // 10 rows: the panel is 200 high; Automatic flips when y + 200 + 20 > 720.
    const Case cases[] = {
        {Direction::Down, 650, false},      {Direction::Down, 10, false},       {Direction::Up, 10, true},
        {Direction::Automatic, 500, false}, {Direction::Automatic, 501, true},  {Direction::Automatic, 10, false},
    };
    // At y 500 the sum is exactly 720 and the list stays below; 501 gives 721 and turns it
    // upwards. An explicit direction is obeyed even where the panel leaves the screen: Up at y 10
    // starts it at -190.
    for (const auto& c : cases) {
        auto dd = make(0, c.y, numbered(10));
        dd->dropDirection = c.direction;  // the setter places the panel and rows again
        EXPECT_EQ(dd->dropsUp(), c.up) << c.y;
        const double top = c.up ? c.y - 200 : c.y + 20;
        EXPECT_DOUBLE_EQ(dd->dropPanel->y, top) << c.y;
        // The first item is at the top in both directions; a list opened upwards is not reversed.
        EXPECT_DOUBLE_EQ(dd->list[0]->y, top) << c.y;
        EXPECT_DOUBLE_EQ(dd->list[9]->y, top + 180) << c.y;
    }
}

TEST_F(DropDownTest, HeaderClickTogglesTheListAndHoldsTheFocusWhileOpen) {
    auto dd = make(100, 50, {"Alpha", "Beta"});
    h.click(105, 55);  // far left of the header, away from the arrow
    EXPECT_TRUE(isOpen(*dd));
    for (const auto& row : dd->list) EXPECT_TRUE(row->visible && row->active);
    EXPECT_EQ(FlxUI::focus(), std::static_pointer_cast<FlxBasic>(dd));

    h.click(210, 55);  // on the arrow
    EXPECT_FALSE(isOpen(*dd));
    // Rows of a closed list are inactive as well as hidden, so the group does not update them.
    for (const auto& row : dd->list) EXPECT_FALSE(row->visible || row->active);
    EXPECT_EQ(FlxUI::focus(), nullptr);

    // A left press outside the open list closes it; a press inside the panel does not.
    h.click(105, 55);
    // y 95 lies in the second row (90 to 109), inside the panel that ends at 110.
    h.move(150, 95);
    h.button(true);
    h.step();
    EXPECT_TRUE(isOpen(*dd));
    // Release and move both come before the next step, so the widget next sees the mouse button up
    // and far from the row. That is why Beta is pressed but not clicked.
    h.button(false);
    h.move(600, 600);
    h.step();
    // The step before this had the button up, so this counts as a new press, now outside the
    // panel.
    h.button(true);
    h.step();
    h.button(false);
    h.step();
    EXPECT_FALSE(isOpen(*dd));
    EXPECT_EQ(dd->get_selectedId().asString(), "Alpha");  // the press on the row was not a click
}

TEST_F(DropDownTest, RowClickSelectsClosesCallsBackThenBroadcasts) {
    std::vector<std::string> order;
    auto dd = make(100, 50, {"Alpha", "Beta", "Gamma"}, [&](const std::string& id) {
        // The event comes after the callback: count the events sent so far.
        order.push_back(id + " after " + std::to_string(h.screen->events.size()));
    });
    auto params = std::make_shared<rt::Array>();
    params->push_back(rt::Value(7));
    dd->params = rt::Value(params);
    h.click(105, 55);
    h.click(150, 110);  // third row: 70 + 2 × 20 .. 129
    EXPECT_EQ(order, std::vector<std::string>{"Gamma after 0"});
    EXPECT_FALSE(isOpen(*dd));
    EXPECT_EQ(shown(*dd), "Gamma");
    EXPECT_EQ(dd->get_selectedId().asString(), "Gamma");
    ASSERT_EQ(h.screen->events.size(), 1u);
    const auto& e = h.screen->events[0];
    EXPECT_EQ(e.name, "click_dropdown");
    EXPECT_EQ(e.name, FlxUI::CLICK_DROPDOWN);
    EXPECT_EQ(e.sender.asObject(), std::static_pointer_cast<rt::Object>(dd));
    EXPECT_EQ(e.data.asString(), "Gamma");
    // Both sides are pointers to the array, so the event has to carry the very array that was set,
    // not an equal copy.
    EXPECT_EQ(e.params.asArray(), params);

    // Without broadcasting only the callback runs.
    dd->broadcastToFlxUI = false;
    h.click(105, 55);
    h.click(150, 75);
    // The 1 is the event of the first row click; this click adds none.
    EXPECT_EQ(order.back(), "Alpha after 1");
    EXPECT_EQ(h.screen->events.size(), 1u);
}

TEST_F(DropDownTest, RowsOfAListOpenedAboveTheHeaderCanBeClicked) {
    auto dd = make(100, 600, {"Alpha", "Beta", "Gamma"});
    dd->dropDirection = Direction::Up;
    h.click(105, 605);
    ASSERT_TRUE(isOpen(*dd));
    // The panel is 3 × 20 = 60 high and starts at 600 - 60 = 540, so the second row is at 560 and
    // the click at 565 hits it.
    EXPECT_DOUBLE_EQ(dd->list[1]->y, 560);
    h.click(150, 565);
    EXPECT_EQ(dd->get_selectedId().asString(), "Beta");
    EXPECT_FALSE(isOpen(*dd));
}

TEST_F(DropDownTest, WheelAndArrowKeysScrollOnlyAnOpenListOfSeveralRows) {
    auto dd = make(0, 0, numbered(30));
    press(down_);  // closed: no scrolling
    EXPECT_EQ(dd->currentScroll, 0);

    h.click(5, 5);
    ASSERT_TRUE(isOpen(*dd));
    wheel(-1);
    EXPECT_EQ(dd->currentScroll, 1);
    // Rows scrolled past are moved far off the screen and stay in the list; the others move up.
    // Row i ends at the panel's top plus (i - currentScroll) × 20, so row 29 is at 28 × 20.
    EXPECT_DOUBLE_EQ(dd->list[0]->y, -99999);
    EXPECT_DOUBLE_EQ(dd->list[1]->y, dd->dropPanel->y);
    EXPECT_DOUBLE_EQ(dd->list[29]->y, dd->dropPanel->y + 28 * 20);
    // 40 turns are more than the 29 left, so this checks the upper limit, size - 1, and not just
    // the counting.
    for (int i = 0; i < 40; ++i) wheel(-1);
    EXPECT_EQ(dd->currentScroll, 29);  // only the last item is shown
    EXPECT_DOUBLE_EQ(dd->list[29]->y, 20);
    EXPECT_DOUBLE_EQ(dd->list[28]->y, -99999);
    press(up_);
    EXPECT_EQ(dd->currentScroll, 28);
    for (int i = 0; i < 40; ++i) wheel(1);
    EXPECT_EQ(dd->currentScroll, 0);
    press(down_);
    press(down_);
    EXPECT_EQ(dd->currentScroll, 2);

    dd->canScroll = false;
    wheel(-1);
    EXPECT_EQ(dd->currentScroll, 2);
    dd->canScroll = true;

    // Closing and reopening shows the list from the first item.
    h.click(5, 5);
    EXPECT_EQ(dd->currentScroll, 0);
    EXPECT_DOUBLE_EQ(dd->list[0]->y, 20);
    h.click(5, 5);
    EXPECT_TRUE(isOpen(*dd));
    EXPECT_DOUBLE_EQ(dd->list[0]->y, 20);

    // At x 300 it is clear of the first header, which spans 0 to 120. With one item the upper
    // limit is 0, so neither wheel nor key may move it.
    auto single = make(300, 0, {"only"});
    h.click(305, 5);
    ASSERT_TRUE(isOpen(*single));
    wheel(-1);
    press(down_);
    EXPECT_EQ(single->currentScroll, 0);
}

TEST_F(DropDownTest, SelectionSettersMatchTheFirstRowOrChangeNothing) {
    auto dd = make(0, 0, {"Alpha", "Beta", "Beta", "Gamma"});
    // Only the label changes. Row 2 keeps the id "Beta", so id and label now lead to different
    // rows.
    dd->changeLabelByIndex(2, "Twin");  // rows: Alpha, Beta, Beta (labelled Twin), Gamma
    struct Case {
        const char* byId;     // set selectedId (null: set selectedLabel)
        const char* value;
        const char* id, *label, *header;
    };
    const Case cases[] = {
        {"id", "Beta", "Beta", "Beta", "Beta"},       // first row with that id
        {nullptr, "Twin", "Beta", "Twin", "Twin"},    // by label: the row's id comes along
        {nullptr, "Nobody", "Beta", "Twin", "Twin"},  // no such label: nothing changes
        {"id", "Nobody", "Beta", "Twin", "Twin"},     // no such id: nothing changes
        {"id", "Gamma", "Gamma", "Gamma", "Gamma"},
    };
    // The cases run on one widget and build on each other: both "Nobody" cases expect the
    // selection left by "Twin", so their order matters.
    for (const auto& c : cases) {
        if (c.byId) dd->set_selectedId(c.value);
        else dd->set_selectedLabel(c.value);
        EXPECT_EQ(dd->get_selectedId().asString(), c.id) << c.value;
        EXPECT_EQ(dd->get_selectedLabel().asString(), c.label) << c.value;
        EXPECT_EQ(shown(*dd), c.header) << c.value;
    }
    // The stored label again does nothing, even when the header shows something else.
    dd->header->text->text = "elsewhere";
    // "Gamma" is already the stored label, so the setter returns before it writes the header.
    dd->set_selectedLabel("Gamma");
    EXPECT_EQ(shown(*dd), "elsewhere");
    // selectSomething shows the label first, then selects by id and label.
    dd->selectSomething("Alpha", "Alpha");
    EXPECT_EQ(dd->get_selectedId().asString(), "Alpha");
    EXPECT_EQ(shown(*dd), "Alpha");
}

TEST_F(DropDownTest, LabelsAndButtonsByIdAndIndex) {
    auto dd = make(0, 0, {"Alpha", "Beta"});
    dd->changeLabelById("Beta", "Second");
    // An unknown id and an index below or above the range are ignored, while the getters below
    // answer them with null, which a caller has to check.
    dd->changeLabelById("Nobody", "x");
    dd->changeLabelByIndex(-1, "x");
    dd->changeLabelByIndex(5, "x");
    EXPECT_EQ(dd->list[1]->label->text.get(), "Second");
    EXPECT_EQ(dd->list[0]->label->text.get(), "Alpha");
    EXPECT_EQ(shown(*dd), "Alpha");  // the header and selection are not touched
    EXPECT_EQ(dd->getBtnById("Beta"), dd->list[1]);
    EXPECT_EQ(dd->getBtnById("Nobody"), nullptr);
    EXPECT_EQ(dd->getBtnByIndex(0), dd->list[0]);
    EXPECT_EQ(dd->getBtnByIndex(-1), nullptr);
    EXPECT_EQ(dd->getBtnByIndex(2), nullptr);
}

TEST_F(DropDownTest, MakeStrIdLabelArrayUsesTextsOrIndicesAsIds) {
    for (bool byIndex : {false, true}) {
        auto items = FlxUIDropDownMenuCustom::makeStrIdLabelArray({"bf", "gf", "dad"}, byIndex);
        ASSERT_EQ(items.size(), 3u);
        // The flag itself picks the row: false is 0, the texts as ids; true is 1, the positions as
        // ids.
        const char* ids[2][3] = {{"bf", "gf", "dad"}, {"0", "1", "2"}};
        const char* labels[] = {"bf", "gf", "dad"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[static_cast<std::size_t>(i)]->name, ids[byIndex][i]);
            EXPECT_EQ(items[static_cast<std::size_t>(i)]->label, labels[i]);
        }
    }
}

TEST_F(DropDownTest, SetDataReusesRowsAndSelectsTheFirstItem) {
    auto dd = make(0, 0, numbered(4));
    // This copy of the pointers keeps the dropped rows alive, so that they can still be examined
    // after setData has let go of them.
    auto kept = dd->list;
    auto fewer = FlxUIDropDownMenuCustom::makeStrIdLabelArray({"x", "y"});
    dd->setData(&fewer);
    ASSERT_EQ(dd->list.size(), 2u);
    EXPECT_EQ(dd->list[0], kept[0]);
    EXPECT_EQ(dd->list[1]->name, "y");
    EXPECT_TRUE(kept[2]->isDestroyed() && kept[3]->isDestroyed());
    EXPECT_EQ(dd->group->indexOfBasic(kept[3]), -1);
    EXPECT_EQ(shown(*dd), "x");
    EXPECT_DOUBLE_EQ(dd->dropPanel->height, 40);

    h.click(5, 5);  // open: new rows still come hidden
    auto more = FlxUIDropDownMenuCustom::makeStrIdLabelArray(numbered(3, "z"));
    dd->setData(&more);
    ASSERT_EQ(dd->list.size(), 3u);
    // setData leaves visibility as it is: the reused row was shown by the open list, while the
    // third row is new and stays hidden until the list is opened again.
    EXPECT_TRUE(dd->list[0]->visible);
    EXPECT_FALSE(dd->list[2]->visible);
    EXPECT_DOUBLE_EQ(dd->list[2]->y, 60);
    EXPECT_EQ(dd->get_selectedId().asString(), "z1");
    EXPECT_DOUBLE_EQ(dd->dropPanel->height, 60);
}

TEST_F(DropDownTest, AnEmptyItemListGivesAnEmptySelection) {
    std::vector<StrNameLabelRef> none;
    auto empty = std::make_shared<FlxUIDropDownMenuCustom>(0, 0, &none);
    EXPECT_TRUE(empty->list.empty());
    // An empty list selects the empty string, which differs from the null of a widget that was
    // given no list at all.
    EXPECT_EQ(empty->get_selectedId(), rt::Value(""));
    EXPECT_EQ(empty->get_selectedLabel(), rt::Value(""));
    EXPECT_EQ(shown(*empty), "");

    auto dd = make(0, 0, {"Alpha", "Beta"});
    dd->setData(&none);
    EXPECT_TRUE(dd->list.empty());
    EXPECT_EQ(dd->get_selectedId(), rt::Value(""));
    EXPECT_EQ(dd->get_selectedLabel(), rt::Value(""));
    EXPECT_EQ(shown(*dd), "");
    h.click(5, 5);  // opening and scrolling an empty list is harmless
    wheel(-1);
    // size - 1 would be -1 here, and the scroll still has to stay at 0.
    EXPECT_EQ(dd->currentScroll, 0);

    // Without any list nothing is selected yet.
    auto bare = std::make_shared<FlxUIDropDownMenuCustom>();
    EXPECT_TRUE(bare->get_selectedId().isNull());
}

TEST_F(DropDownTest, HidingTheWidgetKeepsAnOpenListOpen) {
    auto dd = make(0, 0, {"Alpha", "Beta"});
    h.click(5, 5);
    dd->visible = false;
    // Hiding the widget reaches the header, but the panel and rows keep their own flags. Showing
    // it again therefore finds the list as it was left.
    EXPECT_FALSE(dd->header->visible);
    EXPECT_TRUE(isOpen(*dd));
    EXPECT_TRUE(dd->list[0]->visible);
    dd->visible = true;
    EXPECT_TRUE(dd->header->visible && isOpen(*dd) && dd->list[1]->visible);
}

// A script may write empty entries (or objects of another class, stored as empty) to "list":
// every walk over the rows skips them and setData fills them with fresh rows.
TEST_F(DropDownTest, EmptyRowsWrittenByNameAreSkipped) {
    auto dd = make(0, 0, {"Alpha", "Beta"});
    const rt::Value self(dd);
    ASSERT_TRUE(rt::setField(self, "list", rt::Value::array({rt::Value(), rt::Value()})));
    ASSERT_EQ(dd->list.size(), 2u);
    ASSERT_FALSE(dd->list[0]);
    h.click(5, 5);  // opens the list and places the rows
    EXPECT_TRUE(isOpen(*dd));
    dd->visible = false;
    dd->visible = true;
    dd->onClickItem(1);  // no row there: nothing happens, the list stays open
    EXPECT_TRUE(isOpen(*dd));
    wheel(-1);
    // The limit counts entries, empty ones included: two entries allow a scroll of 1.
    EXPECT_EQ(dd->currentScroll, 1);

    auto three = FlxUIDropDownMenuCustom::makeStrIdLabelArray({"x", "y", "z"});
    dd->setData(&three);
    ASSERT_EQ(dd->list.size(), 3u);
    for (const auto& row : dd->list) ASSERT_TRUE(row);
    EXPECT_EQ(dd->list[1]->name, "y");
    // setData keeps the scroll of 1, so row 2 lands at 20 + (2 - 1) × 20 = 40.
    EXPECT_DOUBLE_EQ(dd->list[2]->y, 40);  // scrolled down one row

    ASSERT_TRUE(rt::setField(self, "list", rt::Value::array({rt::Value(), rt::Value()})));
    auto one = FlxUIDropDownMenuCustom::makeStrIdLabelArray({"only"});
    // Now the surplus entry is an empty one, which has to be dropped without being destroyed like
    // a row.
    dd->setData(&one);
    ASSERT_EQ(dd->list.size(), 1u);
    EXPECT_EQ(dd->list[0]->name, "only");
    ASSERT_TRUE(rt::setField(self, "list", rt::Value::array({rt::Value()})));
    dd->destroy();
    EXPECT_TRUE(dd->list.empty());
}

TEST_F(DropDownTest, ReachableByName) {
    auto items = std::make_shared<rt::Array>();
    for (const auto& item : FlxUIDropDownMenuCustom::makeStrIdLabelArray({"bf", "gf"}, true))
        items->push_back(rt::Value(item));
    const rt::Value args[] = {rt::Value(10), rt::Value(600), rt::Value(items)};
    auto made = rt::createInstance("FlxUIDropDownMenuCustom", args);
    ASSERT_TRUE(made.ok()) << rt::describe(made, "FlxUIDropDownMenuCustom", "new");
    auto dd = made.value.asObjectOf<FlxUIDropDownMenuCustom>();
    ASSERT_TRUE(dd);
    EXPECT_EQ(rt::getField(made.value, "selectedId"), rt::Value("0"));
    EXPECT_TRUE(rt::setField(made.value, "selectedLabel", rt::Value("gf")));
    // The write by name went through the setter, which found the row labelled "gf" and stored its
    // id. A plain write to the field would have left "0" here.
    EXPECT_EQ(rt::getField(made.value, "_selectedId"), rt::Value("1"));

    auto up = rt::createEnum(rt::resolveEnum("FlxUIDropDownMenuDropDirection"), "Up", {});
    ASSERT_TRUE(up.ok());
    EXPECT_TRUE(rt::setField(made.value, "dropDirection", up.value));
    // 600 - 2 × 20 = 560; below the header the panel would be at 620.
    EXPECT_DOUBLE_EQ(dd->dropPanel->y, 560);  // the setter ran
    EXPECT_EQ(rt::getStatic(rt::resolveClass("FlxUIDropDownMenuCustom"), "CLICK_EVENT"), rt::Value("click_dropdown"));
    EXPECT_TRUE(rt::setField(made.value, "skipButtonUpdate", rt::Value(true)));
    // The flag is set on the drop-down and passed on to the header's button.
    EXPECT_TRUE(dd->header->button->skipButtonUpdate);
    auto header = rt::getField(made.value, "header");
    EXPECT_EQ(rt::getClassName(header), "FlxUIDropDownHeader");
    EXPECT_TRUE(rt::getField(header, "button").isObject());
}
