// EditorFiles: what the file editors share. A record is saved through the save dialog as
// tab-indented JSON and loaded through the open dialog filtered to JSON, where a chosen file is
// adopted only when it parses to an object that passes the editor's acceptance test; a file that
// does not parse, and a failed save, are reported in the log and in a short note on screen. The
// typing guard keeps keys typed into a text field away from the volume keys, and the back key
// returns to the editor hub with the menu music.
// Depends on openfl.net.FileReference (the dialogs), runtime/json, the sound front end and the
// title screen's volume-key lists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/flixel/addons/ui/FlxUIInputText.h"
#include "platform/flixel/text/FlxText.h"
#include "platform/openfl/net/FileReference.h"
#include "runtime/value/Value.h"

namespace editors {

class EditorFiles : public std::enable_shared_from_this<EditorFiles> {
public:
    // The editor's test of a parsed file: true to adopt it.
    using Accept = std::function<bool(const rt::MapRef& record)>;
    // Makes a parsed file the editor's record and refreshes the editor.
    using Adopt = std::function<void(const rt::MapRef& record)>;

    // Seconds a note stays on screen.
    static constexpr double kNoteSeconds = 4;

    // A helper with its note made and hidden; the editor adds `note` to its screen.
    static std::shared_ptr<EditorFiles> create();

    // The dialog in progress (the editor's `_file`); null while none is open.
    openfl::FileReferenceRef file;
    // The short note about a failed load or save, fixed to the screen near its bottom edge.
    std::shared_ptr<flixel::FlxText> note;

    // Prints [record] as tab-indented JSON and opens the save dialog suggesting [fileName]. An
    // empty text opens nothing. Success and cancel are silent; a failure logs and shows a note.
    void save(const rt::Value& record, const std::string& fileName);
    // Opens the open dialog with the one filter "JSON" (*.json). A chosen file that parses to an
    // object passing [accept] is handed to [adopt] after the line "Successfully loaded file: "
    // and its name without ".json"; one that fails the test is dropped silently; one that does
    // not parse (an empty file included) logs "Problem loading file" and shows a note, and the
    // editor keeps its record.
    void load(Accept accept, Adopt adopt);
    // Shows [text] in the note for kNoteSeconds.
    void showNote(const std::string& text);
    // Hides the note once its time is up; the editor calls it every frame.
    void update(double elapsed);

    // [record] as the editors write it: one tab per nesting level, one member or element a line.
    static std::string print(const rt::Value& record);

    // The first of [inputs] that has the keyboard focus, or null.
    static flixel::FlxUIInputTextRef focusedInput(const std::vector<flixel::FlxUIInputTextRef>& inputs);
    // Gives the sound front end empty mute and volume key lists.
    static void silenceVolumeKeys();
    // Gives the sound front end the title screen's mute and volume key lists.
    static void restoreVolumeKeys();
    // The typing guard: while one of [inputs] has focus, silences the volume keys and returns it
    // (the editor then skips its own keys, the back key included); otherwise restores the volume
    // keys (unless [restore] is false) and returns null.
    static flixel::FlxUIInputTextRef typingGuard(const std::vector<flixel::FlxUIInputTextRef>& inputs,
                                                 bool restore = true);

    // Raw keyboard state of the key named [key] ("ESCAPE", "SHIFT", "A"); false without a keyboard.
    static bool justPressed(const char* key);
    static bool pressed(const char* key);

    // Switches to a new editor hub behind the fade and starts the menu music, looping at volume 1.
    static void backToHub();
    // Sends the editor's activity to rich presence.
    static void presence(const std::string& details, const std::string& state);

private:
    EditorFiles() = default;
    void endSave(openfl::Event& event, const openfl::FileReferenceRef& ref);
    void endLoad(openfl::Event& event, const openfl::FileReferenceRef& chosen, const Accept& accept,
                 const Adopt& adopt);
    // Removes the listeners of the dialog [ref] and lets it go.
    void dropListeners(const openfl::FileReferenceRef& ref);

    // The listeners of every dialog still open; they also keep its file reference alive while
    // a later dialog holds `file`.
    struct Listener {
        openfl::FileReferenceRef ref;
        std::string type;
        int id;
    };
    std::vector<Listener> listeners_;
    double noteLeft_ = 0;
};

using EditorFilesRef = std::shared_ptr<EditorFiles>;

}  // namespace editors
