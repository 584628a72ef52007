// The rules the asset manifests follow, in one place for both of their sides: the engine's asset
// registry, which reads manifest/<library>.json and types the files a manifest lists without a
// type, and the content generator, which writes the manifests. Header-only and standard C++ only,
// so the generator uses it without linking the engine.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rt::manifest {

// The libraries, in the order their manifests are written and preloaded; "default" is the one
// for files outside the others' folders.
inline constexpr std::array<std::string_view, 9> kLibraries = {"videos", "songs", "shared", "week2", "week3",
                                                               "week4",  "week5", "week6",  "default"};

// The manifest's type name of a file at [relativePath] (relative to assets/, '/'-separated), by
// extension with letter case ignored: "IMAGE" (.png, .jpg, .jpeg), "MUSIC" (.ogg under a music/
// or songs/ folder anywhere on the path), "SOUND" (any other .ogg), "FONT" (.ttf, .otf), "VIDEO"
// (.mp4), "TEXT" (.json, .txt, .xml, .frag, .vert, .lua), else "BINARY".
inline std::string_view typeNameForFile(std::string_view relativePath) {
    std::string lower(relativePath);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::size_t dot = lower.rfind('.'), slash = lower.rfind('/');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string_view ext = hasExt ? std::string_view(lower).substr(dot + 1) : std::string_view();
    if (ext == "png" || ext == "jpg" || ext == "jpeg") return "IMAGE";
    if (ext == "ogg") {
        const std::string framed = "/" + lower;
        const bool music = framed.find("/music/") != std::string::npos || framed.find("/songs/") != std::string::npos;
        return music ? "MUSIC" : "SOUND";
    }
    if (ext == "ttf" || ext == "otf") return "FONT";
    if (ext == "mp4") return "VIDEO";
    if (ext == "json" || ext == "txt" || ext == "xml" || ext == "frag" || ext == "vert" || ext == "lua") return "TEXT";
    return "BINARY";
}

}  // namespace rt::manifest
