// Record: a typed view on a record read from JSON (a chart, a character, a week...). The data is
// the ordered map itself, shared by reference with every owner, so unknown members and member
// order survive a load and a save. Reads take a default that applies when the member is absent,
// null or of another type; record kinds add their own views with named fields on top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/value/Value.h"

namespace rt {

class Record {
public:
    // A fresh, empty record.
    Record();
    // A view on [map], shared with its other owners; a null [map] gives a fresh, empty record.
    explicit Record(MapRef map);
    // A view on [value] when it is a Map, else a fresh, empty record.
    static Record fromValue(const Value& value);

    // The shared map behind the view, never null.
    const MapRef& map() const { return map_; }
    // The record as a Value (the same shared map).
    Value toValue() const { return Value(map_); }

    // True when [key] is present, even with a null value.
    bool has(std::string_view key) const;
    // The stored value, or null when absent.
    Value get(std::string_view key) const;
    // Stores [value] under [key]; an existing member keeps its position, a new one goes last.
    void set(std::string_view key, Value value);

    // The member when it is an Int, else [def] (a Float member reads as [def] too).
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    // The member when it is a number (Int or Float) as a double, else [def].
    double getFloat(std::string_view key, double def = 0.0) const;
    // The member when it is a Bool, else [def].
    bool getBool(std::string_view key, bool def = false) const;
    // The member when it is a String, else [def].
    std::string getString(std::string_view key, std::string_view def = "") const;
    // The member when it is an Array (shared, not copied), else null.
    ArrayRef getArray(std::string_view key) const;
    // The member when it is a Map (shared, not copied), else null.
    MapRef getMap(std::string_view key) const;

private:
    MapRef map_;
};

}  // namespace rt
