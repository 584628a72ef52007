/*
 * Decides which paths mod scripts may read, write or overwrite, by comparing fully resolved paths
 * with the resolved roots of the game. The read rule accepts a path under one of three roots,
 * while the write rule demands a place below mods/ and then rules out protected targets one by
 * one. The overwrite rule runs the write rule first and adds a hard link test. A refusal comes
 * back as text and nullopt means allowed. The save folder is the one piece of shared state,
 * guarded by its own mutex.
 */
#include "runtime/fs/ScriptAccess.h"

#include "runtime/fs/FileSystem.h"
#include "runtime/fs/Resolve.h"

#include <mutex>

#include <sys/stat.h>

namespace rt::fs {
namespace {

// True when resolved [target] is resolved [base] or lies below it.
bool within(const std::string& base, const std::string& target) {
    if (base == "/") return true;
    // The character after the prefix must be a slash, so with base "/g/mods" the target
    // "/g/mods/a" matches but "/g/mods2" does not. The root "/" already ends in its slash and
    // would fail this test, hence the case above.
    return target == base ||
           (target.size() > base.size() && target.compare(0, base.size(), base) == 0 && target[base.size()] == '/');
}

// Strict form of within(): the base itself does not count, and an unresolved base contains
// nothing.
bool below(const std::optional<std::string>& base, const std::string& target) {
    return base && *base != target && within(*base, target);
}

struct SaveFolder {
    std::mutex mutex;
    std::string path;
};

SaveFolder& saveFolder() {
    static SaveFolder folder;
    return folder;
}

// True when [path] exists and is something other than a file or a folder.
bool isSpecialFile(const std::string& path) {
    struct stat info {};
    // stat() follows links, so the file a link leads to is judged; a missing name passes as not
    // special.
    if (::stat(path.c_str(), &info) != 0) return false;
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

}  // namespace

bool resolvesInsideGame(const std::string& path) {
    const auto target = resolvePath(path);
    if (!target) return false;
    // The game folder first: nearly every path lies there, and it needs one resolution more.
    for (const char* root : {".", kAssetsFolder, kModsFolder}) {
        const auto base = resolvePath(root);
        if (base && within(*base, *target)) return true;
    }
    return false;
}

std::optional<std::string> scriptReadRefusal(const std::string& path) {
    if (!resolvesInsideGame(path)) return std::string("is outside the game folder");
    if (isSpecialFile(path)) return std::string("is not a regular file");
    // The script's own file library writes it next: lookups that keep answers must ask again.
    noteChange();
    return std::nullopt;
}

std::optional<std::string> scriptWriteRefusal(const std::string& path) {
    const auto target = resolvePath(path);
    // An unresolvable path or mods/ folder refuses the write, and so does mods/ itself, which a
    // script could otherwise rename or remove.
    if (!target || !below(resolvePath(kModsFolder), *target))
        return std::string("is outside mods/ (scripts write only there)");
    for (const std::string& list : {std::string(kModListFile), std::string(kModsFolder) + "/" + kModListFile}) {
        // Compares two optionals; target holds a value here, so a list path that fails to resolve
        // never matches.
        if (resolvePath(list) == target) return std::string("is the mod list");
    }
    const auto assets = resolvePath(kAssetsFolder);
    const auto program = resolvePath("/proc/self/exe");
    if ((assets && within(*assets, *target)) || program == target) return std::string("is part of the game");
    SaveFolder& save = saveFolder();
    std::unique_lock lock(save.mutex);
    // Copied under the lock, so that the path resolution below runs without holding it.
    const std::string saves = save.path;
    lock.unlock();
    if (!saves.empty()) {
        const auto base = resolvePath(saves);
        if (base && within(*base, *target)) return std::string("is in the save folder");
    }
    if (isSpecialFile(path)) return std::string("is not a regular file");
    return std::nullopt;
}

std::optional<std::string> scriptOverwriteRefusal(const std::string& path) {
    if (auto refused = scriptWriteRefusal(path)) return refused;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink > 1)
        return std::string("is a hard link to another file");
    return std::nullopt;
}

// Stores the text as given; it is resolved at each write check, so a relative folder follows the
// working folder of that moment.
void setScriptSaveFolder(const std::string& folder) {
    SaveFolder& save = saveFolder();
    std::lock_guard lock(save.mutex);
    save.path = folder;
}

}  // namespace rt::fs
