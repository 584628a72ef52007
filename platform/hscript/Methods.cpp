/*
 * Implements the built-in methods of strings, arrays and maps for snippets. call() picks
 * stringCall, arrayCall or mapCall by the type of the target, and these check the arguments before
 * they touch them and report misuse as a failed CallResult. field() serves reads without a call:
 * it computes length at once and wraps any other method in a function bound to its target, which
 * goes back through call(). Arrays and maps are changed in place through their shared reference,
 * while strings give new values. The iterators are maps holding hasNext and next closures over a
 * shared cursor.
 */
#include "platform/hscript/Methods.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/ScriptError.h"

namespace hscript::methods {

namespace {

using rt::CallResult;
using rt::Value;
using Args = std::span<const Value>;
using Status = CallResult::Status;

// arg() returns a reference, so a missing argument needs an object that lives on; this also makes
// a missing argument and an explicit null look alike.
const Value kNull;
const Value& arg(Args a, std::size_t i) { return i < a.size() ? a[i] : kNull; }

// The checks give the failure, or nothing when the arguments fit (no result is built on the
// usual path).
using Check = std::optional<CallResult>;

// Both bounds are inclusive. This check must come first in a method, since the type checks for
// numbers and strings let a missing argument pass.
Check count(Args a, std::size_t min, std::size_t max) {
    if (a.size() < min) return CallResult::argCount(Status::TooFewArgs, a.size(), min);
    if (a.size() > max) return CallResult::argCount(Status::TooManyArgs, a.size(), max);
    return std::nullopt;
}

// Null and missing arguments pass, so that intArg() can put the default in their place. Floats are
// meant to fit as well: the test is isNumber(), and Int is only the type named in the failure.
Check needNumber(Args a, std::size_t i) {
    if (i < a.size() && !a[i].isNumber() && !a[i].isNull())
        return CallResult::wrongArg(static_cast<int>(i), rt::Type::Int, a[i].type());
    return std::nullopt;
}

// Unlike needNumber, an explicit null fails here. A missing argument passes, so reading a[i] as a
// string afterwards relies on count() having required it.
Check needString(Args a, std::size_t i) {
    if (i < a.size() && !a[i].isString())
        return CallResult::wrongArg(static_cast<int>(i), rt::Type::String, a[i].type());
    return std::nullopt;
}

// Stricter than the other two: a missing argument fails as well, reported with the type of null.
Check needFunction(Args a, std::size_t i) {
    if (i >= a.size() || !a[i].isFunction())
        return CallResult::wrongArg(static_cast<int>(i), rt::Type::Function, arg(a, i).type());
    return std::nullopt;
}

int intArg(Args a, std::size_t i, int fallback = 0) {
    const Value& v = arg(a, i);
    return v.isNull() ? fallback : rt::toInt(v);
}

// A position counted from the end when negative, clamped to [0, size].
std::size_t clampPos(long long p, std::size_t size) {
    // With size 5, -2 becomes 3, -9 becomes -4 and is clamped to 0, and 8 is clamped to 5. The
    // result may equal the size, so it is valid as an insert position or range end but not always
    // as an index.
    if (p < 0) p += static_cast<long long>(size);
    return static_cast<std::size_t>(std::clamp<long long>(p, 0, static_cast<long long>(size)));
}

// Leaves the enclosing function with the failure, so it works only where a CallResult is returned.
// The do/while makes it a single statement that takes a semicolon.
#define RT_CHECK(expr)                       \
    do {                                     \
        if (Check check_ = (expr)) return std::move(*check_); \
    } while (0)

// [SECTION] Strings

CallResult stringCall(const std::string& s, Method m, Args a) {
    // Positions and lengths in these methods count bytes of the std::string, so a UTF-8 character
    // of two bytes takes up two positions.
    switch (m) {
        case Method::toUpperCase:
        case Method::toLowerCase: {
            RT_CHECK(count(a, 0, 0));
            std::string out = s;
            for (char& c : out)
                c = static_cast<char>(m == Method::toUpperCase ? std::toupper(static_cast<unsigned char>(c))
                                                               : std::tolower(static_cast<unsigned char>(c)));
            return CallResult::success(Value(std::move(out)));
        }
        case Method::charAt: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needNumber(a, 0));
            int i = intArg(a, 0);
            // The sign is tested before the cast, because a negative index would turn into a huge
            // size_t. Out of range gives an empty string here, while charCodeAt succeeds without a
            // character code.
            if (i < 0 || static_cast<std::size_t>(i) >= s.size()) return CallResult::success(Value(""));
            return CallResult::success(Value(std::string(1, s[static_cast<std::size_t>(i)])));
        }
        case Method::charCodeAt: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needNumber(a, 0));
            int i = intArg(a, 0);
            if (i < 0 || static_cast<std::size_t>(i) >= s.size()) return CallResult::success();
            // Going through unsigned char keeps the code in 0 to 255 where char is signed.
            return CallResult::success(Value(static_cast<int>(static_cast<unsigned char>(s[static_cast<std::size_t>(i)]))));
        }
        case Method::indexOf:
        case Method::lastIndexOf: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needString(a, 0));
            RT_CHECK(needNumber(a, 1));
            const std::string& what = a[0].asString();
            std::size_t at;
            if (m == Method::indexOf) {
                // A negative start searches from the front. A start equal to the size is still
                // allowed, so an empty search text is found at the very end.
                int from = std::max(0, intArg(a, 1));
                if (static_cast<std::size_t>(from) > s.size()) return CallResult::success(Value(-1));
                at = s.find(what, static_cast<std::size_t>(from));
            } else {
                // With no start given the search covers the whole string. rfind takes the last
                // match that begins at or before from: "abcabc" searched for "abc" from 2 gives 0,
                // and without a start 3.
                int from = intArg(a, 1, static_cast<int>(std::min<std::size_t>(s.size(), INT32_MAX)));
                if (from < 0) return CallResult::success(Value(-1));
                at = s.rfind(what, static_cast<std::size_t>(from));
            }
            return CallResult::success(at == std::string::npos ? Value(-1) : Value(at));
        }
        case Method::substr: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needNumber(a, 0));
            RT_CHECK(needNumber(a, 1));
            // The clamp keeps pos within the size; std::string::substr would throw for a larger
            // one.
            std::size_t pos = clampPos(intArg(a, 0), s.size());
            if (arg(a, 1).isNull()) return CallResult::success(Value(s.substr(pos)));
            int len = intArg(a, 1);
            // A negative length leaves off that many bytes at the end: for "hello" with pos 1 and
            // length -1, 4 bytes remain, less 1 is 3, giving "ell". The max stops it at an empty
            // result.
            if (len < 0) len = std::max(0, static_cast<int>(s.size() - pos) + len);
            return CallResult::success(Value(s.substr(pos, static_cast<std::size_t>(len))));
        }
        case Method::substring: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needNumber(a, 0));
            RT_CHECK(needNumber(a, 1));
            // Unlike substr, a negative index means 0 here and does not count from the end.
            auto clampIndex = [&](int i) { return std::min(static_cast<std::size_t>(std::max(0, i)), s.size()); };
            std::size_t start = clampIndex(intArg(a, 0));
            std::size_t end = arg(a, 1).isNull() ? s.size() : clampIndex(intArg(a, 1));
            // The bounds may come in either order: "hello" with 3 and 1 gives "el", the same as 1
            // and 3.
            if (start > end) std::swap(start, end);
            return CallResult::success(Value(s.substr(start, end - start)));
        }
        case Method::split: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needString(a, 0));
            const std::string& delim = a[0].asString();
            rt::Array parts;
            // An empty delimiter must be handled apart: find() would match it at start each time,
            // and start would never advance.
            if (delim.empty()) {
                for (char c : s) parts.emplace_back(std::string(1, c));
            } else {
                std::size_t start = 0;
                for (std::size_t at; (at = s.find(delim, start)) != std::string::npos; start = at + delim.size())
                    parts.emplace_back(s.substr(start, at - start));
                // The rest after the last delimiter is added even when empty, so "a,,b" split at
                // "," gives "a", "" and "b", "a," gives "a" and "", and an empty string gives one
                // empty part.
                parts.emplace_back(s.substr(start));
            }
            return CallResult::success(Value::array(std::move(parts)));
        }
        case Method::toString: return CallResult::success(Value(s));
        default: return CallResult::fail(Status::NoSuchMember);
    }
}

