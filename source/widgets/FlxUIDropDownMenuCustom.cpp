/*
 * Keeps a panel, a column of row buttons and a header in one group, and treats the panel's visible
 * flag as the open state. Row sizes come from the header's background, so the header must exist
 * before anything is measured. A row click goes from the button's callback to onClickItem, which
 * selects, closes the list and then calls out. Selecting means searching the rows, so they must be
 * up to date first. Setting items or direction, and scrolling by wheel or key, end in
 * updateButtonPositions, which places panel and rows afresh.
 */
#include "source/widgets/FlxUIDropDownMenuCustom.h"

#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/input/keyboard/FlxKey.h"
#include "platform/flixel/input/keyboard/FlxKeyList.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/input/mouse/FlxMouse.h"
#include "platform/openfl/geom/Rectangle.h"
#include "runtime/reflect/Registry.h"

using namespace flixel;

namespace {

// Rows parked before the first shown one sit here, out of sight.
constexpr double kParkedY = -99999;

rt::Value intList(std::initializer_list<int> values) {
    auto a = std::make_shared<rt::Array>();
    for (int v : values) a->push_back(rt::Value(v));
    return rt::Value(a);
}

// A row without a label counts as having an empty text, so the label searches need no null check
// of their own.
std::string labelText(const FlxUIButton& row) { return row.label ? row.label->text.get() : std::string(); }

}  // namespace

// [SECTION] Construction

FlxUIDropDownMenuCustom::FlxUIDropDownMenuCustom(double nx, double ny, const std::vector<StrNameLabelRef>* dataList,
                                                 Callback cb, FlxUIDropDownHeaderRef hdr, FlxUI9SliceSpriteRef panel,
                                                 const std::vector<FlxUIButtonRef>* buttonList, const rt::Value&)
    : FlxUIGroup(nx, ny), header(std::move(hdr)), dropPanel(std::move(panel)), callback(std::move(cb)) {
    // The header comes first: rowWidth() and rowHeight() read its background, and would give 0 for
    // the panel and the rows without it.
    if (!header) header = std::make_shared<FlxUIDropDownHeader>();
    if (!dropPanel)
        dropPanel = std::make_shared<FlxUI9SliceSprite>(
            0, 0, rt::Value(std::string(FlxUIAssets::IMG_BOX)),
            rt::Value(std::make_shared<openfl::Rectangle>(0, 0, rowWidth(), rowHeight())), intList({1, 1, 14, 14}));

    if (dataList) {
        for (std::size_t i = 0; i < dataList->size(); ++i) {
            // A null item still makes a row, with empty id and label, so that row numbers stay
            // equal to item numbers.
            const auto& item = (*dataList)[i];
            list.push_back(makeListButton(static_cast<int>(i), item ? item->label : "", item ? item->name : ""));
        }
        // The rows must already be in the list, since the selection is stored only when a matching
        // row is found.
        selectFirst(*dataList);
    } else if (buttonList) {
        // Ready-made buttons get a size and an x position but keep their own click callbacks, and
        // nothing is selected. Null entries are dropped, so later buttons move up.
        for (const auto& b : *buttonList) {
            if (!b) continue;
            list.push_back(b);
            b->resize(rowWidth(), rowHeight());
            b->x = 1;
        }
    }

    // Runs while no part has been added yet, so all positions are still relative to the widget.
    // Adding a sprite to a flixel group then shifts it by the group's own position.
    updateButtonPositions();
    dropPanel->resize(rowWidth(), getPanelHeight());
    dropPanel->visible = false;
    // The panel is added before the rows so that it draws behind them.
    add(dropPanel);
    for (const auto& row : list) {
        add(row);
        row->visible = false;
    }
    // The callback holds the token and not a plain this, because the header may be shared and its
    // button may be clicked after the widget is gone.
    if (header->button) header->button->onUp->callback = [token = std::weak_ptr<Self>(self_)] {
        if (auto s = token.lock()) (*s)->onDropdown();
    };
    add(header);
}

// The token goes before any member is torn down, so a button callback that fires during the
// teardown finds nothing to call.
FlxUIDropDownMenuCustom::~FlxUIDropDownMenuCustom() { self_.reset(); }

