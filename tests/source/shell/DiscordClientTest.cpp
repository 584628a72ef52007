/*
 * Drives the presence client against a fake chat server and checks the JSON frames it sends, its
 * log lines and its shutdown. The usual path is to set the id, initialize, answer the handshake,
 * read the start-up presence, then change the presence and read one frame per change. The client
 * is static and works on a thread of its own, so the fixture resets it around every test, and
 * tests that count its log lines shut it down before reading them. The same call is also made by
 * name through reflection and from a Lua script.
 */
#include "source/shell/DiscordClient.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <chrono>

#include "platform/llua/State.h"
#include "runtime/json/Json.h"
#include "runtime/reflect/Reflect.h"
#include "source/shell/GameClasses.h"
#include "tests/platform/discord/FakeChatServer.h"
#include "tests/source/support/LogCapture.h"

namespace {
// Follows the keys inward from a value. A step into something that is not a map gives null instead
// of failing, so a check for null also passes when a whole parent object such as "timestamps" is
// absent.
rt::Value at(const rt::Value& v, std::initializer_list<const char*> path) {
    rt::Value cur = v;
    for (const char* key : path) cur = cur.isMap() ? cur.asMap()->get(key) : rt::Value();
    return cur;
}

// The activity of the next SET_ACTIVITY frame the server receives (null when none comes).
rt::Value nextActivity(testsupport::FakeChatServer& server) {
    // Takes the next frame without checking its command. Frames arrive in sending order, so each
    // presence sent must be read once, or later checks would look at an older one.
    auto frame = server.readFrame();
    if (!frame) return rt::Value();
    auto parsed = rt::json::parse(frame->payload);
    // A payload that does not parse also gives null, which the callers catch by requiring a map.
    return parsed.ok() ? at(parsed.value(), {"args", "activity"}) : rt::Value();
}

std::int64_t nowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Holds the set-up shared by all tests here. Classes are registered first because some tests find
// the client by name, and the short callback interval, set after the reset, keeps the waits on the
// client's thread brief.
class DiscordClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameClasses();
        DiscordClient::reset();
        DiscordClient::callbackInterval = std::chrono::milliseconds(5);
    }
    void TearDown() override { DiscordClient::reset(); }

    // Starts the client against [server] and answers its handshake; returns the start-up presence.
    rt::Value startReady(testsupport::FakeChatServer& server) {
        // The id has to be in place before the client starts, since the handshake carries it.
        DiscordClient::clientID = "1234";
        DiscordClient::initialize();
        // The connection is accepted after initialize has returned, on the same test thread, so
        // initialize must not wait for the server's answer. EXPECT is used because ASSERT cannot
        // return from a function that has a result.
        EXPECT_TRUE(server.accept());
        auto hello = server.readFrame();
        EXPECT_TRUE(hello && hello->payload == R"({"v":1,"client_id":"1234"})");
        // The presence is sent in response to this message, so reading an activity before it would
        // find nothing.
        server.sendReady();
        return nextActivity(server);
    }
};
}  // namespace

TEST_F(DiscordClientTest, ReadySendsTheMainMenuPresence) {
    testsupport::FakeChatServer server;
    rt::Value act = startReady(server);
    ASSERT_TRUE(act.isMap());
    EXPECT_EQ(at(act, {"details"}), rt::Value("At The Main Menu"));
    // Checks that the key itself is absent, which is stricter than a null value: unused fields are
    // left out of the frame.
    EXPECT_FALSE(act.asMap()->has("state"));
    EXPECT_EQ(at(act, {"assets", "large_image"}), rt::Value("icon"));
    EXPECT_EQ(at(act, {"assets", "large_text"}), rt::Value("Vexor Engine"));
    EXPECT_FALSE(at(act, {"assets"}).asMap()->has("small_image"));
    EXPECT_FALSE(act.asMap()->has("timestamps"));
    EXPECT_TRUE(DiscordClient::isInitialized);
}

