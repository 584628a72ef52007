// The letter atlas's non-letter glyphs: animation base, character, and the upward shift the
// text layout applies in the plain styles and in bold (px at scale 1). Shared by the atlas
// generator and the contact sheet's layout preview.
#pragma once

#include <string>
#include <vector>

namespace content {

struct AlphabetGlyph {
    std::string base;  // animation base ("period", "&")
    std::string text;  // the character drawn (UTF-8)
    double plainUp;    // upward shift in the plain styles
    double boldUp;     // upward shift in bold
};

const std::vector<AlphabetGlyph>& alphabetSymbols();

} // namespace content