// [SECTION] Arrays

// The comparator's answer for a and b: negative when a comes first.
int compareWith(const Value& fn, const Value& x, const Value& y) {
    Value r = fn.asFunction()->call({x, y});
    return rt::toInt(r);
}

CallResult arrayCall(const rt::ArrayRef& ref, Method m, Args a) {
    // The reference is to the caller's array itself, so changes made through it are seen by every
    // holder of that array.
    rt::Array& arr = *ref;
    switch (m) {
        case Method::push:
            RT_CHECK(count(a, 1, 1));
            arr.push_back(a[0]);
            // The answer is the new length, so pushing to an array of two gives 3.
            return CallResult::success(Value(arr.size()));
        case Method::unshift:
            RT_CHECK(count(a, 1, 1));
            arr.insert(arr.begin(), a[0]);
            return CallResult::success();
        case Method::pop:
        case Method::shift: {
            RT_CHECK(count(a, 0, 0));
            if (arr.empty()) return CallResult::success();
            Value v;
            if (m == Method::pop) {
                // The value is moved out before its slot is removed, as the reference from back()
                // or front() is invalid afterwards.
                v = std::move(arr.back());
                arr.pop_back();
            } else {
                v = std::move(arr.front());
                arr.erase(arr.begin());
            }
            return CallResult::success(std::move(v));
        }
        case Method::insert: {
            RT_CHECK(count(a, 2, 2));
            RT_CHECK(needNumber(a, 0));
            // A negative position counts from the end: with 3 elements, -1 becomes 2 and the value
            // goes in before the last one. A position past the end appends.
            std::size_t pos = clampPos(intArg(a, 0), arr.size());
            arr.insert(arr.begin() + static_cast<std::ptrdiff_t>(pos), a[1]);
            return CallResult::success();
        }
        case Method::remove: {
            RT_CHECK(count(a, 1, 1));
            // Removes just the first equal element; later duplicates stay. The answer tells
            // whether one was found.
            auto it = std::find(arr.begin(), arr.end(), a[0]);
            if (it == arr.end()) return CallResult::success(Value(false));
            arr.erase(it);
            return CallResult::success(Value(true));
        }
        case Method::contains:
            RT_CHECK(count(a, 1, 1));
            return CallResult::success(Value(std::find(arr.begin(), arr.end(), a[0]) != arr.end()));
        case Method::indexOf: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needNumber(a, 1));
            for (std::size_t i = clampPos(intArg(a, 1), arr.size()); i < arr.size(); ++i)
                if (arr[i] == a[0]) return CallResult::success(Value(i));
            return CallResult::success(Value(-1));
        }
        case Method::lastIndexOf: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needNumber(a, 1));
            // Signed arithmetic is needed, as the loop below ends by stepping to -1. With 4
            // elements, a start of -1 becomes 3 and -6 becomes -2, which skips the loop; an empty
            // array starts at -1 and skips it too.
            long long from = arg(a, 1).isNull() ? static_cast<long long>(arr.size()) - 1 : intArg(a, 1);
            if (from < 0) from += static_cast<long long>(arr.size());
            from = std::min(from, static_cast<long long>(arr.size()) - 1);
            for (long long i = from; i >= 0; --i)
                if (arr[static_cast<std::size_t>(i)] == a[0]) return CallResult::success(Value(i));
            return CallResult::success(Value(-1));
        }
        case Method::join: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needString(a, 0));
            std::string out;
            for (std::size_t i = 0; i < arr.size(); ++i) {
                // The separator goes before each element but the first, so one element gives no
                // separator and an empty array gives an empty string.
                if (i) out += a[0].asString();
                out += arr[i].toString();
            }
            return CallResult::success(Value(std::move(out)));
        }
        case Method::concat: {
            RT_CHECK(count(a, 1, 1));
            if (!a[0].isArray()) return CallResult::wrongArg(0, rt::Type::Array, a[0].type());
            // Works on a copy, so neither array changes and an array can be joined to itself.
            rt::Array out = arr;
            const rt::Array& other = *a[0].asArray();
            out.insert(out.end(), other.begin(), other.end());
            return CallResult::success(Value::array(std::move(out)));
        }
        case Method::copy: RT_CHECK(count(a, 0, 0)); return CallResult::success(Value::array(arr));
        case Method::reverse:
            RT_CHECK(count(a, 0, 0));
            std::reverse(arr.begin(), arr.end());
            return CallResult::success();
        case Method::slice: {
            RT_CHECK(count(a, 1, 2));
            RT_CHECK(needNumber(a, 0));
            RT_CHECK(needNumber(a, 1));
            std::size_t start = clampPos(intArg(a, 0), arr.size());
            std::size_t end = arg(a, 1).isNull() ? arr.size() : clampPos(intArg(a, 1), arr.size());
            // Bounds that cross give an empty array, not swapped ones as in substring. With 5
            // elements, -2 and no end give the range 3 to 5.
            if (end < start) end = start;
            return CallResult::success(Value::array(rt::Array(arr.begin() + static_cast<std::ptrdiff_t>(start),
                                                              arr.begin() + static_cast<std::ptrdiff_t>(end))));
        }
        case Method::splice: {
            RT_CHECK(count(a, 2, 2));
            RT_CHECK(needNumber(a, 0));
            RT_CHECK(needNumber(a, 1));
            std::size_t pos = clampPos(intArg(a, 0), arr.size());
            int len = intArg(a, 1);
            // Returning here also keeps a negative length from being cast to a huge size_t below.
            if (len <= 0) return CallResult::success(Value::array());
            std::size_t end = std::min(arr.size(), pos + static_cast<std::size_t>(len));
            auto first = arr.begin() + static_cast<std::ptrdiff_t>(pos);
            auto last = arr.begin() + static_cast<std::ptrdiff_t>(end);
            // The elements are copied out before erase() shifts the later ones over them. With 5
            // elements, position 3 and length 10, the end is cut to 5 and two elements are
            // removed.
            rt::Array removed(first, last);
            arr.erase(first, last);
            return CallResult::success(Value::array(std::move(removed)));
        }
        case Method::sort: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needFunction(a, 0));
            // Sorted on a copy with a merge sort: a comparator that is inconsistent or changes
            // the array cannot make the sort read out of bounds.
            rt::Array items = arr;
            // The arguments are a non-owning span, so the function is held by its own Value while
            // script code runs.
            const Value fn = a[0];
            std::stable_sort(items.begin(), items.end(),
                             [&](const Value& x, const Value& y) { return compareWith(fn, x, y) < 0; });
            // Replaces the contents only once the sort is complete: a comparator that throws
            // leaves the order as it was, and whatever a comparator does to the array itself is
            // overwritten here. Equal elements keep their order.
            arr = std::move(items);
            return CallResult::success();
        }
        case Method::filter:
        case Method::map: {
            RT_CHECK(count(a, 1, 1));
            RT_CHECK(needFunction(a, 0));
            // Loops over a snapshot, since a callback that pushes to or shrinks the array would
            // invalidate iterators into it. Elements added meanwhile are not visited.
            const rt::Array items = arr;
            const Value fn = a[0];
            rt::Array out;
            for (const Value& item : items) {
                Value r = fn.asFunction()->call({item});
                if (m == Method::map)
                    out.push_back(std::move(r));
                else if (rt::toBool(r))
                    out.push_back(item);
            }
            return CallResult::success(Value::array(std::move(out)));
        }
        case Method::iterator: RT_CHECK(count(a, 0, 0)); return CallResult::success(arrayIterator(ref));
        case Method::toString: return CallResult::success(Value(Value(ref).toString()));
        default: return CallResult::fail(Status::NoSuchMember);
    }
}

