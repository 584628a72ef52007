// FlxSnapshotList<T>: the running items of a manager (tweens, timers) in the order they were
// added. An item's own `queued_` flag says whether it is listed, so adding twice is a no-op.
// Walks go over a copy of the list: items added during a walk wait for the next one, and items
// removed or cancelled during it are skipped, so callbacks may change the list freely.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace flixel {

template <class T>
class FlxSnapshotList {
public:
    // Lists [item] at the end (no effect for null or an item listed already).
    void add(const std::shared_ptr<T>& item) {
        if (!item || item->queued_) return;
        item->queued_ = true;
        items_.push_back(item);
    }
    // Unlists [item]; it keeps its state.
    void remove(T& item) {
        if (!item.queued_) return;
        item.queued_ = false;
        auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i.get() == &item; });
        if (it != items_.end()) items_.erase(it);
    }
    // Unlists every item, then destroys each (the list is empty before the first destroy runs).
    void clear() {
        const std::vector<std::shared_ptr<T>> snapshot = std::move(items_);
        items_.clear();
        for (const auto& item : snapshot) {
            item->queued_ = false;
            item->destroy();
        }
    }
    // Calls [fn](T&) for every item listed when the walk starts that is still listed when reached.
    template <class F>
    void forEach(F&& fn) const {
        const std::vector<std::shared_ptr<T>> snapshot = items_;
        for (const auto& item : snapshot)
            if (item->queued_) fn(*item);
    }
    // Number of listed items.
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::shared_ptr<T>> items_;
};

}  // namespace flixel
