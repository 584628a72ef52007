/*
 * Builds notes and the pieces of their sustain trails, loads their skins and decides each frame
 * whether they can be hit. The constructor sets the lane, loads the skin by assigning texture,
 * links the note to the previous one and turns a previous trail end into a stretched body. Skin
 * loading runs through reloadNote, which picks the pixel or atlas loader. Seldom used lists and
 * event texts live in Rare, made on demand, while two flags mark a colour swap and shader still to
 * be made. Stretched pieces remember their base height and factor, so a speed multiplier can be
 * changed even after it was 0.
 */
#include "source/objects/Note.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

#include "platform/flixel/FlxCamera.h"

#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"
#include "source/editors/ChartingState.h"
#include "source/gameplay/PlayState.h"

// Lane spacing in pixels: at 112, lane 2 starts 224 to the right of lane 0. Scripts can change it,
// and the constructor reads the current value.
double Note::swagWidth = 112;

namespace {

// The text of [v], "" for null.
std::string textOf(const rt::Value& v) { return v.isNull() ? "" : rt::toText(v); }

// The skin files looked up while a Note::SharedSkinLookups lives: atlases and images by file
// name (a missing file is remembered as null too). Null while none lives.
std::unique_ptr<std::unordered_map<std::string, rt::Value>> sharedSkins;

// The value [load] gives for [name], shared while the look-ups are.
template <class Load>
rt::Value sharedSkin(const std::string& name, Load load) {
    // With no scope alive nothing is kept and each call loads again. Inside a scope the first
    // result for a key is returned to all later callers, so they share one atlas or image object.
    if (!sharedSkins) return load();
    auto it = sharedSkins->find(name);
    if (it == sharedSkins->end()) it = sharedSkins->emplace(name, load()).first;
    return it->second;
}

}  // namespace

// Scopes may nest: the outermost makes the map and is the one that drops it. The flag is taken
// before the body creates the map, so an inner scope sees an existing map and leaves it alone when
// it ends.
Note::SharedSkinLookups::SharedSkinLookups() : outermost_(!sharedSkins) {
    if (outermost_) sharedSkins = std::make_unique<std::unordered_map<std::string, rt::Value>>();
}

Note::SharedSkinLookups::~SharedSkinLookups() {
    if (outermost_) sharedSkins.reset();
}

// ---- construction