TEST_F(DiscordClientTest, ChangePresenceTimestamps) {
    testsupport::FakeChatServer server;
    // This also consumes the start-up presence, so the frames read below belong to the calls made
    // in this test.
    startReady(server);
    struct Case {
        const char* name;
        bool hasStart;
        rt::Value end;
        bool startNow;
        rt::Value endSent;  // null: no end in the frame
    };
    // The end is given in milliseconds and sent in whole seconds: 90000 becomes 90, and -1500
    // becomes -1, not -2. An end of 0 counts as none. The saturated values are 2^63 - 1024, the
    // largest double below 2^63, and its negative, so the result still fits in a signed 64-bit
    // integer.
    const Case cases[] = {
        {"duration alone", false, rt::Value(90000.0), false, rt::Value(90)},
        {"start now, no end", true, rt::Value(), true, rt::Value()},
        {"end of 0", false, rt::Value(0), false, rt::Value()},
        {"negative end cut toward zero", false, rt::Value(-1500), false, rt::Value(-1)},
        {"an end past the 64-bit range saturates", false, rt::Value(1e300), false, rt::Value(9223372036854774784.0)},
        {"an end below it saturates", false, rt::Value(-1e300), false, rt::Value(-9223372036854774784.0)},
    };
    for (const Case& c : cases) {
        // The clock is read on both sides of the call, so the start time sent must fall between
        // the two readings, however slowly the test runs.
        std::int64_t before = nowSeconds();
        DiscordClient::changePresence("Freeplay", rt::Value("Bopeebo"), rt::Value("small"), c.hasStart, c.end);
        std::int64_t after = nowSeconds();
        rt::Value act = nextActivity(server);
        ASSERT_TRUE(act.isMap()) << c.name;
        EXPECT_EQ(at(act, {"details"}), rt::Value("Freeplay")) << c.name;
        EXPECT_EQ(at(act, {"state"}), rt::Value("Bopeebo")) << c.name;
        EXPECT_EQ(at(act, {"assets", "small_image"}), rt::Value("small")) << c.name;
        EXPECT_EQ(at(act, {"assets", "large_text"}), rt::Value("Veldor Engine: 0.1.0")) << c.name;
        rt::Value start = at(act, {"timestamps", "start"});
        if (c.startNow) {
            ASSERT_TRUE(start.isNumber()) << c.name;
            EXPECT_GE(start.toFloat(), static_cast<double>(before)) << c.name;
            EXPECT_LE(start.toFloat(), static_cast<double>(after)) << c.name;
        } else {
            EXPECT_TRUE(start.isNull()) << c.name;
        }
        EXPECT_EQ(at(act, {"timestamps", "end"}), c.endSent) << c.name;
    }
}

TEST_F(DiscordClientTest, StartPlusDurationIsTheEnd) {
    testsupport::FakeChatServer server;
    startReady(server);
    // With a start time the last argument is a duration added to it, so the end sent is a clock
    // time. Without one, as in the cases above, the converted number is sent by itself.
    DiscordClient::changePresence("Song", rt::Value(), rt::Value(), true, rt::Value(60000.0));
    rt::Value act = nextActivity(server);
    double start = at(act, {"timestamps", "start"}).toFloat();
    double end = at(act, {"timestamps", "end"}).toFloat();
    // A minute may show as 59 because the times are sent in whole seconds.
    EXPECT_GE(end - start, 59);
    EXPECT_LE(end - start, 60);
    EXPECT_FALSE(act.asMap()->has("state"));
}

TEST_F(DiscordClientTest, ByNameWithOnlyDetails) {
    testsupport::FakeChatServer server;
    startReady(server);
    const rt::ClassInfo* cls = rt::resolveClass("DiscordClient");
    ASSERT_TRUE(cls);
    // Only the first parameter is passed; the others take their defaults, and the frame then has
    // no state, timestamps or small image.
    std::vector<rt::Value> args = {rt::Value("In the Menus")};
    ASSERT_TRUE(rt::callStatic(cls, "changePresence", args).ok());
    rt::Value act = nextActivity(server);
    EXPECT_EQ(at(act, {"details"}), rt::Value("In the Menus"));
    EXPECT_FALSE(act.asMap()->has("state"));
    EXPECT_FALSE(act.asMap()->has("timestamps"));
    EXPECT_FALSE(at(act, {"assets"}).asMap()->has("small_image"));
    EXPECT_EQ(rt::getStatic(cls, "isInitialized"), rt::Value(true));
}

TEST_F(DiscordClientTest, ShutdownStopsTheThreadAndClosesTheClient) {
    testsupport::FakeChatServer server;
    startReady(server);
    DiscordClient::shutdown();
    // The server sees the connection close, so stopping the client also lets go of its end.
    EXPECT_TRUE(server.clientHungUp());
    DiscordClient::shutdown();  // again: nothing left to stop
    DiscordClient::changePresence("After");  // harmless
    // The flag records that the client was started, not that it is still running: shutdown leaves
    // it set.
    EXPECT_TRUE(DiscordClient::isInitialized);
}

