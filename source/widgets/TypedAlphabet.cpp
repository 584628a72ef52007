/*
 * Reveals the glyphs built by Alphabet one by one against a clock. update gathers frame time and,
 * once the delay is reached, shows the next glyph, while finishText jumps to the end; both set
 * finishedText before calling onFinish. Setting a new text rewinds this shared state, so the same
 * object can type again and report its end again.
 */
#include "source/widgets/TypedAlphabet.h"

#include <algorithm>
#include <limits>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "source/shell/Paths.h"

namespace {
// At or below this delay (seconds) only every second glyph plays the typing sound.
constexpr double kEverySecondSoundDelay = 0.025;
}  // namespace

// A virtual call made while the base is being constructed cannot reach this class's set_text, so
// the reset is done explicitly here.
TypedAlphabet::TypedAlphabet(double nx, double ny, const std::string& value, double typeDelay, bool isBold)
    : Alphabet(nx, ny, value, isBold) {
    // The base built the glyphs; they start hidden.
    resetDialogue();
    delay = typeDelay;
}

// The base must run first: resetting earlier would hide the old glyphs and leave the new ones
// visible.
std::string TypedAlphabet::set_text(std::string value) {
    std::string stored = Alphabet::set_text(std::move(value));
    resetDialogue();
    return stored;
}

void TypedAlphabet::resetDialogue() {
    _curLetter = -1;
    finishedText = false;
    _timeToUpdate = 0;
    for (auto& letter : letters)
        if (letter) letter->visible = false;
}

// Only shows glyphs and leaves _curLetter as it is; an index past the end is cut to the last
// glyph.
void TypedAlphabet::showCharacterUpTo(std::int32_t index) {
    const std::int32_t count = static_cast<std::int32_t>(letters.size());
    for (std::int32_t i = std::max(_curLetter, 0); i <= index && i < count; ++i)
        if (const auto& letter = letters[static_cast<std::size_t>(i)]) letter->visible = true;
}

void TypedAlphabet::playTypingSound() const {
    if (sound.empty()) return;
    flixel::FlxG::sound->play(rt::Value(Paths::sound(sound)), volume);
}

void TypedAlphabet::update(double elapsed) {
    if (!finishedText) {
        _timeToUpdate += elapsed;
        // With a delay of 0.05 and frames of 0.02 the third frame reaches 0.06 and reveals a
        // glyph; the extra 0.01 is discarded.
        if (_timeToUpdate >= delay) {
            bool firstPass = true;
            // _curLetter is writable by name: at the Int limit it stays there instead of wrapping.
            constexpr std::int32_t kMaxLetter = std::numeric_limits<std::int32_t>::max();
            do {
                const std::int32_t next = _curLetter < kMaxLetter ? _curLetter + 1 : kMaxLetter;
                showCharacterUpTo(next);
                // The parity test uses the index before the step. At short delays -1 % 2 is -1, so
                // glyph 0 is silent, glyph 1 sounds, glyph 2 is silent. firstPass limits a frame
                // to one sound.
                if (firstPass && (delay > kEverySecondSoundDelay || _curLetter % 2 == 0)) playTypingSound();
                firstPass = false;
                _curLetter = next;
                // An empty text also ends here, on its first due pass, because 0 >= -1.
                if (_curLetter >= static_cast<std::int32_t>(letters.size()) - 1) {
                    finishedText = true;
                    // The callback may set a new text: the break then leaves the rewound state for
                    // the next frame to type.
                    if (onFinish) onFinish();
                    _timeToUpdate = 0;
                    break;
                }
                _timeToUpdate = 0;
            } while (delay <= 0);
        }
    }
    Alphabet::update(elapsed);
}

void TypedAlphabet::finishText() {
    if (finishedText) return;
    showCharacterUpTo(static_cast<std::int32_t>(letters.size()) - 1);
    playTypingSound();
    finishedText = true;
    if (onFinish) onFinish();
    _timeToUpdate = 0;
}

#include "runtime/reflect/ClassBuilder.h"

// The argument defaults repeat those in the class declaration and have to be kept equal to them.
void TypedAlphabet::reflect(rt::ClassBuilder<TypedAlphabet>& c) {
    c.base<Alphabet>()
        .constructor<double, double, std::string, double, bool>({"x", "y", "text", "delay", "bold"},
                                                                rt::defaults(0, 0, "", 0.05, false))
        .field("onFinish", &TypedAlphabet::onFinish)
        .field("finishedText", &TypedAlphabet::finishedText)
        .field("delay", &TypedAlphabet::delay)
        .field("sound", &TypedAlphabet::sound)
        .field("volume", &TypedAlphabet::volume)
        .field("_curLetter", &TypedAlphabet::_curLetter)
        .field("_timeToUpdate", &TypedAlphabet::_timeToUpdate)
        .method("resetDialogue", &TypedAlphabet::resetDialogue)
        .method("showCharacterUpTo", &TypedAlphabet::showCharacterUpTo)
        .method("finishText", &TypedAlphabet::finishText);
}
