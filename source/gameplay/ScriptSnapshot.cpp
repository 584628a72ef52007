/*
 * Turns a script list into a shared, read-only snapshot, rebuilt when matches finds that the
 * list's objects changed. A rebuild replaces entries_ instead of editing it, so a dispatch still
 * walking the older snapshot is undisturbed.
 */
#include "source/gameplay/ScriptSnapshot.h"

#include <algorithm>

#include "source/scripting/TunekoLua.h"

std::shared_ptr<const ScriptSnapshot::Entries> ScriptSnapshot::of(const rt::ArrayRef& list) {
    if (matches(list)) return entries_;
    const std::size_t size = list ? list->size() : 0;
    objects_.clear();
    auto entries = std::make_shared<Entries>();
    for (std::size_t i = 0; i < size; ++i) {
        const rt::Value& v = (*list)[i];
        // Values that aren't scripts are recorded too, which keeps objects_ index for index with
        // the list that matches compares.
        objects_.push_back(v.asObject());
        if (auto script = v.asObjectOf<TunekoLua>()) entries->push_back({std::move(script), i, v.asObject().get()});
    }
    entries_ = std::move(entries);
    return entries_;
}

bool ScriptSnapshot::matches(const rt::ArrayRef& list) const {
    const std::size_t size = list ? list->size() : 0;
    // Without the null test, a first call with an empty list would return no snapshot.
    if (!entries_ || objects_.size() != size) return false;
    // Read once: nothing runs while the list is compared.
    const rt::Value* values = size != 0 ? list->data() : nullptr;
    const rt::ObjectRef* kept = objects_.data();
    for (std::size_t i = 0; i < size; ++i)
        if (values[i].asObject().get() != kept[i].get()) return false;
    return true;
}

bool ScriptSnapshot::holdsElsewhere(const rt::ArrayRef& list, const Entry& entry) {
    if (!list) return false;
    const TunekoLua* script = entry.script.get();
    return std::any_of(list->begin(), list->end(),
                       [&](const rt::Value& v) { return v.isObject() && v.asObject().get() == script; });
}