// [SECTION] Maps

CallResult mapCall(const rt::MapRef& map, Method m, Args a) {
    switch (m) {
        // Each key goes through keyText(), so a key that is no string and its text form address
        // the same entry.
        case Method::get: RT_CHECK(count(a, 1, 1)); return CallResult::success(map->get(keyText(a[0])));
        case Method::set:
            RT_CHECK(count(a, 2, 2));
            map->set(keyText(a[0]), a[1]);
            return CallResult::success();
        case Method::exists: RT_CHECK(count(a, 1, 1)); return CallResult::success(Value(map->has(keyText(a[0]))));
        case Method::remove: RT_CHECK(count(a, 1, 1)); return CallResult::success(Value(map->remove(keyText(a[0]))));
        case Method::keys: {
            RT_CHECK(count(a, 0, 0));
            rt::Array keys;
            // Gives the stored key texts as an array, not as an iterator; a key set as a number
            // therefore comes back as a string.
            for (const auto& [k, v] : *map) keys.emplace_back(k);
            return CallResult::success(Value::array(std::move(keys)));
        }
        case Method::iterator: {
            RT_CHECK(count(a, 0, 0));
            // The values are gathered first, so the iterator walks a snapshot and later changes to
            // the map do not disturb it. This differs from the array iterator, which reads the
            // live array.
            rt::Array values;
            for (const auto& [k, v] : *map) values.push_back(v);
            return CallResult::success(arrayIterator(std::make_shared<rt::Array>(std::move(values))));
        }
        case Method::copy: {
            RT_CHECK(count(a, 0, 0));
            auto out = std::make_shared<rt::ValueMap>(*map);
            return CallResult::success(Value(out));
        }
        case Method::clear: RT_CHECK(count(a, 0, 0)); map->clear(); return CallResult::success();
        case Method::toString: return CallResult::success(Value(Value(map).toString()));
        default: return CallResult::fail(Status::NoSuchMember);
    }
}

