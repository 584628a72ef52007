/*
 * Moves named numeric fields of one object. setTargets() only records paths and end values;
 * begin() finds each path's owner and start value and marks the usable ones live; apply() writes
 * those and passes over the rest, so one bad path does not stop the others.
 */
#include "platform/flixel/tweens/misc/VarTween.h"

#include <algorithm>

#include "runtime/log/Log.h"
#include "runtime/reflect/Path.h"
#include "runtime/reflect/Reflect.h"

namespace flixel {

void VarTween::setTargets(const rt::Value& object, TweenTargets values) {
    object_ = object;
    properties_.clear();
    for (auto& [path, end] : values) {
        Property p;
        p.path = std::move(path);
        p.end = end;
        properties_.push_back(std::move(p));
    }
    if (object_.isNull()) RT_LOG("FlxTween.tween: the object to tween is null");
}

void VarTween::begin() {
    for (Property& p : properties_) {
        p.live = false;
        // Resolve the owner of the last field once; each update then writes one field.
        const std::size_t dot = p.path.rfind('.');
        // "scale.x" splits into the owner at "scale" and the field "x"; a name without a dot
        // belongs to object_ itself.
        p.owner = dot == std::string::npos ? object_ : rt::getPath(object_, std::string_view(p.path).substr(0, dot));
        p.field = TweenField(dot == std::string::npos ? p.path : p.path.substr(dot + 1));
        if (p.owner.isNull()) {
            // A null object_ was already logged by setTargets(), so it is not reported again for
            // each path.
            if (!object_.isNull()) RT_LOG("FlxTween.tween: no object at '{}'", p.path);
            continue;
        }
        const rt::Value start = p.field.read(p.owner);
        if (!start.isNumber()) {
            RT_LOG("FlxTween.tween: field '{}' is not a number ({}); skipped", p.path, start.toString());
            continue;
        }
        p.start = start.toFloat();
        p.live = true;
    }
}

void VarTween::apply(double scale) {
    for (Property& p : properties_)
        if (p.live) p.field.write(p.owner, rt::Value(lerp(p.start, p.end, scale)));
}

// The paths stay in properties_, but with object_ null isTweenOf() matches nothing, and with live
// false apply() writes nothing.
void VarTween::releaseTargets() {
    object_ = rt::Value();
    for (Property& p : properties_) {
        p.owner = rt::Value();
        p.live = false;
        p.field.reset();
    }
}

bool VarTween::isTweenOf(const rt::Value& object, const std::vector<std::string>& fieldPaths) const {
    if (object_.isNull() || !(object_ == object)) return false;
    if (fieldPaths.empty()) return true;
    return std::any_of(properties_.begin(), properties_.end(), [&](const Property& p) {
        // Paths are compared as whole strings: "scale" does not match a tween of "scale.x".
        return std::find(fieldPaths.begin(), fieldPaths.end(), p.path) != fieldPaths.end();
    });
}

}  // namespace flixel
