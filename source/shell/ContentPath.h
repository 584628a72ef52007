// ContentPath: turns names that come from content (song, stage and week names, mod folder
// names from the mod list) into disk paths under assets/ or mods/. The rule is the one Paths
// applies to keys (rt::fs::confine): a name that is absolute, has a drive prefix, holds a NUL
// byte or has a ".." that climbs out of its base folder is refused with one log line and treated
// as missing; a ".." that stays inside is resolved. A file or folder whose links lead out of the
// game folder counts as missing too. Lookups take the exact name first, then a case-insensitive
// match.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ContentPath {
public:
    // True when [relative] may name something under a base folder: not empty-rooted ("/x",
    // "\x", "C:x"), no NUL byte and no ".." that climbs out. Logs one line under [tag] when
    // refused.
    static bool isSafe(std::string_view relative, std::string_view tag);
    // The existing regular file for [path] (its first segment is the base folder, "assets" or
    // "mods"), or nullopt when it is missing, a folder, or refused.
    static std::optional<std::string> findFile(std::string_view path, std::string_view tag);
    // The same for an existing folder.
    static std::optional<std::string> findFolder(std::string_view path, std::string_view tag);
};
