// Where a path lies among the game's own folders, and the one rule for what mod scripts (the
// Lua libraries they keep, every host function, snippets) may reach. Paths are judged with
// their links and ".." parts resolved on the real file system (Resolve.h).
//
// The game folder is the working folder; its assets/ and mods/ folders are the game's own and
// may be links to elsewhere (an installed game often has them so). Below them, links are
// judged by where they lead:
// - a script reads only inside the game folder, assets/ or mods/, and only files, folders and
//   missing names (never a FIFO, device or socket, whose opening could stall the game);
// - a script writes, renames and removes only below mods/, and there never the mod list
//   (modsList.txt), assets/, the executable or the save folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt::fs {

// The folder every mod lies in, relative to the game folder.
inline constexpr const char* kModsFolder = "mods";
// The game's own content folder, relative to the game folder.
inline constexpr const char* kAssetsFolder = "assets";
// The mod list's name, in the game folder (and refused under mods/ too, where saveFile puts it).
inline constexpr const char* kModListFile = "modsList.txt";

// True when [path] resolves inside the game folder, its assets/ or its mods/ folder.
bool resolvesInsideGame(const std::string& path);

// Why a script may not read [path] (a text such as "is outside the game folder", to follow
// the path in a message); nullopt when it may.
std::optional<std::string> scriptReadRefusal(const std::string& path);
// Why a script may not write, rename or remove [path]; nullopt when it may.
std::optional<std::string> scriptWriteRefusal(const std::string& path);
// Why a script may not change the file at [path] in place (io.open for writing or appending):
// scriptWriteRefusal, and a file with another name elsewhere (a hard link, which a mod archive
// can bring) is refused too, since writing it would change that other file.
std::optional<std::string> scriptOverwriteRefusal(const std::string& path);

// For an error about a missing file named [key] (a key such as "images/x.json" or a path): when
// a content path ending in [key] was refused lately as leading out of the game (FileSystem.h's
// content reads and contentStaysInside), the text " ([path] refused: resolves outside the game
// folder)" to add to the error; else "".
std::string refusalNote(std::string_view key);

// Sets the save folder, which scripts never write into wherever it lies (empty: none).
void setScriptSaveFolder(const std::string& folder);

}  // namespace rt::fs
