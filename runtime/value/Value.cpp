/*
 * Builds, copies, moves, releases, prints and compares the tagged union behind Value, and runs the
 * insertion-ordered ValueMap. The null checks in the constructors keep a container, function or
 * enum tag from standing over an empty pointer, and printing and comparison dereference on that
 * promise. The copy, move and release helpers trust the tag to name the live union member, so the
 * tag and the storage must change together. ValueMap keeps its entries in a vector and, once large
 * enough, a hash table of positions into it, which has to be brought up to date whenever entries
 * are added or shift.
 */
#include "runtime/value/Value.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {
// Gives asString() something to return by reference when the value is not a String.
const std::string kEmptyString;

// Finite numbers get the shortest text that reads back as the same double, so 0.1 gives "0.1" and
// 2.0 gives "2", the same text as the Int 2.
void appendFloat(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    out.append(buf, res.ptr);
}

// Declared ahead because append() and appendContainer() call each other.
void append(std::string& out, const Value& v, int depth);

// [depth] is 0 for the outermost value, so 33 nested levels print before "..." takes the place of
// the next one. Called for Array and Map values alone, which is why whatever is not an array is
// read as a map.
void appendContainer(std::string& out, const Value& v, int depth) {
    // Cycles (an array holding itself) print as "..." instead of recursing without end.
    if (depth > 32) {
        out += "...";
        return;
    }
    if (v.isArray()) {
        out += '[';
        bool first = true;
        for (const Value& item : *v.asArray()) {
            if (!first) out += ',';
            first = false;
            append(out, item, depth + 1);
        }
        out += ']';
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& [key, item] : *v.asMap()) {
        if (!first) out += ", ";
        first = false;
        out += key;
        out += ": ";
        append(out, item, depth + 1);
    }
    out += '}';
}

void append(std::string& out, const Value& v, int depth) {
    switch (v.type()) {
        case Type::Null: out += "null"; break;
        case Type::Bool: out += v.asBool() ? "true" : "false"; break;
        case Type::Int: out += std::to_string(v.asInt()); break;
        case Type::Float: appendFloat(out, v.asFloat()); break;
        // Text goes in raw, without quotes or escapes, even inside containers: an array of "a,b"
        // and "c" prints as [a,b,c], so the output cannot be parsed back reliably.
        case Type::String: out += v.asString(); break;
        case Type::Array:
        case Type::Map: appendContainer(out, v, depth); break;
        case Type::Object: out += v.asObject()->toString(); break;
        case Type::Function: out += "<function>"; break;
        case Type::Class: out += classNameOf(v.asClass()); break;
        // A constructor without arguments prints as its bare name, one with arguments as
        // Name(1,2). Arguments carry the depth on, so containers inside them still count towards
        // the nesting limit.
        case Type::Enum: {
            const EnumValue& e = *v.asEnum();
            out += e.name;
            if (!e.args.empty()) {
                out += '(';
                for (std::size_t i = 0; i < e.args.size(); ++i) {
                    if (i) out += ',';
                    append(out, e.args[i], depth + 1);
                }
                out += ')';
            }
            break;
        }
    }
}
}  // namespace

std::string_view typeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "Bool";
        case Type::Int: return "Int";
        case Type::Float: return "Float";
        case Type::String: return "String";
        case Type::Array: return "Array";
        case Type::Map: return "Map";
        case Type::Object: return "Object";
        case Type::Function: return "Function";
        case Type::Class: return "Class";
        case Type::Enum: return "Enum";
    }
    // Reached only by a number outside the enumerators, such as one made by a cast.
    return "?";
}

std::string Object::toString() const { return std::string(classNameOf(getClass())); }

