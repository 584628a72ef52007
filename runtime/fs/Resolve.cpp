#include "runtime/fs/Resolve.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace rt::fs {
namespace {

std::optional<std::string> realPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> out(::realpath(path.c_str(), nullptr), &std::free);
    if (!out) return std::nullopt;
    return std::string(out.get());
}

// Splits on '/', dropping empty and "." parts.
std::vector<std::string> parts(std::string_view path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") out.emplace_back(part);
        start = end + 1;
    }
    return out;
}

std::string absolute(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (!cwd) return path;
    return std::string(cwd.get()) + "/" + path;
}

}  // namespace

std::optional<std::string> resolvePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    if (auto whole = realPath(path)) return whole;

    // Walk up to the nearest existing parent, then append the missing tail folded lexically.
    std::vector<std::string> all = parts(absolute(path));
    for (std::size_t keep = all.size(); keep-- > 0;) {
        std::string head = "/";
        for (std::size_t i = 0; i < keep; ++i) head += (i ? "/" : "") + all[i];
        auto resolved = realPath(head);
        if (!resolved) continue;
        // The first missing part must be missing indeed: an entry there that did not resolve is
        // a link leading nowhere (or round in a loop), and opening it would follow it.
        struct stat entry {};
        if (keep < all.size() && all[keep] != ".." && ::lstat((*resolved + "/" + all[keep]).c_str(), &entry) == 0)
            return std::nullopt;
        std::vector<std::string> out = parts(*resolved);
        for (std::size_t i = keep; i < all.size(); ++i) {
            if (all[i] == "..") {
                if (!out.empty()) out.pop_back();
            } else {
                out.push_back(all[i]);
            }
        }
        std::string joined;
        for (const std::string& p : out) joined += "/" + p;
        return joined.empty() ? std::string("/") : joined;
    }
    return std::nullopt;
}

bool resolvesInside(const std::string& root, const std::string& path) {
    auto base = resolvePath(root);
    auto target = resolvePath(path);
    if (!base || !target) return false;
    if (*base == "/") return true;
    return *target == *base ||
           (target->size() > base->size() && target->compare(0, base->size(), *base) == 0 &&
            (*target)[base->size()] == '/');
}

}  // namespace rt::fs
