/*
 * Keeps frames in order of arrival beside a map from name to index, so lookup by name ends in
 * lookup by index. Both containers are filled in a single place, pushFrame, which addAtlasFrame
 * also uses after building a frame.
 */
#include "platform/flixel/graphics/frames/FlxFramesCollection.h"

#include "platform/flixel/graphics/FlxGraphic.h"
#include "runtime/reflect/ClassBuilder.h"

namespace flixel {

FlxFramesCollection::FlxFramesCollection(std::shared_ptr<FlxGraphic> p, FlxFrameCollectionType t, FlxPointRef b)
    : parent(std::move(p)), type(t), border(b ? std::move(b) : FlxPoint::get()) {}

// Ignores null. The index is read before the append, so it is the new frame's own slot, and
// try_emplace leaves an earlier entry alone: names a, b, a give a = 0 and b = 1. The map keeps the
// name as it was here, so renaming a frame later does not change how it is found.
void FlxFramesCollection::pushFrame(const FlxFrameRef& frame) {
    if (!frame) return;
    if (!frame->name.empty()) byName_.try_emplace(frame->name, numFrames());
    frames_.push_back(frame);
}

FlxFrameRef FlxFramesCollection::getByIndex(int index) const {
    return index >= 0 && index < numFrames() ? frames_[static_cast<std::size_t>(index)] : nullptr;
}

// An unknown name gives index -1, which getByIndex turns into null.
FlxFrameRef FlxFramesCollection::getByName(std::string_view name) const { return getByIndex(getIndexByName(name)); }

int FlxFramesCollection::getIndexByName(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

FlxFrameRef FlxFramesCollection::addAtlasFrame(double x, double y, double w, double h, const std::string& name,
                                               FlxPointRef sourceSize, FlxPointRef offset, int angle, bool flipX,
                                               bool flipY) {
    auto f = std::make_shared<FlxFrame>(parent, angle, flipX, flipY);
    f->name = name;
    f->frame = FlxRect::get(x, y, w, h);
    // The upright size is computed from the region and the angle, so frame must be set first. A
    // region of 30 × 50 at angle -90 gets a sourceSize of 50 × 30. Given points are copied, so the
    // caller's objects stay separate from the frame.
    f->sourceSize = sourceSize ? FlxPoint::get(sourceSize->x, sourceSize->y)
                               : FlxPoint::get(f->uprightWidth(), f->uprightHeight());
    f->offset = offset ? FlxPoint::get(offset->x, offset->y) : FlxPoint::get();
    pushFrame(f);
    return f;
}

// Lets go of the frames without destroying them, so a frame held elsewhere keeps its data.
void FlxFramesCollection::destroy() {
    frames_.clear();
    byName_.clear();
    parent.reset();
    markDestroyed();
}

void FlxFramesCollection::reflect(rt::ClassBuilder<FlxFramesCollection>& c) {
    c.base<rt::Object>()
        .constructor<std::shared_ptr<FlxGraphic>, FlxFrameCollectionType, FlxPointRef>(
            {"parent", "type", "border"}, rt::defaults(rt::Value(), rt::Value()))
        .field("parent", &FlxFramesCollection::parent)
        .field("type", &FlxFramesCollection::type)
        .field("border", &FlxFramesCollection::border)
        .property("frames",
                  [](FlxFramesCollection& fc) {
                      // Each read builds a new array; adding to it does not add a frame to the
                      // collection.
                      rt::Array items;
                      for (const auto& f : fc.frames()) items.emplace_back(f);
                      return rt::Value::array(std::move(items));
                  })
        .property("numFrames", &FlxFramesCollection::numFrames)
        .method("pushFrame", [](FlxFramesCollection& fc, const FlxFrameRef& f) {
            fc.pushFrame(f);
            return f;
        })
        .method("getByIndex", &FlxFramesCollection::getByIndex)
        .method("getByName", [](FlxFramesCollection& fc, const std::string& n) { return fc.getByName(n); })
        .method("getIndexByName", [](FlxFramesCollection& fc, const std::string& n) { return fc.getIndexByName(n); })
        .method("destroy", &FlxFramesCollection::destroy);
}

}  // namespace flixel
