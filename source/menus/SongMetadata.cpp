/*
 * Holds the plain data of one song row, and exposes its fields by name for reflection.
 */
#include "source/menus/SongMetadata.h"

#include "source/shell/Paths.h"

// The folder is no parameter but read from the global, so the caller must set the song's mod
// directory before constructing this.
SongMetadata::SongMetadata(std::string song, std::int32_t week, std::string songCharacter, std::int32_t color)
    : songName(std::move(song)), week(week), songCharacter(std::move(songCharacter)), color(color),
      folder(Paths::currentModDirectory) {}

#include "runtime/reflect/ClassBuilder.h"

void SongMetadata::reflect(rt::ClassBuilder<SongMetadata>& c) {
    c.constructor<std::string, std::int32_t, std::string, std::int32_t>({"song", "week", "songCharacter", "color"})
        .field("songName", &SongMetadata::songName)
        .field("week", &SongMetadata::week)
        .field("songCharacter", &SongMetadata::songCharacter)
        .field("color", &SongMetadata::color)
        .field("folder", &SongMetadata::folder);
}
