// FlxSave: a named save slot on disk (FlxG.save is the game's shared one). bind() loads the
// slot's file into `data`, a record scripts read and write by name; flush() writes it back
// atomically in the typed compact JSON form, so Bool, Int, Float, String, arrays and maps reload
// with their types. Slots live at <root>/<company>/<file>/<path>/<name>.json (setStorage).
// A slot whose file does not parse is reported, renamed aside to <name>.json.bad and starts empty.
// What scripts reach by name (bind, flush, erase, close, destroy, data) refuses the game's own
// slots (reserveSlot, and FlxG.save itself) with a script error; the game's C++ calls are free.
#pragma once

#include <string>
#include <string_view>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

namespace flixel {

class FlxSave : public rt::Object {
public:
    RT_CLASS(FlxSave, "flixel.util.FlxSave")

    FlxSave() = default;

    // Where every slot lives: [root] (empty: the per-user data folder, rt::fs::dataHome()),
    // then the application's [company] and [file] names as two folders. Set once at start-up.
    static void setStorage(std::string root, std::string company, std::string file);
    // The folder that holds every slot (root/company/file).
    static std::string storageFolder();

    // Opens the slot [name] inside the folder [path] (may be empty or hold several components)
    // and loads its stored data; a slot that was bound before is let go first without a flush.
    // Both are sanitised: separators inside [name] become '-', "." and ".." components of [path]
    // are dropped. False, and not bound, when the name is empty or the file cannot be read.
    bool bind(std::string_view name, std::string_view path = "");
    // Writes `data` to the slot's file (temporary file, then rename). False when not bound or
    // the write failed (logged); the old file is then untouched.
    bool flush();
    // Deletes the slot's file and empties `data`; the slot stays bound.
    bool erase();
    // Flushes, then lets the slot go.
    bool close();
    // Lets the slot go and drops `data`; later calls are harmless.
    void destroy();

    // The stored record; null while no slot is bound. Absent keys read null.
    rt::MapRef data;

    bool getIsBound() const { return bound_; }
    // The sanitised slot name and folder path given to bind; empty while unbound.
    const std::string& getName() const { return name_; }
    const std::string& getPath() const { return path_; }
    // The slot's file on disk; empty while unbound.
    const std::string& getFilePath() const { return filePath_; }

    // Replaces `data` (a script assigning the whole record); anything but a map is ignored.
    void setData(const rt::Value& value);

    // Marks slot [name] in folder [path] as one of the game's own (sanitised as bind does), so
    // scripts can neither bind it nor write it. Set at start-up; repeating a slot is harmless.
    static void reserveSlot(std::string_view name, std::string_view path);
    // True when slot [name] in [path] (sanitised as bind does) is reserved or is the slot
    // FlxG.save is bound to now.
    static bool isReserved(std::string_view name, std::string_view path);
    // True for FlxG.save and for any save object bound to a reserved slot.
    bool isGameSlot() const;

    // [name] with path separators, NUL and other control characters turned into '-', and a
    // name of only dots turned into dashes, so it stays one file name.
    static std::string sanitizeName(std::string_view name);
    // [path] split at '/' and '\', empty, "." and ".." parts dropped, the rest sanitised.
    static std::string sanitizePath(std::string_view path);

private:
    void unbind();
    // Moves a damaged slot file out of the way, to the first free <file>.bad, .bad2, ...
    static void setAside(const std::string& filePath, const std::string& text);

    bool bound_ = false;
    std::string name_;
    std::string path_;
    std::string filePath_;
};

}  // namespace flixel