// The click callback captures the row's index, not its id. A row must therefore stay at its place
// in the list; its name and label may change freely, because onClickItem reads them at the time of
// the click.
FlxUIButtonRef FlxUIDropDownMenuCustom::makeListButton(int index, const std::string& label, const std::string& name) {
    auto row = std::make_shared<FlxUIButton>(0, 0, label);
    // The row sends no UI event of its own; onClickItem sends one for the whole widget.
    row->broadcastToFlxUI = false;
    row->onUp->callback = [token = std::weak_ptr<Self>(self_), index] {
        if (auto s = token.lock()) (*s)->onClickItem(index);
    };
    row->name = name;

    // One picture each for the normal, hovered and pressed state. The first is invisible so that
    // the panel shows through, and the other two share the highlight.
    auto images = std::make_shared<rt::Array>();
    images->push_back(rt::Value(std::string(FlxUIAssets::IMG_INVIS)));
    images->push_back(rt::Value(std::string(FlxUIAssets::IMG_HILIGHT)));
    images->push_back(rt::Value(std::string(FlxUIAssets::IMG_HILIGHT)));
    auto slices = std::make_shared<rt::Array>();
    for (int i = 0; i < 3; ++i) slices->push_back(intList({1, 1, 3, 3}));
    row->loadGraphicSlice9(rt::Value(images), static_cast<int>(rowWidth()), static_cast<int>(rowHeight()),
                           rt::Value(slices), false);

    // Flixel buttons lower a pressed label by one pixel by default; this takes it back, so the
    // text does not jump.
    row->labelOffsets[FlxTypedButton::PRESSED]->y -= 1;
    row->up_color = static_cast<std::int32_t>(0xFF000000);
    row->over_color = static_cast<std::int32_t>(0xFFFFFFFF);
    row->down_color = static_cast<std::int32_t>(0xFFFFFFFF);
    // Leaves the panel's border free. At 120 by 20 the row is 118 by 19; from x = 1 it ends one
    // pixel short of the right edge, and one pixel stays open between rows.
    row->resize(rowWidth() - 2, rowHeight() - 1);
    if (row->label) row->label->alignment = "left";
    row->autoCenterLabel();
    row->x = 1;
    // Moves the label two pixels in from the left edge in every button state.
    for (auto& o : row->labelOffsets) o->x += 2;
    return row;
}

// With repeated texts such as {"A", "A"} the text ids are equal, and a search by id stops at the
// first row. Index ids "0" and "1" keep such rows apart.
std::vector<StrNameLabelRef> FlxUIDropDownMenuCustom::makeStrIdLabelArray(const std::vector<std::string>& texts,
                                                                          bool useIndexAsId) {
    std::vector<StrNameLabelRef> out;
    out.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        out.push_back(std::make_shared<StrNameLabel>(useIndexAsId ? std::to_string(i) : texts[i], texts[i]));
    return out;
}

// [SECTION] Sizes and placement

double FlxUIDropDownMenuCustom::rowWidth() const {
    // Gives 0 once the header or its background is gone, so late calls measure nothing instead of
    // reading a null part.
    return header && header->background ? header->background->width.get() : 0;
}

double FlxUIDropDownMenuCustom::rowHeight() const {
    return header && header->background ? header->background->height.get() : 0;
}

// Null entries count as well, which matches updateButtonPositions: it leaves their place open.
double FlxUIDropDownMenuCustom::getPanelHeight() const { return static_cast<double>(list.size()) * rowHeight(); }

// The extra row height stands for the header. At y = 600 with five rows of 20 the sum is 600 + 100
// + 20 = 720, which still fits a surface 720 high; at y = 601 it does not.
bool FlxUIDropDownMenuCustom::exceedsHeight() const { return y + getPanelHeight() + rowHeight() > FlxG::height; }

bool FlxUIDropDownMenuCustom::dropsUp() const {
    // Automatic is worked out on each call and never stored, so its result can change between two
    // layouts when the widget has moved or the number of rows has changed.
    const auto d = dropDirection.get();
    return d == FlxUIDropDownMenuDropDirection::Up || (d == FlxUIDropDownMenuDropDirection::Automatic && exceedsHeight());
}

