// Character: construction from the character file, dancing, singing and the return to dancing.
#include "source/objects/Character.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/math/FlxRandom.h"
#include "platform/flixel/sound/FlxSound.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/utils/Assets.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/ClassBuilder.h"
#include "runtime/reflect/Convert.h"
#include "runtime/reflect/Reflect.h"
#include "runtime/text/Strings.h"
#include "source/animateatlas/AtlasFrameMaker.h"
#include "source/objects/CharacterFile.h"
#include "source/shell/ClientPrefs.h"
#include "source/song/Conductor.h"
#include "source/shell/ContentError.h"
#include "source/shell/ContentPath.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/Song.h"
#include "source/objects/TankmenBG.h"

namespace {

constexpr const char* kTag = "CHARACTER";
// Compared with curCharacter, which keeps the requested name, so the speaker rules apply even when
// the default file stood in.
constexpr const char* kSpeaker = "pico-speaker";

// The live gameplay screen's playback rate; 1 without a live screen.
double livePlaybackRate() {
    // A non-null instance may already be destroyed, so both conditions must hold before its rate
    // is read.
    const auto& screen = PlayState::instance;
    return screen && !screen->isDestroyed() ? screen->playbackRate : 1;
}

// True when content file [relative] (under images/ or characters/) exists for the mods (the
// path Paths.modFolders finds), as the asset path on disk, or in the engine's asset libraries.
bool contentFileExists(const std::string& relative) {
    if (rt::fs::isFile(Paths::modFolders(relative))) return true;
    const std::string assetPath = Paths::getPath(relative, lime::AssetType::TEXT);
    // A library identifier ("shared:assets/...") names no disk file; only the libraries know it.
    if (rt::str::startsWith(assetPath, "assets/") && ContentPath::findFile(assetPath, kTag)) return true;
    return openfl::Assets::exists(assetPath);
}

// The character file of [name]: the mods first, then the assets, else the default character's
// file in the assets. Throws ContentError when that is missing too.
std::string characterFilePath(const std::string& name) {
    const std::string relative = "characters/" + name + ".json";
    // A name that fails isSafe skips both lookups and goes straight to the default character,
    // which is looked up under assets/ without asking modFolders.
    if (ContentPath::isSafe(relative, kTag)) {
        const std::string modPath = Paths::modFolders(relative);
        if (rt::fs::isFile(modPath)) return modPath;
        if (auto asset = ContentPath::findFile("assets/" + relative, kTag)) return *asset;
    }
    const std::string fallback = "assets/characters/" + Character::DEFAULT_CHARACTER + ".json";
    if (auto asset = ContentPath::findFile(fallback, kTag)) return *asset;
    throw ContentError("Missing default character file: " + fallback + rt::fs::refusalNote(fallback));
}

// Unreadable text or malformed JSON throws ContentError, which ends the construction; valid JSON
// of another kind, such as a list, is only logged and passed on as a null map.
CharacterFile readCharacterFile(const std::string& path) {
    auto text = rt::fs::readText(path);
    if (!text.ok()) throw ContentError(text.error().message());
    auto parsed = rt::json::parse(text.value(), path);
    if (!parsed.ok()) throw ContentError(parsed.error().describe());
    if (!parsed.value().isMap()) RT_LOG("{}: [{}] is not a JSON object; read as an empty file", kTag, path);
    return CharacterFile(parsed.value().isMap() ? parsed.value().asMap() : nullptr);
}

// The [x, y] of [list] when it has at least two numbers.
std::optional<std::pair<double, double>> twoNumbers(const rt::ArrayRef& list) {
    // [5, -3, 9] gives (5, -3), since extra elements are ignored, while [5] or ["5", 1] gives
    // nothing.
    if (!list || list->size() < 2 || !(*list)[0].isNumber() || !(*list)[1].isNumber()) return std::nullopt;
    return std::make_pair(rt::toNumber((*list)[0]), rt::toNumber((*list)[1]));
}

// Entries that are not numbers are dropped: [0, "x", 2] becomes {0, 2}. An empty result makes
// loadFile add the animation by prefix instead of by indices.
std::vector<int> intList(const rt::ArrayRef& list) {
    std::vector<int> out;
    if (!list) return out;
    for (const rt::Value& v : *list)
        if (v.isNumber()) out.push_back(rt::toInt(v));
    return out;
}

double noteTime(const rt::Value& note) { return rt::toNumber(rt::getIndex(note, 0)); }

}  // namespace

