// Note: one note of a chart on the play field, a tap note (the head) or one piece of a sustain
// trail. The note picks its look (skin, lane colour, animation, sustain stretch, pixel-art
// variant), applies the effects of its built-in note type, and each frame works out whether it
// can be hit, is too late, or has been sung by the opponent. The gameplay screen and the chart
// editor create notes and move them; scripts read and write every field by name.
// Reads the settings (ClientPrefs), the song clock (Conductor), the asset paths (Paths), the
// gameplay screen's statics and live screen, and the chart editor's grid size; without a
// gameplay screen or chart it uses the default skin and plain values.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/flixel/FlxSprite.h"
#include "source/objects/ColorSwap.h"

// The built-in note types, in the chart editor's order; any other name is a script's own type.
struct NoteTypeName {
    static constexpr std::string_view NORMAL = "";
    static constexpr std::string_view ALT_ANIMATION = "Alt Animation";
    static constexpr std::string_view HEY = "Hey!";
    static constexpr std::string_view HURT = "Hurt Note";
    static constexpr std::string_view GF_SING = "GF Sing";
    static constexpr std::string_view NO_ANIMATION = "No Animation";
    // All of them in that order: the chart editor's starting list, where a type's place is its
    // number in a chart.
    static constexpr std::array BUILT_IN = {NORMAL, ALT_ANIMATION, HEY, HURT, GF_SING, NO_ANIMATION};
};

class Note : public flixel::FlxSprite {
    RT_CLASS(Note, "Note")
    // A note at song time [strumTime] (ms) in [noteData] (0..3: left, down, up, right; negative:
    // no skin, colour or lane shift), after [prevNote] (null: the note itself), a sustain piece
    // when [sustainNote], on the chart editor's grid when [inEditor].
    Note(double strumTime = 0, std::int32_t noteData = 0, const std::shared_ptr<Note>& prevNote = nullptr,
         bool sustainNote = false, bool inEditor = false);

    // Horizontal distance between two lanes, pixels.
    static double swagWidth;

    void set_noteType(rt::Value v);
    void set_texture(rt::Value v);
    void set_multSpeed(double v);

    // [SECTION] Fields (times in milliseconds; wide members first and the flags together at the
    // end, so a chart of thousands of notes wastes no padding)
    // Free per-note storage for scripts (script name `extraData`): an empty map, made when first
    // asked for.
    const rt::MapRef& getExtraData();
    void setExtraData(const rt::MapRef& v);
    // Song time at which the note is to be hit (plus the note offset setting outside the editor).
    double strumTime = 0;
    // The preceding note of the same lane (the note itself when none was given); null once gone.
    std::shared_ptr<Note> prevNote() const;
    // prevNote() && prevNote()->wasGoodHit, without taking a reference (the note pass asks it of
    // every note every frame).
    bool prevNoteWasGoodHit() const;
    void setPrevNote(const std::shared_ptr<Note>& note);
    // The note constructed after this one with it as its prevNote; null when none or gone.
    std::shared_ptr<Note> nextNote() const;
    void setNextNote(const std::shared_ptr<Note>& note);
    // On a head note, its sustain pieces in order (Notes; filled by the creator; script name
    // `tail`): an empty list, made when first asked for.
    const rt::ArrayRef& getTail();
    void setTail(const rt::ArrayRef& v);
    // On a sustain piece, its head note; null when none or gone.
    std::shared_ptr<Note> parent() const;
    void setParent(const std::shared_ptr<Note>& note);
    double sustainLength = 0;
    // The note type (String, one of NoteTypeName or a custom name), null until set.
    flixel::Property<Note, rt::Value, &Note::set_noteType> noteType{this};
    // An event marker's texts in the chart editor (script names `eventName`, `eventVal1`,
    // `eventVal2`): empty until set.
    const std::string& getEventName() const;
    void setEventName(const std::string& v);
    const std::string& getEventVal1() const;
    void setEventVal1(const std::string& v);
    const std::string& getEventVal2() const;
    void setEventVal2(const std::string& v);
    // The note's colour shift (script name `colorSwap`); its shader is the sprite's (given to the
    // sprite when the note is first drawn, spawned or asked for its shader, see
    // takeColorSwapShader). Null for a negative lane; made when first asked for.
    const std::shared_ptr<ColorSwap>& getColorSwap();
    void setColorSwap(const std::shared_ptr<ColorSwap>& v);
    std::string animSuffix;
    // Share of the safe zone the hit window opens before strumTime (1 on tap notes).
    double earlyHitMult = 0.5;
    // Share of the safe zone the hit window stays open after strumTime.
    double lateHitMult = 1;
    // Colour name of each lane (Strings), the stem of every animation name (script name
    // `colArray`): "purple", "blue", "green", "red", this note's own list, made when first asked
    // for.
    const rt::ArrayRef& getColArray();
    void setColArray(const rt::ArrayRef& v);
    // Column of each lane in the pixel-art sheets (Ints; script name `pixelInt`): 0..3, made when
    // first asked for.
    const rt::ArrayRef& getPixelInt();
    void setPixelInt(const rt::ArrayRef& v);
    // Image of this note's hit splash (String or null).
    rt::Value noteSplashTexture;
    double noteSplashHue = 0;
    double noteSplashSat = 0;
    double noteSplashBrt = 0;
    double offsetX = 0;
    double offsetY = 0;
    double offsetAngle = 0;
    // Factor on the receptor's alpha.
    double multAlpha = 1;
    // The note's own factor on the scroll speed.
    flixel::Property<Note, double, &Note::set_multSpeed> multSpeed{this, 1.0};
    // Health gained on a hit and lost on a miss (before the modifiers).
    double hitHealth = 0.023;
    double missHealth = 0.0475;
    std::string rating = "unknown";
    double ratingMod = 0;
    // Skin override (String; "" = the chart's or the default skin), null for a negative lane.
    flixel::Property<Note, rt::Value, &Note::set_texture> texture{this};
    // Distance from the receptor along the scroll direction, pixels.
    double distance = 2000;
    double lastNoteOffsetXForPixelAutoAdjusting = 0;
    double lastNoteScaleToo = 1;
    // Frame height of a pixel-art sustain piece, pixels.
    double originalHeightForCalcs = 6;
    // Lane 0..3; -1 on the chart editor's event markers.
    std::int32_t noteData = 0;
    std::int32_t eventLength = 0;
    bool mustPress = false;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    bool ignoreNote = false;
    bool hitByOpponent = false;
    bool noteWasHit = false;
    bool spawned = false;
    bool blockHit = false;
    bool isSustainNote = false;
    bool inEditor = false;
    bool gfNote = false;
    bool lowPriority = false;
    bool noteSplashDisabled = false;
    bool copyX = true;
    bool copyY = true;
    bool copyAngle = true;
    bool copyAlpha = true;
    bool ratingDisabled = false;
    bool noAnimation = false;
    bool noMissAnimation = false;
    bool hitCausesMiss = false;
    bool hitsoundDisabled = false;

