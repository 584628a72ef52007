// InputReplay: a recorded list of input events, each due on a frame, read from a text file.
//
// One event per line, "<frame> <event...>", frames from 1 and never decreasing; blank lines and
// lines starting with '#' are skipped:
//   12 key ENTER down          key by FlxKey name or code: down, up, or repeat (auto-repeat)
//   12 text héllo              text input: everything after "text "
//   14 mouse move 640 360      mouse position in window pixels
//   14 mouse down left         left, middle or right: down or up
//   15 mouse wheel -1          wheel steps
//   20 pad 0 add               gamepad 0 connects (remove: disconnects)
//   21 pad 0 down START        button by FlxGamepadInputID name or number: down or up
//   22 pad 0 axis 1 -0.5       axis 0..5 (left x, left y, right x, right y, triggers), -1..1
//   30 resize 1920 1080        window size
//   31 focus out               focus in or out
//   99 quit                    the window's close request
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/InputEvent.h"
#include "runtime/value/Result.h"

namespace backend {

struct ReplayEvent {
    int frame = 0;
    InputEvent event;
};

struct InputReplay {
    std::vector<ReplayEvent> events;  // in file order (so by frame)
};

// Parses replay [text]; an error reads "<source>:<line>: <what is wrong>".
rt::Result<InputReplay, std::string> parseInputReplay(std::string_view text, std::string_view source);

// Reads and parses the replay file at [path].
rt::Result<InputReplay, std::string> loadInputReplay(const std::string& path);

}  // namespace backend
