// ContentErrorReturn: a content failure (ContentError: a chart that does not parse, a tempo the
// song clock cannot use, a week naming a song without a chart, ...) that escapes a frame on the
// way from a menu into a song, or during a song, does not end the game. The "Error" box shows
// its message, as the top-level handler's does (its call stack goes to standard output first),
// and the game goes back to a fresh copy of the menu the song was chosen from: the story menu,
// free play, or the chart editor for its test play.
//
// Which menu that is comes from the screens seen at the end of each frame: the last one of the
// song menus. A failure in one of those menus after its first frame goes back to that menu. A
// failure with no such menu to go back to (at start-up, in the title, in a menu's own first
// frame), or a second failure before any frame has completed since the last return, still
// reaches the top-level handler, which ends the program: there is nothing sound to go back to.
// Game-loop thread.
#pragma once

#include <string>

class ContentError;

namespace lime {
class Application;
}

class ContentErrorReturn {
public:
    // The class names of the menus a song is chosen from, in the order above.
    static constexpr const char* kSongMenus[] = {"StoryMenuState", "FreeplayState", "editors.ChartingState"};

    // Runs [app]'s frames until it exits, as Application::exec does, returning to a menu after
    // each content failure it can; the exit code. A failure with nowhere to go is rethrown.
    static int exec(lime::Application& app);
    // One frame of [app] the same way (tests and tools that step frames one by one).
    static void step(lime::Application& app);

    // After a completed frame: notes the current screen.
    static void noteFrame();
    // Shows [error] in the "Error" box and asks for a fresh copy of the menu to go back to;
    // false (nothing shown, nothing asked) when there is none.
    static bool recover(const ContentError& error);
    // The class name of the menu a failure now would go back to; empty when none.
    static std::string returnTarget();

    // Forgets the screens seen (tests).
    static void reset();
};