// A null reference leaves the value as Null, so isArray() implies a pointer that can be
// dereferenced. The constructors below for maps, functions and enum values keep the same rule.
Value::Value(ArrayRef a) {
    if (!a) return;
    new (&u_.array) ArrayRef(std::move(a));
    type_ = Type::Array;
}
Value::Value(MapRef m) {
    if (!m) return;
    new (&u_.map) MapRef(std::move(m));
    type_ = Type::Map;
}
Value::Value(FunctionRef f) {
    if (!f) return;
    new (&u_.function) FunctionRef(std::move(f));
    type_ = Type::Function;
}
Value::Value(EnumRef e) {
    if (!e) return;
    new (&u_.enumValue) EnumRef(std::move(e));
    type_ = Type::Enum;
}
// The pointer is stored as a plain integer and is not owned, so the ClassInfo must outlive each
// Value that names it.
Value::Value(const ClassInfo* c) {
    if (!c) return;
    u_.bits = reinterpret_cast<std::uintptr_t>(c);
    type_ = Type::Class;
}

// The caller sets type_ first, and this value's storage must hold nothing that needs a destructor,
// since placement new overwrites it. A string is duplicated; the other kinds share their target,
// so a change to an array shows through both values.
void Value::copyHeld(const Value& other) {
    switch (type_) {
        case Type::String: new (&u_.string) std::string(other.u_.string); break;
        case Type::Array: new (&u_.array) ArrayRef(other.u_.array); break;
        case Type::Map: new (&u_.map) MapRef(other.u_.map); break;
        case Type::Object: new (&u_.object) ObjectRef(other.u_.object); break;
        case Type::Function: new (&u_.function) FunctionRef(other.u_.function); break;
        case Type::Enum: new (&u_.enumValue) EnumRef(other.u_.enumValue); break;
        default: u_.bits = other.u_.bits; break;
    }
}

// Like copyHeld(), reads this value's own type_, set beforehand. It leaves other.type_ alone: the
// caller must change that tag right after, or the ended member would be destroyed a second time.
void Value::moveHeld(Value& other) noexcept {
    // Each member is moved, then the source's emptied member is ended (its type becomes null).
    switch (type_) {
        case Type::String:
            new (&u_.string) std::string(std::move(other.u_.string));
            other.u_.string.~basic_string();
            break;
        case Type::Array:
            new (&u_.array) ArrayRef(std::move(other.u_.array));
            other.u_.array.~ArrayRef();
            break;
        case Type::Map:
            new (&u_.map) MapRef(std::move(other.u_.map));
            other.u_.map.~MapRef();
            break;
        case Type::Object:
            new (&u_.object) ObjectRef(std::move(other.u_.object));
            other.u_.object.~ObjectRef();
            break;
        case Type::Function:
            new (&u_.function) FunctionRef(std::move(other.u_.function));
            other.u_.function.~FunctionRef();
            break;
        case Type::Enum:
            new (&u_.enumValue) EnumRef(std::move(other.u_.enumValue));
            other.u_.enumValue.~EnumRef();
            break;
        default: u_.bits = other.u_.bits; break;
    }
}

void Value::releaseHeld() noexcept {
    // The type becomes null first, so a destructor that reaches this value again sees it empty.
    const Type type = type_;
    type_ = Type::Null;
    switch (type) {
        case Type::String: u_.string.~basic_string(); break;
        case Type::Array: u_.array.~ArrayRef(); break;
        case Type::Map: u_.map.~MapRef(); break;
        case Type::Object: u_.object.~ObjectRef(); break;
        case Type::Function: u_.function.~FunctionRef(); break;
        case Type::Enum: u_.enumValue.~EnumRef(); break;
        default: break;
    }
    // Leaves the storage as a default-constructed value has it.
    u_.bits = 0;
}

// Each call makes a new container, and containers compare by identity, so two empty arrays made
// here are not equal.
Value Value::array(Array items) { return Value(std::make_shared<Array>(std::move(items))); }
Value Value::map() { return Value(std::make_shared<ValueMap>()); }

// The reference points into this value and must not be used after the value is reassigned or
// destroyed.
const std::string& Value::asString() const { return isString() ? u_.string : kEmptyString; }
const ClassInfo* Value::asClass() const {
    return isClass() ? reinterpret_cast<const ClassInfo*>(static_cast<std::uintptr_t>(u_.bits)) : nullptr;
}

std::string Value::toString() const {
    std::string out;
    append(out, *this, 0);
    return out;
}