void FlxUIDropDownMenuCustom::updateButtonPositions() {
    if (!dropPanel || !header || !header->background) return;
    const double h = rowHeight();
    // Positions start from the background's current y, so they are right both before and after the
    // widget is added or moved. With the background at y = 100 and three rows of 20, the panel
    // goes to 120 when opening down and to 40 when opening up.
    dropPanel->y = header->background->y.get();
    if (dropsUp()) dropPanel->y -= h * static_cast<double>(list.size());
    else dropPanel->y += h;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!list[i]) continue;
        // Continuing that example downwards with currentScroll = 1: row 0 is parked, row 1 sits at
        // 120 and row 2 at 140. The panel keeps its full height, so the last place is empty.
        if (index < currentScroll) list[i]->y = kParkedY;
        else list[i]->y = dropPanel->y + static_cast<double>(index - currentScroll) * h;
    }
}

// [SECTION] Items and selection

void FlxUIDropDownMenuCustom::setData(const std::vector<StrNameLabelRef>* dataList) {
    if (dataList) {
        for (std::size_t i = 0; i < dataList->size(); ++i) {
            const auto& item = (*dataList)[i];
            const std::string label = item ? item->label : "", name = item ? item->name : "";
            // Reuses the button at the same index, which keeps the index in its click callback
            // valid.
            if (i < list.size() && list[i]) {
                if (list[i]->label) list[i]->label->text = label;
                list[i]->name = name;
            } else {
                // A new row, also in place of an empty entry a script put in the list.
                auto row = makeListButton(static_cast<int>(i), label, name);
                if (i < list.size())
                    list[i] = row;
                else
                    list.push_back(row);
                // Adding shifts the new row's x by the widget's position; its y is set by
                // updateButtonPositions at the end.
                add(row);
                row->visible = false;
            }
        }
        // Rows go from the end only, so the remaining ones keep their indexes. Each leaves the
        // list and the group before it is destroyed, and the local reference keeps it alive until
        // then.
        while (list.size() > dataList->size()) {
            auto row = list.back();
            list.pop_back();
            if (!row) continue;
            row->visible = false;
            row->active = false;
            remove(row, true);
            row->destroy();
        }
        // Comes after the rows are renamed, because the selection looks for the new ids and labels
        // among them.
        selectFirst(*dataList);
    }
    if (dropPanel) dropPanel->resize(rowWidth(), getPanelHeight());
    updateButtonPositions();
}

void FlxUIDropDownMenuCustom::selectFirst(const std::vector<StrNameLabelRef>& dataList) {
    if (dataList.empty()) {
        // No first item: nothing is selected, shown as an empty header.
        showInHeader("");
        // Written directly, because the setters store a value only when a row matches, and here
        // there may be no rows at all.
        _selectedId = "";
        _selectedLabel = "";
        return;
    }
    // A null first item is selected as empty id and label, the same values its row was given.
    const auto& first = dataList.front();
    selectSomething(first ? first->name : "", first ? first->label : "");
}

void FlxUIDropDownMenuCustom::showInHeader(const std::string& label) {
    if (header && header->text) header->text->text = label;
}

void FlxUIDropDownMenuCustom::selectSomething(const std::string& id, const std::string& label) {
    // The header shows the label even if neither search below finds a row; the stored selection
    // then stays as it was.
    showInHeader(label);
    // The id goes first so that it decides between rows with equal labels: once it has matched,
    // the stored label is already the wanted one and the next call returns at once. If id and
    // label belong to different rows, the label's row wins.
    set_selectedId(id);
    set_selectedLabel(label);
}

rt::Value FlxUIDropDownMenuCustom::get_selectedId() const {
    // Null means that nothing was ever selected, while an empty string is a real value, such as
    // after an empty item list.
    return _selectedId ? rt::Value(*_selectedId) : rt::Value();
}

rt::Value FlxUIDropDownMenuCustom::get_selectedLabel() const {
    return _selectedLabel ? rt::Value(*_selectedLabel) : rt::Value();
}

