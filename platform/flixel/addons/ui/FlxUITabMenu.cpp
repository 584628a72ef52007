/*
 * Keeps a tab row, a back panel and a set of pages in step with one index, selected_. Clicks,
 * index writes and name writes end in setSelectedTab, which checks the index and has showSelected
 * update the pages and the tabs' look. Names and buttons are filled together and share indices,
 * while pages are matched by name through weak pointers. Sizes and positions come from resize, and
 * click callbacks are attached during update.
 */
#include "platform/flixel/addons/ui/FlxUITabMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/flixel/addons/ui/FlxUI9SliceSprite.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

namespace {
rt::Value text(const std::string& s) { return rt::Value(s); }
}  // namespace

FlxUITabMenu::FlxUITabMenu(const rt::Value& backValue, const rt::Value& tabs, bool stretch)
    : FlxUIGroup(0, 0), stretchTabs(stretch) {
    back = backValue.asObjectOf<FlxSprite>();
    if (!back)
        back = std::make_shared<FlxUI9SliceSprite>(0, kTabHeight, text(std::string(FlxUIAssets::IMG_TAB_PANEL)), rt::Value(),
                                                   text("1,1,14,14"));
    back->y = kTabHeight;
    // Added before the tabs and pages, so it is drawn beneath them.
    add(back);
    if (tabs.isArray()) {
        for (const auto& t : *tabs.asArray()) {
            const std::string name = rt::getField(t, "name").toString();
            rt::Value label = rt::getField(t, "label");
            // A tab without a label shows its name instead.
            auto button = std::make_shared<FlxUIButton>(0, 0, label.isNull() ? name : label.toString());
            button->name = name;
            button->broadcastToFlxUI = false;
            button->loadGraphicSlice9(text(std::string(FlxUIAssets::IMG_TAB)), kTabWidth, kTabHeight, text("6,6,11,11"),
                                      false, -1, true, 18, 18);
            names_.push_back(name);
            tabButtons.push_back(button);
            add(button);
        }
    }
    // The first tab starts selected; this precedes resize, whose layoutTabs call sets the toggled
    // flags from selected_. Without tabs it stays -1.
    if (!names_.empty()) selected_ = 0;
    resize(200, 200);
}

void FlxUITabMenu::layoutTabs() {
    const int n = static_cast<int>(tabButtons.size());
    double left = x;
    for (int i = 0; i < n; ++i) {
        auto& b = tabButtons[static_cast<std::size_t>(i)];
        double w = kTabWidth;
        if (stretchTabs) {
            // Both edges are rounded down, not the width, so neighbouring tabs meet and the last
            // one ends at the full width. For a width of 200 and three tabs the edges are 0, 66,
            // 133 and 200, giving widths of 66, 67 and 67.
            const double start = std::floor(width_ * i / n), end = std::floor(width_ * (i + 1) / n);
            w = end - start;
        }
        b->resize(w, kTabHeight);
        b->x = left;
        b->y = y;
        left += w;
        b->toggled = i == selected_;
    }
}

void FlxUITabMenu::update(double elapsed) {
    // Each tab selects itself; wired here, where the menu is already shared.
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (!tabButtons[i]->onUp->callback) {
            // shared_from_this cannot be used in the constructor, as no shared_ptr owns the menu
            // yet. The weak pointer avoids a cycle: the menu holds the button, which holds this
            // callback. The captured index relies on tabButtons keeping its order.
            std::weak_ptr<FlxUITabMenu> self = std::static_pointer_cast<FlxUITabMenu>(shared_from_this());
            tabButtons[i]->onUp->callback = [self, i] {
                if (auto me = self.lock()) me->setSelectedTab(static_cast<int>(i));
            };
        }
    FlxUIGroup::update(elapsed);
}

