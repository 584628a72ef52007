// FolderListing: what the in-game file browser shows for a folder and how it checks a typed
// name. Kept apart from the panel so the rules can be checked without a game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/FileDialogBackend.h"

namespace flixel {

struct FolderEntry {
    // Entry name ("..": the parent folder).
    std::string name;
    bool isFolder = false;
};

// The entries of folder [path]: ".." first (except at the root), then the sub-folders, then the
// files that match [filters] (every file when there are none), each part sorted by name.
std::vector<FolderEntry> listFolder(const std::string& path,
                                    const std::vector<dialogs::FileFilterSpec>& filters);

// True when file name [name] matches one of [filters]' glob patterns ("*" any run of
// characters, "?" one character, letters compared ignoring ASCII case); true without filters.
bool matchesFilters(const std::string& name, const std::vector<dialogs::FileFilterSpec>& filters);

// Why [name] cannot be a file name typed in the browser (empty, ".", "..", a folder separator
// or a NUL byte in it), or nullopt when it can.
std::optional<std::string> fileNameProblem(const std::string& name);

}  // namespace flixel