std::string FlxUIDropDownMenuCustom::set_selectedId(const std::string& value) {
    // An absent selection equals no string, not even an empty one, so the first selection always
    // searches the rows.
    if (_selectedId == value) return value;
    for (const auto& row : list) {
        if (!row || row->name != value) continue;
        // Id, label and header text change together. Selecting this way runs neither the callback
        // nor the click event; those belong to onClickItem.
        _selectedId = value;
        _selectedLabel = labelText(*row);
        showInHeader(*_selectedLabel);
        break;
    }
    return value;
}

std::string FlxUIDropDownMenuCustom::set_selectedLabel(const std::string& value) {
    if (_selectedLabel == value) return value;
    for (const auto& row : list) {
        if (!row || labelText(*row) != value) continue;
        // With equal labels the first row wins, and its id replaces the stored one.
        _selectedId = row->name;
        _selectedLabel = value;
        showInHeader(value);
        break;
    }
    return value;
}

void FlxUIDropDownMenuCustom::changeLabelById(const std::string& id, const std::string& label) {
    // Changes the row's text alone; the header and the stored label keep theirs until a selection
    // is made again.
    if (auto row = getBtnById(id); row && row->label) row->label->text = label;
}

void FlxUIDropDownMenuCustom::changeLabelByIndex(int index, const std::string& label) {
    if (auto row = getBtnByIndex(index); row && row->label) row->label->text = label;
}

FlxUIButtonRef FlxUIDropDownMenuCustom::getBtnById(const std::string& id) const {
    for (const auto& row : list)
        if (row && row->name == id) return row;
    return nullptr;
}

