// FontLibrary: the engine's font registry. Fonts come in three ways: font bytes registered under
// a name (the embedded fonts, Font.registerFont), font files read from disk by path (relative
// to the working directory, confined to it, matched ignoring case), and aliases. A lookup tries,
// all ignoring ASCII case: registered names and aliases, paths of loaded files, file names of
// loaded fonts, the faces' family names, a font file on disk at that path, and last the family
// table assets/fonts/families.json (family name → file in that folder). What none of these
// finds gets the default font, with one log line per name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/openfl/text/FontFace.h"

namespace openfl {

class FontLibrary {
public:
    // A registered font, in registration order.
    struct Entry {
        std::string name;  // the name or path it was registered under
        FontFaceRef face;
        bool embedded = false;  // built into the program (not read from disk)
    };

    // The process-wide registry, with the embedded fonts registered on first use.
    static FontLibrary& instance();

    // Registers the font in [bytes] under [name]; its family name becomes a lookup name too
    // (the first font of a family keeps it). Re-registering a name replaces its font. Null
    // (logged) when the bytes are not a font.
    FontFaceRef registerBytes(const std::string& name, std::string bytes, bool embedded = false);
    // The same for bytes built into the program (valid for the whole run), read in place. A name
    // already registered over these very bytes keeps its font.
    FontFaceRef registerBuiltIn(const std::string& name, std::string_view bytes);
    // Reads and registers the font file at [path] (relative, confined, ignoring case); null
    // (logged) when it is missing or not a font. A path already loaded gives its font.
    FontFaceRef registerFile(const std::string& path);
    // Makes [alias] another lookup name for what [target] finds; false when [target] finds
    // nothing.
    bool registerAlias(const std::string& alias, const std::string& target);
    // Reads a family table (JSON object: family name → font file relative to the table's
    // folder); each family then finds its file, which is read on the first lookup. A family
    // already in a table keeps its first file. False when the table is missing or does not parse.
    bool loadFamilyTable(const std::string& path);

    // The font that [name] finds (see above), or null.
    FontFaceRef find(std::string_view name);
    // find([name]), else the default font; the first miss of each name is logged.
    FontFaceRef resolve(std::string_view name);
    // The engine's default font (embedded).
    FontFaceRef defaultFace();

    const std::vector<Entry>& entries() const { return entries_; }

    // Forgets everything registered and every remembered miss, then registers the embedded fonts again (tests).
    void reset();

private:
    FontLibrary();
    void registerEmbedded();
    FontFaceRef findRegistered(const std::string& key) const;
    void addEntry(const std::string& name, const FontFaceRef& face, bool embedded);

    std::vector<Entry> entries_;
    std::map<std::string, FontFaceRef> byName_;      // lower-cased names, paths and aliases
    std::map<std::string, FontFaceRef> byFileName_;  // lower-cased last path part
    std::map<std::string, FontFaceRef> byFamily_;    // lower-cased family names
    std::map<std::string, std::string> familyFiles_;  // lower-cased family → path, from tables
    std::set<std::string> missLogged_;
    bool familyTableTried_ = false;
    FontFaceRef default_;
};

}  // namespace openfl