Note::Note(double time, std::int32_t lane, const std::shared_ptr<Note>& prevNote, bool sustainNote, bool editor)
    : FlxSprite(0, 0), stretchBaseScaleY_(std::numeric_limits<double>::quiet_NaN()) {
    // Without a previous note the note stands in for itself, so the code below can use prev
    // without a null test, and its own next link then points back to it.
    Note* prev = prevNote ? prevNote.get() : this;
    prev_.set(prev);
    // This flag, inEditor and noteData must be set before texture is assigned below, because
    // reloadNote and the animation loaders branch on them.
    isSustainNote = sustainNote;
    inEditor = editor;

    x += (ClientPrefs::middleScroll ? PlayState::STRUM_X_MIDDLESCROLL : PlayState::STRUM_X) + 50;
    // Off-screen until the gameplay screen places it.
    y -= 2000;
    strumTime = time;
    // A chart time of 1000 with an offset of 20 becomes 1020 in play, while the editor keeps 1000.
    if (!inEditor) strumTime += ClientPrefs::noteOffset;

    noteData = lane;
    // A negative lane gets no skin, colour swap or lane position here.
    if (noteData > -1) {
        texture = rt::Value("");
        // The colour swap is made when first asked for and the sprite takes its shader when it
        // is first drawn, spawned or asked for it; the chart editor draws its notes at once.
        colorSwapDue_ = true;
        shaderDue_ = true;
        if (inEditor) takeColorSwapShader();
        x += swagWidth * noteData;
        if (!isSustainNote && noteData < 4) animation->play(colour(noteData % 4) + "Scroll");
    }

    // The forward link is set on the neighbour, so building notes in chart order chains them both
    // ways.
    prev->next_.set(this);

    if (!isSustainNote) {
        earlyHitMult = 1;
    } else {
        // multAlpha holds the same factor as alpha, so the piece's own transparency is also known
        // apart from its current alpha.
        alpha = 0.6;
        multAlpha = 0.6;
        hitsoundDisabled = true;
        if (ClientPrefs::downScroll) flipY = true;

        // Centre the narrower end piece in the lane.
        offsetX += width / 2;
        copyAngle = false;
        animation->play(colour(noteData % 4) + "holdend");
        updateHitbox();
        // Half the old width was added and half the new one is taken off: going from 112 to 50
        // moves the piece right by 56 - 25 = 31.
        offsetX -= width / 2;
        const bool pixel = PlayState::isPixelStage;
        if (pixel) offsetX += 30;

        if (prev->isSustainNote) {
            // The previous piece is no longer the end of the trail: it becomes a body piece,
            // stretched over one step of the song at the current scroll speed.
            prev->animation->play(prev->colour(prev->noteData % 4) + "hold");
            // With a step of 100 ms and a song speed of 2, the factor is 1 * 1.05 * 2 = 2.1.
            double factor = Conductor::stepCrochet / 100 * 1.05;
            if (PlayState::instance && !PlayState::instance->isDestroyed()) factor *= PlayState::instance->songSpeed;
            if (pixel) {
                factor *= 1.19;
                // The height is that of this new piece, not of the previous one, and is still
                // without the pixel zoom, which is applied further down.
                factor *= 6 / height;
            }
            // Saved before the multiplication, so set_multSpeed can rebuild the height from it. On
            // a pixel stage it already contains the zoom that piece received at the end of its own
            // construction.
            prev->stretchBaseScaleY_ = prev->scale->y;
            prev->stretchFactor_ = factor;
            prev->scale->y *= factor;
            prev->updateHitbox();
        }
        if (pixel) {
            // reloadNote puts back a trail piece's vertical scale, so the zoom it applied reached
            // the width alone. The height gets its zoom here, after the previous piece's factor
            // was worked out.
            scale->y *= PlayState::daPixelZoom;
            updateHitbox();
        }
    }
    // Added once, after the skin load and the centring have both had their say in offsetX.
    x += offsetX;
}

// ---- links between notes

std::shared_ptr<Note> Note::refOf(Note* n) {
    if (!n) return nullptr;
    // Gives null when no shared pointer owns the note any more, or none owns it yet, as during its
    // construction.
    return std::static_pointer_cast<Note>(n->weak_from_this().lock());
}

std::shared_ptr<Note> Note::prevNote() const { return refOf(prev_.get()); }
void Note::setPrevNote(const std::shared_ptr<Note>& note) { prev_.set(note.get()); }
// Answers without creating a shared pointer. A previous note that has lost its owners counts as
// not hit.
bool Note::prevNoteWasGoodHit() const {
    const Note* p = prev_.get();
    return p && !p->weak_from_this().expired() && p->wasGoodHit;
}
std::shared_ptr<Note> Note::nextNote() const { return refOf(next_.get()); }
void Note::setNextNote(const std::shared_ptr<Note>& note) { next_.set(note.get()); }
std::shared_ptr<Note> Note::parent() const { return refOf(parent_.get()); }
void Note::setParent(const std::shared_ptr<Note>& note) { parent_.set(note.get()); }

std::string Note::colour(std::int64_t lane) const {
    // The custom list has three states: never set gives the four built-in names, set to null gives
    // "" for every lane, and a real list gives the lane's entry as text. A lane outside the list
    // also gives "".
    if (!rare_ || !rare_->colArray) {
        static constexpr std::array<const char*, 4> kColours = {"purple", "blue", "green", "red"};
        return lane >= 0 && lane < 4 ? kColours[static_cast<std::size_t>(lane)] : "";
    }
    const rt::ArrayRef& list = *rare_->colArray;
    if (!list || lane < 0 || lane >= static_cast<std::int64_t>(list->size())) return "";
    return textOf((*list)[static_cast<std::size_t>(lane)]);
}

