// TweenField: one field a tween writes by name on every update, with the look-up kept. An
// object's fields are those of its class, so the field is found once per class and each write
// then goes straight through its setter; structures and classes are written by name each time,
// as their fields may come and go.
#pragma once

#include <string>
#include <string_view>

#include "runtime/reflect/ClassInfo.h"
#include "runtime/value/Value.h"

namespace flixel {

class TweenField {
public:
    TweenField() = default;
    explicit TweenField(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // This field of [owner] as rt::getField reads it, through the same look-up as write().
    rt::Value read(const rt::Value& owner);
    // Writes [value] to this field of [owner] as rt::setField does (setters run; nothing is
    // written on a destroyed object, to a read-only or unknown field, or to null); false when
    // nothing was written.
    bool write(const rt::Value& owner, const rt::Value& value);
    // Forgets the look-up (the next write searches again).
    void reset() {
        ownerClass_ = nullptr;
        info_ = nullptr;
    }

private:
    // The field of [o]'s class under this name (null when it has none), looked up once per class.
    const rt::FieldInfo* resolve(const rt::Object& o);

    std::string name_;
    const rt::ClassInfo* ownerClass_ = nullptr;  // the class info_ was looked up in
    const rt::FieldInfo* info_ = nullptr;
};

}  // namespace flixel
