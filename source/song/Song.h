// Song: the chart loader. Charts are plain records (rt::MapRef, a "SongFile") read from
// data/<song>/<name>.json, a mod's copy before the built-in one, cleaned, parsed, marked valid
// for score saving and converted from the older layout (events kept among the notes, the
// background character under "player3"). The class itself also has the chart's fields, for
// scripts that create one by name; nothing in the game makes one.
// Depends on Paths, StageData and the JSON parser. Game-loop thread.
#pragma once

#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class Song : public rt::Object {
    RT_CLASS(Song, "Song")

    // Sets song, notes and bpm; the rest keep the defaults below.
    Song(std::string song, rt::ArrayRef notes, double bpm);

    std::string song;
    rt::ArrayRef notes;
    // Chart events; null until set.
    rt::ArrayRef events;
    // Beats per minute at the start of the song.
    double bpm = 0;
    bool needsVoices = true;
    // Note skin names; null means the default skin.
    rt::Value arrowSkin;
    rt::Value splashSkin;
    double speed = 1;
    // Stage name; null means chosen by song name.
    rt::Value stage;
    std::string player1 = "bf";
    std::string player2 = "dad";
    std::string gfVersion = "gf";

    // The chart [jsonInput] of song folder [folder]: both names are formatted as song folder
    // names, the file data/<folder>/<jsonInput>.json is read from the mods (Paths.modFolders)
    // or else from the assets, cut after its last "}", parsed, given to StageData.loadDirectory
    // (unless [jsonInput] is exactly "events") and converted. Throws ContentError when the file
    // is missing, does not parse (a text without "}" included), or has no "song" object, and
    // when the conversion finds no sections or a section without notes.
    static rt::MapRef loadFromJson(std::string_view jsonInput, std::string_view folder);
    // The "song" object of chart text [rawJson] with "validScore" set to true. Throws
    // ContentError when the text does not parse or has no "song" object.
    static rt::MapRef parseJSONshit(std::string_view rawJson, std::string_view fileName = "");
    // Converts an older chart in place: "gfVersion" from "player3", and when "events" is absent
    // or null, every note with a lane below 0 moved out of its section into "events".
    static void onLoadJson(const rt::MapRef& songJson);
};
