/*
 * Looks up a content path in stages: the text is split at its first slash, the base folder and the
 * rest are checked, and only then is the disk searched. Both public lookups share resolve and
 * differ in the flag that says whether a folder or a file is wanted. Nothing is kept between
 * calls.
 */
#include "source/shell/ContentPath.h"

#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace {

// [path] split into its base folder (first segment) and the rest; nullopt without a rest.
std::optional<std::pair<std::string, std::string>> splitBase(std::string_view path) {
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return std::make_pair(std::string(path.substr(0, slash)), std::string(path.substr(slash + 1)));
}

std::optional<std::string> resolve(std::string_view path, std::string_view tag, bool wantFolder) {
    auto parts = splitBase(path);
    if (!parts) return std::nullopt;
    const std::string base = parts->first;
    std::string rest = parts->second;
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (base != "assets" && base != "mods") {
        RT_LOG("{}: [{}] refused: outside assets/ and mods/", tag, path);
        return std::nullopt;
    }
    if (!ContentPath::isSafe(rest, tag)) return std::nullopt;
    // With nothing after the base, as in "mods/", the path means the base folder itself, which
    // only a folder lookup may return.
    if (rest.empty()) return wantFolder && rt::fs::isDirectory(base) ? std::optional<std::string>(base) : std::nullopt;
    auto found = rt::fs::resolveCaseInsensitive(base, rest);
    if (!found) return std::nullopt;
    bool ok = wantFolder ? rt::fs::isDirectory(*found) : rt::fs::isFile(*found);
    // The link check needs the path found on disk, since the text check above cannot tell where a
    // link leads.
    return ok && rt::fs::contentStaysInside(*found) ? found : std::nullopt;
}

}  // namespace

bool ContentPath::isSafe(std::string_view relative, std::string_view tag) {
    // The one rule for content names, the one Paths uses too.
    auto inside = rt::fs::confine("", relative);
    if (inside.ok()) return true;
    RT_LOG("{}: [{}] refused: {}", tag, relative, inside.error().reason);
    return false;
}

std::optional<std::string> ContentPath::findFile(std::string_view path, std::string_view tag) {
    return resolve(path, tag, false);
}

std::optional<std::string> ContentPath::findFolder(std::string_view path, std::string_view tag) {
    return resolve(path, tag, true);
}
