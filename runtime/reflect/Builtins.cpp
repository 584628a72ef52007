/*
 * Gives arrays and strings their methods through two constant tables, whose rows hold a name,
 * argument bounds, kind letters and a captureless function. A direct call looks the row up, and
 * `run` checks the arguments before calling it, reporting failures as a CallResult. Reading a
 * method as a field instead yields a Function that goes through the same `run` later and throws
 * ScriptError on failure. `length` is in neither table, so each entry point handles it by itself.
 */
#include "runtime/reflect/Builtins.h"

#include <algorithm>
#include <cctype>

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/ScriptError.h"

namespace rt::detail {

namespace {

using Args = std::span<const Value>;

// Bodies index x[i] directly below minArgs, because `run` has checked the count; optional
// arguments go through arg() or intArg(), which put null in place of a missing one.
template <class Self>
struct Builtin {
    std::string_view name;
    int minArgs;
    int maxArgs;
    // Needs one letter per argument up to maxArgs, since `run` indexes it by argument position.
    Value (*fn)(Self self, Args args);
    // Parameter kinds, one letter each: i Int, s String, v any.
    std::string_view kinds;
};

const Value& arg(Args args, std::size_t i) { return i < args.size() ? args[i] : kNullValue; }
int intArg(Args args, std::size_t i) { return toInt(arg(args, i)); }

// A position as the game's language reads it: negative counts from the end, clamped to [0, size].
std::size_t clampPos(int pos, std::size_t size) {
    // Widened so that adding the size cannot overflow int. With size 5, -2 gives 3, -9 gives -4
    // and then 0, and 8 gives 5. The result may equal size, so it is an insert position or range
    // bound, not always a readable index.
    long long p = pos;
    if (p < 0) p += static_cast<long long>(size);
    return static_cast<std::size_t>(std::clamp<long long>(p, 0, static_cast<long long>(size)));
}

// ---- arrays

using ArraySelf = Array&;

const Builtin<ArraySelf> kArray[] = {
    {"push", 1, 1, [](ArraySelf a, Args x) { a.push_back(x[0]); return Value(a.size()); }, "v"},
    {"pop", 0, 0,
     [](ArraySelf a, Args) {
         // back() on an empty array is undefined, so popping nothing gives null.
         if (a.empty()) return Value();
         Value v = std::move(a.back());
         a.pop_back();
         return v;
     },
     ""},
    {"shift", 0, 0,
     [](ArraySelf a, Args) {
         if (a.empty()) return Value();
         Value v = std::move(a.front());
         a.erase(a.begin());
         return v;
     },
     ""},
    {"insert", 2, 2,
     [](ArraySelf a, Args x) {
         // -1 inserts before the last element: on three elements it becomes position 2. A position
         // at or past the size appends.
         std::size_t pos = clampPos(intArg(x, 0), a.size());
         a.insert(a.begin() + static_cast<std::ptrdiff_t>(pos), x[1]);
         return Value();
     },
     "iv"},
    {"remove", 1, 1,
     [](ArraySelf a, Args x) {
         // Removes the first equal element; later duplicates stay.
         auto it = std::find(a.begin(), a.end(), x[0]);
         if (it == a.end()) return Value(false);
         a.erase(it);
         return Value(true);
     },
     "v"},
    {"indexOf", 1, 2,
     [](ArraySelf a, Args x) {
         // A start clamped to the size skips the loop and gives -1.
         for (std::size_t i = clampPos(intArg(x, 1), a.size()); i < a.size(); ++i)
             if (a[i] == x[0]) return Value(i);
         return Value(-1);
     },
     "vi"},
    {"contains", 1, 1,
     [](ArraySelf a, Args x) { return Value(std::find(a.begin(), a.end(), x[0]) != a.end()); }, "v"},
    {"join", 1, 1,
     [](ArraySelf a, Args x) {
         std::string sep = toText(x[0]), out;
         for (std::size_t i = 0; i < a.size(); ++i) {
             if (i) out += sep;
             out += a[i].toString();
         }
         return Value(std::move(out));
     },
     "s"},
    {"copy", 0, 0, [](ArraySelf a, Args) { return Value::array(a); }, ""},
    {"splice", 2, 2,
     [](ArraySelf a, Args x) {
         std::size_t pos = clampPos(intArg(x, 0), a.size());
         int len = intArg(x, 1);
         // A zero or negative length leaves the array untouched and returns a new empty one.
         if (len <= 0) return Value::array();
         // Cuts the range at the end: with 5 elements, splice(-2, 10) has pos 3 and end 5, so it
         // removes and returns the last two.
         std::size_t end = std::min(a.size(), pos + static_cast<std::size_t>(len));
         auto first = a.begin() + static_cast<std::ptrdiff_t>(pos), last = a.begin() + static_cast<std::ptrdiff_t>(end);
         // Copied out first, because the erase destroys these elements and invalidates both
         // iterators.
         Array removed(first, last);
         a.erase(first, last);
         return Value::array(std::move(removed));
     },
     "ii"},
};

// ---- strings

using StringSelf = const std::string&;

std::string mapChars(std::string s, int (*f)(int)) {
    // toupper and tolower are undefined for negative values other than EOF, which a plain char
    // above 127 may be, hence the unsigned char step.
    for (char& c : s) c = static_cast<char>(f(static_cast<unsigned char>(c)));
    return s;
}

const Builtin<StringSelf> kString[] = {
    {"toUpperCase", 0, 0, [](StringSelf s, Args) { return Value(mapChars(s, ::toupper)); }, ""},
    {"toLowerCase", 0, 0, [](StringSelf s, Args) { return Value(mapChars(s, ::tolower)); }, ""},
    {"charAt", 1, 1,
     [](StringSelf s, Args x) {
         int i = intArg(x, 0);
         // Unlike clampPos, a negative index does not count from the end; it gives "".
         if (i < 0 || static_cast<std::size_t>(i) >= s.size()) return Value("");
         return Value(std::string(1, s[static_cast<std::size_t>(i)]));
     },
     "i"},
    {"indexOf", 1, 2,
     [](StringSelf s, Args x) {
         // A negative start means 0 here, whereas the array indexOf counts it from the end.
         int from = std::max(0, intArg(x, 1));
         if (static_cast<std::size_t>(from) > s.size()) return Value(-1);
         std::size_t at = s.find(toText(x[0]), static_cast<std::size_t>(from));
         return at == std::string::npos ? Value(-1) : Value(at);
     },
     "si"},
    {"substr", 1, 2,
     [](StringSelf s, Args x) {
         std::size_t pos = clampPos(intArg(x, 0), s.size());
         // Tested before converting, so a missing or null length means the rest of the string,
         // while 0 means "".
         if (arg(x, 1).isNull()) return Value(s.substr(pos));
         int len = intArg(x, 1);
         if (len <= 0) return Value("");
         return Value(s.substr(pos, static_cast<std::size_t>(len)));
     },
     "ii"},
    {"substring", 1, 2,
     [](StringSelf s, Args x) {
         auto clampIndex = [&](int i) { return std::min(static_cast<std::size_t>(std::max(0, i)), s.size()); };
         std::size_t start = clampIndex(intArg(x, 0));
         std::size_t end = arg(x, 1).isNull() ? s.size() : clampIndex(intArg(x, 1));
         // Reversed bounds are exchanged, so "hello".substring(4, 1) gives "ell"; otherwise end -
         // start would wrap around as unsigned.
         if (start > end) std::swap(start, end);
         return Value(s.substr(start, end - start));
     },
     "ii"},
    {"split", 1, 1,
     [](StringSelf s, Args x) {
         std::string delim = toText(x[0]);
         Array parts;
         // An empty delimiter splits into single bytes. The loop below would never end with it, as
         // find would match at start without advancing.
         if (delim.empty()) {
             for (char c : s) parts.emplace_back(std::string(1, c));
             return Value::array(std::move(parts));
         }
         std::size_t start = 0;
         for (std::size_t at; (at = s.find(delim, start)) != std::string::npos; start = at + delim.size())
             parts.emplace_back(s.substr(start, at - start));
         // The tail is added even when empty: "a,,b," split by "," gives "a", "", "b", "".
         parts.emplace_back(s.substr(start));
         return Value::array(std::move(parts));
     },
     "s"},
};

template <class Self, std::size_t N>
const Builtin<Self>* find(const Builtin<Self> (&table)[N], std::string_view name) {
    // The result points into a table that lives as long as the program, so bound Functions can
    // keep it.
    for (const auto& b : table)
        if (b.name == name) return &b;
    return nullptr;
}

template <class Self>
CallResult run(const Builtin<Self>& b, Self self, Args args) {
    if (args.size() < static_cast<std::size_t>(b.minArgs))
        return CallResult::argCount(CallResult::Status::TooFewArgs, args.size(), static_cast<std::size_t>(b.minArgs));
    if (args.size() > static_cast<std::size_t>(b.maxArgs))
        return CallResult::argCount(CallResult::Status::TooManyArgs, args.size(), static_cast<std::size_t>(b.maxArgs));
    for (std::size_t i = 0; i < args.size(); ++i) {
        char kind = b.kinds[i];
        // Letters i and s just demand a scalar; the body does the conversion to int or text
        // itself.
        bool ok = kind == 'v' || isScalar(args[i]);
        if (!ok) return CallResult::wrongArg(static_cast<int>(i), kind == 'i' ? Type::Int : Type::String, args[i].type());
    }
    return CallResult::success(b.fn(self, args));
}

// The closure holds its own copy of owner: an ArrayRef is dereferenced at each call, while a
// string is a snapshot of the text. typeLabel is kept as a view, so it must outlive the Function;
// the callers pass literals.
template <class Self, class Owner>
Value bindBuiltin(const Builtin<Self>* b, Owner owner, std::string_view typeLabel) {
    return Value(Function::make(std::string(b->name), [b, owner, typeLabel](Args args) -> Value {
        CallResult r;
        if constexpr (std::is_same_v<Owner, ArrayRef>)
            r = run<Self>(*b, *owner, args);
        else
            r = run<Self>(*b, owner, args);
        // A Function returns a plain Value with no room for a status, so the failure leaves as an
        // exception.
        if (!r.ok()) throw ScriptError(describe(r, typeLabel, b->name));
        return r.value;
    }));
}

}  // namespace

Value arrayField(const ArrayRef& array, std::string_view name) {
    // Reading a field of a null array gives null, while calling a method on it fails with
    // NullInstance.
    if (!array) return Value();
    if (name == "length") return Value(array->size());
    if (const auto* b = find(kArray, name)) return bindBuiltin(b, array, "Array");
    return Value();
}

bool arrayHas(std::string_view name) { return name == "length" || find(kArray, name); }

CallResult callArray(const ArrayRef& array, std::string_view name, Args args) {
    if (!array) return CallResult::fail(CallResult::Status::NullInstance);
    const auto* b = find(kArray, name);
    // `length` exists but is no method, so calling it is reported differently from an unknown
    // name.
    if (!b) return CallResult::fail(name == "length" ? CallResult::Status::NotCallable : CallResult::Status::NoSuchMember);
    // Self is spelled out because deducing it from the second argument would give a non-reference
    // type that conflicts with the table's.
    return run<ArraySelf>(*b, *array, args);
}

Value stringField(const std::string& text, std::string_view name) {
    if (name == "length") return Value(text.size());
    if (const auto* b = find(kString, name)) return bindBuiltin(b, text, "String");
    return Value();
}

bool stringHas(std::string_view name) { return name == "length" || find(kString, name); }

CallResult callString(const std::string& text, std::string_view name, Args args) {
    const auto* b = find(kString, name);
    if (!b) return CallResult::fail(name == "length" ? CallResult::Status::NotCallable : CallResult::Status::NoSuchMember);
    return run<StringSelf>(*b, text, args);
}

}  // namespace rt::detail
