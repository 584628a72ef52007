// InputReplay: a recorded list of input events, each due on a frame, read from a text file.
//
// One event per line, "FRAME EVENT ARGS", frames counted from 0 (the first frame the game
// runs) and never decreasing; the events of a frame apply before that frame's update. A '#'
// starts a comment (a whole line, or after the arguments of any event but "text"):
//   12 key-down ENTER          key by its name (InputCodes.h); a key-down of a held key is an OS repeat
//   12 key-up ENTER
//   12 text héllo wörld        text input: the rest of the line after one blank, '#' included
//   14 mouse-move 640 360      mouse position in window pixels
//   14 mouse-down left         left, middle or right (mouse-up likewise)
//   15 wheel -1                wheel steps, positive away from the user
//   21 pad-down 0 START        button by its gamepad input name (pad-up likewise)
//   22 pad-axis 0 1 -0.5       axis 0..5 (left x, left y, right x, right y, left trigger,
//                              right trigger), value -1..1
// A gamepad connects on its first event, together with every lower id, so pad N is
// gamepad N of the engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/InputEvent.h"
#include "runtime/value/Result.h"

namespace backend {

struct ReplayEvent {
    int frame = 0;  // the window device's 1-based frame number: the line's FRAME + 1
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
