// ShaderData: a shader's parameters and inputs by name (ShaderParameter or ShaderInput objects).
// Scripts reach it as an object map, so `shader.data.uTime.value` works by name.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/value/Value.h"

namespace openfl {

class ShaderData {
public:
    ShaderData() : map_(rt::Value::map().asMap()) {}

    // The object stored under [name], or null.
    rt::ObjectRef get(std::string_view name) const;
    // [name]'s object as [T] (null when missing or of another class).
    template <class T>
    std::shared_ptr<T> getAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(get(name));
    }
    void set(std::string_view name, const rt::ObjectRef& object) { map_->set(name, rt::Value(object)); }
    void clear() { map_->clear(); }
    // Makes room for [count] entries in all.
    void reserve(std::size_t count) { map_->reserve(count); }
    // The names, in the order they were first stored.
    std::vector<std::string> names() const { return map_->keys(); }
    // The script view: the map itself (shared).
    rt::Value value() const { return rt::Value(map_); }

private:
    rt::MapRef map_;
};

}  // namespace openfl
