// The file system module: every file access of the program goes through here. Plain queries,
// whole-file reads, atomic writes, sorted listings, confinement of content-supplied paths to
// their base folder and the case-insensitive lookup used under assets/ and mods/.
// Over POSIX and std::filesystem; no call throws.
#pragma once

#include "runtime/value/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt::fs {

// Why a file operation failed, and on which path.
struct FsError {
    std::string path;
    std::string reason;
    // "[path] reason", ready for a tagged log line.
    std::string message() const { return "[" + path + "] " + reason; }
};

bool exists(const std::string& path);
// True for a regular file (or a link to one).
bool isFile(const std::string& path);
// True for a directory (or a link to one).
bool isDirectory(const std::string& path);

// Names (not paths) of the entries of folder [path], without "." and "..", sorted by their
// bytes; a missing or unreadable folder gives an empty list, and so does a content folder
// that resolves outside the game (contentStaysInside), which is not opened.
std::vector<std::string> listDirectory(const std::string& path);

// What a whole-file read is for. Each kind has its own size cap (one table in FileSystem.cpp):
//   Record  4 MiB    small JSON records (pack.json, modname.json, families.json)
//   Save    8 MiB    a save slot
//   Text    64 MiB   charts, atlases, scripts and other texts (the default)
//   Font    64 MiB
//   Sound   256 MiB  an encoded sound
//   Image   256 MiB  an encoded image: the largest bitmap (8192 pixels a side) as raw RGBA
enum class ReadKind { Record, Save, Text, Font, Sound, Image };
// The size cap of [kind] in bytes.
std::uint64_t readCap(ReadKind kind);

// The whole file as bytes in a string (no newline or encoding changes). Only regular files are
// read (opened non-blocking, so a FIFO or device cannot stall the call, and checked with
// fstat); one larger than its kind's cap is refused. Content (a relative path under assets/ or
// mods/, see isContentPath) is opened only when its resolved location, links followed, lies
// inside the game folder (the working folder) or its assets/ or mods/ folder, which may be
// links themselves (ScriptAccess.h): with openat2(RESOLVE_BENEATH) where the kernel has it,
// else by resolving first and checking the opened file with fstat.
Result<std::string, FsError> readText(const std::string& path, ReadKind kind = ReadKind::Text);
Result<std::vector<std::uint8_t>, FsError> readBytes(const std::string& path, ReadKind kind = ReadKind::Text);

// True when [path] names content: it is relative and its first part (after any "./") is
// "assets" or "mods".
bool isContentPath(std::string_view path);
// False when [path] is content whose resolved location lies outside the game folder and its
// assets/ and mods/ folders (a link leading out), with one log line per link that leads out;
// true for everything else. For lookups that report a file without reading it, so a refused
// one is treated as missing.
bool contentStaysInside(const std::string& path);

// Replaces the file at [path] with [data] atomically: writes a temporary file in the same
// folder, flushes it to disk and renames it over [path]. A file that was there keeps its
// permissions; on any failure it is left as it was, the temporary file is removed and the error
// is returned. Gives the number of bytes written.
Result<std::size_t, FsError> writeAtomic(const std::string& path, std::string_view data);

// Deletes the temporary files writeAtomic left beside [path] when the process writing them
// ended before it could finish (one killed during a write); those of live processes stay.
// Gives how many were deleted.
std::size_t removeStaleTemporaries(const std::string& path);

// How many times the game has written, removed or made a file or folder through this module since
// it started: a lookup that keeps answers knows from it when they may be stale.
std::uint64_t changeCount();
// Counts a change made around this module (a script's own file library writing a file it was let write).
void noteChange();

// Deletes the file at [path]; false when it is missing, is a folder or cannot be deleted.
bool remove(const std::string& path);
// Creates folder [path] and its missing parents; true when it exists as a folder afterwards.
bool makeDirectories(const std::string& path);

// Size in bytes of the file at [path], nullopt when it is not a readable file.
std::optional<std::uint64_t> fileSize(const std::string& path);
// Last modification time in whole seconds since 1970-01-01 UTC, nullopt when missing.
std::optional<std::int64_t> lastModified(const std::string& path);

// [relative] made into a path under [base], for paths that come from content or scripts.
// Backslashes count as separators; "." parts and repeated separators go. Refused: a NUL byte,
// an absolute path, a drive prefix such as "C:", and a ".." that would climb out of [base]
// (one that stays inside, as in "a/../b", is resolved to "b"). The check is on the text only:
// links inside [base] are followed as they are. An empty [relative] gives [base].
Result<std::string, FsError> confine(std::string_view base, std::string_view relative);

// The existing path under [base] for [relative] (confined as above): the exact name when it
// exists, else, part by part, the exact name or the first name in sorted order that equals it
// ignoring ASCII case. nullopt when a part has no match or the path is refused.
// With an [index], each folder is listed at most once for all lookups that share it.
class FolderIndex;
std::optional<std::string> resolveCaseInsensitive(std::string_view base, std::string_view relative,
                                                  FolderIndex* index = nullptr);

// Case-insensitive indexes of folders, each listed on first use and then reused: for a pass that
// looks up many names (the mod list), so it does not list a folder once per name. Keep one only
// for the pass: it does not see later changes on disk.
class FolderIndex {
public:
    // The entry of [folder] named [name] ignoring ASCII case (the first in sorted order when
    // several are), nullopt when none is.
    std::optional<std::string> find(const std::string& folder, std::string_view name);

private:
    // folder -> lower-case name -> the first real name in sorted order
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders_;
};

// Folder for per-user data: $XDG_DATA_HOME when set to an absolute path, else
// $HOME/.local/share (the home folder from the user database when $HOME is unset).
std::string dataHome();

}  // namespace rt::fs