std::string Character::DEFAULT_CHARACTER = "bf";

void Character::reset() { DEFAULT_CHARACTER = "bf"; }

// Makes a new array on each call, so two characters do not share one offset list through it.
rt::ArrayRef Character::pair(double a, double b) { return std::make_shared<rt::Array>(rt::Array{a, b}); }

rt::ArrayRef Character::triple(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::make_shared<rt::Array>(rt::Array{a, b, c});
}

// [SECTION] Construction

Character::Character(double x, double y, const std::string& character, bool player) : FlxSprite(x, y) {
    curCharacter = character;
    isPlayer = player;
    antialiasing = ClientPrefs::globalAntialiasing;

    // Has to come first: the flip, the offsets table and the animations that the next steps
    // inspect are filled in here.
    loadFile();

    // Saved before the player-side flip: a player whose file sets the flip to true ends with
    // originalFlipX true and flipX false.
    originalFlipX = flipX;
    // Looks in the offsets table, so a miss animation listed without two numeric offsets does not
    // count.
    for (const char* miss : {"singLEFTmiss", "singDOWNmiss", "singUPmiss", "singRIGHTmiss"})
        if (animOffsets->has(miss)) {
            hasMissAnimations = true;
            break;
        }
    // Must precede dance, which chooses between the left/right pair and idle by danceIdle.
    recalculateDanceIdle();
    dance();

    if (isPlayer) flipX = !flipX.get();

    if (curCharacter == kSpeaker) {
        // Set after the dance call above, so only later calls are ignored; from here on update
        // picks the shots from the loaded notes.
        skipDance = true;
        loadMappedAnims();
        playAnim("shoot1");
    }
}

// Frames are loaded before the rest because the scaling reads the width they give and the
// animations are looked up in them.
void Character::loadFile() {
    const CharacterFile json = readCharacterFile(characterFilePath(curCharacter));

    const std::string key = json.image();
    loadFrames(key);
    imageFile = key;

    const double fileScale = json.scale();
    if (fileScale != 1) {
        jsonScale = fileScale;
        // The target width is cut to whole pixels: 101 at scale 1.5 asks for 151, not 151.5.
        // updateHitbox also rewrites the sprite's offset, so it has to run before the first
        // playAnim sets one.
        setGraphicSize(std::trunc(width * jsonScale));
        updateHitbox();
    }

    // Absent lists are left empty (the gameplay screen expects them in every file).
    const rt::ArrayRef position = json.position();
    positionArray = position ? position : std::make_shared<rt::Array>();
    const rt::ArrayRef camera = json.cameraPosition();
    cameraPosition = camera ? camera : std::make_shared<rt::Array>();
    healthIcon = json.healthIcon();
    singDuration = json.singDuration();
    flipX = json.flipX();

    if (json.noAntialiasing()) {
        antialiasing = false;
        noAntialiasing = true;
    }
    const rt::ArrayRef colours = json.healthbarColors();
    // A list with fewer than three entries leaves the red default in place.
    if (colours && colours->size() > 2) healthColorArray = colours;
    // The file can only switch antialiasing off; when it does, the user's setting no longer
    // counts.
    antialiasing = !noAntialiasing && ClientPrefs::globalAntialiasing;

    const rt::ArrayRef anims = json.animations();
    animationsArray = anims ? anims : std::make_shared<rt::Array>();
    if (anims && !anims->empty()) {
        // A snapshot: nothing here changes the list, but it is shared with the file's owner.
        const rt::Array entries = *anims;
        for (const rt::Value& entry : entries) {
            if (!entry.isMap()) continue;
            const CharacterAnimation a(entry.asMap());
            const std::string name = a.anim();
            const std::vector<int> indices = intList(a.indices());
            if (!indices.empty())
                animation->addByIndices(name, a.name(), indices, "", a.fps(), a.loop());
            else
                animation->addByPrefix(name, a.name(), a.fps(), a.loop());
            // Without two numbers no entry is stored, and playAnim then uses the offset (0, 0).
            if (auto off = twoNumbers(a.offsets())) addOffset(name, off->first, off->second);
        }
    } else {
        // Reached for an absent or empty list only; a list whose entries are all skipped above
        // gets no idle from here.
        quickAnimAdd("idle", "BF idle dance");
    }
}