TEST_F(DiscordClientTest, OffWithoutIdOrChatClient) {
    struct Case {
        const char* name;
        const char* id;
        bool listen;
        const char* line;
    };
    // Each case removes one requirement and keeps the other: a listening server without an id,
    // then an id without a listening server. That way the logged reason can come from one cause
    // only.
    const Case cases[] = {
        {"no id", "", true, "no application id"},
        {"no chat client", "1234", false, "no chat client is listening"},
    };
    for (const Case& c : cases) {
        testsupport::FakeChatServer server(0, c.listen);
        std::vector<std::string> lines;
        {
            testsupport::LogCapture log;
            DiscordClient::clientID = c.id;
            DiscordClient::initialize();
            // The presence change must add no line of its own: the whole start, change and stop
            // sequence may log just one.
            DiscordClient::changePresence("Menus");
            DiscordClient::shutdown();  // joins the thread, so every line is in
            // Copied out because the capture ends with this block and the lines are counted after
            // it.
            lines = log.lines();
        }
        int discordLines = 0;
        for (const auto& l : lines) discordLines += l.find("DISCORD:") != std::string::npos;
        EXPECT_EQ(discordLines, 1) << c.name;
        int matched = 0;
        for (const auto& l : lines) matched += l.find(c.line) != std::string::npos;
        EXPECT_EQ(matched, 1) << c.name;
        // The loop starts the client twice within one test, so the reset and the short interval
        // from SetUp are repeated here for the next case.
        DiscordClient::reset();
        DiscordClient::callbackInterval = std::chrono::milliseconds(5);
    }
}

TEST_F(DiscordClientTest, HandlersLogOneLine) {
    testsupport::LogCapture log;
    // The handlers are called directly, without a server or the client's thread, so the two lines
    // come in a known order.
    DiscordClient::onError(4000, "Invalid Client ID");
    DiscordClient::onDisconnected(1000, "Closed");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("Error! 4000 : Invalid Client ID"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("Disconnected! 1000 : Closed"), std::string::npos);
}

TEST_F(DiscordClientTest, CloseFromTheChatClientIsLoggedAsDisconnect) {
    testsupport::FakeChatServer server;
    startReady(server);
    std::vector<std::string> lines;
    {
        // Capturing starts after the handshake, so lines logged during start-up are not included.
        testsupport::LogCapture log;
        server.send(discord::Opcode::Close, R"({"code":4000,"message":"Invalid Client ID"})");
        // The thread closes its end once it has handled the frame; then its line is written.
        EXPECT_TRUE(server.clientHungUp());
        // Joining the thread makes sure the disconnect line has been written before the lines are
        // copied.
        DiscordClient::shutdown();
        lines = log.lines();
    }
    int matched = 0;
    for (const auto& l : lines) matched += l.find("Disconnected! 4000 : Invalid Client ID") != std::string::npos;
    EXPECT_EQ(matched, 1);
}

// Scripts reach changePresence as a host function of their state.
TEST_F(DiscordClientTest, LuaHostFunction) {
    testsupport::FakeChatServer server;
    startReady(server);
    lua_State* L = llua::openState();
    DiscordClient::addLuaCallbacks(L);
    struct Case {
        const char* call;
        rt::Value details, state, small, end;  // null: not in the frame
        bool startNow;
    };
    // Arguments are converted the way a script would expect: the number 3 becomes the text "3",
    // nil leaves the small image out, and 1 counts as true and starts the timer. With no arguments
    // a frame is still sent, with empty details.
    const Case cases[] = {
        {"changePresence('Only details')", rt::Value("Only details"), {}, {}, {}, false},
        {"changePresence('Song', 'Hard', 'icon2', false, 90000)", rt::Value("Song"), rt::Value("Hard"),
         rt::Value("icon2"), rt::Value(90), false},
        {"changePresence('Song', 3, nil, 1)", rt::Value("Song"), rt::Value("3"), {}, {}, true},
        {"changePresence()", rt::Value(""), {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // A failed chunk leaves its error message on top of the Lua stack, which is what the
        // failure output prints.
        ASSERT_EQ(luaL_dostring(L, c.call), 0) << lua_tostring(L, -1);
        rt::Value act = nextActivity(server);
        ASSERT_TRUE(act.isMap());
        EXPECT_EQ(at(act, {"details"}), c.details);
        EXPECT_EQ(at(act, {"state"}), c.state);
        EXPECT_EQ(at(act, {"assets", "small_image"}), c.small);
        EXPECT_EQ(at(act, {"timestamps", "end"}), c.end);
        EXPECT_EQ(at(act, {"timestamps", "start"}).isNull(), !c.startNow);
    }
    // A sixth argument raises a Lua error, so the chunk fails and its message is read from the top
    // of the stack.
    ASSERT_NE(luaL_dostring(L, "changePresence(1, 2, 3, 4, 5, 6)"), 0);
    EXPECT_STREQ(lua_tostring(L, -1), "> 5 arguments is not supported");
    llua::closeState(L);
}
