/*
 * Splits a path at its dots and resolves it one step at a time, each step reading a name and then
 * its bracket parts through the Reflect functions. A write resolves everything before the last dot
 * as a read, then stores through the last step alone.
 */
#include "runtime/reflect/Path.h"

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"

namespace rt {

namespace {

// The index a bracket piece names: the piece loses its last character (normally the "]") and
// the rest reads as a plain decimal number.
int pieceIndex(std::string_view piece) {
    // The check is needed because remove_suffix on an empty view is undefined.
    if (!piece.empty()) piece.remove_suffix(1);
    return leadingInt(piece, false);
}

// The value of [step] ("name", "name[1][2]", "[3]") from [from].
Value readStep(const Value& from, std::string_view step) {
    std::size_t open = step.find('[');
    if (open == std::string_view::npos) return getField(from, step);
    std::string_view name = step.substr(0, open);
    Value v = name.empty() ? from : getField(from, name);
    while (open != std::string_view::npos && !v.isNull()) {
        std::size_t next = step.find('[', open + 1);
        // For "a[1][0]" the first pass has open 1 and next 4, so the piece is the two characters
        // "1]"; the last piece runs to the end of the step.
        std::string_view piece = step.substr(open + 1, next == std::string_view::npos ? next : next - open - 1);
        v = getIndex(v, pieceIndex(piece));
        open = next;
    }
    return v;
}

bool writeStep(const Value& to, std::string_view step, const Value& value) {
    std::size_t open = step.find('[');
    if (open == std::string_view::npos) return setField(to, step, value);
    std::string_view name = step.substr(0, open);
    Value container = name.empty() ? to : getField(to, name);
    for (;;) {
        std::size_t next = step.find('[', open + 1);
        std::string_view piece = step.substr(open + 1, next == std::string_view::npos ? next : next - open - 1);
        // Only the last bracket writes; the ones before it are read to reach the container. In
        // "a[1][0]" item 1 of a must already exist, and item 0 of that is stored.
        if (next == std::string_view::npos) return setIndex(container, pieceIndex(piece), value);
        container = getIndex(container, pieceIndex(piece));
        if (container.isNull()) return false;
        open = next;
    }
}

}  // namespace

Value getPath(const Value& root, std::string_view path) {
    Value v = root;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        v = readStep(v, step);
        if (dot == std::string_view::npos || v.isNull()) return v;
        // After a trailing dot, start equals the path's size, which substr accepts, and the last
        // step is an empty name.
        start = dot + 1;
    }
}

bool setPath(const Value& root, std::string_view path, const Value& value) {
    // "members[2].x" splits at 10: "members[2]" is read, then "x" is written on the result.
    std::size_t last = path.rfind('.');
    if (last == std::string_view::npos) return writeStep(root, path, value);
    Value container = getPath(root, path.substr(0, last));
    if (container.isNull()) return false;
    return writeStep(container, path.substr(last + 1), value);
}

}  // namespace rt
