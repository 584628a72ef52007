/*
 * Keeps the registered fonts and finds a face by name, path, file name or family. Registration
 * opens a FontFace and passes it to addEntry, which fills the lookup maps and the ordered entry
 * list. find widens the search step by step, from the maps to a file on disk to the family table,
 * and resolve adds the fallback to the default font. Map keys are lower case, so a lookup has to
 * normalise its name the same way.
 */
#include "platform/openfl/text/FontLibrary.h"

#include "platform/openfl/text/EmbeddedFonts.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"

namespace openfl {

namespace {

constexpr std::string_view kFamilyTable = "assets/fonts/families.json";

// The lookup key of a name or path: separators and "." parts normalised, ASCII lower case.
std::string keyOf(std::string_view name) {
    // A name that confine rejects is still usable as a key: it is lower-cased as it stands.
    auto confined = rt::fs::confine("", name);
    return rt::str::toLower(confined ? std::string_view(confined.value()) : name);
}

// For example, "assets/fonts/a.ttf" gives "a.ttf"; a key without a slash is returned whole.
std::string fileNameOf(const std::string& key) {
    auto slash = key.find_last_of('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() { registerEmbedded(); }

void FontLibrary::registerEmbedded() {
    for (const auto& f : embeddedFonts()) registerBuiltIn(std::string(f.name), f.bytes);
    // default_ keeps this face even if the same name is later registered with other bytes, until
    // reset runs.
    default_ = findRegistered(keyOf(kDefaultFontName));
}

void FontLibrary::reset() {
    entries_.clear();
    // byName_ must be empty before registerEmbedded runs: registerBuiltIn would otherwise find the
    // old faces there and return them without adding entries. Faces still held by callers outlive
    // the reset.
    byName_.clear();
    byFileName_.clear();
    byFamily_.clear();
    familyFiles_.clear();
    missLogged_.clear();
    familyTableTried_ = false;
    default_.reset();
    registerEmbedded();
}

void FontLibrary::addEntry(const std::string& name, const FontFaceRef& face, bool embedded) {
    std::string key = keyOf(name);
    // A full name takes the newest face, while a bare file name or family keeps the first face
    // that claimed it.
    byName_[key] = face;
    byFileName_.try_emplace(fileNameOf(key), face);
    if (!face->familyName().empty()) byFamily_.try_emplace(rt::str::toLower(face->familyName()), face);
    // Names with the same key share one entry, so registering again replaces the face but keeps
    // its place in the order.
    for (auto& e : entries_) {
        if (keyOf(e.name) == key) {
            e.face = face;
            e.embedded = embedded;
            return;
        }
    }
    entries_.push_back({name, face, embedded});
}

FontFaceRef FontLibrary::registerBytes(const std::string& name, std::string bytes, bool embedded) {
    FontFaceRef face = FontFace::open(std::move(bytes), name);
    if (!face) return nullptr;
    addEntry(name, face, embedded);
    return face;
}

FontFaceRef FontLibrary::registerBuiltIn(const std::string& name, std::string_view bytes) {
    // Compares the address and size of the bytes, not their content. Registering the same built-in
    // font again thus returns the existing face with its glyph cache, while other bytes under that
    // name replace it.
    if (auto it = byName_.find(keyOf(name)); it != byName_.end() && it->second->bytes().data() == bytes.data() &&
                                             it->second->bytes().size() == bytes.size())
        return it->second;
    FontFaceRef face = FontFace::openInPlace(bytes, name);
    if (!face) return nullptr;
    addEntry(name, face, true);
    return face;
}

FontFaceRef FontLibrary::registerFile(const std::string& path) {
    auto confined = rt::fs::confine("", path);
    if (!confined) {
        RT_LOG("TEXT: {} refused", confined.error().message());
        return nullptr;
    }
    // A path that is already registered returns its face without reading the disk again.
    if (FontFaceRef known = findRegistered(keyOf(path))) return known;
    auto found = rt::fs::resolveCaseInsensitive("", path);
    if (!found || !rt::fs::isFile(*found) || !rt::fs::contentStaysInside(*found)) {
        RT_LOG("TEXT: [{}] font file not found", path);
        return nullptr;
    }
    auto bytes = rt::fs::readText(*found, rt::fs::ReadKind::Font);
    if (!bytes) {
        RT_LOG("TEXT: {}", bytes.error().message());
        return nullptr;
    }
    FontFaceRef face = FontFace::open(std::move(bytes).value(), path);
    if (!face) return nullptr;
    addEntry(path, face, false);
    // The path as found on disk finds it too, when its case differs from the request.
    byName_.try_emplace(keyOf(*found), face);
    return face;
}

bool FontLibrary::registerAlias(const std::string& alias, const std::string& target) {
    FontFaceRef face = find(target);
    if (!face) return false;
    // An alias goes into byName_ only, so it is found like a full name, replacing any earlier use
    // of it, but does not appear among the entries.
    byName_[keyOf(alias)] = face;
    return true;
}

bool FontLibrary::loadFamilyTable(const std::string& path) {
    auto found = rt::fs::resolveCaseInsensitive("", path);
    if (!found) return false;
    auto text = rt::fs::readText(*found, rt::fs::ReadKind::Record);
    if (!text) {
        RT_LOG("TEXT: {}", text.error().message());
        return false;
    }
    auto parsed = rt::json::parse(text.value(), path);
    if (!parsed || !parsed.value().isMap()) {
        RT_LOG("TEXT: [{}] family table is not a JSON object", path);
        return false;
    }
    auto slash = found->find_last_of('/');
    // File names in the table are relative to its own folder: for "assets/fonts/families.json" the
    // folder is "assets/fonts/", so "a.ttf" becomes "assets/fonts/a.ttf".
    std::string folder = slash == std::string::npos ? "" : found->substr(0, slash + 1);
    for (const auto& [family, file] : *parsed.value().asMap())
        if (file.isString()) familyFiles_.try_emplace(rt::str::toLower(family), folder + file.asString());
    return true;
}

// Expects a key made by keyOf. A full name wins over a bare file name, and that over a family
// name.
FontFaceRef FontLibrary::findRegistered(const std::string& key) const {
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    if (auto it = byFileName_.find(key); it != byFileName_.end()) return it->second;
    if (auto it = byFamily_.find(key); it != byFamily_.end()) return it->second;
    return nullptr;
}

FontFaceRef FontLibrary::find(std::string_view name) {
    if (name.empty()) return nullptr;
    std::string key = keyOf(name);
    if (FontFaceRef f = findRegistered(key)) return f;
    // A font file on disk at that path.
    if (auto found = rt::fs::resolveCaseInsensitive("", name);
        found && rt::fs::isFile(*found) && rt::fs::contentStaysInside(*found))
        return registerFile(std::string(name));
    if (!familyTableTried_) {
        // Set before loading, so a missing or unreadable table is tried only once until reset.
        familyTableTried_ = true;
        loadFamilyTable(std::string(kFamilyTable));
    }
    // A family of the table: its file is read on first use.
    if (auto it = familyFiles_.find(rt::str::toLower(name)); it != familyFiles_.end()) {
        FontFaceRef f = registerFile(it->second);
        // Binds the table's family name to the face, since the font file may call its family
        // something else.
        if (f) byName_[rt::str::toLower(name)] = f;
        return f;
    }
    return nullptr;
}

FontFaceRef FontLibrary::resolve(std::string_view name) {
    std::string key = keyOf(name);
    // Checked before the recorded misses, so a font registered after its name first missed is
    // picked up on the next call.
    if (FontFaceRef f = findRegistered(key)) return f;
    // A name that missed once keeps the default without searching the disk again.
    if (missLogged_.count(key)) return defaultFace();
    if (FontFaceRef f = find(name)) return f;
    // Recording the miss also limits the log to one line per name.
    missLogged_.insert(key);
    RT_LOG("TEXT: no font \"{}\"; using the default font {}", name, kDefaultFontName);
    return defaultFace();
}

FontFaceRef FontLibrary::defaultFace() { return default_; }

}  // namespace openfl