// ---- lists, event texts and the shader, made when first asked for

Note::Rare& Note::rare() {
    // Allocated on first use, so a plain note carries one null pointer instead of all the optional
    // fields.
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

const rt::MapRef& Note::getExtraData() {
    auto& v = rare().extraData;
    // Tests whether a value was ever set, not whether it is null: a null stored through the setter
    // is returned as null and not replaced by a new map. The list getters below work the same way.
    if (!v) v = std::make_shared<rt::ValueMap>();
    return *v;
}

void Note::setExtraData(const rt::MapRef& v) { rare().extraData = v; }

const rt::ArrayRef& Note::getTail() {
    auto& v = rare().tail;
    if (!v) v = std::make_shared<rt::Array>();
    return *v;
}

void Note::setTail(const rt::ArrayRef& v) { rare().tail = v; }

// From the first call on, the returned list is what colour() reads, so a script that edits an
// entry in place changes the animation names used from then on.
const rt::ArrayRef& Note::getColArray() {
    auto& v = rare().colArray;
    if (!v) v = std::make_shared<rt::Array>(rt::Array{"purple", "blue", "green", "red"});
    return *v;
}

void Note::setColArray(const rt::ArrayRef& v) { rare().colArray = v; }

const rt::ArrayRef& Note::getPixelInt() {
    auto& v = rare().pixelInt;
    // The defaults equal the lane numbers, so merely reading the list leaves the frames of lanes 0
    // to 3 as they were.
    if (!v) v = std::make_shared<rt::Array>(rt::Array{0, 1, 2, 3});
    return *v;
}

void Note::setPixelInt(const rt::ArrayRef& v) { rare().pixelInt = v; }

namespace {
const std::string kNoText;
}  // namespace

// Reading does not allocate Rare; it returns a shared empty text instead. A reference taken that
// way does not follow a later set, so fetch it again after setting.
const std::string& Note::getEventName() const { return rare_ ? rare_->eventName : kNoText; }
void Note::setEventName(const std::string& v) { rare().eventName = v; }
const std::string& Note::getEventVal1() const { return rare_ ? rare_->eventVal1 : kNoText; }
void Note::setEventVal1(const std::string& v) { rare().eventVal1 = v; }
const std::string& Note::getEventVal2() const { return rare_ ? rare_->eventVal2 : kNoText; }
void Note::setEventVal2(const std::string& v) { rare().eventVal2 = v; }

const std::shared_ptr<ColorSwap>& Note::getColorSwap() {
    // The flag tells "not made yet" from "set to null": after a script stores null, this returns
    // null and makes no new swap.
    if (colorSwapDue_) colorSwap_ = std::make_shared<ColorSwap>(), colorSwapDue_ = false;
    return colorSwap_;
}

// Replacing the swap before the shader was taken does not change which shader the sprite gets: the
// original swap is parked in shaderSwap. A second replacement leaves the parked one in place.
void Note::setColorSwap(const std::shared_ptr<ColorSwap>& v) {
    // The sprite still takes the shader of the swap the note was made with.
    if (shaderDue_ && !(rare_ && rare_->shaderSwap)) rare().shaderSwap = getColorSwap();
    colorSwap_ = v;
    colorSwapDue_ = false;
}

void Note::takeColorSwapShader() {
    // Later calls return here, which makes it cheap enough for draw to call every frame.
    if (!shaderDue_) return;
    shaderDue_ = false;
    const std::shared_ptr<ColorSwap> swap = rare_ && rare_->shaderSwap ? std::move(rare_->shaderSwap) : getColorSwap();
    if (rare_) rare_->shaderSwap.reset();
    // A shader a script or the game gave the sprite meanwhile stays.
    if (swap && !shader) shader = swap->shader();
}

rt::ObjectRef Note::getShader() {
    takeColorSwapShader();
    return shader;
}

void Note::setShader(const rt::ObjectRef& v) {
    // Cancels the pending hand-over, so a shader set here stays, even when it is null.
    shaderDue_ = false;
    if (rare_) rare_->shaderSwap.reset();
    shader = v;
}

bool Note::isOffCamera(const flixel::FlxCamera& camera) const {
    // A note waits up to two seconds of scrolling before its lane, mostly off the camera: this
    // cheap test spares those the full quad build. It bounds the whole frame (the drawn part of
    // the region lies inside it), upright sprites only, and keeps a pixel of slack beyond the
    // view, so it says "off" only where the sprite's own culling would drop the quad too.
    const flixel::FlxFrame* f = frame.get().get();
    // Anything this test can't judge, such as a rotated sprite or one without a frame, is reported
    // as on camera and left to the full draw.
    if (!hasFrame_ || !f || angle != 0) return false;
    double x0 = f->offset->x, x1 = x0 + f->uprightWidth();
    double y0 = f->offset->y, y1 = y0 + f->uprightHeight();
    // The frame's own mirrors act within its untrimmed size.
    if (f->flipX) x0 = f->sourceSize->x - x0, x1 = f->sourceSize->x - x1;
    if (f->flipY) y0 = f->sourceSize->y - y0, y1 = f->sourceSize->y - y1;
    // The sprite's flip and the animation's flip cancel each other out, so a note flipped by both
    // is drawn unmirrored.
    const bool flipH = flipX != (playing_ && playing_->flipX), flipV = flipY != (playing_ && playing_->flipY);
    const double sx = scale->x * (flipH ? -1 : 1), sy = scale->y * (flipV ? -1 : 1);
    const double ox = origin->x, oy = origin->y;
    // Mirroring turns about the frame's middle, not its origin. With a 100-wide frame and origin
    // 20, lx becomes -20 - 60 = -80, and at scale -1 the edges 0 and 100 land on 80 and -20, the
    // same span as unmirrored.
    const double lx = -ox - (flipH ? frameWidth - 2 * ox : 0), ly = -oy - (flipV ? frameHeight - 2 * oy : 0);
    const double px = x - camera.scroll->x * scrollFactor->x - offset->x + ox;
    const double py = y - camera.scroll->y * scrollFactor->y - offset->y + oy;
    const double ax = sx * (x0 + lx) + px, bx = sx * (x1 + lx) + px;
    const double ay = sy * (y0 + ly) + py, by = sy * (y1 + ly) + py;
    // Zoom shrinks the visible part around the camera's centre: 1280 wide at zoom 2 shows 640,
    // from 320 to 960.
    const double vw = camera.width / camera.zoom, vh = camera.height / camera.zoom;
    const double vx = (camera.width - vw) / 2, vy = (camera.height - vh) / 2;
    constexpr double kSlack = 1;
    // A negative scale swaps the two edges, hence the max and min on both axes.
    return std::max(ax, bx) < vx - kSlack || std::min(ax, bx) > vx + vw + kSlack ||
           std::max(ay, by) < vy - kSlack || std::min(ay, by) > vy + vh + kSlack;
}

void Note::draw() {
    takeColorSwapShader();
    // One camera that may show the note is enough: the base draw goes through the cameras itself,
    // so the loop ends there instead of drawing again for the next.
    for (const auto& cam : getCameras())
        if (cam && cam->visible && cam->exists && !isOffCamera(*cam)) return FlxSprite::draw();
}

// ---- properties

void Note::set_noteType(rt::Value value) {
    // A String field: anything but null is kept as its text.
    if (!value.isNull() && !value.isString()) value = rt::Value(rt::toText(value));
    // The splash starts from the song's skin on every assignment; the hurt type below puts its own
    // over it, so this has to come first.
    const std::string splashSkin = PlayState::splashSkin();
    noteSplashTexture = splashSkin.empty() ? rt::Value() : rt::Value(splashSkin);
    const rt::ArrayRef& hsv = ClientPrefs::arrowHSV;
    // The shifts are applied again on each assignment, even when the type stays the same. A lane
    // without an entry in the settings skips them.
    if ((colorSwap_ || colorSwapDue_) && noteData >= 0 && hsv && noteData < static_cast<std::int64_t>(hsv->size())) {
        const rt::Value entry = (*hsv)[static_cast<std::size_t>(noteData)];
        auto part = [&](int i) -> double {
            if (!entry.isArray() || static_cast<std::size_t>(i) >= entry.asArray()->size()) return 0;
            return rt::toInt((*entry.asArray())[static_cast<std::size_t>(i)]);
        };
        // An entry of [180, 50, -20] gives a hue of half a turn, 0.5 more saturation and a
        // brightness factor of 1 - 0.2 = 0.8. part returns a double, so these are not whole-number
        // divisions.
        const double h = part(0) / 360, s = part(1) / 100, b = part(2) / 100;
        // A swap not made yet already has zero shifts: it stays unmade for the settings' default.
        if (!colorSwapDue_ || h != 0 || s != 0 || b != 0) {
            const std::shared_ptr<ColorSwap>& swap = getColorSwap();
            swap->hue = h;
            swap->saturation = s;
            swap->brightness = b;
        }
    }

    // The effects of a type run when the type changes. They only set flags, so changing to another
    // type later does not clear what an earlier one set.
    if (noteData > -1 && !(value == noteType.get())) {
        const std::string type = textOf(value);
        if (type == NoteTypeName::ALT_ANIMATION) {
            animSuffix = "-alt";
        } else if (type == NoteTypeName::HURT) {
            // Copies mustPress as it is at this moment, so mustPress has to be set before the
            // type.
            ignoreNote = mustPress;
            reloadNote("HURT");
            noteSplashTexture = rt::Value("HURTnoteSplashes");
            // A swap still to be made has zero shifts already and stays unmade.
            if (colorSwap_ && !colorSwapDue_) {
                colorSwap_->hue = 0;
                colorSwap_->saturation = 0;
                colorSwap_->brightness = 0;
            }
            lowPriority = true;
            missHealth = isSustainNote ? 0.1 : 0.3;
            hitCausesMiss = true;
        } else if (type == NoteTypeName::GF_SING) {
            gfNote = true;
        } else if (type == NoteTypeName::NO_ANIMATION) {
            noAnimation = true;
            noMissAnimation = true;
        }
        noteType.raw(value);
    }
    // The splash takes the note's final shifts, after the type had its chance to clear them, and
    // an unmade swap counts as three zeros.
    if (colorSwapDue_) {
        noteSplashHue = noteSplashSat = noteSplashBrt = 0;
    } else if (colorSwap_) {
        noteSplashHue = colorSwap_->hue;
        noteSplashSat = colorSwap_->saturation;
        noteSplashBrt = colorSwap_->brightness;
    }
}

void Note::set_texture(rt::Value value) {
    if (!value.isNull() && !value.isString()) value = rt::Value(rt::toText(value));
    // Reloads just for a different value, so assigning the current skin again costs nothing. The
    // new value is stored afterwards through raw, which does not come back into this setter.
    if (!(value == texture.get())) reloadNote("", textOf(value));
    texture.raw(value);
}

void Note::set_multSpeed(double value) {
    const double old = multSpeed.get();
    // Going from 2 to 1 gives 0.5 and halves the height. Going from 0 to 2 gives infinity and
    // takes the rebuild: a base of 1 with a stretch of 2.1 becomes 1 * 2.1 * 2 = 4.2.
    const double ratio = value / old;
    if (std::isfinite(ratio)) {
        applyRatio(ratio);
    } else if (std::isfinite(stretchBaseScaleY_) && !rt::str::endsWith(animation->name(), "end")) {
        // From a multiplier of 0 no ratio leads back: rebuild the stretch from the piece's
        // unstretched height instead of multiplying a zero by infinity.
        scale->y = stretchBaseScaleY_ * stretchFactor_ * value;
        updateHitbox();
    }
    multSpeed.raw(value);
}

// ---- sizing and skins

bool Note::applyRatio(double ratio) {
    // Trail ends keep their height, as do plain notes. The result tells resizeByRatio whether the
    // stretch really changed.
    if (!isSustainNote || rt::str::endsWith(animation->name(), "end")) return false;
    scale->y *= ratio;
    updateHitbox();
    return true;
}

// If the song speed goes from 2 to 3, a ratio of 1.5 takes a stretch of 2.1 to 3.15. set_multSpeed
// calls applyRatio directly instead, because it multiplies its own value in separately when it
// rebuilds.
void Note::resizeByRatio(double ratio) {
    // The gameplay screen's speed changes are part of the stretch that a multiplier change
    // rebuilds from.
    if (applyRatio(ratio) && std::isfinite(ratio)) stretchFactor_ *= ratio;
}

void Note::reloadNote(const std::string& prefix, const std::string& skinArg, const std::string& suffix) {
    std::string skin = skinArg;
    // An empty argument means the song's arrow skin, and when that is empty too the built-in
    // default.
    if (skin.empty()) skin = PlayState::arrowSkin();
    // Skin names come from charts and scripts: one that would leave the image folders is
    // refused (logged) and the default skin is used.
    if (skin.empty() || !ContentPath::isSafe(skin, "NOTE")) skin = "NOTE_assets";

    // The animation and the vertical scale are read before the new frames arrive, so a note
    // reloaded in mid-song can take up both again below.
    const bool hadAnim = animation->curAnim() != nullptr;
    const std::string animName = animation->name();
    const double lastScaleY = scale->y;

    auto parts = rt::str::split(skin, "/");
    // Prefix and suffix go around the file name and leave the folders alone: "custom/arrows" with
    // the prefix "HURT" becomes "custom/HURTarrows".
    parts.back() = prefix + parts.back() + suffix;
    const std::string path = rt::str::join(parts, "/");

    if (PlayState::isPixelStage) {
        const double zoom = PlayState::daPixelZoom;
        const std::string image = "pixelUI/" + path + (isSustainNote ? "ENDS" : "");
        // The "image:" and "atlas:" key prefixes keep the two kinds of value apart in the one
        // shared map.
        const rt::Value graphic = sharedSkin("image:" + image, [&] { return rt::Value(Paths::image(image)); });
        loadGraphic(graphic);
        // The sheet is loaded whole first to measure it, then cut into 4 columns and 5 rows, or 2
        // rows for trail pieces: 68x85 gives cells of 17x17.
        const double cellW = width / 4;
        const double cellH = height / (isSustainNote ? 2 : 5);
        if (isSustainNote) originalHeightForCalcs = cellH;
        loadGraphic(graphic, true, static_cast<int>(std::floor(cellW)), static_cast<int>(std::floor(cellH)));
        setGraphicSize(std::trunc(width * zoom));
        loadPixelNoteAnims();
        antialiasing = false;
        if (isSustainNote) {
            // Takes back the correction of the previous load before applying the new one, so
            // repeated reloads do not push the piece further sideways.
            offsetX += lastNoteOffsetXForPixelAutoAdjusting;
            lastNoteOffsetXForPixelAutoAdjusting = zoom * 0.5 * (width - 7);
            offsetX -= lastNoteOffsetXForPixelAutoAdjusting;
        }
    } else {
        frames = sharedSkin("atlas:" + path, [&] { return rt::Value(Paths::getSparrowAtlas(path)); })
                     .asObjectOf<flixel::FlxAtlasFrames>();
        loadNoteAnims();
        antialiasing = ClientPrefs::globalAntialiasing;
    }
    // The sizing above set both scales. Without this line a stretched trail body would shrink back
    // to one unstretched piece on every reload.
    if (isSustainNote) scale->y = lastScaleY;
    updateHitbox();
    // Plays by name, so the new skin's loader must have registered the same name, which depends on
    // colour() giving the same text as before.
    if (hadAnim) animation->play(animName, true);

    if (inEditor) {
        // In the editor the grid cell decides the size, trail pieces included, so this overrides
        // the scale restored above.
        setGraphicSize(editors::ChartingState::GRID_SIZE, editors::ChartingState::GRID_SIZE);
        updateHitbox();
    }
}

void Note::loadNoteAnims() {
    const std::string c = colour(noteData);
    // The "0" is the start of the frame number and keeps "purple hold piece" out of the "purple"
    // scroll animation.
    animation->addByPrefix(c + "Scroll", c + "0");
    if (isSustainNote) {
        // Atlases may spell the purple end piece this way, so this spelling is tried as well as
        // the regular one on the next line. It is registered whatever the note's lane.
        animation->addByPrefix("purpleholdend", "pruple end hold");
        animation->addByPrefix(c + "holdend", c + " hold end");
        animation->addByPrefix(c + "hold", c + " hold piece");
    }
    // A 154-wide frame is drawn 107 wide (107.8 cut).
    setGraphicSize(std::trunc(width * 0.7));
    updateHitbox();
}

void Note::loadPixelNoteAnims() {
    const std::string c = colour(noteData);
    std::int32_t p = noteData >= 0 && noteData < 4 ? noteData : 0;
    if (rare_ && rare_->pixelInt) {
        // Once a custom list exists it alone decides the column, and a lane it does not cover
        // falls back to column 0.
        p = 0;
        const rt::ArrayRef& list = *rare_->pixelInt;
        if (list && noteData >= 0 && noteData < static_cast<std::int64_t>(list->size()))
            p = rt::toInt((*list)[static_cast<std::size_t>(noteData)]);
    }
    if (isSustainNote) {
        // With 4 columns, adding 4 means one row down. Lane 2 uses frame 2 for the trail body, and
        // frame 6 for its end or, in the other sheet, for the note itself.
        animation->add(c + "holdend", {p + 4});
        animation->add(c + "hold", {p});
    } else {
        animation->add(c + "Scroll", {p + 4});
    }
}

// ---- per frame

void Note::update(double elapsed) {
    FlxSprite::update(elapsed);
    const double p = Conductor::songPosition;
    const double z = Conductor::safeZoneOffset;
    if (mustPress) {
        // At position 10000 with a zone of 160 and both multipliers 1, times strictly between 9840
        // and 10160 can be hit. An early multiplier of 0.5 lowers the upper bound to 10080.
        canBeHit = strumTime > p - z * lateHitMult && strumTime < p + z * earlyHitMult;
        // Uses the full zone, without lateHitMult, so a note with a smaller late multiplier can be
        // out of reach for a while before it counts as too late.
        if (strumTime < p - z && !wasGoodHit) tooLate = true;
    } else {
        canBeHit = false;
        if (strumTime < p + z * earlyHitMult) {
            Note* prev = prev_.get();
            // Notes the player does not press count as hit once their time comes. A trail piece
            // may do so earlier, inside the early window, as soon as the piece before it was hit.
            if ((isSustainNote && prev && prev->wasGoodHit) || strumTime <= p) wasGoodHit = true;
        }
    }
    // Dims a missed note without ever brightening one that is already fainter than 0.3.
    if (tooLate && !inEditor && alpha > 0.3) alpha = 0.3;
}

#include "runtime/reflect/ClassBuilder.h"

// Members made on demand or with side effects are registered as properties, so script access runs
// the same getters and setters as the code above. The last three constructor arguments may be left
// out.
void Note::reflect(rt::ClassBuilder<Note>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, std::int32_t, std::shared_ptr<Note>, bool, bool>(
            {"strumTime", "noteData", "prevNote", "sustainNote", "inEditor"}, rt::defaults(rt::Value(), false, false))
        .staticField("swagWidth", &Note::swagWidth)
        .property("extraData", &Note::getExtraData, &Note::setExtraData)
        .field("strumTime", &Note::strumTime)
        .field("mustPress", &Note::mustPress)
        .field("noteData", &Note::noteData)
        .field("canBeHit", &Note::canBeHit)
        .field("tooLate", &Note::tooLate)
        .field("wasGoodHit", &Note::wasGoodHit)
        .field("ignoreNote", &Note::ignoreNote)
        .field("hitByOpponent", &Note::hitByOpponent)
        .field("noteWasHit", &Note::noteWasHit)
        .property("prevNote", &Note::prevNote, &Note::setPrevNote)
        .property("nextNote", &Note::nextNote, &Note::setNextNote)
        .field("spawned", &Note::spawned)
        .property("tail", &Note::getTail, &Note::setTail)
        .property("parent", &Note::parent, &Note::setParent)
        .field("blockHit", &Note::blockHit)
        .field("sustainLength", &Note::sustainLength)
        .field("isSustainNote", &Note::isSustainNote)
        .property(RT_FLX_PROPERTY(Note, noteType))
        .property("eventName", &Note::getEventName, &Note::setEventName)
        .field("eventLength", &Note::eventLength)
        .property("eventVal1", &Note::getEventVal1, &Note::setEventVal1)
        .property("eventVal2", &Note::getEventVal2, &Note::setEventVal2)
        .property("colorSwap", &Note::getColorSwap, &Note::setColorSwap)
        .field("inEditor", &Note::inEditor)
        .field("animSuffix", &Note::animSuffix)
        .field("gfNote", &Note::gfNote)
        .field("earlyHitMult", &Note::earlyHitMult)
        .field("lateHitMult", &Note::lateHitMult)
        .field("lowPriority", &Note::lowPriority)
        .property("colArray", &Note::getColArray, &Note::setColArray)
        .property("pixelInt", &Note::getPixelInt, &Note::setPixelInt)
        .field("noteSplashDisabled", &Note::noteSplashDisabled)
        .field("noteSplashTexture", &Note::noteSplashTexture)
        .field("noteSplashHue", &Note::noteSplashHue)
        .field("noteSplashSat", &Note::noteSplashSat)
        .field("noteSplashBrt", &Note::noteSplashBrt)
        .field("offsetX", &Note::offsetX)
        .field("offsetY", &Note::offsetY)
        .field("offsetAngle", &Note::offsetAngle)
        .field("multAlpha", &Note::multAlpha)
        .property(RT_FLX_PROPERTY(Note, multSpeed))
        .field("copyX", &Note::copyX)
        .field("copyY", &Note::copyY)
        .field("copyAngle", &Note::copyAngle)
        .field("copyAlpha", &Note::copyAlpha)
        .field("hitHealth", &Note::hitHealth)
        .field("missHealth", &Note::missHealth)
        .field("rating", &Note::rating)
        .field("ratingMod", &Note::ratingMod)
        .field("ratingDisabled", &Note::ratingDisabled)
        .property(RT_FLX_PROPERTY(Note, texture))
        .field("noAnimation", &Note::noAnimation)
        .field("noMissAnimation", &Note::noMissAnimation)
        .field("hitCausesMiss", &Note::hitCausesMiss)
        .field("distance", &Note::distance)
        .field("hitsoundDisabled", &Note::hitsoundDisabled)
        .field("lastNoteOffsetXForPixelAutoAdjusting", &Note::lastNoteOffsetXForPixelAutoAdjusting)
        .field("lastNoteScaleToo", &Note::lastNoteScaleToo)
        .field("originalHeightForCalcs", &Note::originalHeightForCalcs)
        .property("shader", &Note::getShader, &Note::setShader)
        .method("set_noteType",
                [](Note& n, const rt::Value& v) {
                    n.noteType = v;
                    // Returns the stored value, which may differ from the argument: the setter
                    // turns a number into text.
                    return n.noteType.get();
                })
        .method("set_texture",
                [](Note& n, const rt::Value& v) {
                    n.texture = v;
                    return n.texture.get();
                })
        .method("set_multSpeed", rt::assigner(&Note::multSpeed))
        .method("resizeByRatio", &Note::resizeByRatio)
        .method(
            "reloadNote",
            [](Note& n, const rt::Value& prefix, const rt::Value& skin, const rt::Value& suffix) {
                // Null or omitted arguments become empty texts, so a bare call reloads the default
                // skin.
                n.reloadNote(textOf(prefix), textOf(skin), textOf(suffix));
            },
            rt::defaults(rt::Value(), rt::Value(), rt::Value()))
        .method("loadNoteAnims", &Note::loadNoteAnims)
        .method("loadPixelNoteAnims", &Note::loadPixelNoteAnims);
}
