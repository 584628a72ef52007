// FlxUIDropDownMenuCustom: the editors' drop-down list. A header shows the current choice and
// an arrow; a click on it opens a panel with one text button per item, below the header (or
// above it, see dropDirection). While the list is open it holds the UI focus, the mouse wheel
// and the up and down arrow keys scroll it one row at a time, and a left press outside the
// widget closes it. A row click selects the item, closes the list, calls callback with the
// item's id and then sends "click_dropdown" to the current UI screen.
// Depends on the widget kit (platform/flixel/addons/ui): groups, buttons, nine-slice panels,
// texts, item labels, focus and the event path.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIButton.h"
#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/addons/ui/FlxUIGroup.h"
#include "platform/flixel/addons/ui/StrNameLabel.h"
#include "source/widgets/FlxUIDropDownHeader.h"
#include "source/widgets/FlxUIDropDownMenuDropDirection.h"

class FlxUIDropDownMenuCustom : public flixel::FlxUIGroup {
    RT_CLASS(FlxUIDropDownMenuCustom, "FlxUIDropDownMenuCustom")
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* CLICK_EVENT = "click_dropdown";

    // A drop-down at ([x], [y]) with the items [dataList] (the first is selected). [header],
    // [dropPanel] and [buttonList] replace the default parts; [buttonList] is used only
    // without [dataList]. [uiControlCallback] is accepted and not used.
    FlxUIDropDownMenuCustom(double x = 0, double y = 0, const std::vector<flixel::StrNameLabelRef>* dataList = nullptr,
                            Callback callback = nullptr, FlxUIDropDownHeaderRef header = nullptr,
                            flixel::FlxUI9SliceSpriteRef dropPanel = nullptr,
                            const std::vector<flixel::FlxUIButtonRef>* buttonList = nullptr,
                            const rt::Value& uiControlCallback = {});
    ~FlxUIDropDownMenuCustom() override;

    // One item per text, labelled with it; the id is the text, or its index in decimal when
    // [useIndexAsId] is set.
    static std::vector<flixel::StrNameLabelRef> makeStrIdLabelArray(const std::vector<std::string>& texts,
                                                                    bool useIndexAsId = false);

    void set_skipButtonUpdate(bool value);
    void set_params(rt::Value value);
    void set_dropDirection(FlxUIDropDownMenuDropDirection value);
    void set_visible(bool value) override;

    // Passed on to the header button (see FlxTypedButton::skipButtonUpdate).
    flixel::Property<FlxUIDropDownMenuCustom, bool, &FlxUIDropDownMenuCustom::set_skipButtonUpdate>
        skipButtonUpdate{this, false};
    // Id and label of the selected item; absent until something is selected, empty after an
    // empty item list replaced the items.
    std::optional<std::string> _selectedId;
    std::optional<std::string> _selectedLabel;
    // Index of the first row shown while the list is open (0 .. rows - 1).
    std::int32_t currentScroll = 0;
    // Wheel and arrow-key scrolling is allowed.
    bool canScroll = true;
    FlxUIDropDownHeaderRef header;
    // One button per item, in item order: its name is the item's id, its label text the label.
    std::vector<flixel::FlxUIButtonRef> list;
    // The panel behind the rows, as tall as all rows together.
    flixel::FlxUI9SliceSpriteRef dropPanel;
    // Sent with the "click_dropdown" event (null or a list).
    flixel::Property<FlxUIDropDownMenuCustom, rt::Value, &FlxUIDropDownMenuCustom::set_params> params{this};
    // Writes re-place the panel and the rows.
    flixel::Property<FlxUIDropDownMenuCustom, FlxUIDropDownMenuDropDirection,
                     &FlxUIDropDownMenuCustom::set_dropDirection>
        dropDirection{this, FlxUIDropDownMenuDropDirection::Down};
    // Called with the id of a clicked item; may be empty.
    Callback callback;

    // Replaces the items, reusing rows (surplus rows from the end are destroyed, new ones
    // hidden), and selects the first item; null keeps the rows and only re-lays them out.
    void setData(const std::vector<flixel::StrNameLabelRef>* dataList);
    // Shows [label] in the header, then selects by [id] and by [label].
    void selectSomething(const std::string& id, const std::string& label);
    rt::Value get_selectedId() const;
    rt::Value get_selectedLabel() const;
    // Selects the first row whose id (or label text) is [value] when it differs from the stored
    // one; nothing changes when no row matches. Returns [value].
    std::string set_selectedId(const std::string& value);
    std::string set_selectedLabel(const std::string& value);
    // Opens ([open] true) or closes the list; either way it shows from the first row again.
    void showList(bool open);
    // Label text of the first row with [id], or of the row at [index] (nothing when none).
    void changeLabelById(const std::string& id, const std::string& label);
    void changeLabelByIndex(int index, const std::string& label);
    // The first row with [id], or the row at [index]; null when none.
    flixel::FlxUIButtonRef getBtnById(const std::string& id) const;
    flixel::FlxUIButtonRef getBtnByIndex(int index) const;
    // Rows times the header background's height, pixels.
    double getPanelHeight() const;
    // The list opens above the header: Up, or Automatic when exceedsHeight().
    bool dropsUp() const;
    // y + panel height + one row height passes the bottom of the game surface.
    bool exceedsHeight() const;
    // Places the panel and the rows for the direction and currentScroll.
    void updateButtonPositions();
    // True when the mouse is over the header or the open panel, on the widget's camera.
    bool mouseOverlapping() const;

    void onClickItem(int index);
    void onDropdown();

    void update(double elapsed) override;
    void destroy() override;

private:
    // Row and header-button callbacks hold this token weakly, so a button that outlives the
    // widget calls nothing.
    using Self = FlxUIDropDownMenuCustom*;
    std::shared_ptr<Self> self_ = std::make_shared<Self>(this);

    // Selects the first item of [dataList]; an empty list leaves an empty selection.
    void selectFirst(const std::vector<flixel::StrNameLabelRef>& dataList);
    flixel::FlxUIButtonRef makeListButton(int index, const std::string& label, const std::string& name);
    double rowWidth() const;
    double rowHeight() const;
    void showInHeader(const std::string& label);
};

using FlxUIDropDownMenuCustomRef = std::shared_ptr<FlxUIDropDownMenuCustom>;
