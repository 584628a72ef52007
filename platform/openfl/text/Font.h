// Font (openfl.text.Font): the script-facing side of the font registry. registerFont adds a
// font (bytes under a name, or a font the registry can already find by name or path);
// enumerateFonts lists what is registered. Text objects look fonts up through FontLibrary.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/openfl/text/FontFace.h"
#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Object.h"

namespace openfl {

class Font : public rt::Object {
    RT_CLASS(Font, "openfl.text.Font")
    Font() = default;
    // A font object over [face], registered as [name].
    Font(FontFaceRef face, std::string name, bool embedded);

    // Family name of the face ("DejaVu Sans").
    std::string fontName;
    // "regular", "bold", "italic" or "boldItalic".
    std::string fontStyle = "regular";
    // "embedded" (built into the program or registered from bytes) or "device" (read from disk).
    std::string fontType = "embedded";
    // The name or path it was registered under.
    std::string name;

    // Registers the font in [bytes] under [name]; with no bytes, makes sure the font that
    // [name] finds (an embedded font's name, a registered name, a font file's path) is
    // registered under [name]. Null (logged) when there is no such font.
    static std::shared_ptr<Font> registerFont(const std::string& name, std::string_view bytes = {});
    // registerFont for a font built into the program: [bytes] stay valid for the whole run and
    // are read in place, never copied.
    static std::shared_ptr<Font> registerBuiltIn(const std::string& name, std::string_view bytes);
    // Every registered font, in registration order ([enumerateDeviceFonts] is accepted; the
    // engine has no system fonts).
    static std::vector<std::shared_ptr<Font>> enumerateFonts(bool enumerateDeviceFonts = false);

    const FontFaceRef& face() const { return face_; }

private:
    // The font object for [face] registered as [name]; null (logged) without a face.
    static std::shared_ptr<Font> fontFor(const FontFaceRef& face, const std::string& name);

    FontFaceRef face_;
};

using FontRef = std::shared_ptr<Font>;

}  // namespace openfl
