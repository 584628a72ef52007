/*
 * Answers lookups by identifier from an index built once out of a manifest, and reads file
 * contents from disk at each request. Both hash maps hold positions in the sorted entry vector, so
 * it must not be reordered or shortened once they are filled. Scripts reach these lookups through
 * the reflection table, where a type filter arrives as a value that may be null.
 */
#include "platform/lime/utils/AssetLibrary.h"

#include <algorithm>

#include "runtime/fs/FileSystem.h"
#include "runtime/log/Log.h"
#include "platform/lime/utils/AssetTypeArg.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/value/TextOrNull.h"

namespace lime {

namespace {

// Only A to Z are folded. Other bytes stay as they are, so non-ASCII letters must match exactly.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifest(const std::shared_ptr<AssetManifest>& manifest) {
    if (!manifest) return nullptr;
    auto lib = std::make_shared<AssetLibrary>();
    lib->name_ = manifest->name;
    lib->rootPath_ = manifest->rootPath;
    lib->entries_ = manifest->assets;
    // Sorting has to come before indexing, because the maps store positions. The stable sort keeps
    // manifest order among equal ids, so the entry written first is the one found.
    std::stable_sort(lib->entries_.begin(), lib->entries_.end(),
                     [](const AssetEntry& a, const AssetEntry& b) { return a.id < b.id; });
    for (std::size_t i = 0; i < lib->entries_.size(); ++i) {
        // A repeated id keeps its first entry.
        lib->byId_.emplace(lib->entries_[i].id, i);
        // emplace does not overwrite: with "A.png" and "a.png", the folded key "a.png" leads to
        // "A.png", which sorts first by byte value.
        lib->byLower_.emplace(lowerAscii(lib->entries_[i].id), i);
    }
    return lib;
}

const AssetEntry* AssetLibrary::find(std::string_view id) const {
    auto exact = byId_.find(std::string(id));
    // The returned pointer refers into entries_, so it must not be used after the library is gone.
    if (exact != byId_.end()) return &entries_[exact->second];
    auto folded = byLower_.find(lowerAscii(id));
    return folded == byLower_.end() ? nullptr : &entries_[folded->second];
}

bool AssetLibrary::exists(std::string_view id, std::optional<AssetType> type) const {
    const AssetEntry* e = find(id);
    return e && assetTypeMatches(type, e->type);
}

std::optional<std::string> AssetLibrary::getPath(std::string_view id) const {
    const AssetEntry* e = find(id);
    if (!e) return std::nullopt;
    return e->path;
}

std::optional<std::string> AssetLibrary::getText(std::string_view id) const {
    const AssetEntry* e = find(id);
    // An unknown id returns without a log line here; only a failed read is logged below.
    if (!e) return std::nullopt;
    auto text = readFile(*e);
    RT_FAIL_IF(!text.ok(), std::nullopt, "ASSETS: {}", text.error().message());
    return std::move(text).value();
}

// The path must begin with "assets/", since that many characters are cut off before the lookup:
// "assets/images/a.png" is searched for as "images/a.png" under the folder. Needs no library, only
// an entry.
rt::Result<std::string, rt::fs::FsError> AssetLibrary::readFile(const AssetEntry& e) {
    // Entry paths were confined under assets/ when the manifest was read.
    std::string_view relative = std::string_view(e.path).substr(std::string_view("assets/").size());
    auto disk = rt::fs::resolveCaseInsensitive("assets", relative);
    if (!disk) return rt::fail(rt::fs::FsError{e.path, "file of asset '" + e.id + "' is missing"});
    // Each kind of file under its own size cap.
    rt::fs::ReadKind kind = rt::fs::ReadKind::Text;
    // TEXT, BINARY and VIDEO entries stay under the text cap.
    if (e.type == AssetType::IMAGE) kind = rt::fs::ReadKind::Image;
    else if (e.type == AssetType::SOUND || e.type == AssetType::MUSIC) kind = rt::fs::ReadKind::Sound;
    else if (e.type == AssetType::FONT) kind = rt::fs::ReadKind::Font;
    auto text = rt::fs::readText(*disk, kind);
    if (!text.ok()) {
        rt::fs::FsError why = text.error();
        why.reason = "cannot read: " + why.reason;
        return rt::fail(std::move(why));
    }
    return std::move(text).value();
}

std::vector<std::string> AssetLibrary::list(std::optional<AssetType> type) const {
    std::vector<std::string> ids;
    // The ids come out sorted because entries_ is. An id repeated in the manifest is listed each
    // time, although find reaches only its first entry.
    for (const AssetEntry& e : entries_)
        if (assetTypeMatches(type, e.type)) ids.push_back(e.id);
    return ids;
}

}  // namespace lime

// ---- Reflection

namespace lime {

void AssetLibrary::reflect(rt::ClassBuilder<AssetLibrary>& c) {
    // The script form of exists checks the type name first, because assetTypeArg turns an unknown
    // name into nullopt, which would otherwise mean any type.
    c.staticMethod("fromManifest", &AssetLibrary::fromManifest)
        .field("onChange", &AssetLibrary::onChange)
        .method(
            "exists",
            [](AssetLibrary& self, const std::string& id, const rt::Value& type) {
                // An unknown type name matches nothing.
                return isAnswerableAssetTypeArg(type) && self.exists(id, assetTypeArg(type));
            },
            rt::defaults(rt::Value()))
        .method("getPath", [](AssetLibrary& self, const std::string& id) { return rt::textOrNull(self.getPath(id)); })
        .method("getText", [](AssetLibrary& self, const std::string& id) { return rt::textOrNull(self.getText(id)); })
        .method("list", [](AssetLibrary& self, const rt::Value& type) { return self.list(assetTypeArg(type)); },
                rt::defaults(rt::Value()));
}

}  // namespace lime
