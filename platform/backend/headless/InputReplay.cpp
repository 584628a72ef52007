/*
 * Turns the text of an input replay into a list of events ordered by frame. loadInputReplay()
 * reads the file and parseInputReplay() walks its lines, checks the frame number and passes the
 * remainder to parseEvent(), which appends to the list. ReplayState carries held keys and
 * connected gamepads from line to line, so the result of a line can depend on those before it. The
 * first bad line ends the parse with an error that names the source and line, and the events read
 * so far are dropped.
 */
#include "platform/backend/headless/InputReplay.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/backend/InputCodes.h"

namespace backend {

namespace {

// The words are views into [line], so they are valid only as long as its text is.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Blanks at the end of the line leave start at the end too, which must not add an empty
        // word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool toInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word has to be a number: '12x' stops at the x and is refused.
    return ec == std::errc() && end == s.data() + s.size();
}

bool toDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// What the lines before have left behind: held keys (a key-down of one is an auto-repeat) and
// how many gamepads are connected (ids 0..padCount-1).
struct ReplayState {
    std::set<int> heldKeys;
    int padCount = 0;
};

std::string parseKey(std::string_view name, int& code) {
    code = keyCodes().code(name, -1);
    if (code < 0) return fmt::format("unknown key '{}'", name);
    return {};
}

std::string parseMouseButton(std::string_view name, int& button) {
    if (name == "left") button = 0;
    else if (name == "middle") button = 1;
    else if (name == "right") button = 2;
    else return fmt::format("unknown mouse button '{}' (left, middle or right)", name);
    return {};
}

std::string parsePad(std::string_view id, int& device) {
    if (!toInt(id, device) || device < 0 || device > 15) return fmt::format("bad gamepad id '{}' (0..15)", id);
    return {};
}

// Parses the event of one line (its frame word already read) into [events]; returns an error
// text, or an empty one.
std::string parseEvent(std::string_view kind, std::string_view rest, int frame, ReplayState& state,
                       std::vector<ReplayEvent>& events) {
    InputEvent e;
    // Handled before comments are cut and words are split, so the string keeps its blanks and any
    // '#'.
    if (kind == "text") {
        if (rest.empty()) return "expected 'text STRING'";
        e.kind = InputEventKind::TextInput;
        e.text = std::string(rest);
        events.push_back({frame, std::move(e)});
        return {};
    }
    // For the other events, a '#' starts a comment even in the middle of a word.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    auto w = splitWords(rest);
    auto expect = [&](std::size_t n, const char* usage) -> std::string {
        // The count must match exactly, so extra words are an error just as missing ones are. The
        // w[...] accesses below rely on this check.
        return w.size() == n ? std::string() : fmt::format("expected '{}'", usage);
    };
    std::string error;
    if (kind == "key-down" || kind == "key-up") {
        if (!(error = expect(1, kind == "key-down" ? "key-down NAME" : "key-up NAME")).empty()) return error;
        if (!(error = parseKey(w[0], e.code)).empty()) return error;
        if (kind == "key-down") {
            e.kind = InputEventKind::KeyDown;
            // insert() reports false for a key that is already held, so a second key-down without
            // a key-up between them is marked as a repeat.
            e.repeat = !state.heldKeys.insert(e.code).second;
        } else {
            e.kind = InputEventKind::KeyUp;
            state.heldKeys.erase(e.code);
        }
    } else if (kind == "mouse-move") {
        if (!(error = expect(2, "mouse-move X Y")).empty()) return error;
        if (!toDouble(w[0], e.x) || !toDouble(w[1], e.y)) return "expected 'mouse-move X Y' with numbers";
        e.kind = InputEventKind::MouseMove;
    } else if (kind == "mouse-down" || kind == "mouse-up") {
        if (!(error = expect(1, kind == "mouse-down" ? "mouse-down BUTTON" : "mouse-up BUTTON")).empty()) return error;
        if (!(error = parseMouseButton(w[0], e.button)).empty()) return error;
        e.kind = kind == "mouse-down" ? InputEventKind::MouseDown : InputEventKind::MouseUp;
    } else if (kind == "wheel") {
        if (!(error = expect(1, "wheel DY")).empty()) return error;
        if (!toDouble(w[0], e.value)) return fmt::format("bad wheel steps '{}'", w[0]);
        e.kind = InputEventKind::MouseWheel;
    } else if (kind == "pad-down" || kind == "pad-up") {
        if (!(error = expect(2, kind == "pad-down" ? "pad-down ID BUTTON" : "pad-up ID BUTTON")).empty()) return error;
        if (!(error = parsePad(w[0], e.device)).empty()) return error;
        e.code = gamepadCodes().code(w[1], -1);
        // Refuses both an unknown name, which gives -1, and a code outside the gamepad button
        // range.
        if (e.code < 0 || e.code >= GamepadCode::COUNT)
            return fmt::format("unknown gamepad button '{}'", w[1]);
        e.kind = kind == "pad-down" ? InputEventKind::GamepadDown : InputEventKind::GamepadUp;
    } else if (kind == "pad-axis") {
        if (!(error = expect(3, "pad-axis ID AXIS VALUE")).empty()) return error;
        if (!(error = parsePad(w[0], e.device)).empty()) return error;
        if (!toInt(w[1], e.code) || e.code < 0 || e.code > 5) return fmt::format("bad axis '{}' (0..5)", w[1]);
        if (!toDouble(w[2], e.value) || e.value < -1 || e.value > 1)
            return fmt::format("bad axis value '{}' (-1..1)", w[2]);
        e.kind = InputEventKind::GamepadAxis;
    } else {
        return fmt::format("unknown event '{}'", kind);
    }
    // Gamepads are announced before their first event, with no gaps in the ids: if the first pad
    // line uses id 2, GamepadAdded comes for 0, 1 and 2, then the event itself. A later line for
    // id 1 adds nothing. parsePad() has already limited the id to 15, which bounds the loop.
    if (kind.starts_with("pad-"))
        for (; state.padCount <= e.device; ++state.padCount) {
            InputEvent added;
            added.kind = InputEventKind::GamepadAdded;
            added.device = state.padCount;
            events.push_back({frame, std::move(added)});
        }
    events.push_back({frame, std::move(e)});
    return {};
}

}  // namespace