#undef RT_CHECK

}  // namespace

namespace {
// Tells whether a method exists without running it. The lists mirror the cases of stringCall,
// arrayCall and mapCall and must change with them: a method missing here can be called but not
// read as a value, and one listed only here gives a function that fails when called.
bool has(const Value& target, Method m) {
    using M = Method;
    switch (target.type()) {
        case rt::Type::String:
            switch (m) {
                case M::toUpperCase: case M::toLowerCase: case M::charAt: case M::charCodeAt: case M::indexOf:
                case M::lastIndexOf: case M::substr: case M::substring: case M::split: case M::toString: return true;
                default: return false;
            }
        case rt::Type::Array:
            switch (m) {
                case M::push: case M::unshift: case M::pop: case M::shift: case M::insert: case M::remove:
                case M::contains: case M::indexOf: case M::lastIndexOf: case M::join: case M::concat: case M::copy:
                case M::reverse: case M::slice: case M::splice: case M::sort: case M::filter: case M::map:
                case M::iterator: case M::toString: return true;
                default: return false;
            }
        case rt::Type::Map:
            switch (m) {
                case M::get: case M::set: case M::exists: case M::remove: case M::keys: case M::iterator:
                case M::copy: case M::clear: case M::toString: return true;
                default: return false;
            }
        default: return false;
    }
}
}  // namespace