    // [SECTION] Operations
    // On a sustain piece whose animation does not end with "end": scale.y × [ratio] and
    // updateHitbox; otherwise nothing.
    void resizeByRatio(double ratio);
    // Loads the skin ([texture], else the chart's arrow skin, else "NOTE_assets") with [prefix]
    // and [suffix] on its file name, and its animations; keeps the animation and the stretch.
    void reloadNote(const std::string& prefix = "", const std::string& texture = "", const std::string& suffix = "");
    void loadNoteAnims();
    void loadPixelNoteAnims();
    // The sprite's update, then the hit window.
    void update(double elapsed) override;
    // Takes the colour swap's shader first (see takeColorSwapShader); a note off every camera
    // builds no quad.
    void draw() override;
    // True when the note surely draws nothing on [camera]: its whole frame lies beyond the view
    // (upright notes only; false whenever in doubt).
    bool isOffCamera(const flixel::FlxCamera& camera) const;
    // The sprite's shader as scripts read it (script name `shader`), the colour swap's one taken
    // first.
    rt::ObjectRef getShader();
    void setShader(const rt::ObjectRef& v);
    // Gives the sprite the shader of the colour swap the note was made with, once: notes waiting
    // in a chart of thousands carry no shader until they are spawned, drawn or asked for it.
    void takeColorSwapShader();

    // Element [lane] of colArray as text ("" outside it).
    std::string colour(std::int64_t lane) const;

    // While one of these lives, notes that load a skin file already looked up for another note
    // take the same atlas or image instead of looking its files up again: each distinct file
    // name is looked up once. The gameplay screen holds one while it turns a chart into
    // thousands of notes (nothing changes the files meanwhile).
    class SharedSkinLookups {
    public:
        SharedSkinLookups();
        ~SharedSkinLookups();
        SharedSkinLookups(const SharedSkinLookups&) = delete;
        SharedSkinLookups& operator=(const SharedSkinLookups&) = delete;

    private:
        bool outermost_;
    };

    // Alive while the note is (links to other notes check it before use).
    const std::shared_ptr<const bool> lifeToken = std::make_shared<const bool>(true);

private:
    struct Link {
        Note* note = nullptr;
        std::weak_ptr<const bool> life;
        Note* get() const { return life.expired() ? nullptr : note; }
        void set(Note* n) {
            note = n;
            life = n ? std::weak_ptr<const bool>(n->lifeToken) : std::weak_ptr<const bool>();
        }
    };
    static std::shared_ptr<Note> refOf(Note* n);
    // resizeByRatio without counting the ratio into the stretch (a speed-multiplier change).
    bool applyRatio(double ratio);

    Link prev_, next_, parent_;
    // What few notes of a chart have, made when first needed: the lists, each made when first
    // read or written (empty until then, while the defaults stand; a null a script writes stays),
    // an event marker's texts, and the colour swap the note was made with once a script replaced
    // it before its shader was taken (null otherwise).
    struct Rare {
        std::optional<rt::MapRef> extraData;
        std::optional<rt::ArrayRef> colArray;
        std::optional<rt::ArrayRef> pixelInt;
        std::optional<rt::ArrayRef> tail;
        std::string eventName;
        std::string eventVal1;
        std::string eventVal2;
        std::shared_ptr<ColorSwap> shaderSwap;
    };
    std::unique_ptr<Rare> rare_;
    Rare& rare();
    std::shared_ptr<ColorSwap> colorSwap_;
    // The stretch a body piece got from the clock and scroll speed, apart from multSpeed:
    // scale.y = stretchBaseScaleY_ × stretchFactor_ × multSpeed. NaN until it is stretched.
    double stretchBaseScaleY_;
    double stretchFactor_ = 1;
    // The note is to have a colour swap (zero shifts) not made yet.
    bool colorSwapDue_ = false;
    // The sprite is still to take the shader of the colour swap the note was made with.
    bool shaderDue_ = false;
};
