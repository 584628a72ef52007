/*
 * Stores a map of values as a JSON file, one file per save slot. bind() works out the path from
 * the shared storage settings, loads the file into data and only then marks the object bound;
 * flush() writes data back to that path. setStorage() has to run before bind(), since a bound
 * object keeps the path it started with. Names and paths are sanitised before they are used or
 * compared. The reflection part at the end adds checks that keep scripts from changing the game's
 * own slots, while C++ callers reach the methods directly.
 */
#include "platform/flixel/util/FlxSave.h"

#include <utility>
#include <vector>

#include "platform/flixel/FlxG.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/ScriptError.h"

namespace flixel {

namespace {

struct Storage {
    std::string root;
    std::string company;
    std::string file;
};

// Created on first call, so it is usable even while other globals are still being initialised.
Storage& storage() {
    static Storage s;
    return s;
}

// Joins non-empty path parts with '/'.
std::string joinPath(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) {
        // Empty parts add no separator: {"home/", "", "Game"} gives "home/Game".
        if (p.empty()) continue;
        if (!out.empty() && out.back() != '/') out += '/';
        out += p;
    }
    return out;
}

struct SlotName {
    std::string name;
    std::string path;
};

// The game's own slots (reserveSlot), sanitised.
std::vector<SlotName>& reservedSlots() {
    static std::vector<SlotName> slots;
    return slots;
}

}  // namespace

// Slots are stored sanitised because isReserved() compares sanitised names; "a/b" and "a-b" are
// therefore the same slot. Reserving a slot twice has no further effect.
void FlxSave::reserveSlot(std::string_view name, std::string_view path) {
    SlotName slot{sanitizeName(name), sanitizePath(path)};
    for (const SlotName& known : reservedSlots())
        if (known.name == slot.name && known.path == slot.path) return;
    reservedSlots().push_back(std::move(slot));
}

bool FlxSave::isReserved(std::string_view name, std::string_view path) {
    const std::string cleanName = sanitizeName(name);
    const std::string cleanPath = sanitizePath(path);
    for (const SlotName& slot : reservedSlots())
        if (slot.name == cleanName && slot.path == cleanPath) return true;
    // The slot the shared save is bound to counts as reserved even if nobody reserved it.
    const auto& shared = FlxG::save;
    return shared && shared->bound_ && shared->name_ == cleanName && shared->path_ == cleanPath;
}

// The identity test comes first so that the shared save is protected while unbound too, when it
// has no name to look up.
bool FlxSave::isGameSlot() const { return this == FlxG::save.get() || (bound_ && isReserved(name_, path_)); }

void FlxSave::setStorage(std::string root, std::string company, std::string file) {
    // Company and file become single folder names, while the root is taken as given. The settings
    // must be stored before the next call, because storageFolder() reads them.
    storage() = {std::move(root), sanitizeName(company), sanitizeName(file)};
    // Scripts never write into the save folder, wherever it lies (even under mods/).
    rt::fs::setScriptSaveFolder(storageFolder());
}

std::string FlxSave::storageFolder() {
    const Storage& s = storage();
    std::string root = s.root.empty() ? rt::fs::dataHome() : s.root;
    return joinPath({root, s.company, s.file});
}

std::string FlxSave::sanitizeName(std::string_view name) {
    std::string out(name);
    bool onlyDots = true;
    for (char& c : out) {
        // The cast matters where char is signed: bytes of UTF-8 letters would be negative and pass
        // for control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '-';
        if (c != '.') onlyDots = false;
    }
    // A name made only of dots could mean the current or parent folder, so ".." becomes "--". An
    // empty name stays empty, which bind() relies on to reject it.
    if (onlyDots)
        for (char& c : out) c = '-';
    return out;
}

std::string FlxSave::sanitizePath(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    // Splits on both kinds of slash and drops empty, "." and ".." parts, so the result is relative
    // and cannot climb: "../a//b\c" becomes "a/b/c". The loop ends because the last part moves
    // start to one past the size.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != "." && part != "..") {
            if (!out.empty()) out += '/';
            out += sanitizeName(part);
        }
        start = end + 1;
    }
    return out;
}

bool FlxSave::bind(std::string_view name, std::string_view path) {
    // Unbinding first means that each failure below leaves the object unbound with null data, not
    // tied to its former slot. Changes not yet flushed are dropped.
    unbind();
    std::string cleanName = sanitizeName(name);
    RT_FAIL_IF(cleanName.empty(), false, "a save slot needs a name");
    std::string cleanPath = sanitizePath(path);
    // With name "slot" and path "a", this is "a/slot.json" inside the storage folder.
    std::string filePath = joinPath({storageFolder(), cleanPath, cleanName + ".json"});

    // Writes cut short by a kill leave their temporary files; they are of no use to anyone.
    if (std::size_t stale = rt::fs::removeStaleTemporaries(filePath))
        RT_LOG("SAVE: [{}] removed {} temporary file(s) of interrupted writes", filePath, stale);
    rt::MapRef loaded = std::make_shared<rt::ValueMap>();
    if (rt::fs::exists(filePath)) {
        auto text = rt::fs::readText(filePath, rt::fs::ReadKind::Save);
        // An unreadable slot stays unbound: binding it empty would let the next flush
        // overwrite data we never saw.
        RT_FAIL_IF(!text.ok(), false, "SAVE: {} cannot read: stays unbound", text.error().message());
        auto parsed = rt::json::parse(text.value(), filePath);
        // Valid JSON is not enough: an array or a number at the top level is treated as damaged,
        // since data must be a map.
        if (parsed.ok() && parsed.value().isMap()) {
            loaded = parsed.value().asMap();
        } else {
            std::string why = parsed.ok() ? "the top level is not an object" : parsed.error().describe();
            RT_LOG("SAVE: [{}] damaged slot set aside, starting empty: {}", filePath, why);
            setAside(filePath, text.value());
        }
    }
    // The members are set only after loading has succeeded, so bound_ implies that the name, the
    // path and data belong together.
    data = std::move(loaded);
    name_ = std::move(cleanName);
    path_ = std::move(cleanPath);
    filePath_ = std::move(filePath);
    bound_ = true;
    return true;
}

