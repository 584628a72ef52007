// ModMetadata: what the mods manager shows of one mod folder: its display name, description,
// background colour and whether changing it needs a game restart, read from the folder's
// optional modname.json (mods/<folder>/modname.json, opened directly, never through the mod
// layers). The manager attaches the row's text and icon afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/AttachedSprite.h"

class ModMetadata : public rt::Object {
    RT_CLASS(ModMetadata, "ModMetadata")
    // The defaults for [folder], then whatever its modname.json sets. A file that does not parse
    // raises a ContentError (the top-level "Error" box).
    explicit ModMetadata(std::string folder);

    std::string folder;
    std::string name;
    std::string description;
    // ARGB; ModsMenuState.defaultColor unless the file gives [r, g, b].
    std::int32_t color = 0;
    bool restart = false;
    // The mods manager's row text and icon; null until it sets them.
    AlphabetRef alphabet;
    std::shared_ptr<AttachedSprite> icon;

    static constexpr const char* kNoDescription = "No description provided.";

    // True when [folder], a name read from the mod list or a listing, names one folder directly
    // under mods/: not empty, not "." or "..", no separator, and ContentPath's checks pass.
    // Logs one line under [tag] when refused.
    static bool isModFolderName(std::string_view folder, std::string_view tag);
};

using ModMetadataRef = std::shared_ptr<ModMetadata>;
