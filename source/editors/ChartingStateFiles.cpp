// The chart editor's files: chart and events saving through the save-file dialog, the autosave
// in the main save slot, reloading the chart or the autosave, clearing notes and events, and the
// song's two tracks. The editor writes nothing itself: files leave through the dialog only, and
// the autosave goes to the save slot.
#include "source/editors/ChartingState.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/addons/ui/FlxUICheckBox.h"
#include "platform/flixel/addons/ui/FlxUINumericStepper.h"
#include "platform/flixel/addons/ui/FlxUITabMenu.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "platform/flixel/util/FlxSave.h"
#include "platform/flixel/util/FlxTimer.h"
#include "platform/openfl/events/IOErrorEvent.h"
#include "platform/openfl/media/Sound.h"
#include "platform/openfl/net/FileReference.h"
#include "runtime/json/Json.h"
#include "runtime/log/CrashHandler.h"
#include "runtime/log/Log.h"
#include "runtime/text/Strings.h"
#include "source/song/Conductor.h"
#include "source/shell/CoolUtil.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"
#include "source/song/Song.h"

namespace editors {

namespace {

// The time of a chart event entry (element 0 read as a number); 0 for anything else.
double entryTime(const rt::Value& entry) {
    if (!entry.isArray() || entry.asArray()->empty()) return 0;
    return (*entry.asArray())[0].toFloat();
}

// Sorts the chart's events in place by time when there are two or more.
void sortEvents(const rt::MapRef& song) {
    const rt::Value events = song ? song->get("events") : rt::Value();
    if (!events.isArray() || events.asArray()->size() < 2) return;
    std::stable_sort(events.asArray()->begin(), events.asArray()->end(),
                     [](const rt::Value& a, const rt::Value& b) { return ChartingState::sortByTime(a, b) < 0; });
}

// {"song": [inner]}.
rt::Value wrapped(rt::Value inner) {
    auto root = std::make_shared<rt::ValueMap>();
    root->set("song", std::move(inner));
    return rt::Value(root);
}

// An editor screen as a weak reference for callbacks that may outlive it.
std::weak_ptr<ChartingState> weakSelf(ChartingState& state) {
    return std::static_pointer_cast<ChartingState>(state.shared_from_this());
}

}  // namespace

// [SECTION] messages

void ChartingState::showFileMessage(const std::string& message) {
    RT_LOG("CHART EDITOR: {}", message);
    if (!fileMessageTxt) {
        // Under the tab menu's text lines, fixed on screen.
        const double x = UI_box ? UI_box->x.get() : 660;
        const double y = UI_box ? UI_box->y.get() + UI_box->height.get() + 40 : 600;
        fileMessageTxt = std::make_shared<flixel::FlxText>(x, y, 322, "", 12);
        fileMessageTxt->setFormat(Paths::font("vcr.ttf"), 12, static_cast<std::int32_t>(0xFFFF8080), "left");
        fileMessageTxt->scrollFactor->set(0, 0);
        add(fileMessageTxt);
    }
    fileMessageTxt->text = message;
    fileMessageTxt->visible = true;
    // The message stays a few seconds; a newer one takes over the wait.
    const int serial = ++fileMessageSerial_;
    const auto self = weakSelf(*this);
    std::make_shared<flixel::FlxTimer>()->start(5, [self, serial](flixel::FlxTimer&) {
        auto s = self.lock();
        if (s && s->fileMessageTxt && s->fileMessageSerial_ == serial) s->fileMessageTxt->visible = false;
    });
}

// [SECTION] saving

std::int32_t ChartingState::sortByTime(const rt::Value& a, const rt::Value& b) {
    const double ta = entryTime(a), tb = entryTime(b);
    if (ta < tb) return -1;
    if (ta > tb) return 1;
    return 0;
}

void ChartingState::offerFile(const std::string& data, const std::string& suggestedName) {
    if (data.empty()) return;
    auto file = std::make_shared<openfl::FileReference>();
    _file = file;
    const auto self = weakSelf(*this);
    // The dialog's event as a value: the event object itself, or its error text.
    const auto asValue = [](openfl::Event& e) {
        if (auto shared = e.weak_from_this().lock()) return rt::Value(shared);
        if (auto* io = dynamic_cast<openfl::IOErrorEvent*>(&e)) return rt::Value(io->text);
        return rt::Value(e.type);
    };
    // An answer for a dialog that a newer save has replaced leaves the newer one alone; only a
    // failure is still worth telling.
    const std::weak_ptr<openfl::FileReference> mine = file;
    const auto current = [mine](const std::shared_ptr<ChartingState>& s) {
        return s && s->_file && s->_file == mine.lock();
    };
    saveListeners_[0] = file->addEventListener("complete", [self, asValue, current](openfl::Event& e) {
        if (auto s = self.lock(); current(s)) s->onSaveComplete(asValue(e));
    });
    saveListeners_[1] = file->addEventListener("cancel", [self, asValue, current](openfl::Event& e) {
        if (auto s = self.lock(); current(s)) s->onSaveCancel(asValue(e));
    });
    saveListeners_[2] = file->addEventListener("ioError", [self, asValue, current](openfl::Event& e) {
        auto s = self.lock();
        if (current(s)) s->onSaveError(asValue(e));
        else if (s) s->reportSaveError(asValue(e));
    });
    file->save(data, suggestedName);
}

void ChartingState::saveLevel() {
    if (!_song) return;
    sortEvents(_song);
    const std::string data = rt::str::trim(rt::json::stringify(wrapped(rt::Value(_song)), "\t"));
    offerFile(data, Paths::formatToSongPath(_song->get("song").toString()) + ".json");
}

void ChartingState::saveEvents() {
    if (!_song) return;
    sortEvents(_song);
    auto inner = std::make_shared<rt::ValueMap>();
    inner->set("events", _song->get("events"));
    const std::string data = rt::str::trim(rt::json::stringify(wrapped(rt::Value(inner)), "\t"));
    offerFile(data, "events.json");
}

void ChartingState::endSave() {
    if (!_file) return;
    _file->removeEventListener("complete", saveListeners_[0]);
    _file->removeEventListener("cancel", saveListeners_[1]);
    _file->removeEventListener("ioError", saveListeners_[2]);
    _file = nullptr;
}

void ChartingState::onSaveComplete(const rt::Value&) { endSave(); }

void ChartingState::onSaveCancel(const rt::Value&) { endSave(); }

void ChartingState::onSaveError(const rt::Value& event) {
    endSave();
    reportSaveError(event);
}

void ChartingState::reportSaveError(const rt::Value& event) {
    std::string why = "unknown error";
    if (auto io = event.asObjectOf<openfl::IOErrorEvent>()) why = io->text;
    else if (event.isString() && !event.asString().empty()) why = event.asString();
    showFileMessage("The file was not saved: " + why);
}

void ChartingState::autosaveSong() {
    if (!_song) return;
    auto& save = flixel::FlxG::save;
    if (!save || !save->data) {
        RT_LOG("CHART EDITOR: no save slot is bound; the autosave was not written");
        return;
    }
    save->data->set("autosave", rt::Value(rt::json::stringify(wrapped(rt::Value(_song)))));
    save->flush();
}

// [SECTION] reloading

void ChartingState::loadJson(const std::string& song) {
    const std::string folder = rt::str::toLower(song);
    std::string file = folder;
    // The chart of the current difficulty: the default one carries no suffix.
    const auto& list = CoolUtil::difficulties;
    const std::int32_t index = PlayState::storyDifficulty;
    if (list && index >= 0 && static_cast<std::size_t>(index) < list->size()) {
        const std::string difficulty = (*list)[static_cast<std::size_t>(index)].toString();
        if (difficulty != CoolUtil::defaultDifficulty) file = folder + "-" + difficulty;
    }
    rt::MapRef loaded;
    try {
        loaded = Song::loadFromJson(file, folder);
        // The editor opens a chart by mapping its tempo, which refuses a chart without a usable
        // "bpm" or a section list; such a chart is refused here, while the open one can stay.
        // The check leaves the tempo map of the open chart as it was.
        const rt::ArrayRef openMap = Conductor::bpmChangeMap;
        try {
            Conductor::mapBPMChanges(loaded);
        } catch (const rt::Error&) {
            Conductor::bpmChangeMap = openMap;
            throw;
        }
        Conductor::bpmChangeMap = openMap;
    } catch (const rt::Error& e) {
        // The chart being edited stays, unsaved changes included.
        showFileMessage("Could not reload the chart " + file + ": " + e.what());
        return;
    }
    PlayState::SONG = loaded;
    MusicBeatState::resetState();
}

void ChartingState::loadAutosave() {
    const auto& save = flixel::FlxG::save;
    const rt::Value text = save && save->data ? save->data->get("autosave") : rt::Value();
    if (!text.isString()) {
        showFileMessage("There is no autosave to load.");
        return;
    }
    rt::MapRef loaded;
    try {
        loaded = Song::parseJSONshit(text.asString(), "autosave");
    } catch (const rt::Error& e) {
        showFileMessage(std::string("The autosave could not be read: ") + e.what());
        return;
    }
    PlayState::SONG = loaded;
    MusicBeatState::resetState();
}

// [SECTION] clearing

void ChartingState::clearSong() {
    if (!_song) return;
    const rt::Value notes = _song->get("notes");
    if (notes.isArray())
        for (const rt::Value& section : *notes.asArray())
            if (section.isMap()) section.asMap()->set("sectionNotes", rt::Value::array());
    dropStaleSelection();
    updateGrid();
}

void ChartingState::clearEvents() {
    if (!_song) return;
    _song->set("events", rt::Value::array());
    dropStaleSelection();
    updateGrid();
}

// [SECTION] the song's tracks

void ChartingState::loadSong() {
    auto& sound = flixel::FlxG::sound;
    if (sound->music) sound->music->stop();
    // The old vocals would otherwise play on, registered in the sound list, after a reload.
    if (vocals) {
        vocals->stop();
        sound->list->remove(vocals, true);
        vocals->destroy();
    }
    const std::string song = currentSongName.toString();
    auto voices = Paths::voices(song);
    vocals = std::make_shared<flixel::FlxSound>();
    if (voices) {
        vocals->loadSound(voices, false);
        sound->list->add(vocals);
    }
    generateSong();
    if (sound->music) {
        sound->music->pause();
        Conductor::songPosition = sectionStartTime();
        sound->music->setTime(Conductor::songPosition);
    }
}

void ChartingState::generateSong() {
    auto& sound = flixel::FlxG::sound;
    const std::string song = currentSongName.toString();
    auto inst = Paths::inst(song);
    if (!inst) {
        // The editor still opens: an empty track stands in, so nothing plays.
        RT_LOG("CHART EDITOR: [{}] the song has no instrumental; it opens without playback", song);
        inst = std::make_shared<openfl::Sound>();
    }
    sound->playMusic(rt::Value(inst), 0.6, true);
    if (instVolume) sound->music->setVolume(instVolume->value.get());
    if (check_mute_inst && check_mute_inst->checked.get()) sound->music->setVolume(0);

    const auto self = weakSelf(*this);
    sound->music->onComplete = [self] {
        auto s = self.lock();
        if (!s) return;
        auto& music = flixel::FlxG::sound->music;
        if (music) music->pause();
        Conductor::songPosition = 0;
        if (s->vocals) {
            s->vocals->pause();
            s->vocals->setTime(0);
        }
        s->changeSection();
        curSec = 0;
        s->updateGrid();
        s->updateSectionUI();
        if (s->vocals) s->vocals->play();
    };
}

}  // namespace editors