void Character::loadFrames(const std::string& key) {
    if (!ContentPath::isSafe("images/" + key, kTag)) {
        frames = nullptr;
        return;
    }
    // Animation.json wins over a .txt file, and Sparrow is the choice when neither is found, with
    // no test of its own. For the key "characters/a" the two probes are images/characters/a.txt
    // and images/characters/a/Animation.json.
    const bool packer = contentFileExists("images/" + key + ".txt");
    const bool textureAtlas = contentFileExists("images/" + key + "/Animation.json");
    if (textureAtlas) {
        frames = animateatlas::AtlasFrameMaker::construct(key);
    } else if (packer) {
        frames = Paths::getPackerAtlas(key);
    } else {
        frames = Paths::getSparrowAtlas(key);
    }
}

// [SECTION] Per frame

std::string Character::currentName() const { return animation->name(); }

bool Character::currentFinished() const { return animation->finished(); }

void Character::update(double elapsed) {
    if (!debugMode && animation->curAnim()) {
        // While this timer runs, the special-animation branch below is not reached, so a short
        // "hey" that has finished stays up until the time is over. The rate scales the countdown:
        // 0.6 left, a frame of 0.1 and rate 2 leave 0.4.
        if (heyTimer > 0) {
            heyTimer -= elapsed * livePlaybackRate();
            if (heyTimer <= 0) {
                const std::string name = currentName();
                // "hey" needs specialAnim as well, "cheer" does not; if another animation has
                // taken over, the timer just ends without a dance.
                if ((specialAnim && name == "hey") || name == "cheer") {
                    // Cleared before the call because dance returns at once while it is set.
                    specialAnim = false;
                    dance();
                }
                heyTimer = 0;
            }
        } else if (specialAnim && currentFinished()) {
            specialAnim = false;
            dance();
        }

        if (curCharacter == kSpeaker) {
            // Looks at the front note only and fires at most one per update, so notes that fall
            // due together are shot on successive frames. This relies on the ascending order made
            // by loadMappedAnims.
            if (animationNotes && !animationNotes->empty() &&
                Conductor::songPosition > noteTime(animationNotes->front())) {
                const rt::Value note = animationNotes->front();
                // Lane 3 and up gives shoot3 or shoot4, lanes 0 to 2 give shoot1 or shoot2; the
                // random 0 or 1 picks within the pair.
                std::int32_t shot = rt::toNumber(rt::getIndex(note, 1)) > 2 ? 3 : 1;
                shot += flixel::FlxG::random->randInt(0, 1);
                playAnim("shoot" + std::to_string(shot), true);
                animationNotes->erase(animationNotes->begin());
            }
            // Keeps the speaker moving between shots by replaying the last three frames: a
            // 10-frame shot starts again at frame 7.
            if (currentFinished())
                if (auto cur = animation->curAnim()) playAnim(cur->name, false, false, cur->numFrames() - 3);
        }

        if (!isPlayer) {
            if (rt::str::startsWith(currentName(), "sing")) holdTimer += elapsed;
            const auto& music = flixel::FlxG::sound ? flixel::FlxG::sound->music : nullptr;
            const double musicRate = music ? music->getPitch() : 1;
            // The step length is in milliseconds, so 0.0011 turns it into seconds plus a tenth.
            // With a step of 100, singDuration 4 and pitch 1 the hold lasts 0.44 seconds; at pitch
            // 2 it lasts 0.22.
            if (holdTimer >= Conductor::stepCrochet * (0.0011 / musicRate) * singDuration) {
                dance();
                // Cleared even if dance returned early for a special animation, so a full hold has
                // to build up again.
                holdTimer = 0;
            }
        }

        // The name is read afresh because the steps above may have changed the animation.
        // "singLEFT" moves on to "singLEFT-loop", which still starts with "sing", so the hold time
        // keeps counting.
        if (currentFinished()) {
            const std::string loop = currentName() + "-loop";
            if (animation->exists(loop)) playAnim(loop);
        }
    }
    // Outside the debugMode test, so the sprite still animates in the editor.
    FlxSprite::update(elapsed);
}