// Int 1 equals Float 1.0, and the comparison is exact because a double holds every 32-bit integer.
// NaN is unequal even to itself. Other kinds never match across types: true is not equal to 1.
bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.isInt() && b.isInt()) return a.asInt() == b.asInt();
        return a.toFloat() == b.toFloat();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Null: return true;
        case Type::Bool: return a.asBool() == b.asBool();
        case Type::String: return a.asString() == b.asString();
        case Type::Array: return a.asArray() == b.asArray();
        case Type::Map: return a.asMap() == b.asMap();
        case Type::Object: return a.asObject() == b.asObject();
        case Type::Function: return a.asFunction() == b.asFunction();
        case Type::Class: return a.asClass() == b.asClass();
        case Type::Enum: {
            const EnumValue& x = *a.asEnum();
            const EnumValue& y = *b.asEnum();
            // Arguments are compared through this same operator, so an array argument matches only
            // if both sides share that array.
            return x.type == y.type && x.index == y.index && x.args == y.args;
        }
        default: return false;
    }
}

namespace {
std::size_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

// An empty index_ means a linear scan. Otherwise probing starts at the key's hash and steps on,
// wrapping round; it ends because at least half of the slots are free. Slots hold position plus
// one, so a stored 3 means entries_[2].
std::ptrdiff_t ValueMap::position(std::string_view key) const {
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hashKey(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t at = index_[slot];
        if (at == 0) return -1;
        if (entries_[at - 1].first == key) return static_cast<std::ptrdiff_t>(at - 1);
    }
}

// Does not look for duplicates: the key must not be in the table yet, and a free slot must exist.
void ValueMap::indexEntry(std::size_t i) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hashKey(entries_[i].first) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = static_cast<std::uint32_t>(i + 1);
}

// The table starts at 32 slots and doubles until it has two per entry: 12 to 16 entries use 32, 17
// use 64.
void ValueMap::rebuildIndex() {
    if (entries_.size() < kIndexedSize) {
        index_.clear();
        index_.shrink_to_fit();
        return;
    }
    std::size_t slots = 32;
    while (slots < entries_.size() * 2) slots *= 2;
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) indexEntry(i);
}

bool ValueMap::has(std::string_view key) const { return position(key) >= 0; }

Value ValueMap::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : Value();
}

const Value* ValueMap::find(std::string_view key) const {
    const std::ptrdiff_t at = position(key);
    return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
}

// The pointer goes stale when a new key is added or one is removed, as the entry vector may then
// reallocate or shift.
Value* ValueMap::find(std::string_view key) {
    const std::ptrdiff_t at = position(key);
    return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
}

void ValueMap::set(std::string_view key, Value value) {
    if (Value* slot = find(key)) {
        *slot = std::move(value);
        return;
    }
    // A new key: appended without a second search.
    entries_.emplace_back(std::string(key), std::move(value));
    // With 32 slots, the 16th entry still fits the table in place; the 17th needs 34, so the table
    // is rebuilt at 64. The 12th entry finds no table and builds the first one.
    if (!index_.empty() && entries_.size() * 2 <= index_.size())
        indexEntry(entries_.size() - 1);
    else if (entries_.size() >= kIndexedSize)
        rebuildIndex();
}

// When the key already exists, [key] is left unmoved and only the value is replaced.
void ValueMap::emplace(std::string&& key, Value value) {
    if (Value* slot = find(key)) {
        *slot = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (!index_.empty() && entries_.size() * 2 <= index_.size())
        indexEntry(entries_.size() - 1);
    else if (entries_.size() >= kIndexedSize)
        rebuildIndex();
}

// Costs time linear in the map's size, since positions in the table are renumbered by a full
// rebuild. Falling from 12 entries to 11 drops the table and returns to scanning.
bool ValueMap::remove(std::string_view key) {
    const std::ptrdiff_t at = position(key);
    if (at < 0) return false;
    entries_.erase(entries_.begin() + at);
    // Later entries moved down one place.
    if (!index_.empty()) rebuildIndex();
    return true;
}

// Both must be emptied together, or the table would point at entries that are gone.
void ValueMap::clear() {
    entries_.clear();
    index_.clear();
}

void ValueMap::reserve(std::size_t count) { entries_.reserve(count); }

std::vector<std::string> ValueMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace rt
