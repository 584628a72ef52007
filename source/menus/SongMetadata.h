// SongMetadata: one free-play row: the song's name, its week's index in WeekData.weeksList, the
// health-icon name, the background tint and the mod folder that was current when it was made.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

class SongMetadata : public rt::Object {
    RT_CLASS(SongMetadata, "SongMetadata")
    // The four values as given; folder from Paths.currentModDirectory now.
    SongMetadata(std::string song, std::int32_t week, std::string songCharacter, std::int32_t color);

    std::string songName;
    std::int32_t week = 0;
    std::string songCharacter;
    std::int32_t color = static_cast<std::int32_t>(0xFF9271FD);
    std::string folder;
};
