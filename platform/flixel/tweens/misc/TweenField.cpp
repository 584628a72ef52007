/*
 * Reads and writes one named field, keeping the last class look-up so that repeated access to
 * objects of one class searches once. Values that are not objects bypass the cache and go by name.
 */
#include "platform/flixel/tweens/misc/TweenField.h"

#include "runtime/reflect/Reflect.h"

namespace flixel {

const rt::FieldInfo* TweenField::resolve(const rt::Object& o) {
    const rt::ClassInfo* cls = o.getClass();
    if (cls != ownerClass_) {
        // A miss is kept too: a null info_ stands until an object of another class comes or
        // reset() runs.
        ownerClass_ = cls;
        info_ = cls ? cls->findField(name_) : nullptr;
    }
    return info_;
}

rt::Value TweenField::read(const rt::Value& owner) {
    if (!owner.isObject()) return rt::getField(owner, name_);
    rt::Object& o = *owner.asObject();
    const rt::FieldInfo* info = resolve(o);
    // Not a field (a method, say): read by name as any other value.
    if (!info) return rt::getField(owner, name_);
    return rt::readField(o, *info);
}

bool TweenField::write(const rt::Value& owner, const rt::Value& value) {
    if (!owner.isObject()) return rt::setField(owner, name_, value);
    rt::Object& o = *owner.asObject();
    const rt::FieldInfo* info = resolve(o);
    if (!info || !info->write || o.isDestroyed()) return false;
    info->set(o, value);
    return true;
}

}  // namespace flixel