// [SECTION] Dancing and animations

void Character::dance() {
    if (debugMode || skipDance || specialAnim) return;
    // danceIdle is a stored result: after changing idleSuffix, call recalculateDanceIdle, or this
    // branch follows the animations of the old suffix.
    if (danceIdle) {
        danced = !danced;
        playAnim((danced ? "danceRight" : "danceLeft") + idleSuffix);
    } else if (animation->exists("idle" + idleSuffix)) {
        playAnim("idle" + idleSuffix);
    }
}

void Character::playAnim(const std::string& name, bool force, bool reversed, int frame) {
    // Every play drops the special state, which is why callers set specialAnim after this call and
    // not before it.
    specialAnim = false;
    animation->play(name, force, reversed, frame);
    // Scripts may have written null over the table: that reads as no offsets.
    const rt::Value entry = animOffsets ? animOffsets->get(name) : rt::Value();
    // The else branch matters: without it an animation with no entry would keep the offset of the
    // one played before.
    if (auto off = twoNumbers(entry.asArray()))
        offset->set(off->first, off->second);
    else
        offset->set(0, 0);

    // Matches any name beginning with "gf". After singLEFT the next dance flips danced to false
    // and plays danceLeft; after singRIGHT it plays danceRight. Up and down invert the side, so
    // the next dance repeats the half that came before the note.
    if (rt::str::startsWith(curCharacter, "gf")) {
        if (name == "singLEFT")
            danced = true;
        else if (name == "singRIGHT")
            danced = false;
        if (name == "singUP" || name == "singDOWN") danced = !danced;
    }
}

void Character::addOffset(const std::string& name, double x, double y) {
    // Scripts can null the table, so it is made again on demand.
    if (!animOffsets) animOffsets = std::make_shared<rt::ValueMap>();
    animOffsets->set(name, pair(x, y));
}

void Character::quickAnimAdd(const std::string& name, const std::string& anim) {
    animation->addByPrefix(name, anim, 24, false);
}

void Character::recalculateDanceIdle() {
    // Read before danceIdle is overwritten, since only a change of style may rescale the beat
    // count; otherwise a value set by a script survives.
    const bool lastDanceIdle = danceIdle;
    danceIdle = animation->exists("danceLeft" + idleSuffix) && animation->exists("danceRight" + idleSuffix);
    if (settingCharacterUp) {
        danceEveryNumBeats = danceIdle ? 1 : 2;
    } else if (lastDanceIdle != danceIdle) {
        // Going to the pair halves the count and going back doubles it: 2 becomes 1, 3 becomes 1.5
        // and rounds to 2, and 1 becomes 0.5, which is raised to 1.
        double calc = danceEveryNumBeats;
        calc = danceIdle ? calc / 2 : calc * 2;
        calc = std::max(calc, 1.0);
        danceEveryNumBeats = rt::floatToInt(std::floor(calc + 0.5));
    }
    settingCharacterUp = false;
}

// [SECTION] The speaker's chart

