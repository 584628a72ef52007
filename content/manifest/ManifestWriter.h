// Writes one asset manifest per library by scanning the generated assets/ folder: the engine's
// asset registry reads manifest/<lib>.json to know every id, path, type and size.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// One manifest entry: id, run-folder-relative path, type code and size in bytes.
struct ManifestEntry {
    std::string id;
    std::string path;
    std::string type;
    uintmax_t size = 0;
};

// The nine libraries, in the order their manifests are written.
const std::vector<std::string>& manifestLibraries();

// The library that owns [relPath] (relative to assets/, '/'-separated): the first folder when it
// names one of the non-default libraries, else "default".
std::string libraryOf(const std::string& relPath);

// The type code of a file at [relPath] (relative to assets/), by the engine's manifest rules
// (runtime/manifest/ManifestRules.h).
std::string assetType(const std::string& relPath);

// Scans [runDir]/assets and returns the sorted entries of every library (all nine keys present).
std::vector<std::pair<std::string, std::vector<ManifestEntry>>> scanAssets(const std::filesystem::path& runDir);

// Writes [runDir]/manifest/<lib>.json for all nine libraries.
void writeManifests(const std::filesystem::path& runDir);

} // namespace content
