// Object: the base of every object that scripts and reflection reach by name (engine objects,
// game classes). It knows its registered class and whether it was destroyed; after destroy(),
// reads by name give defaults and writes are dropped (see runtime/reflect).
#pragma once

#include <memory>
#include <string>

namespace rt {

class ClassInfo;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The most derived registered class of this object; never null for a registered class.
    virtual const ClassInfo* getClass() const = 0;
    // Text form used when the object is printed ("ClassName" unless a class says otherwise).
    virtual std::string toString() const;

    // True once destroy() (or an engine equivalent) has released the object.
    bool isDestroyed() const { return destroyed_; }

protected:
    void markDestroyed() { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

using ObjectRef = std::shared_ptr<Object>;

}  // namespace rt
