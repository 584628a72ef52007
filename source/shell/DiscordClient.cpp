/*
 * Runs the presence client on a background thread while other threads send presences through the
 * same client. A single session object owns the client, the thread and two locks: one guards the
 * calls into the client, the other only the stop flag. Starting copies the settings into the
 * thread, which sets up the client and then alternates between delivering events and waiting.
 * Stopping sets the flag, wakes and joins the thread, and only then closes the client.
 */
#include "source/shell/DiscordClient.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/discord/RpcClient.h"
#include "platform/llua/LuaHelper.h"
#include "runtime/reflect/Convert.h"
#include "runtime/log/Log.h"
#include "source/menus/MainMenuState.h"

// The client's statics with their built-in values: defined from this list, and reset() restores it.
#define DISCORD_CLIENT_STATICS(X)                                                   \
    X(bool, isInitialized, false)                                                   \
    X(std::string, clientID, std::string())                                         \
    X(std::chrono::milliseconds, callbackInterval, std::chrono::milliseconds(2000))
#define DISCORD_CLIENT_STATICS_DEFINE(Type, name, value) Type DiscordClient::name = value;
DISCORD_CLIENT_STATICS(DISCORD_CLIENT_STATICS_DEFINE)
#undef DISCORD_CLIENT_STATICS_DEFINE

namespace {
// The client, its lock and its thread. Destroyed at process end, which stops and joins the
// thread first, so a run that ends without shutdown cannot leave it running.
struct Session {
    std::recursive_mutex clientLock;  // handlers call back into the client while it is held
    discord::RpcClient client;
    // Kept apart from clientLock so that a stop can be requested while the client is busy
    // delivering events.
    std::mutex stopLock;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;

    ~Session() { stopThread(); }

    void stopThread() {
        {
            // The flag changes under the lock that the waiting thread uses, so the wake-up cannot
            // slip in between its test of the flag and its sleep.
            std::lock_guard<std::mutex> g(stopLock);
            stop = true;
        }
        wake.notify_all();
        // A thread cannot join itself, so a stop requested from a handler only sets the flag.
        // After a join the thread is no longer joinable, which makes a second call harmless.
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }

    void run(std::string id, std::chrono::milliseconds interval) {
        RT_LOG("Discord Client starting...");
        {
            std::lock_guard<std::recursive_mutex> g(clientLock);
            client.initialize(id, {DiscordClient::onReady, DiscordClient::onError, DiscordClient::onDisconnected});
        }
        RT_LOG("Discord Client started.");
        std::unique_lock<std::mutex> lk(stopLock);
        while (!stop) {
            // The stop lock is released during delivery, so stopThread need not wait for handlers
            // just to set the flag.
            lk.unlock();
            {
                std::lock_guard<std::recursive_mutex> g(clientLock);
                client.runCallbacks();
            }
            lk.lock();
            // The wait ends early only when stop is set; a stray wake-up goes back to waiting for
            // the rest of the interval.
            wake.wait_for(lk, interval, [this] { return stop; });
        }
    }
};

Session& session() {
    static Session s;
    return s;
}

// Can be called from any thread. onReady arrives here from inside event delivery with the lock
// already held by the same thread, which works because the lock is recursive.
void send(const discord::Presence& p) {
    auto& s = session();
    std::lock_guard<std::recursive_mutex> g(s.clientLock);
    s.client.updatePresence(p);
}

// Whole seconds of [ms] milliseconds, cut toward zero and saturating at the 64-bit range (a
// script may pass any number); a non-finite time gives 0.
std::int64_t wholeSeconds(double ms) {
    // Cutting toward zero turns 1999 into 1 and -1500 into -1.
    const double s = std::trunc(ms / 1000);
    if (!std::isfinite(s)) return 0;
    // The largest double below 2^63, so the conversion stays defined.
    constexpr double kLimit = 9223372036854774784.0;
    return static_cast<std::int64_t>(std::clamp(s, -kLimit, kLimit));
}

std::optional<std::string> optionalText(const rt::Value& v) {
    if (v.isNull()) return std::nullopt;
    return v.isString() ? v.asString() : v.toString();
}
}  // namespace

std::string DiscordClient::engineVersion() { return MainMenuState::vexorEngineVersion; }

