/*
 * Wraps the registry's faces in objects that scripts can read. Both register calls get a face from
 * FontLibrary and pass it to fontFor, which turns a missing face into a log line and null. Each
 * successful call builds a new Font object, while the face itself stays shared with the library.
 */
#include "platform/openfl/text/Font.h"

#include "platform/openfl/text/EmbeddedFonts.h"
#include "platform/openfl/text/FontLibrary.h"
#include "runtime/log/Log.h"

namespace openfl {

Font::Font(FontFaceRef face, std::string n, bool embedded) : name(std::move(n)), face_(std::move(face)) {
    // Without a face only the name is set; the other fields keep their defaults.
    if (!face_) return;
    fontName = face_->familyName();
    bool b = face_->isBold(), i = face_->isItalic();
    fontStyle = b && i ? "boldItalic" : b ? "bold" : i ? "italic" : "regular";
    fontType = embedded ? "embedded" : "device";
}

std::shared_ptr<Font> Font::registerFont(const std::string& name, std::string_view bytes) {
    auto& lib = FontLibrary::instance();
    RT_FAIL_IF(name.empty(), nullptr, "a font needs a name");
    FontFaceRef face;
    // Given bytes win even when the name is also an embedded font's. Without bytes, the embedded
    // fonts are tried before registered names and paths on disk.
    if (!bytes.empty()) {
        face = lib.registerBytes(name, std::string(bytes), true);
    } else if (std::string_view embedded = embeddedFontBytes(name); !embedded.empty()) {
        face = lib.registerBuiltIn(name, embedded);
    } else {
        face = lib.find(name);
    }
    return fontFor(face, name);
}

std::shared_ptr<Font> Font::registerBuiltIn(const std::string& name, std::string_view bytes) {
    RT_FAIL_IF(name.empty(), nullptr, "a font needs a name");
    return fontFor(bytes.empty() ? nullptr : FontLibrary::instance().registerBuiltIn(name, bytes), name);
}

std::shared_ptr<Font> Font::fontFor(const FontFaceRef& face, const std::string& name) {
    if (!face) {
        RT_LOG("TEXT: [{}] cannot register font", name);
        return nullptr;
    }
    // The library's entry records whether the face was read from disk, so the flag comes from
    // there. An alias has no entry of its own and takes the flag of its target's face.
    for (const auto& e : FontLibrary::instance().entries())
        if (e.face == face) return std::make_shared<Font>(face, name, e.embedded);
    return std::make_shared<Font>(face, name, true);
}

std::vector<std::shared_ptr<Font>> Font::enumerateFonts(bool) {
    std::vector<std::shared_ptr<Font>> out;
    for (const auto& e : FontLibrary::instance().entries()) out.push_back(std::make_shared<Font>(e.face, e.name, e.embedded));
    return out;
}

}  // namespace openfl

#include "runtime/reflect/ClassBuilder.h"

namespace openfl {

void Font::reflect(rt::ClassBuilder<Font>& c) {
    c.base<rt::Object>()
        .constructor<>()
        .field("fontName", &Font::fontName)
        .field("fontStyle", &Font::fontStyle)
        .field("fontType", &Font::fontType)
        .staticMethod("registerFont",
                      [](const std::string& name, const std::string& bytes) { return registerFont(name, bytes); },
                      rt::defaults(""))
        .staticMethod("enumerateFonts", [](bool device) { return enumerateFonts(device); }, rt::defaults(false));
}

}  // namespace openfl
