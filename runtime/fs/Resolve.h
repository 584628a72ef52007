// Resolving containment check: whether a path, with its links and ".." parts resolved on the
// real file system, lies inside a root folder. The lexical confine() of FileSystem.h judges the
// text only; this one is for places where a link must not lead out (content reads, the script
// sandbox).
#pragma once

#include <optional>
#include <string>

namespace rt::fs {

// The absolute, link-free form of [path] (relative paths start at the working folder). A path
// that does not exist yet resolves through its nearest existing parent, with the missing tail
// appended as written (its ".." and "." parts folded). nullopt when [path] is empty, holds a
// NUL byte or no part of it can be resolved, and when its first missing part is there after all
// as a link that leads nowhere (opening it would create the file the link points at).
std::optional<std::string> resolvePath(const std::string& path);

// True when [path] resolves (as above) to [root] itself or to something below it; [root] is
// resolved the same way. A link that stays inside [root] is fine; one that leads out is not.
bool resolvesInside(const std::string& root, const std::string& path);

}  // namespace rt::fs
