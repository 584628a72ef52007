// FlxUITabMenu: a panel with a row of tabs along its top; each tab shows the page (a FlxUI
// group added with addGroup) whose name is the tab's name and hides the others. A page whose
// name matches no tab is never shown and never updated. Clicking a tab selects it; so do
// writes of selected_tab (index) and selected_tab_id (name), which send no event.
// Layout: the menu is width × height; the tabs are 20 pixels tall across the top (stretched
// to share the width, else 80 pixels each) and the back panel fills the rest; pages are placed
// at the back panel's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIButton.h"

namespace flixel {

class FlxUITabMenu : public FlxUIGroup {
    RT_CLASS(FlxUITabMenu, "flixel.addons.ui.FlxUITabMenu")
    static constexpr int kTabHeight = 20;
    static constexpr int kTabWidth = 80;

    // [back]: the back panel (null: the built-in panel). [tabs]: a list of records (or
    // StrNameLabel items) with `name` and `label`, in tab order. [stretchTabs] shares the
    // width between the tabs.
    FlxUITabMenu(const rt::Value& back = {}, const rt::Value& tabs = {}, bool stretchTabs = false);

    FlxSpriteRef back;
    std::vector<FlxUIButtonRef> tabButtons;
    bool stretchTabs;

    // Adds page [group]; it is shown when its name is the selected tab's name.
    void addGroup(const std::shared_ptr<FlxUIGroup>& group);
    // The page named [name], or null.
    std::shared_ptr<FlxUIGroup> getGroup(const std::string& name) const;
    // Makes the menu [width] × [height] pixels (tabs included).
    void resize(double width, double height);

    // Index of the selected tab (-1 without tabs); writes out of range are ignored.
    int getSelectedTab() const { return selected_; }
    void setSelectedTab(int index);
    // Name of the selected tab ("" without tabs); writes of unknown names are ignored.
    std::string getSelectedTabId() const;
    void setSelectedTabId(const std::string& name);

    void update(double elapsed) override;
    void set_visible(bool v) override;
    void set_active(bool v) override;

private:
    void layoutTabs();
    void showSelected();
    std::vector<std::string> names_;
    std::vector<std::weak_ptr<FlxUIGroup>> groups_;
    int selected_ = -1;
    double width_ = 200, height_ = 200;
};

using FlxUITabMenuRef = std::shared_ptr<FlxUITabMenu>;

}  // namespace flixel
