// The display list: objects, containers, the stage and the frame-rate counter.
#include <algorithm>

#include "platform/lime/ui/Window.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/Stage.h"

namespace openfl {

// [SECTION] DisplayObject

void DisplayObject::frame(double) {}
void DisplayObject::render(backend::FrameCommands&) {}

void DisplayObject::attach(const std::shared_ptr<DisplayObjectContainer>& parent) {
    parent_ = parent;
    setStage(parent ? parent->stage() : nullptr);
}

void DisplayObject::detach() {
    parent_.reset();
    setStage(nullptr);
}

void DisplayObject::setStage(const std::shared_ptr<Stage>& stage) {
    auto old = stage_.lock();
    if (old == stage) return;
    stage_ = stage;
    if (old) {
        Event e(Event::REMOVED_FROM_STAGE);
        dispatchEvent(e);
    }
    if (stage) {
        Event e(Event::ADDED_TO_STAGE);
        dispatchEvent(e);
    }
}

// [SECTION] DisplayObjectContainer

DisplayObjectRef DisplayObjectContainer::addChild(const DisplayObjectRef& child) {
    return addChildAt(child, numChildren());
}

DisplayObjectRef DisplayObjectContainer::addChildAt(const DisplayObjectRef& child, int index) {
    if (!child || child.get() == this) return child;
    if (auto old = child->parent()) {
        auto& list = old->children_;
        std::erase(list, child);
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->attach(std::static_pointer_cast<DisplayObjectContainer>(shared_from_this()));
    return child;
}

DisplayObjectRef DisplayObjectContainer::removeChild(const DisplayObjectRef& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return nullptr;
    children_.erase(it);
    child->detach();
    return child;
}

DisplayObjectRef DisplayObjectContainer::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObjectRef& child) const {
    return std::find(children_.begin(), children_.end(), child) != children_.end();
}

void DisplayObjectContainer::frame(double deltaMs) {
    auto snapshot = children_;
    for (auto& c : snapshot) c->frame(deltaMs);
}

void DisplayObjectContainer::render(backend::FrameCommands& out) {
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->visible) c->render(out);
}

void DisplayObjectContainer::setStage(const std::shared_ptr<Stage>& stage) {
    bool changed = stage_.lock() != stage;
    DisplayObject::setStage(stage);
    if (!changed) return;
    auto snapshot = children_;
    for (auto& c : snapshot) c->setStage(stage);
}

// [SECTION] Stage

std::string Stage::getDisplayState() const {
    return window && window->getFullscreen() ? "fullScreenInteractive" : "normal";
}

void Stage::setDisplayState(const std::string& state) {
    if (window) window->setFullscreen(state != "normal");
}

void Stage::initStage() { stage_ = std::static_pointer_cast<Stage>(shared_from_this()); }

// [SECTION] FPS

FPS::FPS(double nx, double ny, int color) : textColor(color) {
    x = nx;
    y = ny;
}

void FPS::frame(double deltaMs) {
    now_ += deltaMs;
    times_.push_back(now_);
    while (!times_.empty() && times_.front() <= now_ - 1000) times_.pop_front();
    currentFPS = static_cast<int>(times_.size());
}

// [SECTION] Lib

std::shared_ptr<Sprite> Lib::current_;

std::shared_ptr<Sprite> Lib::current() { return current_; }
void Lib::setCurrent(std::shared_ptr<Sprite> root) { current_ = std::move(root); }

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void DisplayObject::reflect(rt::ClassBuilder<DisplayObject>& c) {
    c.base<EventDispatcher>()
        .field("x", &DisplayObject::x)
        .field("y", &DisplayObject::y)
        .field("scaleX", &DisplayObject::scaleX)
        .field("scaleY", &DisplayObject::scaleY)
        .field("visible", &DisplayObject::visible)
        .field("alpha", &DisplayObject::alpha)
        .field("name", &DisplayObject::name)
        .property("parent", &DisplayObject::parent)
        .property("stage", &DisplayObject::stage);
}

void DisplayObjectContainer::reflect(rt::ClassBuilder<DisplayObjectContainer>& c) {
    c.base<DisplayObject>()
        .property("numChildren", &DisplayObjectContainer::numChildren)
        .method("addChild", &DisplayObjectContainer::addChild)
        .method("addChildAt", &DisplayObjectContainer::addChildAt)
        .method("removeChild", &DisplayObjectContainer::removeChild)
        .method("getChildAt", &DisplayObjectContainer::getChildAt)
        .method("contains", &DisplayObjectContainer::contains);
}

void Sprite::reflect(rt::ClassBuilder<Sprite>& c) { c.base<DisplayObjectContainer>().constructor<>(); }

void Stage::reflect(rt::ClassBuilder<Stage>& c) {
    c.base<DisplayObjectContainer>()
        .field("stageWidth", &Stage::stageWidth)
        .field("stageHeight", &Stage::stageHeight)
        .field("color", &Stage::color)
        .field("align", &Stage::align)
        .field("scaleMode", &Stage::scaleMode)
        .field("frameRate", &Stage::frameRate)
        .property("displayState", &Stage::getDisplayState, &Stage::setDisplayState);
}

void FPS::reflect(rt::ClassBuilder<FPS>& c) {
    c.base<DisplayObject>()
        .constructor<double, double, int>({"x", "y", "color"}, rt::defaults(10, 10, 0))
        .field("textColor", &FPS::textColor)
        .field("currentFPS", &FPS::currentFPS);
}

void Lib::reflect(rt::ClassBuilder<Lib>& c) {
    c.staticProperty("current", &Lib::current).staticMethod("getURL", &Lib::getURL, rt::defaults(""));
}

}  // namespace openfl
