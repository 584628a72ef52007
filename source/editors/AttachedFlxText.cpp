/*
 * Runs the text's own update, then overwrites its position, angle and alpha from the tracker, and
 * registers the constructor and follow fields for reflection.
 */
#include "source/editors/AttachedFlxText.h"

namespace editors {

AttachedFlxText::AttachedFlxText(double x, double y, double fieldWidth, const std::string& text, std::int32_t size,
                                 bool embeddedFont)
    : FlxText(x, y, fieldWidth, text, size, embeddedFont) {}

void AttachedFlxText::update(double elapsed) {
    // A tracker that updates later in the same frame leaves the text one frame behind, since its
    // values are read here.
    FlxText::update(elapsed);
    // Without a tracker the text keeps its own position, angle and alpha.
    if (!sprTracker) return;
    setPosition(sprTracker->x + xAdd, sprTracker->y + yAdd);
    angle = sprTracker->angle.get();
    alpha = sprTracker->alpha.get();
}

}  // namespace editors

#include "runtime/reflect/ClassBuilder.h"

namespace editors {

void AttachedFlxText::reflect(rt::ClassBuilder<AttachedFlxText>& c) {
    c.base<flixel::FlxText>()
        .constructor<double, double, double, std::string, std::int32_t, bool>(
            {"x", "y", "fieldWidth", "text", "size", "embeddedFont"}, rt::defaults(0.0, 0.0, 0.0, "", 8, true))
        .field("sprTracker", &AttachedFlxText::sprTracker)
        .field("xAdd", &AttachedFlxText::xAdd)
        .field("yAdd", &AttachedFlxText::yAdd);
}

}  // namespace editors