// The single rule for map keys. Lookups, inserts and removals must all use it, or an entry stored
// under one form would not be found under the other.
std::string keyText(const Value& key) { return key.isString() ? key.asString() : key.toString(); }

// Failures come back as a status and are not thrown, except that an exception from a script
// callback passes through. A target of any other type has no methods here.
CallResult call(const Value& target, Method method, Args args) {
    switch (target.type()) {
        case rt::Type::String: return stringCall(target.asString(), method, args);
        case rt::Type::Array: return arrayCall(target.asArray(), method, args);
        case rt::Type::Map: return mapCall(target.asMap(), method, args);
        default: return CallResult::fail(Status::NoSuchMember);
    }
}

// Returns false and leaves out untouched when the target has no such member, so the caller can
// tell that from a member whose value is null.
bool field(const Value& target, Method method, Value& out) {
    if (method == Method::None) return false;
    // length is a property and is in no method list, so it must be answered before has() would
    // reject it. Maps have none.
    if (method == Method::length) {
        if (target.isString()) out = Value(target.asString().size());
        else if (target.isArray()) out = Value(target.asArray()->size());
        else return false;
        return true;
    }
    if (!has(target, method)) return false;
    // The closure holds its own Value, so the bound function does not depend on the caller's
    // reference, which may be gone when it is called.
    Value self = target;
    out = Value(rt::Function::make("method", [self, method](Args a) -> Value {
        CallResult r = call(self, method, a);
        // A function value can return only a Value, so here a failed result has to become an
        // exception.
        if (!r.ok()) throw rt::ScriptError(rt::describe(r, rt::typeName(self.type()), "method"));
        return r.value;
    }));
    return true;
}

Value arrayIterator(const rt::ArrayRef& array) {
    // The position is shared on the heap because hasNext and next are separate closures that must
    // see the same cursor. Each iterator has its own, so nested loops over one array do not
    // disturb each other.
    auto pos = std::make_shared<std::size_t>(0);
    Value it = Value::map();
    it.asMap()->set("hasNext", Value(rt::Function::make("hasNext", [array, pos](Args) {
        // The size is read anew each time, so elements pushed during a loop are visited too and a
        // shrinking array ends it early.
        return Value(*pos < array->size());
    })));
    it.asMap()->set("next", Value(rt::Function::make("next", [array, pos](Args) {
        // Its own bounds check makes next() past the end give null, whether or not hasNext() was
        // asked first.
        if (*pos >= array->size()) return Value();
        return (*array)[(*pos)++];
    })));
    return it;
}

// The upper bound is excluded: from 0 to 3 gives 0, 1 and 2, and from 3 to 3 gives nothing.
Value intervalIterator(std::int32_t from, std::int32_t to) {
    // The cursor is 64 bits wide, so stepping beyond the largest 32-bit value does not overflow
    // it.
    auto cur = std::make_shared<std::int64_t>(from);
    Value it = Value::map();
    // min and max are plain entries for reading; the closures keep their own cursor and bound, so
    // setting these does not change the loop.
    it.asMap()->set("min", Value(from));
    it.asMap()->set("max", Value(to));
    it.asMap()->set("hasNext", Value(rt::Function::make("hasNext", [cur, to](Args) { return Value(*cur < to); })));
    it.asMap()->set("next", Value(rt::Function::make("next", [cur](Args) { return Value(static_cast<std::int32_t>((*cur)++)); })));
    return it;
}

}  // namespace hscript::methods
