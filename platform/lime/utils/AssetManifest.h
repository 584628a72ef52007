// AssetManifest: the list of assets of one library, read from manifest/<lib>.json:
//   { "name": "shared", "rootPath": "assets/shared/",
//     "assets": [ { "id": "assets/shared/images/a.png", "path": "assets/shared/images/a.png",
//                   "type": "IMAGE", "size": 1234 } ] }
// Without a manifest file the library is built by scanning its folder under assets/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lime/utils/AssetType.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace lime {

// One asset of a library.
struct AssetEntry {
    std::string id;    // identifier inside the library ("assets/shared/images/a.png")
    std::string path;  // disk path relative to the working directory, confined under assets/
    AssetType type = AssetType::BINARY;
    std::optional<std::int64_t> size;  // bytes, when the manifest gives it
};

class AssetManifest : public rt::Object {
public:
    RT_CLASS(AssetManifest, "lime.utils.AssetManifest")

    AssetManifest() = default;

    // Reads the manifest at [path]. A missing file builds the library named by the file's stem
    // by scanning its folder (fromDirectory); null (logged) when the file does not parse, is not
    // a manifest, or neither the file nor the folder exists. [rootPath] replaces the
    // manifest's own root when not empty.
    static std::shared_ptr<AssetManifest> loadFromFile(const std::string& path, const std::string& rootPath = "");
    // Parses manifest text; [fileName] labels the log lines. Entries whose path leaves assets/
    // are dropped with a log line; an unknown type reads as BINARY.
    static std::shared_ptr<AssetManifest> parse(std::string_view text, std::string_view fileName);
    // Scans the library's folder: assets/<lib>/ for a named library, or assets/ without the
    // folders in [skipFolders] for "default". Null when the folder does not exist.
    static std::shared_ptr<AssetManifest> fromDirectory(const std::string& libraryName,
                                                        const std::vector<std::string>& skipFolders = {});
    // The type a scanned file gets from its extension and folder (.ogg under music/ or songs/
    // is MUSIC, other .ogg SOUND, ...).
    static AssetType typeForFile(std::string_view relativePath);

    std::string name;
    std::string rootPath;
    std::vector<AssetEntry> assets;
};

}  // namespace lime
