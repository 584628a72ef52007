// Path rules for content-supplied paths: confinement to a base folder and the case-insensitive
// lookup that content made on case-insensitive file systems needs.
#include "runtime/fs/FileSystem.h"

namespace rt::fs {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only A to Z are folded, so bytes outside ASCII, such as those of an accented letter in UTF-8,
// must match exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

// The normalised parts of [relative], or an error naming why it may not be used.
Result<std::vector<std::string>, FsError> confinedParts(std::string_view relative) {
    const std::string shown(relative);
    // The system calls take C strings and would stop at the NUL, so the path opened would be
    // shorter than the one checked here.
    if (relative.find('\0') != std::string_view::npos) return fail(FsError{shown, "path contains a NUL byte"});
    if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) {
        return fail(FsError{shown, "absolute path not allowed"});
    }
    if (relative.size() >= 2 && isAsciiLetter(relative[0]) && relative[1] == ':') {
        return fail(FsError{shown, "drive prefix not allowed"});
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing separator or empty text ends in one empty part,
    // which is dropped; the last pass sets start to size + 1 and ends the loop.
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part == "..") {
            // Depth is checked at each step: "a/../b" pushes a, pops it and gives b, while
            // "a/../../a" fails at the second ".." although its last part would lead back in.
            if (parts.empty()) return fail(FsError{shown, "path leaves its base folder"});
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return parts;
}

// An empty base adds no leading slash, so the result stays relative to the working folder; a base
// that ends in '/' gets no second one.
std::string joinPath(std::string_view base, const std::vector<std::string>& parts) {
    if (base.empty() && parts.empty()) return ".";
    std::string out(base);
    for (const std::string& part : parts) {
        if (!out.empty() && out.back() != '/') out.append("/");
        out.append(part);
    }
    return out;
}

}  // namespace

Result<std::string, FsError> confine(std::string_view base, std::string_view relative) {
    auto parts = confinedParts(relative);
    if (!parts) return fail(parts.error());
    return joinPath(base, parts.value());
}

std::optional<std::string> FolderIndex::find(const std::string& folder, std::string_view name) {
    // The entry is made before listing, so a folder that is missing or empty keeps an empty map
    // and is not listed again.
    auto [it, added] = folders_.try_emplace(folder);
    if (added) {
        // Sorted, so of two names that differ only in case the first one listed wins.
        for (std::string& entry : listDirectory(folder.empty() ? "." : folder)) {
            std::string key = entry;
            for (char& c : key) c = lowerAscii(c);
            // The key was copied from entry beforehand, because entry is moved into the map as the
            // real spelling.
            it->second.try_emplace(std::move(key), std::move(entry));
        }
    }
    std::string key(name);
    for (char& c : key) c = lowerAscii(c);
    auto hit = it->second.find(key);
    if (hit == it->second.end()) return std::nullopt;
    return hit->second;
}

std::optional<std::string> resolveCaseInsensitive(std::string_view base, std::string_view relative,
                                                  FolderIndex* index) {
    auto parts = confinedParts(relative);
    if (!parts) return std::nullopt;
    std::string exact = joinPath(base, parts.value());
    // Most of the work is skipped when the given spelling exists, and no folder is listed.
    if (exists(exact)) return exact;

    std::string current(base);
    for (const std::string& part : parts.value()) {
        std::string next = joinPath(current, {part});
        // The exact name is tried before the index: with "Foo" and "foo" on disk, "foo" finds
        // itself, though "Foo" sorts first.
        if (!exists(next) && index) {
            auto name = index->find(current, part);
            if (!name) return std::nullopt;
            next = joinPath(current, {*name});
        } else if (!exists(next)) {
            bool found = false;
            // listDirectory is sorted, so of two names that differ only in case the first wins.
            for (const std::string& name : listDirectory(current.empty() ? "." : current)) {
                if (equalsIgnoreCase(name, part)) {
                    next = joinPath(current, {name});
                    found = true;
                    break;
                }
            }
            if (!found) return std::nullopt;
        }
        // The next part is looked up under the spelling found on disk, not the one asked for.
        current = std::move(next);
    }
    return current;
}

}  // namespace rt::fs
