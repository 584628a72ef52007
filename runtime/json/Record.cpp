/*
 * Typed access to a shared ordered map. Both constructors put a map in place, so the other methods
 * use map_ without a null test. The scalar reads look a member up once and check its type before
 * converting it, and a write through one Record shows in all that share its map.
 */
#include "runtime/json/Record.h"

#include <memory>
#include <utility>

namespace rt {

Record::Record() : map_(std::make_shared<ValueMap>()) {}

Record::Record(MapRef map) : map_(map ? std::move(map) : std::make_shared<ValueMap>()) {}

// Leans on asMap() giving null for a value that is not a Map, which the constructor replaces with
// an empty map.
Record Record::fromValue(const Value& value) { return Record(value.asMap()); }

bool Record::has(std::string_view key) const { return map_->has(key); }

Value Record::get(std::string_view key) const { return map_->get(key); }

void Record::set(std::string_view key, Value value) { map_->set(key, std::move(value)); }

std::int32_t Record::getInt(std::string_view key, std::int32_t def) const {
    const Value* v = map_->find(key);
    // No conversion happens here: a stored 3.0 gives the default, whereas getFloat() reads a
    // stored 3 as 3.0.
    return v && v->isInt() ? v->asInt() : def;
}

double Record::getFloat(std::string_view key, double def) const {
    const Value* v = map_->find(key);
    return v && v->isNumber() ? v->toFloat() : def;
}

bool Record::getBool(std::string_view key, bool def) const {
    const Value* v = map_->find(key);
    return v && v->isBool() ? v->asBool() : def;
}

std::string Record::getString(std::string_view key, std::string_view def) const {
    const Value* v = map_->find(key);
    return v && v->isString() ? v->asString() : std::string(def);
}

ArrayRef Record::getArray(std::string_view key) const {
    const Value* v = map_->find(key);
    // No type test is needed, as asArray() itself yields null for other types; getMap() does
    // likewise.
    return v ? v->asArray() : nullptr;
}

MapRef Record::getMap(std::string_view key) const {
    const Value* v = map_->find(key);
    return v ? v->asMap() : nullptr;
}

}  // namespace rt
