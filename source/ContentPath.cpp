/*
 * Looks up content-supplied paths on disk. Both public lookups run the same steps in resolve:
 * split off the base folder, admit the base, check the rest with isSafe, find the entry, then test
 * its kind. The text checks come before the lookup, so a refused name never reaches the file
 * system.
 */
#include "source/ContentPath.h"

#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"

namespace {

// [path] split into its base folder (first segment) and the rest; nullopt without a rest.
std::optional<std::pair<std::string, std::string>> splitBase(std::string_view path) {
    std::size_t slash = path.find('/');
    // A path with no slash, or with one in front, has no base: "assets" and "/assets/a.png" both
    // give nullopt, without a log line.
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return std::make_pair(std::string(path.substr(0, slash)), std::string(path.substr(slash + 1)));
}

std::optional<std::string> resolve(std::string_view path, std::string_view tag, bool wantFolder) {
    auto parts = splitBase(path);
    if (!parts) return std::nullopt;
    const std::string base = parts->first;
    // Trailing slashes are dropped first, so "mods/" leaves an empty rest, which stands for the
    // base folder itself and can satisfy a folder lookup but not a file lookup.
    std::string rest = parts->second;
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (base != "assets" && base != "mods") {
        RT_LOG("{}: [{}] refused: outside assets/ and mods/", tag, path);
        return std::nullopt;
    }
    if (!ContentPath::isSafe(rest, tag)) return std::nullopt;
    if (rest.empty()) return wantFolder && rt::fs::isDirectory(base) ? std::optional<std::string>(base) : std::nullopt;
    auto found = rt::fs::resolveCaseInsensitive(base, rest);
    if (!found) return std::nullopt;
    // The match must be of the wanted kind, and it is the resolved path, not the requested one,
    // that contentStaysInside gets.
    bool ok = wantFolder ? rt::fs::isDirectory(*found) : rt::fs::isFile(*found);
    return ok && rt::fs::contentStaysInside(*found) ? found : std::nullopt;
}

}  // namespace

bool ContentPath::isSafe(std::string_view relative, std::string_view tag) {
    const char* why = nullptr;
    if (relative.find('\0') != std::string_view::npos)
        why = "holds a NUL byte";
    else if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\'))
        why = "is absolute";
    else if (relative.size() >= 2 && relative[1] == ':')
        why = "has a drive prefix";
    else {
        // Any ".." segment, with either separator, even one that would stay inside.
        std::size_t start = 0;
        // The bound includes size(), where substr still gives an empty segment instead of
        // throwing. Whole segments are compared: "a/../b" is refused at its second segment, while
        // "a..b" passes.
        while (start <= relative.size()) {
            std::size_t end = relative.find_first_of("/\\", start);
            if (end == std::string_view::npos) end = relative.size();
            if (relative.substr(start, end - start) == "..") {
                why = "has a '..' segment";
                break;
            }
            start = end + 1;
        }
    }
    if (!why) return true;
    RT_LOG("{}: [{}] refused: {}", tag, relative, why);
    return false;
}

std::optional<std::string> ContentPath::findFile(std::string_view path, std::string_view tag) {
    return resolve(path, tag, false);
}

std::optional<std::string> ContentPath::findFolder(std::string_view path, std::string_view tag) {
    return resolve(path, tag, true);
}