void Character::loadMappedAnims() {
    if (!animationNotes) animationNotes = std::make_shared<rt::Array>();
    const rt::MapRef song = PlayState::SONG;
    if (!song) {
        // A preview (editor, options) without a loaded chart: nothing to shoot at.
        RT_LOG("{}: [{}] no chart is loaded; no speaker notes", kTag, curCharacter);
    } else {
        // The chart is looked up under the current song's formatted name; a null result or a
        // missing "notes" list just adds nothing.
        const rt::MapRef chart = Song::loadFromJson("picospeaker", Paths::formatToSongPath(rt::toText(song->get("song"))));
        const rt::Value sections = chart ? chart->get("notes") : rt::Value();
        if (sections.isArray())
            for (const rt::Value& section : *sections.asArray()) {
                const rt::Value notes = rt::getField(section, "sectionNotes");
                if (!notes.isArray()) continue;
                for (const rt::Value& note : *notes.asArray()) animationNotes->push_back(note);
            }
    }
    // Hands over the same array, not a copy, so the sort below and each erase in update show there
    // too.
    TankmenBG::animationNotes = animationNotes;
    // Being stable, the sort leaves notes with equal times in chart order.
    std::stable_sort(animationNotes->begin(), animationNotes->end(),
                     [](const rt::Value& a, const rt::Value& b) { return sortAnims(a, b) < 0; });
}

std::int32_t Character::sortAnims(const rt::Value& a, const rt::Value& b) {
    const double ta = noteTime(a);
    const double tb = noteTime(b);
    // Compares instead of returning the difference, which as an integer would turn 100.2 against
    // 100.7 into 0.
    if (ta < tb) return -1;
    if (ta > tb) return 1;
    return 0;
}

// [SECTION] Reflection

void Character::reflect(rt::ClassBuilder<Character>& c) {
    c.base<flixel::FlxSprite>()
        .constructor<double, double, std::string, bool>({"x", "y", "character", "isPlayer"},
                                                        rt::defaults(0, 0, "bf", false))
        .staticField("DEFAULT_CHARACTER", &Character::DEFAULT_CHARACTER)
        .field("animOffsets", &Character::animOffsets)
        .field("debugMode", &Character::debugMode)
        .field("isPlayer", &Character::isPlayer)
        .field("curCharacter", &Character::curCharacter)
        .field("colorTween", &Character::colorTween)
        .field("holdTimer", &Character::holdTimer)
        .field("heyTimer", &Character::heyTimer)
        .field("specialAnim", &Character::specialAnim)
        .field("animationNotes", &Character::animationNotes)
        .field("stunned", &Character::stunned)
        .field("singDuration", &Character::singDuration)
        .field("idleSuffix", &Character::idleSuffix)
        .field("danceIdle", &Character::danceIdle)
        .field("skipDance", &Character::skipDance)
        .field("healthIcon", &Character::healthIcon)
        .field("animationsArray", &Character::animationsArray)
        .field("positionArray", &Character::positionArray)
        .field("cameraPosition", &Character::cameraPosition)
        .field("hasMissAnimations", &Character::hasMissAnimations)
        .field("imageFile", &Character::imageFile)
        .field("jsonScale", &Character::jsonScale)
        .field("noAntialiasing", &Character::noAntialiasing)
        .field("originalFlipX", &Character::originalFlipX)
        .field("healthColorArray", &Character::healthColorArray)
        .field("danced", &Character::danced)
        .field("danceEveryNumBeats", &Character::danceEveryNumBeats)
        .field("settingCharacterUp", &Character::settingCharacterUp)
        .method("dance", &Character::dance)
        .method("playAnim", &Character::playAnim, rt::defaults(false, false, 0))
        .method("addOffset", &Character::addOffset, rt::defaults(0, 0))
        .method("quickAnimAdd", &Character::quickAnimAdd)
        .method("recalculateDanceIdle", &Character::recalculateDanceIdle)
        .method("loadMappedAnims", &Character::loadMappedAnims)
        .staticMethod("sortAnims", &Character::sortAnims);
}
