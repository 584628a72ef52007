// AssetLibrary: the assets of one library, by identifier, built from its manifest. Reads go to
// the disk path of the entry, looked up case-insensitively under assets/.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/lime/app/Event.h"
#include "platform/lime/utils/AssetManifest.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/value/Result.h"

namespace lime {

class AssetLibrary : public rt::Object {
public:
    RT_CLASS(AssetLibrary, "lime.utils.AssetLibrary")

    AssetLibrary() = default;

    // A library holding the manifest's assets; null when [manifest] is null.
    static std::shared_ptr<AssetLibrary> fromManifest(const std::shared_ptr<AssetManifest>& manifest);

    // The entry of [id]: the exact identifier first, then one equal ignoring ASCII case (the
    // first in sorted order). Null when there is none.
    const AssetEntry* find(std::string_view id) const;
    // True when the library has [id] of a type that answers [type] (see assetTypeMatches).
    bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt) const;
    // The disk path of [id] relative to the working directory; nullopt when unknown.
    std::optional<std::string> getPath(std::string_view id) const;
    // The whole file of [id]; nullopt (logged) when unknown or unreadable.
    std::optional<std::string> getText(std::string_view id) const;
    std::optional<std::string> getBytes(std::string_view id) const { return getText(id); }
    // The whole file of [entry] as it is on disk now, read as getText reads it (looked up
    // ignoring case under assets/, under its type's size cap); the error says why it cannot be.
    static rt::Result<std::string, rt::fs::FsError> readFile(const AssetEntry& entry);
    // Identifiers of the assets that answer [type], sorted.
    std::vector<std::string> list(std::optional<AssetType> type = std::nullopt) const;

    // Dispatched when the library's assets change (a reload); the registry forwards it.
    std::shared_ptr<Event> onChange = std::make_shared<Event>();

    const std::string& getName() const { return name_; }
    const std::string& getRootPath() const { return rootPath_; }
    std::size_t size() const { return entries_.size(); }

private:
    std::string name_;
    std::string rootPath_;
    std::vector<AssetEntry> entries_;                       // sorted by id
    std::unordered_map<std::string, std::size_t> byId_;     // exact id → entry
    std::unordered_map<std::string, std::size_t> byLower_;  // lower-cased id → first entry
};

}  // namespace lime
