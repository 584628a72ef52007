// SpriteSheet: named animation frames packed into one PNG with its sprite-sheet XML
// (TextureAtlas / SubTexture name, x, y, width, height, frameX, frameY, frameWidth,
// frameHeight). Frames are named prefix + 4-digit index, trimmed to their opaque pixels, and
// identical trimmed frames share one place in the image.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/art/kit/Image.h"

namespace content {

class SpriteSheet {
public:
    // Adds [frame] as the next frame of [prefix] (indices count from 0 per prefix).
    void add(const std::string& prefix, const Image& frame);
    // Adds every frame of [frames] under [prefix].
    void addAll(const std::string& prefix, const std::vector<Image>& frames);

    // Packs and writes [pngPath] and the XML beside it (same name, .xml).
    void write(const std::filesystem::path& pngPath) const;

    size_t frameCount() const { return frames_.size(); }

private:
    struct Frame {
        std::string name;
        Image image;
    };
    struct Placed {
        std::string name;
        int x, y, w, h;          // rectangle in the sheet
        int frameX, frameY;      // trim offset (negative or 0), as the format writes it
        int frameW, frameH;      // untrimmed size
    };
    std::vector<Placed> pack(Image& sheet) const;

    std::vector<Frame> frames_;
    std::vector<std::pair<std::string, int>> counters_;
};

// [text] with &, <, > and " written as XML entities.
std::string xmlEscape(const std::string& text);

} // namespace content
