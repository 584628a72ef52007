// DiscordClient: rich presence for the desktop chat client. initialize starts the one background
// thread of the game's own: it starts the client (platform/discord RpcClient) and delivers its
// events every 2 seconds until shutdown, which stops the thread, joins it and closes the client.
// Screens call changePresence from the game thread. One lock covers every call into the client,
// so the handlers (which run inside the event delivery) and the game thread never overlap.
//
// The application id is the setting clientID, empty by default: with no id, or no chat client
// running, presence is off and the client logs one line.
#pragma once

#include <chrono>
#include <string>

#include "runtime/reflect/ClassDecl.h"
#include "runtime/value/Value.h"

struct lua_State;

class DiscordClient {
    RT_STATIC_CLASS(DiscordClient, "DiscordClient")

    // True once initialize ran; never set back.
    static bool isInitialized;
    // The chat client's application id for this game; empty turns presence off.
    static std::string clientID;
    // Time between two event deliveries on the background thread (2 s; tests shorten it).
    static std::chrono::milliseconds callbackInterval;

    // Starts the background thread (once), logs "Discord Client initialized", sets isInitialized.
    static void initialize();
    // Sends one presence: [details], [state] (text or null), [smallImageKey] (text or null),
    // a start time of now when [hasStartTimestamp], and [endTimestamp] (milliseconds: a positive
    // value is a duration after the start, anything else is sent as it is; null counts as 0).
    static void changePresence(const std::string& details, const rt::Value& state = {},
                               const rt::Value& smallImageKey = {}, bool hasStartTimestamp = false,
                               const rt::Value& endTimestamp = {});
    // Stops and joins the background thread, then shuts the client down. Safe to call again.
    static void shutdown();

    // The client's handlers (they run on the background thread).
    static void onReady();
    static void onError(int code, const std::string& message);
    static void onDisconnected(int code, const std::string& message);

    // Registers the host function "changePresence" on [L] (a state of llua::openState). A script
    // call passes up to five arguments in the order of changePresence: the first three as text
    // (a missing details text is empty, a missing state or small image is none), a flag (true,
    // or a number that is not 0 once truncated) and a number; missing ones are absent. It
    // returns nothing to the script.
    static void addLuaCallbacks(lua_State* L);

    // Version text appended to "Veldor Engine: " in changePresence (MainMenuState.vexorEngineVersion).
    static std::string engineVersion();

    // Shuts down and puts every static back to its start value (tests).
    static void reset();
};