void FlxUITabMenu::resize(double w, double h) {
    width_ = std::max(1.0, w);
    // At least 21 pixels, so the panel below the 20-pixel tabs keeps a height of 1 or more.
    height_ = std::max(static_cast<double>(kTabHeight) + 1, h);
    if (auto panel = std::dynamic_pointer_cast<FlxUI9SliceSprite>(back)) panel->resize(width_, height_ - kTabHeight);
    else if (back) {
        // setGraphicSize changes only the scale; updateHitbox then makes the sprite's width and
        // height match it.
        back->setGraphicSize(width_, height_ - kTabHeight);
        back->updateHitbox();
    }
    back->x = x;
    back->y = y + kTabHeight;
    layoutTabs();
    updateSize();
}

// The group's name should be set before this call, because the page is shown or hidden at once by
// comparing that name with the selected tab's.
void FlxUITabMenu::addGroup(const std::shared_ptr<FlxUIGroup>& group) {
    if (!group) return;
    // Pages are laid out relative to the back panel's corner.
    group->x = 0;
    group->y = kTabHeight;
    add(group);
    groups_.push_back(group);
    showSelected();
}

std::shared_ptr<FlxUIGroup> FlxUITabMenu::getGroup(const std::string& name) const {
    // Pages that no longer exist are skipped; among pages with the same name, the one added first
    // is returned.
    for (const auto& w : groups_)
        if (auto g = w.lock(); g && g->name == name) return g;
    return nullptr;
}

void FlxUITabMenu::setSelectedTab(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    selected_ = index;
    showSelected();
}

std::string FlxUITabMenu::getSelectedTabId() const {
    // selected_ is either -1 or a checked index, so only the sign needs testing.
    return selected_ >= 0 ? names_[static_cast<std::size_t>(selected_)] : std::string();
}

void FlxUITabMenu::setSelectedTabId(const std::string& name) {
    // With duplicate tab names the first one is selected.
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) setSelectedTab(static_cast<int>(it - names_.begin()));
}

void FlxUITabMenu::showSelected() {
    const std::string current = getSelectedTabId();
    for (const auto& w : groups_)
        if (auto g = w.lock()) {
            // Without the selected_ test, a menu with no tabs would show a page whose name is
            // empty, since the current id is then empty too. Several pages sharing the selected
            // name are all shown.
            const bool shown = visible.get() && selected_ >= 0 && g->name == current;
            if (g->visible.get() != shown) g->visible = shown;
            if (g->active.get() != (shown && active.get())) g->active = shown && active.get();
        }
    for (std::size_t i = 0; i < tabButtons.size(); ++i) tabButtons[i]->toggled = static_cast<int>(i) == selected_;
    for (auto& b : tabButtons) {
        auto fc = b->frames.get();
        // Puts the new look on the button now, from its toggled flag or current status. A sheet
        // with fewer than three frames has no picture for each status and is left alone.
        if (fc && fc->numFrames() >= 3) b->frame = fc->getByIndex(b->toggled ? FlxTypedButton::PRESSED : b->status);
    }
}

void FlxUITabMenu::set_visible(bool v) {
    // The base setter goes first, because showSelected reads visible to decide which pages to
    // show; pages of unselected tabs stay hidden when the menu reappears.
    FlxUIGroup::set_visible(v);
    showSelected();
}

void FlxUITabMenu::set_active(bool v) {
    FlxUIGroup::set_active(v);
    showSelected();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUITabMenu::reflect(rt::ClassBuilder<FlxUITabMenu>& c) {
    c.base<FlxUIGroup>()
        .constructor<rt::Value, rt::Value, bool>({"back_", "tabs_", "stretch_tabs"},
                                                 rt::defaults(rt::Value(), rt::Value(), false))
        .field("back", &FlxUITabMenu::back)
        .property("selected_tab", &FlxUITabMenu::getSelectedTab, [](FlxUITabMenu& m, int i) { m.setSelectedTab(i); })
        .property("selected_tab_id", &FlxUITabMenu::getSelectedTabId,
                  [](FlxUITabMenu& m, const std::string& s) { m.setSelectedTabId(s); })
        .method("addGroup", &FlxUITabMenu::addGroup)
        .method("getGroup", &FlxUITabMenu::getGroup)
        .method("resize", &FlxUITabMenu::resize);
}

}  // namespace flixel
