/*
 * Produces the asset list of a library, either from manifest JSON or, when the manifest file does
 * not exist, by walking the library's folder. Both routes give entries whose path starts with
 * "assets/", which AssetLibrary relies on when it strips that prefix to read a file. A folder scan
 * for the default library leaves out the folders of the libraries registered in Assets, so those
 * names must be registered before it is loaded.
 */
#include "platform/lime/utils/AssetManifest.h"

#include <algorithm>
#include <functional>

#include "platform/lime/utils/Assets.h"
#include "runtime/manifest/ManifestRules.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"

namespace lime {

namespace {

constexpr std::string_view kAssetsPrefix = "assets/";

// [path] confined under assets/ ("assets/images/a.png"); nullopt when it leaves the folder or
// names the folder itself ("assets/.").
std::optional<std::string> confineToAssets(std::string_view path) {
    std::string normal(path);
    // Separators are unified before the prefix test, so "assets\images\a.png" passes just as its
    // slash form does.
    std::replace(normal.begin(), normal.end(), '\\', '/');
    if (!normal.starts_with(kAssetsPrefix)) return std::nullopt;
    auto confined = rt::fs::confine("assets", std::string_view(normal).substr(kAssetsPrefix.size()));
    // The prefix is tested again on the result, with its slash, so that a path reduced to the bare
    // folder is refused. This is also what lets readFile drop the prefix by its length alone.
    if (!confined.ok() || !confined.value().starts_with(kAssetsPrefix)) return std::nullopt;
    return confined.value();
}

// The file name of [path] without folders and extension ("manifest/week3.json" → "week3").
std::string stem(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "week3.old.json" gives "week3.old". Without a dot, rfind
    // returns npos and the whole name is kept.
    return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

AssetType AssetManifest::typeForFile(std::string_view relativePath) {
    // A type name that parseAssetType does not know falls back to BINARY, so a scanned file always
    // gets a type.
    return parseAssetType(rt::manifest::typeNameForFile(relativePath)).value_or(AssetType::BINARY);
}

std::shared_ptr<AssetManifest> AssetManifest::parse(std::string_view text, std::string_view fileName) {
    auto parsed = rt::json::parse(text, fileName);
    RT_FAIL_IF(!parsed.ok(), nullptr, "ASSETS: manifest does not parse: {}", parsed.error().describe());
    const rt::MapRef& root = parsed.value().asMap();
    RT_FAIL_IF(!root, nullptr, "ASSETS: [{}] a manifest is a JSON object", fileName);

    auto manifest = std::make_shared<AssetManifest>();
    // An empty name or root is not refused here: Assets::loadLibrary fills in an empty name, and
    // loadFromFile can replace the root.
    manifest->name = root->get("name").asString();
    manifest->rootPath = root->get("rootPath").asString();
    rt::ArrayRef list = root->get("assets").asArray();
    // A manifest without an asset array is accepted and gives an empty library, not a failure.
    if (!list) return manifest;
    // A bad entry costs only itself; the rest of the list still loads.
    for (const rt::Value& item : *list) {
        const rt::MapRef& m = item.asMap();
        if (!m || !m->get("id").isString() || m->get("id").asString().empty()) {
            RT_LOG("ASSETS: [{}] an asset entry without an id is skipped", fileName);
            continue;
        }
        AssetEntry entry;
        entry.id = m->get("id").asString();
        // Without a path the id serves as one, so the id itself must then lie under assets/.
        std::string path = m->get("path").isString() ? m->get("path").asString() : entry.id;
        auto confined = confineToAssets(path);
        if (!confined) {
            RT_LOG("ASSETS: [{}] asset '{}' skipped: its path '{}' is not under assets/", fileName, entry.id, path);
            continue;
        }
        entry.path = *confined;
        auto type = parseAssetType(m->get("type").asString());
        if (!type) RT_LOG("ASSETS: [{}] asset '{}' has an unknown type, read as BINARY", fileName, entry.id);
        entry.type = type.value_or(AssetType::BINARY);
        // Saturating: a size out of range in the file must not be a plain (undefined) cast.
        if (m->get("size").isNumber()) entry.size = rt::fromValue<std::int64_t>(m->get("size"));
        manifest->assets.push_back(std::move(entry));
    }
    return manifest;
}

std::shared_ptr<AssetManifest> AssetManifest::fromDirectory(const std::string& libraryName,
                                                            const std::vector<std::string>& skipFolders) {
    bool isDefault = libraryName == "default";
    std::string folder = isDefault ? std::string("assets") : "assets/" + libraryName;
    if (!rt::fs::isDirectory(folder)) return nullptr;

    auto manifest = std::make_shared<AssetManifest>();
    manifest->name = libraryName;
    manifest->rootPath = folder + "/";
    // Depth-first in sorted order, so the entries come out sorted by path.
    std::function<void(const std::string&, bool)> walk = [&](const std::string& dir, bool top) {
        for (const std::string& name : rt::fs::listDirectory(dir)) {
            // Names are skipped only at the top of the default library. With "shared" in the list,
            // "assets/shared" is left out, but "assets/images/shared" is still walked.
            if (top && isDefault && std::find(skipFolders.begin(), skipFolders.end(), name) != skipFolders.end())
                continue;
            std::string path = dir + "/" + name;
            if (rt::fs::isDirectory(path)) {
                walk(path, false);
            } else if (rt::fs::isFile(path)) {
                AssetEntry entry;
                // The id is the full path including the library's folder, such as
                // "assets/week3/images/a.png", the same form as in a written manifest.
                entry.id = path;
                entry.path = path;
                // The type is judged without the "assets/" part but with the library folder:
                // "assets/week3/music/a.ogg" is passed on as "week3/music/a.ogg".
                entry.type = typeForFile(std::string_view(path).substr(kAssetsPrefix.size()));
                // If the size cannot be had, the field stays unset and the entry is kept.
                if (auto size = rt::fs::fileSize(path)) entry.size = static_cast<std::int64_t>(*size);
                manifest->assets.push_back(std::move(entry));
            }
        }
    };
    walk(folder, true);
    return manifest;
}

std::shared_ptr<AssetManifest> AssetManifest::loadFromFile(const std::string& path, const std::string& rootPath) {
    std::shared_ptr<AssetManifest> manifest;
    // Only a missing file leads to the folder scan. A file that exists but cannot be read or
    // parsed gives null, so a damaged manifest is not hidden behind a scan.
    if (rt::fs::exists(path)) {
        auto text = rt::fs::readText(path);
        RT_FAIL_IF(!text.ok(), nullptr, "ASSETS: {} cannot read the manifest", text.error().message());
        manifest = parse(text.value(), path);
    } else {
        std::string lib = stem(path);
        std::vector<std::string> skip;
        // The skip list matters only when the stem is "default"; fromDirectory ignores it for a
        // named library.
        if (rt::MapRef paths = Assets::libraryPaths())
            for (const std::string& name : paths->keys())
                if (name != "default") skip.push_back(name);
        manifest = fromDirectory(lib, skip);
        RT_FAIL_IF(!manifest, nullptr, "ASSETS: [{}] no manifest and no folder for library '{}'", path, lib);
        RT_LOG("ASSETS: [{}] no manifest; library '{}' built from its folder ({} assets)", path, lib,
               manifest->assets.size());
    }
    // parse may have returned null, hence the test. The given root also replaces the one a folder
    // scan has set.
    if (manifest && !rootPath.empty()) manifest->rootPath = rootPath;
    return manifest;
}

}  // namespace lime

// ---- Reflection

namespace lime {

void AssetManifest::reflect(rt::ClassBuilder<AssetManifest>& c) {
    c.constructor<>()
        .field("name", &AssetManifest::name)
        .field("rootPath", &AssetManifest::rootPath)
        .staticMethod(
            "loadFromFile",
            [](const std::string& path, const std::string& rootPath) { return loadFromFile(path, rootPath); },
            rt::defaults(""));
}

}  // namespace lime
