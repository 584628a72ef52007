/*
 * Loads a receptor's skin, switches its looks and tints them. Assigning texture does the loading:
 * the property calls set_texture, which calls reloadNote, and that reads the lane and the
 * pixel-stage flag. Each change of look goes through playAnim, which centres the frame and then
 * sets the shared colour shift. postAddedToGroup gives the first look and the final position, and
 * update returns the receptor to rest when resetAnim runs out.
 */
#include "source/objects/StrumNote.h"

#include <cmath>
#include <cstdlib>

#include "platform/flixel/FlxG.h"
#include "runtime/reflect/Convert.h"
#include "source/shell/ClientPrefs.h"
#include "source/shell/ContentPath.h"
#include "source/objects/Note.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayStateStatics.h"

StrumNote::StrumNote(double nx, double ny, std::int32_t leData, std::int32_t side) : FlxSprite(nx, ny) {
    shader = colorSwap->shader();
    // Side and lane are set before texture, because assigning texture runs reloadNote at once and
    // that picks the animations by lane.
    player = side;
    noteData = leData;

    const std::string chartSkin = PlayStateStatics::arrowSkin();
    // A chart skin name of one character counts as none, just like an empty one.
    texture = chartSkin.size() > 1 ? chartSkin : std::string("NOTE_assets");
    scrollFactor->set(0, 0);
}

// The raw write stores the name without entering this setter again. An equal name returns early,
// so reloading the same skin takes a direct call to reloadNote.
void StrumNote::set_texture(std::string value) {
    if (value == texture.get()) return;
    texture.raw(std::move(value));
    reloadNote();
}

void StrumNote::reloadNote() {
    // Noted before the new graphic and animations replace the old set, so that the last line can
    // start the same look again.
    const bool hadAnim = animation->curAnim() != nullptr;
    const std::string lastAnim = animation->name();
    // Skin names come from charts and scripts: one that would leave the image folders is
    // refused (logged) and the default skin is used.
    const std::string skin = ContentPath::isSafe(texture.get(), "STRUM") ? texture.get() : std::string("NOTE_assets");
    const std::int64_t lane = std::llabs(noteData);

    if (PlayStateStatics::isPixelStage) {
        const rt::Value graphic(Paths::image("pixelUI/" + skin));
        loadGraphic(graphic);
        // The sheet is first loaded whole to measure it, then cut into 4 columns (lanes) by 5
        // rows. A 68 by 85 sheet gives cells of 17 by 17.
        const double cellW = width / 4;
        const double cellH = height / 5;
        loadGraphic(graphic, true, static_cast<int>(std::floor(cellW)), static_cast<int>(std::floor(cellH)));
        antialiasing = false;
        setGraphicSize(std::trunc(width * PlayStateStatics::daPixelZoom));

        animation->add("green", {6});
        animation->add("red", {7});
        animation->add("blue", {5});
        animation->add("purple", {4});
        // Each look takes its frames from the lane's own column. Lane 2 gets frame 2 for "static",
        // 6 and 10 for "pressed", 14 and 18 for "confirm". A lane above 3 gets none of these
        // three, and the check also keeps the name tables below within bounds.
        if (lane <= 3) {
            const int l = static_cast<int>(lane);
            animation->add("static", {l});
            animation->add("pressed", {4 + l, 8 + l}, 12, false);
            // The up lane's confirm runs at half the speed of the others.
            animation->add("confirm", {12 + l, 16 + l}, l == 2 ? 12 : 24, false);
        }
    } else {
        frames = Paths::getSparrowAtlas(skin);
        animation->addByPrefix("green", "arrowUP");
        animation->addByPrefix("blue", "arrowDOWN");
        animation->addByPrefix("purple", "arrowLEFT");
        animation->addByPrefix("red", "arrowRIGHT");
        antialiasing = ClientPrefs::globalAntialiasing;
        setGraphicSize(std::trunc(width * 0.7));

        static const char* const kStatic[] = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
        static const char* const kDirection[] = {"left", "down", "up", "right"};
        if (lane <= 3) {
            animation->addByPrefix("static", kStatic[lane]);
            animation->addByPrefix("pressed", std::string(kDirection[lane]) + " press", 24, false);
            animation->addByPrefix("confirm", std::string(kDirection[lane]) + " confirm", 24, false);
        }
    }
    updateHitbox();
    if (hadAnim) playAnim(lastAnim, true);
}

// Adds to x instead of setting it, so a second call would shift the receptor again. In a game 1280
// wide, lane 2 of side 1 moves right by two lane widths + 50 + 640.
void StrumNote::postAddedToGroup() {
    playAnim("static");
    x += Note::swagWidth * noteData;
    x += 50;
    x += (flixel::FlxG::width / 2.0) * player;
    ID = noteData;
}

void StrumNote::playAnim(const std::string& anim, bool force) {
    animation->play(anim, force);
    // Done after play, because the centring depends on the size of the frame now showing.
    centerOffsets();
    centerOrigin();
    // Scripts can write colorSwap; without one there is no colour to set.
    if (!colorSwap) return;
    if (!animation->curAnim() || animation->name() == "static") {
        colorSwap->hue = 0;
        colorSwap->saturation = 0;
        colorSwap->brightness = 0;
        return;
    }
    const rt::ArrayRef& hsv = ClientPrefs::arrowHSV;
    // A lane without an entry leaves the colour shift as it was.
    if (noteData < 0 || !hsv || noteData >= static_cast<std::int64_t>(hsv->size())) return;
    const rt::Value entry = (*hsv)[static_cast<std::size_t>(noteData)];
    auto part = [&](std::size_t i) -> double {
        if (!entry.isArray() || i >= entry.asArray()->size()) return 0;
        return rt::toInt((*entry.asArray())[i]);
    };
    // Entries hold hue in degrees and the other two in percent: [90, -50, 20] becomes 0.25, -0.5
    // and 0.2. Missing parts count as 0.
    colorSwap->hue = part(0) / 360;
    colorSwap->saturation = part(1) / 100;
    colorSwap->brightness = part(2) / 100;
}

void StrumNote::update(double elapsed) {
    if (resetAnim > 0) {
        resetAnim -= elapsed;
        if (resetAnim <= 0) {
            playAnim("static");
            resetAnim = 0;
        }
    }
    // Fetched after the countdown, so a receptor that has just gone back to "static" is no longer
    // taken for a confirm.
    const auto& anim = animation->curAnim();
    if (anim && anim->name == "confirm" && !PlayStateStatics::isPixelStage) centerOrigin();
    FlxSprite::update(elapsed);
}

#include "runtime/reflect/ClassBuilder.h"

void StrumNote::reflect(rt::ClassBuilder<StrumNote>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::int32_t, std::int32_t>({"x", "y", "leData", "player"})
        .field("colorSwap", &StrumNote::colorSwap)
        .field("resetAnim", &StrumNote::resetAnim)
        .field("noteData", &StrumNote::noteData)
        .field("direction", &StrumNote::direction)
        .field("downScroll", &StrumNote::downScroll)
        .field("sustainReduce", &StrumNote::sustainReduce)
        .field("player", &StrumNote::player)
        .property(RT_FLX_PROPERTY(StrumNote, texture))
        .method("set_texture", rt::assigner(&StrumNote::texture))
        .method("postAddedToGroup", &StrumNote::postAddedToGroup)
        .method("playAnim", &StrumNote::playAnim, rt::defaults(false))
        .method("reloadNote", &StrumNote::reloadNote);
}
