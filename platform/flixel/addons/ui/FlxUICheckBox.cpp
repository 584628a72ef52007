/*
 * Draws a box with a label and turns a mouse press and release over them into a toggle. update()
 * remembers whether the press began here and, on a matching release, flips the state, runs the
 * callback and sends the event, in that order. The box and the label are group members; the tick
 * is not, so draw() and destroy() look after it separately.
 */
#include "platform/flixel/addons/ui/FlxUICheckBox.h"

#include <cmath>

#include "platform/flixel/FlxCamera.h"
#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUI.h"
#include "platform/flixel/addons/ui/FlxUIAssets.h"
#include "platform/flixel/input/mouse/FlxMouse.h"

namespace flixel {

namespace {
FlxSpriteRef picture(const rt::Value& image, std::string_view fallback) {
    auto s = std::make_shared<FlxSprite>();
    // An image that resolves to null is replaced by the built-in asset named by fallback.
    auto g = FlxUIAssets::resolve(image);
    s->loadGraphic(rt::Value(g ? g : FlxUIAssets::graphic(fallback)));
    return s;
}
}  // namespace

FlxUICheckBox::FlxUICheckBox(double x, double y, const rt::Value& boxImage, const rt::Value& checkImage,
                             const std::string& label, int labelWidth, const rt::Value& p, std::function<void()> cb)
    : FlxUIGroup(x, y), callback(std::move(cb)), params(p) {
    box = picture(boxImage, FlxUIAssets::IMG_CHECK_BOX);
    mark = picture(checkImage, FlxUIAssets::IMG_CHECK_MARK);
    // The label starts 2 pixels right of the box; that gap is outside the area over() tests.
    button_label = std::make_shared<FlxUIText>(box->width + 2, 0, labelWidth, label, 8);
    button_label->color = static_cast<std::int32_t>(0xFF000000);
    button_label->y = std::floor((box->height - button_label->height) / 2);
    add(box);
    add(button_label);
}

bool FlxUICheckBox::over() const {
    for (const auto& cam : getCameras()) {
        if (!cam) continue;
        auto m = FlxG::mouse->getScreenPosition(cam);
        // The box and the label are the hit area.
        for (const FlxSprite* s : {static_cast<const FlxSprite*>(box.get()), static_cast<const FlxSprite*>(button_label.get())}) {
            auto p = s->getScreenPosition(cam);
            // Right and bottom edges are exclusive: a box 11 wide at x 10 takes 10 up to, but not
            // including, 21.
            if (m->x >= p->x && m->x < p->x + s->width && m->y >= p->y && m->y < p->y + s->height) return true;
        }
    }
    return false;
}

void FlxUICheckBox::update(double elapsed) {
    FlxUIGroup::update(elapsed);
    if (isDestroyed()) return;
    const bool usable = exists && visible && FlxG::mouse && FlxG::mouse->enabled && !FlxUI::isBlocked(*this);
    if (!usable) {
        // Forgets the press, so one begun before the box was hidden or blocked cannot toggle it
        // later.
        pressedHere_ = false;
        return;
    }
    const bool isOver = over();
    if (FlxG::mouse->justPressed()) pressedHere_ = isOver;
    if (!FlxG::mouse->justReleased()) return;
    const bool click = pressedHere_ && isOver;
    pressedHere_ = false;
    if (!click) return;
    // Keeps the box alive to the end of the method: the callback may drop the last other
    // reference.
    auto self = std::static_pointer_cast<FlxUICheckBox>(shared_from_this());
    checked = !checked.get();
    if (callback) {
        // Runs a copy, because destroy() clears callback and may be called from inside it.
        auto fn = callback;
        fn();
    }
    // The state is read again after the callback, so the event carries any change the callback
    // made to it.
    if (broadcastToFlxUI && !isDestroyed())
        FlxUI::event(FlxUI::CLICK_CHECK_BOX, rt::Value(self), rt::Value(checked.get()), params);
}

void FlxUICheckBox::draw() {
    FlxUIGroup::draw();
    if (!visible || !checked.get() || !mark) return;
    // Centres the tick on whole-pixel offsets: a 20-wide box with an 11-wide tick gives floor(4.5)
    // = 4.
    mark->x = box->x + std::floor((box->width - mark->width) / 2);
    mark->y = box->y + std::floor((box->height - mark->height) / 2);
    mark->alpha = box->alpha.get();
    mark->scrollFactor->set(scrollFactor->x, scrollFactor->y);
    if (hasOwnCameras()) mark->setCameras(getCameras());
    else mark->resetCameras();
    mark->draw();
}

void FlxUICheckBox::destroy() {
    callback = nullptr;
    if (mark) mark->destroy();
    FlxUIGroup::destroy();
}

}  // namespace flixel

#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

void FlxUICheckBox::reflect(rt::ClassBuilder<FlxUICheckBox>& c) {
    c.base<FlxUIGroup>()
        .constructor<double, double, rt::Value, rt::Value, std::string, int, rt::Value, std::function<void()>>(
            {"X", "Y", "Box", "Check", "Label", "LabelW", "Params", "Callback"},
            rt::defaults(0, 0, rt::Value(), rt::Value(), "", 100, rt::Value(), rt::Value()))
        .property(RT_FLX_PROPERTY(FlxUICheckBox, checked))
        .field("callback", &FlxUICheckBox::callback)
        .field("params", &FlxUICheckBox::params)
        .field("box", &FlxUICheckBox::box)
        .field("mark", &FlxUICheckBox::mark)
        .field("button_label", &FlxUICheckBox::button_label)
        .property("text", &FlxUICheckBox::getText, [](FlxUICheckBox& b, const std::string& t) { b.setText(t); });
}

}  // namespace flixel
