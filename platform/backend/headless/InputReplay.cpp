#include "platform/backend/headless/InputReplay.h"

#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "platform/flixel/input/gamepad/FlxGamepadInputID.h"
#include "platform/flixel/input/keyboard/FlxKey.h"

namespace backend {

namespace {

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool toInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool toDouble(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Parses one non-empty, non-comment line into [out]; returns an error text or empty.
std::string parseLine(std::string_view line, ReplayEvent& out) {
    auto w = splitWords(line);
    if (w.size() < 2) return "expected '<frame> <event>'";
    if (!toInt(w[0], out.frame) || out.frame < 1) return fmt::format("bad frame '{}'", w[0]);
    InputEvent& e = out.event;
    std::string_view kind = w[1];
    auto argc = w.size() - 2;
    if (kind == "key") {
        if (argc != 2) return "expected 'key <name> down|up|repeat'";
        e.code = flixel::FlxKey::fromString(w[2]);
        if (e.code == flixel::FlxKey::NONE && !toInt(w[2], e.code)) return fmt::format("unknown key '{}'", w[2]);
        if (e.code < 0) return fmt::format("unknown key '{}'", w[2]);
        if (w[3] == "down") e.kind = InputEventKind::KeyDown;
        else if (w[3] == "repeat") e.kind = InputEventKind::KeyDown, e.repeat = true;
        else if (w[3] == "up") e.kind = InputEventKind::KeyUp;
        else return fmt::format("expected down, up or repeat, not '{}'", w[3]);
    } else if (kind == "text") {
        auto pos = line.find("text");
        if (pos + 5 > line.size()) return "expected 'text <characters>'";
        e.kind = InputEventKind::TextInput;
        e.text = std::string(line.substr(pos + 5));
    } else if (kind == "mouse") {
        if (argc == 3 && w[2] == "move") {
            if (!toDouble(w[3], e.x) || !toDouble(w[4], e.y)) return "expected 'mouse move <x> <y>'";
            e.kind = InputEventKind::MouseMove;
        } else if (argc == 2 && (w[2] == "down" || w[2] == "up")) {
            e.kind = w[2] == "down" ? InputEventKind::MouseDown : InputEventKind::MouseUp;
            if (w[3] == "left") e.button = 0;
            else if (w[3] == "middle") e.button = 1;
            else if (w[3] == "right") e.button = 2;
            else return fmt::format("unknown mouse button '{}'", w[3]);
        } else if (argc == 2 && w[2] == "wheel") {
            if (!toDouble(w[3], e.value)) return "expected 'mouse wheel <steps>'";
            e.kind = InputEventKind::MouseWheel;
        } else {
            return "expected 'mouse move|down|up|wheel ...'";
        }
    } else if (kind == "pad") {
        if (argc < 2 || !toInt(w[2], e.device) || e.device < 0) return "expected 'pad <id> ...' with an id from 0";
        if (argc == 2 && (w[3] == "add" || w[3] == "remove")) {
            e.kind = w[3] == "add" ? InputEventKind::GamepadAdded : InputEventKind::GamepadRemoved;
        } else if (argc == 3 && (w[3] == "down" || w[3] == "up")) {
            e.kind = w[3] == "down" ? InputEventKind::GamepadDown : InputEventKind::GamepadUp;
            e.code = flixel::FlxGamepadInputID::fromString(w[4]);
            if (e.code < 0 && !toInt(w[4], e.code)) return fmt::format("unknown gamepad button '{}'", w[4]);
            if (e.code < 0 || e.code >= flixel::FlxGamepadInputID::COUNT)
                return fmt::format("unknown gamepad button '{}'", w[4]);
        } else if (argc == 4 && w[3] == "axis") {
            if (!toInt(w[4], e.code) || e.code < 0 || e.code > 5) return fmt::format("bad axis '{}'", w[4]);
            if (!toDouble(w[5], e.value) || e.value < -1 || e.value > 1) return fmt::format("bad axis value '{}'", w[5]);
            e.kind = InputEventKind::GamepadAxis;
        } else {
            return "expected 'pad <id> add|remove|down|up|axis ...'";
        }
    } else if (kind == "resize") {
        int width = 0, height = 0;
        if (argc != 2 || !toInt(w[2], width) || !toInt(w[3], height) || width < 1 || height < 1)
            return "expected 'resize <width> <height>'";
        e.kind = InputEventKind::Resize;
        e.x = width;
        e.y = height;
    } else if (kind == "focus") {
        if (argc != 1 || (w[2] != "in" && w[2] != "out")) return "expected 'focus in|out'";
        e.kind = w[2] == "in" ? InputEventKind::FocusGained : InputEventKind::FocusLost;
    } else if (kind == "quit") {
        if (argc != 0) return "expected 'quit'";
        e.kind = InputEventKind::Quit;
    } else {
        return fmt::format("unknown event '{}'", kind);
    }
    return {};
}

}  // namespace

rt::Result<InputReplay, std::string> parseInputReplay(std::string_view text, std::string_view source) {
    InputReplay replay;
    int lineNo = 0;
    int lastFrame = 1;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        ReplayEvent ev;
        std::string error = parseLine(line.substr(first), ev);
        if (error.empty() && ev.frame < lastFrame)
            error = fmt::format("frame {} comes before frame {} of an earlier line", ev.frame, lastFrame);
        if (!error.empty()) return rt::fail(fmt::format("{}:{}: {}", source, lineNo, error));
        lastFrame = ev.frame;
        replay.events.push_back(std::move(ev));
    }
    return replay;
}

rt::Result<InputReplay, std::string> loadInputReplay(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return rt::fail(fmt::format("{}: cannot open the input replay", path));
    std::ostringstream text;
    text << in.rdbuf();
    return parseInputReplay(text.str(), path);
}

}  // namespace backend
