/*
 * Runs the save and open dialogs of the editors, the on-screen note and the keyboard helpers.
 * Saving and loading have the same shape: a new file reference is stored in `file`, its listeners
 * are recorded in listeners_, the dialog is opened, and whichever event arrives first ends that
 * dialog through endSave or endLoad. Both begin by dropping the listeners of their own dialog, so
 * several dialogs can be pending without mixing their answers. Failures worth telling the user go
 * through showNote, whose countdown runs only while the editor calls update. The keyboard helpers
 * are static and work on the shared flixel front ends instead of on an instance.
 */
#include "source/editors/EditorFiles.h"

#include <optional>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/input/keyboard/FlxKeyboard.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/net/FileFilter.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "source/shell/DiscordClient.h"
#include "source/song/MusicBeatState.h"
#include "source/shell/Paths.h"
#include "source/editors/MasterEditorMenu.h"
#include "source/menus/TitleState.h"

namespace editors {

using flixel::FlxG;

namespace {

// A failed read gives nullopt while an empty file gives an empty string. endLoad relies on the
// difference: the first ends quietly, the second goes on to the parser and is reported.
std::optional<std::string> readAll(const std::string& path) {
    auto text = rt::fs::readText(path);
    if (!text.ok()) return std::nullopt;
    return text.value();
}

}  // namespace

// The helper must be owned by a shared_ptr, because save and load call weak_from_this. The
// constructor is private, so std::make_shared cannot reach it and `new` is used here.
std::shared_ptr<EditorFiles> EditorFiles::create() {
    std::shared_ptr<EditorFiles> files(new EditorFiles());
    auto note = std::make_shared<flixel::FlxText>(0, 680, FlxG::width, "", 16);
    note->setFormat(Paths::font("vcr.ttf"), 16, static_cast<std::int32_t>(0xFFFFFFFF), "center",
                    flixel::FlxTextBorderStyle::OUTLINE, static_cast<std::int32_t>(0xFF000000));
    note->scrollFactor->set(0, 0);
    note->visible = false;
    files->note = note;
    return files;
}

std::string EditorFiles::print(const rt::Value& record) { return rt::json::stringify(record, "\t"); }

// [SECTION] Saving

void EditorFiles::save(const rt::Value& record, const std::string& fileName) {
    const std::string text = print(record);
    if (text.empty()) return;
    file = std::make_shared<openfl::FileReference>();
    // The listeners hold weak pointers only. The file reference keeps its listeners, so a strong
    // capture of it would be a cycle, and a strong capture of the helper would keep it alive after
    // its editor is gone. An answer that comes after either has been destroyed does nothing.
    std::weak_ptr<EditorFiles> weak = weak_from_this();
    std::weak_ptr<openfl::FileReference> mine = file;
    for (const char* type : {openfl::Event::COMPLETE, openfl::Event::CANCEL, openfl::IOErrorEvent::IO_ERROR})
        listeners_.push_back({file, type, file->addEventListener(type, [weak, mine](openfl::Event& e) {
                                  auto self = weak.lock();
                                  if (auto ref = mine.lock(); self && ref) self->endSave(e, ref);
                              })});
    file->save(text, fileName);
}

void EditorFiles::endSave(openfl::Event& event, const openfl::FileReferenceRef& ref) {
    dropListeners(ref);
    // `file` is cleared only if it still names this dialog. If dialog A is open and B is started,
    // `file` holds B, and the end of A must leave it there.
    if (file == ref) file = nullptr;
    // A failed save must not pass for a saved file: say so where the user looks.
    if (auto* io = dynamic_cast<openfl::IOErrorEvent*>(&event)) {
        RT_LOG("Problem saving file: {}", io->text);
        showNote("Could not save the file" + (io->text.empty() ? std::string() : ": " + io->text));
    }
}

// [SECTION] Loading

void EditorFiles::load(Accept accept, Adopt adopt) {
    file = std::make_shared<openfl::FileReference>();
    std::weak_ptr<EditorFiles> weak = weak_from_this();
    std::weak_ptr<openfl::FileReference> mine = file;
    for (const char* type : {openfl::Event::SELECT, openfl::Event::CANCEL, openfl::IOErrorEvent::IO_ERROR})
        listeners_.push_back({file, type, file->addEventListener(type, [weak, mine, accept, adopt](openfl::Event& e) {
                                  auto self = weak.lock();
                                  if (auto ref = mine.lock(); self && ref) self->endLoad(e, ref, accept, adopt);
                              })});
    // The dialog opens only after its three listeners are attached, so even an immediate answer is
    // received.
    file->browse({std::make_shared<openfl::FileFilter>("JSON", "json")});
}

void EditorFiles::endLoad(openfl::Event& event, const openfl::FileReferenceRef& chosen, const Accept& accept,
                          const Adopt& adopt) {
    // Each dialog ends with its own answer: one started later does not take it over.
    dropListeners(chosen);
    if (file == chosen) file = nullptr;
    if (event.type == openfl::Event::CANCEL) {
        RT_LOG("Cancelled file loading.");
        return;
    }
    // With cancel handled above, this leaves the I/O error, which is logged without a note.
    if (event.type != openfl::Event::SELECT) {
        RT_LOG("Problem loading file");
        return;
    }
    // A file without a known path, or whose reading gives no text, is dropped without a word:
    // nothing was read, so the editor's record stays as it is.
    const std::string& path = chosen->path();
    auto text = path.empty() ? std::optional<std::string>() : readAll(path);
    if (!text) return;
    auto parsed = rt::json::parse(*text, chosen->name);
    if (!parsed.ok()) {
        // Not JSON at all (an empty file included): report it and keep the editor as it is.
        RT_LOG("Problem loading file");
        RT_LOG("{}", parsed.error().describe());
        showNote("Could not load " + chosen->name + ": it is not valid JSON");
    } else if (parsed.value().isMap() && accept && accept(parsed.value().asMap())) {
        const std::string& name = chosen->name;
        // Cuts the last five characters, the length of ".json": "week1.json" has 10, so "week1" is
        // logged. A name of five characters or fewer is logged as empty.
        RT_LOG("Successfully loaded file: {}", name.size() > 5 ? name.substr(0, name.size() - 5) : std::string());
        if (adopt) adopt(parsed.value().asMap());
    }
}

void EditorFiles::dropListeners(const openfl::FileReferenceRef& ref) {
    // Entries are matched by reference, so the listeners of other open dialogs stay. Unregistering
    // and erasing happen in one pass, which keeps the list equal to what is really attached.
    std::erase_if(listeners_, [&](const Listener& l) {
        if (l.ref != ref) return false;
        ref->removeEventListener(l.type, l.id);
        return true;
    });
}

// [SECTION] Note

void EditorFiles::showNote(const std::string& text) {
    note->text = text;
    note->visible = true;
    // A note shown while another is still up replaces its text and restarts the full time.
    noteLeft_ = kNoteSeconds;
}

void EditorFiles::update(double elapsed) {
    // Zero or less means that no countdown is running. With steps of 0.5 seconds a new note goes
    // from 4 to 0 in eight calls and is hidden in the eighth.
    if (noteLeft_ <= 0) return;
    noteLeft_ -= elapsed;
    if (noteLeft_ <= 0) note->visible = false;
}

// [SECTION] Keys

flixel::FlxUIInputTextRef EditorFiles::focusedInput(const std::vector<flixel::FlxUIInputTextRef>& inputs) {
    for (const auto& input : inputs)
        if (input && input->hasFocus) return input;
    return nullptr;
}

void EditorFiles::silenceVolumeKeys() {
    if (!FlxG::sound) return;
    FlxG::sound->muteKeys.clear();
    FlxG::sound->volumeDownKeys.clear();
    FlxG::sound->volumeUpKeys.clear();
}

void EditorFiles::restoreVolumeKeys() {
    if (!FlxG::sound) return;
    // The lists are taken from TitleState, not from a copy made when silencing, so restoring
    // without an earlier silence does no more than set the same lists.
    FlxG::sound->muteKeys = TitleState::muteKeys;
    FlxG::sound->volumeDownKeys = TitleState::volumeDownKeys;
    FlxG::sound->volumeUpKeys = TitleState::volumeUpKeys;
}

flixel::FlxUIInputTextRef EditorFiles::typingGuard(const std::vector<flixel::FlxUIInputTextRef>& inputs,
                                                   bool restore) {
    // An editor that checks two groups of inputs can pass false for [restore] in the second call.
    // Otherwise focus in the first group would silence the keys and the second call would bring
    // them straight back.
    auto focused = focusedInput(inputs);
    if (focused) silenceVolumeKeys();
    else if (restore) restoreVolumeKeys();
    return focused;
}

bool EditorFiles::justPressed(const char* key) { return FlxG::keys && FlxG::keys->justPressed->get(key); }

bool EditorFiles::pressed(const char* key) { return FlxG::keys && FlxG::keys->pressed->get(key); }

void EditorFiles::backToHub() {
    MusicBeatState::switchState(std::make_shared<editors::MasterEditorMenu>());
    if (FlxG::sound) {
        auto music = Paths::music("freakyMenu");
        FlxG::sound->playMusic(music ? rt::Value(std::static_pointer_cast<rt::Object>(music)) : rt::Value(), 1, true);
    }
}

void EditorFiles::presence(const std::string& details, const std::string& state) {
    DiscordClient::changePresence(details, rt::Value(state));
}

}  // namespace editors
