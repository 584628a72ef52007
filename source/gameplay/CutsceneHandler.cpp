/*
 * Runs a timeline of callbacks against accumulated frame time. make() attaches a driver to the
 * current gameplay screen, its creator fills in the fields, and update() then skips one frame,
 * adds up elapsed time, ends the scene once endTime is reached and fires due actions in order. The
 * constructor only queues start(), so music and onStart set after make() still take effect.
 */
#include "source/gameplay/CutsceneHandler.h"

#include <algorithm>

#include "platform/flixel/FlxG.h"
#include "platform/flixel/system/frontEnds/SoundFrontEnd.h"
#include "runtime/log/Log.h"
#include "source/shell/Paths.h"
#include "source/gameplay/PlayState.h"

// Equal times keep insertion order, so this runs before other actions at time 0. It captures this
// because shared_from_this() cannot work in a constructor.
CutsceneHandler::CutsceneHandler() { timer(0, [this] { start(); }); }

std::shared_ptr<CutsceneHandler> CutsceneHandler::make() {
    auto driver = std::make_shared<CutsceneHandler>();
    driver->screen_ = PlayState::instance;
    if (auto screen = PlayState::instance) screen->add(driver);
    else RT_LOG("a cut-scene made without a gameplay screen does nothing");
    return driver;
}

CutsceneHandler::~CutsceneHandler() = default;

void CutsceneHandler::start() {
    using flixel::FlxG;
    if (music) {
        auto sound = Paths::music(*music);
        // Starts at volume 0 and unlooped, so the fade-in begins from silence.
        FlxG::sound->playMusic(sound ? rt::Value(std::static_pointer_cast<rt::Object>(sound)) : rt::Value(), 0, false);
        if (FlxG::sound->music) FlxG::sound->music->fadeIn();
    }
    if (onStart) onStart();
}

void CutsceneHandler::push(const std::shared_ptr<flixel::FlxSprite>& sprite) { objects.push_back(sprite); }

void CutsceneHandler::timer(double time, Action action) {
    timedEvents.emplace_back(time, std::move(action));
    std::stable_sort(timedEvents.begin(), timedEvents.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return sortByTime(a, b) < 0; });
}

int CutsceneHandler::sortByTime(const TimedEvent& a, const TimedEvent& b) {
    return a.first < b.first ? -1 : (a.first > b.first ? 1 : 0);
}

void CutsceneHandler::update(double elapsed) {
    flixel::FlxBasic::update(elapsed);
    // A driver whose screen has gone, or that was destroyed, fires nothing more.
    auto screen = screen_.lock();
    if (isDestroyed() || !screen || screen != PlayState::instance) return;
    if (flixel::FlxG::state() != screen || !firstFrame) {
        // This frame's elapsed time is dropped, so time spent before the screen runs is not
        // counted.
        firstFrame = true;
        return;
    }
    auto self = shared_from_this();  // the end removes the driver from the screen
    cutsceneTime += elapsed;
    // endTime starts at 0, so unless it is set the scene ends on the first counted frame.
    if (cutsceneTime >= endTime) {
        if (finishCallback) finishCallback();
        else RT_LOG("cut-scene ended without a finish callback");
        if (finishCallback2) finishCallback2();
        for (const auto& sprite : objects) {
            if (!sprite) continue;
            sprite->kill();
            screen->remove(sprite);
            sprite->destroy();
        }
        kill();
        // Once destroyed, the driver fails the check at the top, so a later update cannot end the
        // scene twice.
        destroy();
        screen->remove(std::static_pointer_cast<flixel::FlxBasic>(self));
    }
    // The end frame's due actions still fire (one exactly at the end time included).
    while (!timedEvents.empty() && timedEvents.front().first <= cutsceneTime) {
        // Taken out of the list before the call, because the action may call timer(), which
        // reorders or reallocates it.
        Action action = std::move(timedEvents.front().second);
        timedEvents.erase(timedEvents.begin());
        if (action) action();
        // The action may have replaced the screen; the remaining ones belong to the old one.
        if (PlayState::instance != screen) return;
    }
}

#include "runtime/reflect/ClassBuilder.h"

void CutsceneHandler::reflect(rt::ClassBuilder<CutsceneHandler>& c) {
    c.base<flixel::FlxBasic>()
        .factory({}, [] { return make(); })
        .field("timedEvents", &CutsceneHandler::timedEvents)
        .field("finishCallback", &CutsceneHandler::finishCallback)
        .field("finishCallback2", &CutsceneHandler::finishCallback2)
        .field("onStart", &CutsceneHandler::onStart)
        .field("endTime", &CutsceneHandler::endTime)
        .field("objects", &CutsceneHandler::objects)
        .property(
            "music", [](const CutsceneHandler& h) { return h.music ? rt::Value(*h.music) : rt::Value(); },
            [](CutsceneHandler& h, const rt::Value& v) {
                // Null clears the track; other values are stored as text.
                h.music = v.isNull() ? std::nullopt : std::optional<std::string>(rt::toText(v));
            })
        .field("cutsceneTime", &CutsceneHandler::cutsceneTime)
        .field("firstFrame", &CutsceneHandler::firstFrame)
        .method("push", &CutsceneHandler::push)
        .method("timer", &CutsceneHandler::timer);
}
