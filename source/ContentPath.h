// ContentPath: turns names that come from content (song, stage and week names, mod folder
// names from the mod list) into disk paths under assets/ or mods/. A name that is absolute,
// holds a NUL byte or a ".." segment is refused with one log line and treated as missing.
// Lookups take the exact name first, then a case-insensitive match.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ContentPath {
public:
    // True when [relative] may name something under a base folder: not empty-rooted ("/x",
    // "\x", "C:x"), no NUL byte and no ".." segment. Logs one line under [tag] when refused.
    static bool isSafe(std::string_view relative, std::string_view tag);
    // The existing regular file for [path] (its first segment is the base folder, "assets" or
    // "mods"), or nullopt when it is missing, a folder, or refused.
    static std::optional<std::string> findFile(std::string_view path, std::string_view tag);
    // The same for an existing folder.
    static std::optional<std::string> findFolder(std::string_view path, std::string_view tag);
};
