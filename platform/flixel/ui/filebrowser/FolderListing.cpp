/*
 * Supplies the browser with its folder listing and checks typed file names. listFolder puts
 * folders ahead of files and passes only the files through matchesFilters, which tries each
 * pattern with a small case-insensitive glob.
 */
#include "platform/flixel/ui/filebrowser/FolderListing.h"

#include <filesystem>

#include "runtime/fs/FileSystem.h"

namespace flixel {

namespace {

// Folds ASCII letters only; other bytes must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Glob match with backtracking on the last "*" only, which is enough for these patterns.
bool glob(const std::string& pattern, const std::string& name) {
    // star is the last "*" seen and mark the name position where its match ends. On a mismatch the
    // star takes one more byte: "*.txt" on "a.txt" fails at "a", moves mark to 1, then matches the
    // rest.
    std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

bool matchesFilters(const std::string& name, const std::vector<dialogs::FileFilterSpec>& filters) {
    bool any = false;
    for (const auto& f : filters)
        for (const auto& pattern : f.patterns) {
            any = true;
            if (glob(pattern, name)) return true;
        }
    // Filters without a single pattern let every name through.
    return !any;
}

std::vector<FolderEntry> listFolder(const std::string& path,
                                    const std::vector<dialogs::FileFilterSpec>& filters) {
    std::vector<FolderEntry> folders, files;
    std::filesystem::path here(path);
    // The root has no relative part, so it gets no ".." entry.
    if (here.has_relative_path()) folders.push_back({"..", true});
    for (const auto& name : rt::fs::listDirectory(path)) {
        std::string full = (here / name).string();
        if (rt::fs::isDirectory(full)) folders.push_back({name, true});
        else if (matchesFilters(name, filters)) files.push_back({name, false});
    }
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

std::optional<std::string> fileNameProblem(const std::string& name) {
    if (name.empty()) return "type a file name";
    if (name == "." || name == "..") return "\"" + name + "\" is not a file name";
    // The length 3 is needed to include the zero byte, where a plain literal would end.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return "a file name cannot hold / or \\";
    return std::nullopt;
}

}  // namespace flixel