rt::Result<InputReplay, std::string> parseInputReplay(std::string_view text, std::string_view source) {
    InputReplay replay;
    ReplayState state;
    int lineNo = 0;
    int lastFrame = 0;
    std::size_t pos = 0;
    // With <=, text that ends in a newline gives one more, empty line, which is skipped. A last
    // line without a newline sets pos to size + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        // Accepts Windows line ends; the '\r' would otherwise become part of the last word or of a
        // text string.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        line.remove_prefix(first);
        auto fail = [&](const std::string& what) { return rt::fail(fmt::format("{}:{}: {}", source, lineNo, what)); };
        // FRAME, then EVENT, then the arguments after one blank.
        auto frameEnd = std::min(line.find_first_of(" \t"), line.size());
        std::string_view frameWord = line.substr(0, frameEnd);
        int frame = 0;
        if (!toInt(frameWord, frame) || frame < 0) return fail(fmt::format("bad frame '{}'", frameWord));
        // Equal frames are fine and keep their line order. Going back is refused because
        // HeadlessWindow reads the events in sequence and would hold an earlier frame up behind a
        // later one.
        if (frame < lastFrame) return fail(fmt::format("frame {} comes before frame {} of an earlier line", frame, lastFrame));
        std::string_view afterFrame = line.substr(frameEnd);
        auto kindStart = afterFrame.find_first_not_of(" \t");
        if (kindStart == std::string_view::npos || afterFrame[kindStart] == '#') return fail("expected 'FRAME EVENT ARGS'");
        afterFrame.remove_prefix(kindStart);
        auto kindEnd = std::min(afterFrame.find_first_of(" \t"), afterFrame.size());
        std::string_view kind = afterFrame.substr(0, kindEnd);
        // Skips exactly one blank after the event name, so further blanks belong to the argument:
        // 'text' followed by two blanks and 'hi' types ' hi'.
        std::string_view rest = kindEnd < afterFrame.size() ? afterFrame.substr(kindEnd + 1) : std::string_view();
        // Events are stored one frame later than written: a line for frame 0 is delivered by the
        // poll of frame 1. lastFrame keeps the written number, so error texts match the file.
        if (std::string error = parseEvent(kind, rest, frame + 1, state, replay.events); !error.empty())
            return fail(error);
        lastFrame = frame;
    }
    return replay;
}

rt::Result<InputReplay, std::string> loadInputReplay(const std::string& path) {
    // Binary mode hands over the bytes unchanged; parseInputReplay() deals with the line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return rt::fail(fmt::format("{}: cannot open the input replay", path));
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the source name, so parse errors read 'path:line: message'.
    return parseInputReplay(text.str(), path);
}

}  // namespace backend
