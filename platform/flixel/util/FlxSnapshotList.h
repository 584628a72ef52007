// FlxSnapshotList<T>: the running items of a manager (tweens, timers) in the order they were
// added. An item's own `queued_` flag says whether it is listed, so adding twice is a no-op, and
// its `listSlot_` where: removal empties that slot in constant time (many one-shot tweens ending
// in one frame cost no more than their count), and the empty slots close up, keeping the order,
// once a walk ends or when they outnumber the items.
// Walks go over a copy of the list: items added during a walk wait for the next one, and items
// removed or cancelled during it are skipped, so callbacks may change the list freely. The copy
// holds plain pointers: an item unlisted during a walk is kept alive until the outermost walk
// ends, so a walk costs no reference counting per item.
#pragma once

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
        item->listSlot_ = items_.size();
        items_.push_back(item);
    }
    // Unlists [item]; it keeps its state.
    void remove(T& item) {
        if (!item.queued_) return;
        item.queued_ = false;
        const std::size_t slot = item.listSlot_;
        if (slot >= items_.size() || items_[slot].get() != &item) return;
        if (walking_ > 0) retired_.push_back(std::move(items_[slot]));
        items_[slot].reset();
        ++holes_;
        if (walking_ == 0 && holes_ * 2 > items_.size()) compact();
    }
    // Unlists every item, then destroys each (the list is empty before the first destroy runs).
    void clear() {
        std::vector<std::shared_ptr<T>> snapshot = std::move(items_);
        items_.clear();
        holes_ = 0;
        std::erase(snapshot, nullptr);
        if (walking_ > 0) retired_.insert(retired_.end(), snapshot.begin(), snapshot.end());
        for (const auto& item : snapshot) {
            item->queued_ = false;
            item->destroy();
        }
    }
    // Calls [fn](T&) for every item listed when the walk starts that is still listed when reached.
    template <class F>
    void forEach(F&& fn) const {
        // The outermost walk reuses one buffer; nested walks (from a callback) take their own.
        std::vector<T*> local;
        std::vector<T*>& snapshot = walking_ == 0 ? buffer_ : local;
        snapshot.clear();
        snapshot.reserve(items_.size() - holes_);
        for (const auto& item : items_)
            if (item) snapshot.push_back(item.get());
        struct Walk {
            const FlxSnapshotList& list;
            ~Walk() {
                if (--list.walking_ > 0) return;
                list.buffer_.clear();
                if (list.holes_ > 0) const_cast<FlxSnapshotList&>(list).compact();
                // Items unlisted during the walk go now, as the copy of a list would.
                std::vector<std::shared_ptr<T>> gone = std::move(list.retired_);
                list.retired_.clear();
            }
        } walk{*this};
        ++walking_;
        for (std::size_t i = 0; i < snapshot.size(); ++i)
            if (snapshot[i]->queued_) fn(*snapshot[i]);
    }
    // Number of listed items.
    std::size_t size() const { return items_.size() - holes_; }

private:
    // Closes the empty slots, keeping the order, and renumbers the items' slots.
    void compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            if (out != i) items_[out] = std::move(items_[i]);
            items_[out]->listSlot_ = out;
            ++out;
        }
        items_.resize(out);
        holes_ = 0;
    }

    std::vector<std::shared_ptr<T>> items_;             // listed items; null: an emptied slot
    std::size_t holes_ = 0;                            // emptied slots in items_
    mutable int walking_ = 0;                           // walks under way (callbacks nest them)
    mutable std::vector<std::shared_ptr<T>> retired_;  // unlisted during a walk
    mutable std::vector<T*> buffer_;                   // the outermost walk's copy
};

}  // namespace flixel
