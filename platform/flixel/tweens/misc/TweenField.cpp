#include "platform/flixel/tweens/misc/TweenField.h"

#include "runtime/reflect/Reflect.h"

namespace flixel {

bool TweenField::write(const rt::Value& owner, const rt::Value& value) {
    if (!owner.isObject()) return rt::setField(owner, name_, value);
    rt::Object& o = *owner.asObject();
    const rt::ClassInfo* cls = o.getClass();
    if (cls != ownerClass_) {
        ownerClass_ = cls;
        info_ = cls ? cls->findField(name_) : nullptr;
    }
    if (!info_ || !info_->write || o.isDestroyed()) return false;
    info_->set(o, value);
    return true;
}

}  // namespace flixel