FlxUIButtonRef FlxUIDropDownMenuCustom::getBtnByIndex(int index) const {
    // An empty entry inside the range also comes back as null, so callers need to test only the
    // result.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// [SECTION] Opening, scrolling and clicks

void FlxUIDropDownMenuCustom::showList(bool open) {
    for (const auto& row : list) {
        if (!row) continue;
        // Closed rows are made inactive as well as invisible, so the group does not update them
        // while the list is shut.
        row->visible = open;
        row->active = open;
    }
    if (dropPanel) dropPanel->visible = open;
    // Rows have to be placed again only if they were scrolled; otherwise they already stand at
    // their first-row positions.
    if (currentScroll != 0) {
        currentScroll = 0;
        updateButtonPositions();
    }
    // Takes the focus on opening and gives it back on closing. The step is skipped when no shared
    // pointer owns the widget, since the focus call needs one.
    if (auto self = weak_from_this().lock()) FlxUI::forceFocus(open, std::static_pointer_cast<FlxBasic>(self));
}

void FlxUIDropDownMenuCustom::onDropdown() { showList(!(dropPanel && dropPanel->visible)); }

void FlxUIDropDownMenuCustom::onClickItem(int index) {
    auto row = getBtnByIndex(index);
    if (!row) return;
    // Needs a widget owned by a shared pointer; shared_from_this throws otherwise.
    auto keepAlive = shared_from_this();  // the callback may drop the screen's reference
    // The id is copied because the callback may rename or replace the rows, and the event below
    // must still carry the clicked one.
    const std::string id = row->name;
    selectSomething(id, labelText(*row));
    // The list closes and gives up the focus before outside code runs, so the callback sees the
    // widget at rest with the new selection.
    showList(false);
    // Calls a copy, because the callback may replace the member or destroy the widget, which would
    // otherwise delete the function while it runs. Clicking the row that is already selected calls
    // it too.
    if (auto cb = callback) cb(id);
    if (broadcastToFlxUI) FlxUI::event(CLICK_EVENT, rt::Value(keepAlive), rt::Value(id), params.get());
}

bool FlxUIDropDownMenuCustom::mouseOverlapping() const {
    auto cam = getCamera();
    if (!cam || !FlxG::mouse) return false;
    auto m = FlxG::mouse->getScreenPosition(cam);
    auto inside = [&](const FlxSprite& s) {
        auto p = s.getScreenPosition(cam);
        // The left and top edges count as inside, the right and bottom ones do not: a part at x =
        // 10 that is 120 wide covers 10 up to, but not including, 130.
        return m->x >= p->x && m->x < p->x + s.width && m->y >= p->y && m->y < p->y + s.height;
    };
    // The header and the open panel (which covers every shown row), wherever the panel opens.
    if (header && inside(*header)) return true;
    return dropPanel && dropPanel->visible && inside(*dropPanel);
}

void FlxUIDropDownMenuCustom::update(double elapsed) {
    auto keepAlive = shared_from_this();  // a row's callback may drop the screen's reference
    FlxUIGroup::update(elapsed);
    // Checked after the group's update, since a click handled there may have closed the list or
    // destroyed the widget.
    if (isDestroyed() || !dropPanel || !dropPanel->visible) return;

    if (list.size() > 1 && canScroll) {
        // The key codes are looked up by name once and kept for all drop-downs.
        static const int up = FlxKey::fromString("UP"), down = FlxKey::fromString("DOWN");
        const int wheel = FlxG::mouse ? FlxG::mouse->wheel : 0;
        // True only in the frame the key goes down, so holding it does not scroll on.
        auto fresh = [](int code) { return FlxG::keys && FlxG::keys->justPressed->check(code); };
        // One step per frame, however far the wheel turned; scrolling up wins when both directions
        // arrive together.
        if (wheel > 0 || fresh(up)) {
            currentScroll = std::max(0, currentScroll - 1);
            updateButtonPositions();
        } else if (wheel < 0 || fresh(down)) {
            // Stops at the last row, which can thus stand alone at the top: with five rows the
            // highest value is 4.
            currentScroll = std::min(static_cast<int>(list.size()) - 1, currentScroll + 1);
            updateButtonPositions();
        }
    }

    // A press on the header must not count as outside. It would close the list here, and the
    // release would then open it again through onDropdown.
    if (FlxG::mouse && FlxG::mouse->justPressed() && !mouseOverlapping()) showList(false);
}

// [SECTION] Setters and lifetime

void FlxUIDropDownMenuCustom::set_skipButtonUpdate(bool value) {
    // Stores the value without going through the property's write, which would call this setter
    // again.
    skipButtonUpdate.raw(value);
    if (header && header->button) header->button->skipButtonUpdate = value;
}

void FlxUIDropDownMenuCustom::set_params(rt::Value value) { params.raw(std::move(value)); }

void FlxUIDropDownMenuCustom::set_dropDirection(FlxUIDropDownMenuDropDirection value) {
    dropDirection.raw(value);
    updateButtonPositions();
}

void FlxUIDropDownMenuCustom::set_visible(bool value) {
    // The group passes visibility on to every member; the panel and the rows keep their own,
    // so hiding and showing the widget leaves an open list open.
    const bool panelShown = dropPanel && dropPanel->visible;
    std::vector<bool> rowsShown;
    rowsShown.reserve(list.size());
    for (const auto& row : list) rowsShown.push_back(row && row->visible);
    // The header is not among the saved flags, so it does take the new visibility.
    FlxUIGroup::set_visible(value);
    if (dropPanel) dropPanel->visible = panelShown;
    for (std::size_t i = 0; i < list.size() && i < rowsShown.size(); ++i)
        if (list[i]) list[i]->visible = rowsShown[i];
}

void FlxUIDropDownMenuCustom::destroy() {
    // The group goes first, then the parts held here. Without a panel, update and
    // updateButtonPositions return early.
    FlxUIGroup::destroy();
    if (dropPanel) dropPanel->destroy();
    dropPanel = nullptr;
    for (const auto& row : list)
        if (row) row->destroy();
    list.clear();
    // Also lets go of whatever the callback captured, which may include the screen that owns this
    // widget.
    callback = nullptr;
}

void registerDropDirectionEnum() {
    using D = FlxUIDropDownMenuDropDirection;
    rt::registerEnum<D>("FlxUIDropDownMenuDropDirection",
                        {{"Automatic", D::Automatic}, {"Down", D::Down}, {"Up", D::Up}});
}

// [SECTION] Reflection

#include "runtime/reflect/ClassBuilder.h"

namespace {

// A list argument given by name: null stays "no list", an array becomes the typed list.
template <class T>
std::optional<std::vector<std::shared_ptr<T>>> listArg(const rt::Value& v) {
    // Anything that is not an array means "no list". An empty array is still a list, and the
    // difference matters to setData: no list keeps the rows, an empty one removes them all.
    if (!v.isArray()) return std::nullopt;
    return rt::fromValue<std::vector<std::shared_ptr<T>>>(v);
}

}  // namespace

void FlxUIDropDownMenuCustom::reflect(rt::ClassBuilder<FlxUIDropDownMenuCustom>& c) {
    using Self = FlxUIDropDownMenuCustom;
    c.base<FlxUIGroup>()
        .factory({"x", "y", "dataList", "callback", "header", "dropPanel", "buttonList", "uiControlCallback"},
                 [](double x, double y, const rt::Value& data, Callback cb, FlxUIDropDownHeaderRef hdr,
                    FlxUI9SliceSpriteRef panel, const rt::Value& buttons, const rt::Value& uiControl) {
                     // The typed lists live until the constructor returns. It gets plain pointers
                     // to them and copies what it needs, so nothing points at them afterwards.
                     auto items = listArg<StrNameLabel>(data);
                     auto rows = listArg<FlxUIButton>(buttons);
                     return std::make_shared<Self>(x, y, items ? &*items : nullptr, std::move(cb), std::move(hdr),
                                                   std::move(panel), rows ? &*rows : nullptr, uiControl);
                 },
                 rt::defaults(0, 0, rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value()))
        .staticProperty("CLICK_EVENT", [] { return std::string(CLICK_EVENT); })
        .staticMethod("makeStrIdLabelArray", &Self::makeStrIdLabelArray, rt::defaults(false))
        .property(RT_FLX_PROPERTY(Self, skipButtonUpdate))
        .property("_selectedId", &Self::get_selectedId,
                  [](Self& s, const rt::Value& v) { s._selectedId = v.isNull() ? std::nullopt : std::optional(v.toString()); })
        .property("_selectedLabel", &Self::get_selectedLabel,
                  [](Self& s, const rt::Value& v) {
                      // Writes the stored label as it is, without a row search or a change in the
                      // header; null makes it absent again. The property without the underscore
                      // goes through the setter.
                      s._selectedLabel = v.isNull() ? std::nullopt : std::optional(v.toString());
                  })
        .property("selectedId", &Self::get_selectedId, [](Self& s, const std::string& v) { s.set_selectedId(v); })
        .property("selectedLabel", &Self::get_selectedLabel,
                  [](Self& s, const std::string& v) { s.set_selectedLabel(v); })
        .field("currentScroll", &Self::currentScroll)
        .field("canScroll", &Self::canScroll)
        .field("header", &Self::header)
        .field("list", &Self::list)
        .field("dropPanel", &Self::dropPanel)
        .property(RT_FLX_PROPERTY(Self, params))
        .property(RT_FLX_PROPERTY(Self, dropDirection))
        .field("callback", &Self::callback)
        .method("setData", [](Self& s, const rt::Value& data) {
            auto items = listArg<StrNameLabel>(data);
            s.setData(items ? &*items : nullptr);
        })
        .method("selectSomething", &Self::selectSomething)
        .method("get_selectedId", &Self::get_selectedId)
        .method("get_selectedLabel", &Self::get_selectedLabel)
        .method("set_selectedId", &Self::set_selectedId)
        .method("set_selectedLabel", &Self::set_selectedLabel)
        .method("showList", &Self::showList)
        .method("changeLabelById", &Self::changeLabelById)
        .method("changeLabelByIndex", &Self::changeLabelByIndex)
        .method("getBtnById", &Self::getBtnById)
        .method("getBtnByIndex", &Self::getBtnByIndex)
        .method("getPanelHeight", &Self::getPanelHeight)
        .method("dropsUp", &Self::dropsUp)
        .method("exceedsHeight", &Self::exceedsHeight)
        .method("updateButtonPositions", &Self::updateButtonPositions)
        .method("mouseOverlapping", &Self::mouseOverlapping)
        .method("onClickItem", &Self::onClickItem)
        .method("onDropdown", &Self::onDropdown)
        .method("set_visible", rt::assigner(&Self::visible))
        .method("set_dropDirection", rt::assigner(&Self::dropDirection))
        .method("set_skipButtonUpdate", rt::assigner(&Self::skipButtonUpdate))
        .method("set_params", rt::assigner(&Self::params));
}