void DiscordClient::initialize() {
    auto& s = session();
    // A joinable thread means the client was already started, so a repeated call starts nothing
    // new and only logs and sets the flag again.
    if (!s.thread.joinable()) {
        {
            std::lock_guard<std::mutex> g(s.stopLock);
            // Cleared before the thread starts; after an earlier shutdown it is still true and the
            // new loop would end at once.
            s.stop = false;
        }
        // The id and interval are copied here, so later changes to the statics do not reach a
        // running thread and cannot race with it.
        s.thread = std::thread([id = clientID, interval = callbackInterval] { session().run(id, interval); });
    }
    RT_LOG("Discord Client initialized");
    isInitialized = true;
}

void DiscordClient::changePresence(const std::string& details, const rt::Value& state, const rt::Value& smallImageKey,
                                   bool hasStartTimestamp, const rt::Value& endTimestamp) {
    using namespace std::chrono;
    // Milliseconds since the Unix epoch, in 64 bits.
    double startMs = hasStartTimestamp
                         ? static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count())
                         : 0.0;
    double endMs = endTimestamp.isNumber() ? endTimestamp.toFloat() : 0.0;
    // A positive end is a length of time: a start of 1000000 ms and an end of 60000 give 1060000,
    // sent as 1060 seconds. Without a start the base is 0, and the same end is sent as 60.
    if (endMs > 0) endMs = startMs + endMs;

    discord::Presence p;
    p.details = details;
    p.state = optionalText(state);
    p.largeImageKey = "icon";
    p.largeImageText = "Veldor Engine: " + engineVersion();
    p.smallImageKey = optionalText(smallImageKey);
    p.startTimestamp = wholeSeconds(startMs);
    p.endTimestamp = wholeSeconds(endMs);
    send(p);
}

void DiscordClient::addLuaCallbacks(lua_State* L) {
    llua::Lua_helper::add_callback(L, "changePresence", [](lua_State*, std::span<const rt::Value> args) {
        // Reading past the arguments given yields null, so a short call from a script needs no
        // separate count check.
        auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : rt::Value(); };
        auto text = [](const rt::Value& v) { return v.isNull() ? v : rt::Value(rt::toText(v)); };
        const rt::Value flag = arg(3);
        // A number is truncated before the test, so 0.5 counts as false and -1 as true.
        const bool hasStart = flag.isBool() ? flag.asBool() : flag.isNumber() && rt::floatToInt(flag.toFloat()) != 0;
        const rt::Value end = arg(4).isNumber() ? rt::Value(arg(4).toFloat()) : rt::Value();
        changePresence(rt::toText(arg(0)), text(arg(1)), text(arg(2)), hasStart, end);
        return rt::Value();
    });
}

void DiscordClient::shutdown() {
    auto& s = session();
    // The join must come before clientLock is taken: the thread needs that lock for its next
    // delivery, and joining while holding it would deadlock.
    s.stopThread();
    std::lock_guard<std::recursive_mutex> g(s.clientLock);
    s.client.shutdown();
}

// Sends a first presence without state or times once the client reports ready, so something shows
// before a screen sends its own.
void DiscordClient::onReady() {
    discord::Presence p;
    p.details = "At The Main Menu";
    p.largeImageKey = "icon";
    p.largeImageText = "Vexor Engine";
    send(p);
}

void DiscordClient::onError(int code, const std::string& message) { RT_LOG("Error! {} : {}", code, message); }

void DiscordClient::onDisconnected(int code, const std::string& message) {
    RT_LOG("Disconnected! {} : {}", code, message);
}

void DiscordClient::reset() {
    // The thread is stopped first, so the statics are not rewritten under a running session.
    shutdown();
#define DISCORD_CLIENT_STATICS_RESET(Type, name, value) name = value;
    DISCORD_CLIENT_STATICS(DISCORD_CLIENT_STATICS_RESET)
#undef DISCORD_CLIENT_STATICS_RESET
}

#include "runtime/reflect/ClassBuilder.h"

void DiscordClient::reflect(rt::ClassBuilder<DiscordClient>& c) {
    c.staticField("isInitialized", &DiscordClient::isInitialized)
        .staticField("clientID", &DiscordClient::clientID)
        .staticMethod("initialize", &DiscordClient::initialize)
        .staticMethod("changePresence", &DiscordClient::changePresence,
                      rt::defaults(rt::Value(), rt::Value(), false, rt::Value()))
        .staticMethod("shutdown", &DiscordClient::shutdown)
        .staticMethod("onReady", &DiscordClient::onReady)
        .staticMethod("onError", &DiscordClient::onError)
        .staticMethod("onDisconnected", &DiscordClient::onDisconnected);
}
