// CharacterSheet: turns a design and its animation list into a character atlas (one fixed
// frame box per character, so every animation shares one placement) and its record in
// characters/<name>.json.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/art/characters/Mascot.h"
#include "content/art/kit/ArtOut.h"
#include "content/art/kit/Image.h"
#include "content/art/kit/SpriteSheet.h"
#include "content/common/Json.h"

namespace content {

struct CharacterAnim {
    std::string anim;    // the game's animation name
    std::string prefix;  // frame-name prefix in the atlas
    int fps = 24;
    bool loop = false;
    std::vector<MascotPose> frames;
    std::vector<int> indices;  // written as "indices" when not empty
};

struct CharacterFrameBox {
    int width = 400, height = 400;
    double feetX = 200, feetY = 380;  // where the feet stand in the box
    // Drawn under the figure in every frame (a stage prop the character stands on), optional.
    std::function<void(cairo_t*, const MascotPose&)> under;
    // Drawn over the figure in every frame (something held in front), optional.
    std::function<void(cairo_t*, const MascotPose&)> over;
    // Pixel characters: each frame reduced by this factor (1 = full size).
    int pixel = 1;
};

// One frame of the figure in its box.
Image characterFrame(const MascotDesign& d, const CharacterFrameBox& box, const MascotPose& p);

// Adds every animation's frames to [sheet], in list order (frames shared by several
// animations with the same prefix are added once).
void addCharacterFrames(SpriteSheet& sheet, const MascotDesign& d, const CharacterFrameBox& box,
                        const std::vector<CharacterAnim>& anims);

// The "animations" array of the record (offsets [0, 0]: all frames share one box).
Json characterAnimations(const std::vector<CharacterAnim>& anims);

// The character record with the fields the game reads.
struct CharacterRecord {
    std::string image;
    double scale = 1;
    double x = 0, y = 0;             // "position"
    double cameraX = 0, cameraY = 0; // "camera_position"
    std::string healthIcon;
    double singDuration = 4;
    bool flipX = false;
    int rgb[3] = {255, 255, 255};
    bool noAntialiasing = false;
};
void writeCharacterRecord(const ArtOut& out, const std::string& name, const CharacterRecord& r,
                          const std::vector<CharacterAnim>& anims);

} // namespace content
