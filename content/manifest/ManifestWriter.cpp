/*
 * Turns the files under a run folder's assets/ into one JSON manifest per library. scanAssets
 * walks the folder, builds an entry per file and groups the entries by the library that libraryOf
 * picks. writeManifests then turns each group into a document and writes it under manifest/. The
 * scan reads what is on disk at that moment, so the generators must have finished before it runs.
 */
#include "content/manifest/ManifestWriter.h"

#include <algorithm>
#include <map>

#include "content/common/Files.h"
#include "content/common/Json.h"
#include "runtime/manifest/ManifestRules.h"

namespace content {

namespace fs = std::filesystem;

const std::vector<std::string>& manifestLibraries() {
    static const std::vector<std::string> libs(rt::manifest::kLibraries.begin(), rt::manifest::kLibraries.end());
    return libs;
}

// With a library named week2, "week2/sounds/a.ogg" belongs to week2. A file directly under
// assets/, or in a folder that names no library, goes to "default".
std::string libraryOf(const std::string& relPath) {
    auto slash = relPath.find('/');
    if (slash == std::string::npos) return "default";
    std::string first = relPath.substr(0, slash);
    for (const auto& lib : manifestLibraries())
        if (lib != "default" && lib == first) return lib;
    return "default";
}

std::string assetType(const std::string& relPath) { return std::string(rt::manifest::typeNameForFile(relPath)); }

std::vector<std::pair<std::string, std::vector<ManifestEntry>>> scanAssets(const fs::path& runDir) {
    std::map<std::string, std::vector<ManifestEntry>> byLib;
    for (const auto& lib : manifestLibraries()) byLib[lib];
    fs::path assets = runDir / "assets";
    if (fs::is_directory(assets)) {
        for (const auto& e : fs::recursive_directory_iterator(assets)) {
            if (!e.is_regular_file()) continue;
            // generic_string gives '/' separators on every platform, which libraryOf needs to find
            // the first folder.
            std::string rel = fs::relative(e.path(), assets).generic_string();
            if (rel.find(".tmp") != std::string::npos) continue; // a generator's half-written temporary
            ManifestEntry entry;
            entry.path = "assets/" + rel;
            entry.id = entry.path;
            entry.type = assetType(rel);
            entry.size = e.file_size();
            byLib[libraryOf(rel)].push_back(std::move(entry));
        }
    }
    std::vector<std::pair<std::string, std::vector<ManifestEntry>>> out;
    // Walking the library list instead of the map keeps the manifests in library order, and a
    // library without files still gets an empty list.
    for (const auto& lib : manifestLibraries()) {
        auto& list = byLib[lib];
        // Directory iteration has no set order, so sorting by id keeps the output stable between
        // runs.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        out.emplace_back(lib, std::move(list));
    }
    return out;
}

void writeManifests(const fs::path& runDir) {
    for (const auto& [lib, entries] : scanAssets(runDir)) {
        Json assets = Json::array();
        for (const auto& e : entries)
            assets.push(Json::object({{"id", e.id}, {"path", e.path}, {"type", e.type},
                                      {"size", static_cast<int64_t>(e.size)}}));
        // Entry paths stay relative to the run folder, not to rootPath.
        Json doc = Json::object({{"name", lib},
                                 {"rootPath", lib == "default" ? std::string("assets/") : "assets/" + lib + "/"},
                                 {"assets", assets}});
        writeFile(runDir / "manifest" / (lib + ".json"), doc.dump() + "\n");
    }
}

} // namespace content
