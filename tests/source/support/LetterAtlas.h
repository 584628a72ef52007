// LetterAtlas: small hand-sized sprite-sheet atlases written into a scratch run folder: a letter
// atlas "alphabet" whose frames have chosen sizes (so text layout widths are exact numbers) and
// the check box atlas "checkboxanim". Each frame sequence gets [frames] numbered frames of the
// same size; all frames share one blank image.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/openfl/display/BitmapData.h"
#include "tests/source/support/ScratchRunDir.h"

namespace testsupport {

struct AtlasFrame {
    std::string prefix;  // animation prefix, e.g. "a lowercase"
    int width, height;
    int frames = 1;
};

inline std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Writes mods/images/<key>.png and .xml with [frames] (the mods root layer is read from disk
// without an asset manifest).
inline void writeAtlas(const std::string& key, const std::vector<AtlasFrame>& frames) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + key + ".png\">\n";
    for (const auto& f : frames)
        for (int i = 0; i < f.frames; ++i) {
            std::string num = std::to_string(i);
            num.insert(0, 4 - std::min<std::size_t>(4, num.size()), '0');
            xml += "<SubTexture name=\"" + xmlEscape(f.prefix) + num + "\" x=\"0\" y=\"0\" width=\"" +
                   std::to_string(f.width) + "\" height=\"" + std::to_string(f.height) + "\"/>\n";
        }
    xml += "</TextureAtlas>\n";
    ScratchRunDir::write("mods/images/" + key + ".xml", xml);
    ScratchRunDir::write("mods/images/" + key + ".png", openfl::BitmapData(128, 128, true, 0xFFFFFFFFu).encodePng());
}

// The letter atlas of the layout tests: lower case a 30 × 40, b 20 × 50, upper case A 36 × 60,
// bold a 40 × 70, bold b 44 × 70, "_" 24 × 10, the comma 10 × 20, the exclamation mark 12 × 60,
// the ornament quote 16 × 30, the question mark 26 × 60 (both styles); no upper case B.
inline void writeLetterAtlas() {
    writeAtlas("alphabet", {{"a lowercase", 30, 40, 3},
                            {"b lowercase", 20, 50},
                            {"a uppercase", 36, 60},
                            {"a bold", 40, 70, 3},
                            {"b bold", 44, 70},
                            {"_ normal", 24, 10},
                            {"_ bold", 24, 10},
                            {"comma normal", 10, 20},
                            {"comma bold", 10, 20},
                            {"exclamation normal", 12, 60},
                            {"exclamation bold", 12, 60},
                            {"start quote normal", 16, 30},
                            {"start quote bold", 16, 30},
                            {"question normal", 26, 60},
                            {"question bold", 26, 60}});
}

// The check box atlas: 100 × 80 frames, two frames per transition.
inline void writeCheckboxAtlas() {
    writeAtlas("checkboxanim", {{"checkbox", 100, 80},
                                {"checkbox anim reverse", 100, 80, 2},
                                {"checkbox anim", 100, 80, 2},
                                {"checkbox finish", 100, 80}});
}

}  // namespace testsupport