void FlxSave::setAside(const std::string& filePath, const std::string& text) {
    std::string target = filePath + ".bad";
    // Looks for a free name, ".bad", then ".bad2", ".bad3" and so on, so earlier damaged copies
    // are kept.
    for (int n = 2; rt::fs::exists(target); ++n) target = filePath + ".bad" + std::to_string(n);
    // Copy, then delete: the damaged bytes are kept before the original goes.
    auto written = rt::fs::writeAtomic(target, text);
    // A failed copy returns here, before the removal, and leaves the original in place.
    RT_FAIL_IF(!written.ok(), , "SAVE: {} cannot set the damaged slot aside", written.error().message());
    rt::fs::remove(filePath);
}

bool FlxSave::flush() {
    // data is checked separately from bound_, because null data has nothing to write.
    if (!bound_ || !data) return false;
    // Cuts the file name off at the last slash; the folder is created here, at the first write,
    // and not by bind().
    std::string folder = filePath_.substr(0, filePath_.rfind('/'));
    RT_FAIL_IF(!rt::fs::makeDirectories(folder), false, "SAVE: [{}] cannot create the folder", folder);
    auto written = rt::fs::writeAtomic(filePath_, rt::json::stringifySave(rt::Value(data)));
    RT_FAIL_IF(!written.ok(), false, "SAVE: {} cannot write", written.error().message());
    return true;
}

// Empties the data and deletes the file but stays bound, so a later flush() creates the file
// again. A file that does not exist counts as success.
bool FlxSave::erase() {
    if (!bound_) return false;
    data = std::make_shared<rt::ValueMap>();
    return !rt::fs::exists(filePath_) || rt::fs::remove(filePath_);
}

// Unbinds even if the write failed; the result is then the only sign that the data was not stored.
bool FlxSave::close() {
    bool ok = flush();
    unbind();
    return ok;
}

// Does not flush, unlike close(): call flush() first to keep recent changes.
void FlxSave::destroy() {
    unbind();
    markDestroyed();
}

void FlxSave::setData(const rt::Value& value) {
    // Anything but a map is ignored and the current data stays.
    if (value.isMap()) data = value.asMap();
}

void FlxSave::unbind() {
    bound_ = false;
    data = nullptr;
    name_.clear();
    path_.clear();
    filePath_.clear();
}

}  // namespace flixel

// ---- Reflection

namespace flixel {

namespace {

// Scripts reach save objects by name only through the members below: each refuses to bind or
// write a slot of the game's own, with one script error naming the member and the slot.
[[noreturn]] void refuse(const char* member, const std::string& name, const std::string& path) {
    throw rt::ScriptError(std::string("FlxSave.") + member + ": refused: [" + name + "] in [" + path +
                          "] is one of the game's own save slots");
}

void refuseGameSlot(const FlxSave& s, const char* member) {
    // The shared save may be unbound and have no name, so the message calls it "FlxG.save"
    // instead.
    if (s.isGameSlot()) refuse(member, s.getIsBound() ? s.getName() : "FlxG.save", s.getPath());
}

}  // namespace

void FlxSave::reflect(rt::ClassBuilder<FlxSave>& c) {
    c.constructor<>()
        .property(
            "data", [](FlxSave& s) { return s.data; },
            [](FlxSave& s, const rt::Value& value) {
                refuseGameSlot(s, "data");
                s.setData(value);
            })
        .property("isBound", &FlxSave::getIsBound)
        .property("name", &FlxSave::getName)
        .property("path", &FlxSave::getPath)
        .method(
            "bind",
            [](FlxSave& s, const std::string& name, const std::string& path) {
                // Two checks are needed: this one stops a script from moving a game save to
                // another slot, the next stops a script's own object from opening a game slot.
                refuseGameSlot(s, "bind");
                if (isReserved(name, path)) refuse("bind", sanitizeName(name), sanitizePath(path));
                return s.bind(name, path);
            },
            rt::defaults(""))
        .method("flush",
                [](FlxSave& s) {
                    refuseGameSlot(s, "flush");
                    return s.flush();
                })
        .method("erase",
                [](FlxSave& s) {
                    refuseGameSlot(s, "erase");
                    return s.erase();
                })
        .method("close",
                [](FlxSave& s) {
                    refuseGameSlot(s, "close");
                    return s.close();
                })
        .method("destroy", [](FlxSave& s) {
            refuseGameSlot(s, "destroy");
            s.destroy();
        });
}

}  // namespace flixel

// ---- FlxG.save

namespace flixel {

// isGameSlot() recognises the shared save by this pointer, so assigning another object moves that
// protection to it.
std::shared_ptr<FlxSave> FlxG::save = std::make_shared<FlxSave>();

}  // namespace flixel
