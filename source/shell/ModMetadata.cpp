/*
 * Builds the mods manager's record of one mod folder: the constructor puts the defaults in first,
 * then lets each usable member of modname.json replace its own. The folder name is checked before
 * it becomes part of a path. A refused name, or a missing, unreadable or empty file, leaves the
 * defaults, while text that does not parse throws.
 */
#include "source/shell/ModMetadata.h"

#include <algorithm>

#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/menus/ModsMenuState.h"

namespace {

// The truth of a JSON value as a flag: true, or a non-zero number.
bool truthOf(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return rt::toNumber(v) != 0;
    // Strings and null land here, so a quoted "true" or an absent member reads as false.
    return false;
}

}  // namespace

bool ModMetadata::isModFolderName(std::string_view folder, std::string_view tag) {
    if (folder.empty() || folder == "." || folder == ".." || folder.find('/') != std::string_view::npos ||
        folder.find('\\') != std::string_view::npos) {
        RT_LOG("{}: [{}] refused: not a folder name directly under mods/", tag, folder);
        return false;
    }
    return ContentPath::isSafe(folder, tag);
}

ModMetadata::ModMetadata(std::string folderName)
    : folder(folderName), name(folderName), description(kNoDescription), color(ModsMenuState::defaultColor) {
    if (!isModFolderName(folder, "MODS")) return;
    auto path = ContentPath::findFile("mods/" + folder + "/modname.json", "MODS");
    if (!path) return;
    auto text = rt::fs::readText(*path, rt::fs::ReadKind::Record);
    if (!text.ok()) {
        RT_LOG("MODS: {}", text.error().message());
        return;
    }
    if (text.value().empty()) return;
    auto parsed = rt::json::parse(text.value(), *path);
    // Leaves the constructor by exception, so the caller gets no half-filled object.
    if (!parsed.ok()) throw ContentError(parsed.error().describe());

    const rt::Value& record = parsed.value();
    // A top level that is not a map yields null for each key; the type tests below then fail and
    // the defaults stay.
    auto member = [&](const char* key) { return record.isMap() ? record.asMap()->get(key) : rt::Value(); };
    const rt::Value colors = member("color");
    const rt::Value fileDescription = member("description");
    const rt::Value fileName = member("name");
    const rt::Value fileRestart = member("restart");

    if (fileName.isString() && !fileName.asString().empty()) name = fileName.asString();
    if (fileDescription.isString() && !fileDescription.asString().empty()) description = fileDescription.asString();
    // The placeholders a template file ships with count as unset.
    if (fileName.isString() && fileName.asString() == "Name") name = folder;
    // Must follow the assignments above, which have already copied the placeholder in. The match
    // is exact, so "description" in lower case is kept as real text.
    if (fileDescription.isString() && fileDescription.asString() == "Description") description = kNoDescription;

    if (colors.isArray() && colors.asArray()->size() > 2) {
        const auto& list = *colors.asArray();
        if (list[0].isNumber() && list[1].isNumber() && list[2].isNumber()) {
            auto channel = [&](std::size_t i) {
                // Clamped before the cast, since a double outside the integer's range has no
                // defined conversion: 300 gives 255, -5 gives 0 and 12.9 gives 12.
                return static_cast<std::uint32_t>(std::clamp(rt::toNumber(list[i]), 0.0, 255.0));
            };
            // [255, 128, 0] gives 0xFFFF8000, stored signed as -32768; the top byte makes the
            // colour opaque.
            color = static_cast<std::int32_t>(0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2));
        }
    }
    restart = truthOf(fileRestart);
}

#include "runtime/reflect/ClassBuilder.h"

void ModMetadata::reflect(rt::ClassBuilder<ModMetadata>& c) {
    c.constructor<std::string>({"folder"})
        .field("folder", &ModMetadata::folder)
        .field("name", &ModMetadata::name)
        .field("description", &ModMetadata::description)
        .field("color", &ModMetadata::color)
        .field("restart", &ModMetadata::restart)
        .field("alphabet", &ModMetadata::alphabet)
        .field("icon", &ModMetadata::icon);
}
