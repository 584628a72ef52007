// The scripts of the gameplay screen's script list as they stand now, for one hook dispatch.
// The list is a plain array that scripts and snippets may change at any time, so each
// dispatch checks it against the last snapshot (one pointer comparison per entry) and builds
// a new snapshot only when an entry changed. A dispatch keeps its snapshot alive while it
// runs, so a hook that changes the list does not change the pass it runs in.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

class TunekoLua;

class ScriptSnapshot {
public:
    struct Entry {
        std::shared_ptr<TunekoLua> script;
        // Its place in the list when the snapshot was made.
        std::size_t index = 0;
        // The script as the list holds it, compared with the list's entries.
        const rt::Object* object = nullptr;
    };
    using Entries = std::vector<Entry>;

    // The scripts of [list] (its TunekoLua objects, in order); empty for a null list.
    std::shared_ptr<const Entries> of(const rt::ArrayRef& list);

    // True when [entry]'s script is in [list] now: at its old place, or, when the list has
    // moved, anywhere in it.
    static bool holds(const rt::ArrayRef& list, const Entry& entry) {
        if (list && entry.index < list->size() && (*list)[entry.index].asObject().get() == entry.object) return true;
        return holdsElsewhere(list, entry);
    }

private:
    // True when [list] holds the objects of the last snapshot, in the same places.
    bool matches(const rt::ArrayRef& list) const;
    static bool holdsElsewhere(const rt::ArrayRef& list, const Entry& entry);
    // Every entry's object of the list when the snapshot was made (null for a non-object),
    // held so that no address is reused while it is compared.
    std::vector<rt::ObjectRef> objects_;
    std::shared_ptr<const Entries> entries_;
};
