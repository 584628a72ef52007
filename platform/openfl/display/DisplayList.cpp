// The display list: objects, containers, the stage and the frame-rate counter.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/lime/ui/Window.h"
#include "platform/openfl/Lib.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/display/Stage.h"
#include "platform/openfl/errors/Error.h"
#include "platform/openfl/geom/Transform.h"
#include "runtime/log/Log.h"

namespace openfl {

// [SECTION] DisplayObject

void DisplayObject::frame(double) {}
void DisplayObject::render(backend::FrameCommands&) {}

void DisplayObject::attach(const std::shared_ptr<DisplayObjectContainer>& parent) {
    // The parent is set before the stage, so a listener for the stage event already sees the new
    // parent.
    parent_ = parent;
    setStage(parent ? parent->stage() : nullptr);
}

void DisplayObject::detach() {
    // By the time removedFromStage is dispatched, parent() is already null.
    parent_.reset();
    setStage(nullptr);
}

// [SECTION] DisplayObject transform and bounds

backend::Transform2D DisplayObject::localTransform() const {
    backend::Transform2D t;
    // Exact comparison is intended: setMatrix stores the very values it writes to the public
    // fields, so they differ only after someone has written another value. Until then the stored
    // linear part, skew included, is used. Position is always read from x and y, so moving an
    // object does not lose its skew.
    if (scaleX == setScaleX_ && scaleY == setScaleY_ && rotation == setRotation_) {
        t = {ma_, mb_, mc_, md_, x, y};
    } else {
        double rad = rotation * std::numbers::pi / 180.0;
        double cs = std::cos(rad), sn = std::sin(rad);
        // With scaleX 2 and rotation 90 this gives a = 0 and b = 2, so the local point (1, 0)
        // lands 2 units below the origin.
        t = {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
    }
    return t;
}

backend::Transform2D DisplayObject::worldTransform() const {
    backend::Transform2D t = localTransform();
    // The object's own transform applies first, then each ancestor's going outwards; swapping the
    // order would scale and rotate about the wrong origin.
    for (auto p = parent(); p; p = p->parent()) t = t.then(p->localTransform());
    return t;
}

MatrixRef DisplayObject::getMatrix() const {
    auto t = localTransform();
    return std::make_shared<Matrix>(t.a, t.b, t.c, t.d, t.tx, t.ty);
}

void DisplayObject::setMatrix(const MatrixRef& m) {
    if (!m) return;
    ma_ = m->a, mb_ = m->b, mc_ = m->c, md_ = m->d;
    x = m->tx;
    y = m->ty;
    // The scale and rotation that the matrix stands for (without its skew).
    scaleX = std::sqrt(m->a * m->a + m->b * m->b);
    // The lengths of the matrix's two columns. For a = 0, b = 2, c = -3, d = 0 they are 2 and 3,
    // the determinant is 6 and the rotation comes out as 90.
    scaleY = std::sqrt(m->c * m->c + m->d * m->d);
    // A negative determinant means a mirror image, which is always booked on scaleY. A horizontal
    // flip (a = -1, d = 1) therefore reads back as scaleX 1, scaleY -1 and rotation 180.
    if (m->a * m->d - m->b * m->c < 0) scaleY = -scaleY;
    rotation = std::atan2(m->b, m->a) * 180.0 / std::numbers::pi;
    // Must follow the writes above: these copies are what localTransform compares with to keep
    // using the stored matrix.
    setScaleX_ = scaleX, setScaleY_ = scaleY, setRotation_ = rotation;
}

ColorTransformRef DisplayObject::getColorTransform() const {
    const auto& c = color_;
    return std::make_shared<ColorTransform>(c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
                                            c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset);
}

void DisplayObject::setColorTransform(const ColorTransformRef& c) {
    if (c) color_ = c->toColor();
}

backend::ColorTransform DisplayObject::colorValue() const {
    backend::ColorTransform c = color_;
    // Only the multiplier is scaled; the alpha offset stays as it is, so an object with alpha 0
    // and a positive alpha offset is not fully transparent.
    c.alphaMultiplier *= alpha;
    return c;
}

std::shared_ptr<Transform> DisplayObject::transform() {
    return std::make_shared<Transform>(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

void DisplayObject::Bounds::add(double px, double py) {
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
}

void DisplayObject::addBounds(const backend::Transform2D&, Bounds&) const {}

RectangleRef DisplayObject::getBounds(const std::shared_ptr<DisplayObject>& space) {
    // This object's space → [space]: up to the root, then back down into [space].
    backend::Transform2D toSpace;
    // Without a space, or with the object itself, toSpace stays at its default and the bounds are
    // in the object's own coordinates.
    if (space && space.get() != this) {
        backend::Transform2D up = worldTransform();
        backend::Transform2D down = space->worldTransform();
        double det = down.a * down.d - down.b * down.c;
        // A space flattened to zero scale has no inverse; the division is skipped and the default
        // toSpace is kept.
        if (det != 0) {
            backend::Transform2D inv{down.d / det, -down.b / det, -down.c / det, down.a / det, 0, 0};
            // Chosen so that the inverse takes the space's own origin (down.tx, down.ty) back to
            // (0, 0).
            inv.tx = -(inv.a * down.tx + inv.c * down.ty);
            inv.ty = -(inv.b * down.tx + inv.d * down.ty);
            toSpace = up.then(inv);
        }
    }
    Bounds b;
    addBounds(toSpace, b);
    // With nothing added, minX is still 1e300 and maxX -1e300; subtracting those would give a huge
    // negative size.
    if (b.empty()) return std::make_shared<Rectangle>(0, 0, 0, 0);
    return std::make_shared<Rectangle>(b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY);
}

void DisplayObject::setStage(const std::shared_ptr<Stage>& stage) {
    auto old = stage_.lock();
    // An object moved between two parents on the same stage stops here and gets neither event.
    if (old == stage) return;
    // Stored before either dispatch, so listeners for both events read the new stage, which is
    // null on removal.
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
    // Checked against the count before any removal, and before the null check, so a bad index
    // throws even for a null child.
    if (index < 0 || index > numChildren())
        throwError(std::make_shared<ArgumentError>("Invalid index position " + std::to_string(index)));
    if (!child || child.get() == this) return child;
    // A container that holds this one, at any depth, would make a cycle that every walk of the
    // list (drawing, bounds, the frame update, world transforms) follows without end.
    for (auto p = parent(); p; p = p->parent()) {
        if (p == child) {
            RT_LOG("DISPLAY: a display object cannot be added inside its own child");
            return child;
        }
    }
    // The old list is edited directly, without detach, so a move within one stage does not pass
    // through a null stage and fire events.
    if (auto old = child->parent()) {
        auto& list = old->children_;
        std::erase(list, child);
    }
    // Moving a child within this container shortens the list first.
    index = std::clamp(index, 0, numChildren());
    // With children A, B, C, moving A to index 3 leaves two in the list; the index is clamped to 2
    // and A ends up last.
    children_.insert(children_.begin() + index, child);
    // Comes after the insertion, so listeners find the child already in the list.
    child->attach(std::static_pointer_cast<DisplayObjectContainer>(shared_from_this()));
    return child;
}

DisplayObjectRef DisplayObjectContainer::removeChild(const DisplayObjectRef& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return nullptr;
    children_.erase(it);
    // The child is out of the list before its removedFromStage listeners run.
    child->detach();
    return child;
}

DisplayObjectRef DisplayObjectContainer::removeChildAt(int index) {
    // Held in a local pointer, which keeps the child alive and the argument valid while
    // removeChild erases the list entry.
    auto child = getChildAt(index);
    return child ? removeChild(child) : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObjectRef& child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectRef& child, int index) {
    int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren() || from == index) return;
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A. Parent
    // and stage do not change, so nothing is dispatched.
    children_.insert(children_.begin() + index, child);
}

void DisplayObjectContainer::addBounds(const backend::Transform2D& toSpace, Bounds& out) const {
    // Each child's transform goes in front of the one handed down, so nested containers build up
    // the full path to the target space. A container adds no extent of its own.
    for (const auto& c : children_) c->addBounds(c->localTransform().then(toSpace), out);
}

DisplayObjectRef DisplayObjectContainer::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObjectRef& child) const {
    return std::find(children_.begin(), children_.end(), child) != children_.end();
}

void DisplayObjectContainer::frame(double deltaMs) {
    // Stepping a child may add or remove siblings, which would invalidate iterators into
    // children_. The copy also keeps each child alive: one removed midway still gets this frame,
    // and one added waits for the next.
    auto snapshot = children_;
    for (auto& c : snapshot) c->frame(deltaMs);
}

void DisplayObjectContainer::render(backend::FrameCommands& out) {
    auto snapshot = children_;
    // A hidden child is skipped with its whole subtree. frame() makes no such test, so hidden
    // objects still step.
    for (auto& c : snapshot)
        if (c->visible) c->render(out);
}

void DisplayObjectContainer::setStage(const std::shared_ptr<Stage>& stage) {
    // Must be read first, since the base call overwrites stage_.
    bool changed = stage_.lock() != stage;
    DisplayObject::setStage(stage);
    if (!changed) return;
    // Copied after this object's own event, so children its listeners added are included; those
    // already have the stage and return at once.
    auto snapshot = children_;
    for (auto& c : snapshot) c->setStage(stage);
}

// [SECTION] Stage

std::string Stage::getDisplayState() const {
    // Without a window the state reads as "normal".
    return window && window->getFullscreen() ? "fullScreenInteractive" : "normal";
}

void Stage::setDisplayState(const std::string& state) {
    // Any string other than "normal" asks for full screen, an empty one included.
    if (window) window->setFullscreen(state != "normal");
}

// The stage points at itself, so that children get it from parent->stage() when attached; it must
// therefore run before children are added. shared_from_this needs an owning shared_ptr, which
// rules out the constructor. The pointer is weak, so the stage does not keep itself alive.
void Stage::initStage() { stage_ = std::static_pointer_cast<Stage>(shared_from_this()); }

// [SECTION] FPS

FPS::FPS(double nx, double ny, int color) : textColor(color) {
    x = nx;
    y = ny;
}

void FPS::frame(double deltaMs) {
    now_ += deltaMs;
    // One stamp per frame, kept for 1000 ms. At 100 ms a frame, the stamp 100 is dropped when the
    // clock reaches 1100, leaving 200 to 1100, a count of 10. During the first second the count is
    // still climbing.
    times_.push_back(now_);
    while (!times_.empty() && times_.front() <= now_ - 1000) times_.pop_front();
    currentFPS = static_cast<int>(times_.size());
}

// [SECTION] Lib

std::shared_ptr<Sprite> Lib::current_;

std::shared_ptr<Sprite> Lib::current() { return current_; }
// Holds a strong reference, so the root lives until another one is set or the process ends.
void Lib::setCurrent(std::shared_ptr<Sprite> root) { current_ = std::move(root); }

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void DisplayObject::reflect(rt::ClassBuilder<DisplayObject>& c) {
    // The transform fields are bound directly, without setters, so a script's write is noticed
    // only by the comparison in localTransform. parent and stage have no setter here; they change
    // through the container's methods.
    c.base<EventDispatcher>()
        .field("x", &DisplayObject::x)
        .field("y", &DisplayObject::y)
        .field("scaleX", &DisplayObject::scaleX)
        .field("scaleY", &DisplayObject::scaleY)
        .field("visible", &DisplayObject::visible)
        .field("alpha", &DisplayObject::alpha)
        .field("name", &DisplayObject::name)
        .field("rotation", &DisplayObject::rotation)
        .property("transform", [](DisplayObject& d) { return d.transform(); },
                  [](DisplayObject& d, const std::shared_ptr<Transform>& t) {
                      // Assigning a Transform copies its matrix and colour at that moment; it does
                      // not tie the two objects together.
                      if (!t) return;
                      d.setMatrix(t->getMatrix());
                      d.setColorTransform(t->getColorTransform());
                  })
        .method("getBounds", &DisplayObject::getBounds, rt::defaults(rt::Value()))
        .property("parent", &DisplayObject::parent)
        .property("stage", &DisplayObject::stage);
}

void DisplayObjectContainer::reflect(rt::ClassBuilder<DisplayObjectContainer>& c) {
    c.base<DisplayObject>()
        .property("numChildren", &DisplayObjectContainer::numChildren)
        .method("addChild", &DisplayObjectContainer::addChild)
        .method("addChildAt", &DisplayObjectContainer::addChildAt)
        .method("removeChild", &DisplayObjectContainer::removeChild)
        .method("removeChildAt", &DisplayObjectContainer::removeChildAt)
        .method("getChildIndex", &DisplayObjectContainer::getChildIndex)
        .method("setChildIndex", &DisplayObjectContainer::setChildIndex)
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
    // Left-out arguments place the counter at (10, 10) with colour 0.
    c.base<DisplayObject>()
        .constructor<double, double, int>({"x", "y", "color"}, rt::defaults(10, 10, 0))
        .field("textColor", &FPS::textColor)
        .field("currentFPS", &FPS::currentFPS);
}

void Lib::reflect(rt::ClassBuilder<Lib>& c) {
    c.staticProperty("current", &Lib::current).staticMethod("getURL", &Lib::getURLFromScript, rt::defaults(""));
}

}  // namespace openfl
