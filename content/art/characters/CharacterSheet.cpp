/*
 * Renders poses into frames of one fixed size, files them in the sprite sheet under a prefix, and
 * writes the JSON record whose animations refer to those prefixes. Callers pass the same animation
 * list to addCharacterFrames and writeCharacterRecord, so that atlas and record agree.
 */
#include "content/art/characters/CharacterSheet.h"

#include <set>

#include "content/art/kit/Pixel.h"
#include "content/common/Files.h"

namespace content {

Image characterFrame(const MascotDesign& d, const CharacterFrameBox& box, const MascotPose& p) {
    Canvas c(box.width, box.height);
    // Painting order sets the depth: under, figure, over. An unset hook is skipped, since calling
    // an empty std::function would throw.
    if (box.under) box.under(c.cr(), p);
    drawMascot(c.cr(), box.feetX, box.feetY, d, p);
    if (box.over) box.over(c.cr(), p);
    return box.pixel > 1 ? pixelate(c.image(), box.pixel) : c.image();
}

void addCharacterFrames(SpriteSheet& sheet, const MascotDesign& d, const CharacterFrameBox& box,
                        const std::vector<CharacterAnim>& anims) {
    std::set<std::string> done;
    for (const auto& a : anims) {
        // Insertion fails for a prefix seen before, so the first entry's frames win and a later
        // entry with different frames under that prefix adds none.
        if (!done.insert(a.prefix).second) continue;
        for (const auto& p : a.frames) sheet.add(a.prefix, characterFrame(d, box, p));
    }
}

Json characterAnimations(const std::vector<CharacterAnim>& anims) {
    Json list = Json::array();
    for (const auto& a : anims) {
        Json indices = Json::array();
        // An animation without indices still gets the key, with an empty array.
        for (int i : a.indices) indices.push(i);
        list.push(Json::object({{"anim", a.anim}, {"name", a.prefix}, {"fps", a.fps}, {"loop", a.loop},
                                {"indices", indices}, {"offsets", Json::array({0, 0})}}));
    }
    return list;
}

void writeCharacterRecord(const ArtOut& out, const std::string& name, const CharacterRecord& r,
                          const std::vector<CharacterAnim>& anims) {
    Json doc = Json::object({
        {"animations", characterAnimations(anims)},
        {"no_antialiasing", r.noAntialiasing},
        {"image", r.image},
        {"position", Json::array({r.x, r.y})},
        {"healthicon", r.healthIcon},
        {"flip_x", r.flipX},
        {"healthbar_colors", Json::array({r.rgb[0], r.rgb[1], r.rgb[2]})},
        {"camera_position", Json::array({r.cameraX, r.cameraY})},
        {"sing_duration", r.singDuration},
        {"scale", r.scale},
    });
    writeFile(out.assets() / "characters" / (name + ".json"), doc.dump() + "\n");
}

} // namespace content
