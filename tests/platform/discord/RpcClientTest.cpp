/*
 * Tests the chat link from the bottom up: the frame format, the search for the socket folder,
 * bounded socket reads, and then whole client sessions over a real Unix socket. FakeChatServer
 * plays the other end and Events notes which handlers ran. The server has to be built before the
 * client is initialized, because its constructor sets the environment variable the client searches
 * by and opens the listening socket. After the server sends something, runCallbacks makes the
 * client read it and call its handlers.
 */
#include "platform/discord/RpcClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/json/Json.h"
#include "tests/platform/discord/FakeChatServer.h"
#include "tests/source/support/LogCapture.h"

using discord::Opcode;

namespace {
// The handlers capture this object's address, so it must stay in place while a client can still
// call them.
struct Events {
    int ready = 0;
    std::vector<std::pair<int, std::string>> errors, disconnects;
    discord::Handlers handlers() {
        return {[this] { ++ready; }, [this](int c, const std::string& m) { errors.emplace_back(c, m); },
                [this](int c, const std::string& m) { disconnects.emplace_back(c, m); }};
    }
};

// Text that does not parse marks the test as failed but lets it go on with a null value, which
// at() accepts.
rt::Value json(const std::string& text) {
    auto parsed = rt::json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? parsed.value() : rt::Value();
}

// Walks nested maps key by key. A step into something that is not a map gives null, and so does
// the rest of the path, so a wrong shape shows up as a failed comparison and not as a crash.
rt::Value at(const rt::Value& v, std::initializer_list<const char*> path) {
    rt::Value cur = v;
    for (const char* key : path) cur = cur.isMap() ? cur.asMap()->get(key) : rt::Value();
    return cur;
}

// A client that has connected to [server] and finished the handshake; [events] sees its handlers.
void connectReady(discord::RpcClient& client, testsupport::FakeChatServer& server, Events& events) {
    // One thread can play both ends because the kernel completes the connection from the listen
    // backlog, before accept is called. It also means initialize must not wait for the server's
    // reply.
    ASSERT_TRUE(client.initialize("4242", events.handlers()));
    ASSERT_TRUE(server.accept());
    auto hello = server.readFrame();
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->opcode, 0u);
    // Compared as raw text, so the order of the keys counts too.
    EXPECT_EQ(hello->payload, R"({"v":1,"client_id":"4242"})");
    server.sendReady();
    client.runCallbacks();
    ASSERT_EQ(events.ready, 1);
}
}  // namespace

TEST(IpcFrame, EncodesLittleEndianHeader) {
    std::string f = discord::encodeFrame(Opcode::Pong, "{}");
    // Four bytes of opcode, four of payload length, both lowest byte first, then the payload: 4, 2
    // and "{}" make 10 bytes. The length is passed explicitly because the literal would otherwise
    // end at its first zero byte.
    EXPECT_EQ(f, std::string("\x04\0\0\0\x02\0\0\0{}", 10));
}

TEST(IpcFrame, ReaderCutsStreamIntoFrames) {
    std::string a = discord::encodeFrame(Opcode::Frame, R"({"a":1})");
    std::string b = discord::encodeFrame(Opcode::Ping, "");
    struct Case {
        const char* name;
        // The pieces as they arrive; an empty list stands for one byte at a time. The first frame
        // is 15 bytes, 8 of header and 7 of payload, so a cut at 3 falls inside the header and a
        // cut at 10 after two payload bytes.
        std::vector<std::string> chunks;
    };
    const Case cases[] = {
        {"whole", {a + b}},
        {"header split", {a.substr(0, 3), a.substr(3) + b}},
        {"payload split", {a.substr(0, 10), a.substr(10), b}},
        {"byte by byte", {}},
    };
    for (const Case& c : cases) {
        discord::FrameReader reader;
        std::vector<discord::IpcFrame> got;
        // Runs after every append, so a reader that hands out a frame before all its bytes are in
        // would spoil the count or the payload.
        auto drain = [&] {
            while (auto f = reader.next()) got.push_back(*f);
        };
        if (c.chunks.empty()) {
            for (char ch : a + b) reader.append(std::string(1, ch)), drain();
        } else {
            for (const auto& chunk : c.chunks) reader.append(chunk), drain();
        }
        ASSERT_EQ(got.size(), 2u) << c.name;
        EXPECT_EQ(got[0].opcode, 1u) << c.name;
        EXPECT_EQ(got[0].payload, R"({"a":1})") << c.name;
        // The second frame has no payload, so it is complete as soon as its 8 header bytes are
        // there.
        EXPECT_EQ(got[1].opcode, 3u) << c.name;
        EXPECT_EQ(got[1].payload, "") << c.name;
        EXPECT_FALSE(reader.failed()) << c.name;
    }
}

TEST(IpcFrame, ReaderRefusesOversizedFrame) {
    discord::FrameReader reader;
    // The length bytes read as 0x7fffffff, about 2 GB. The header alone must be enough to refuse
    // it, without waiting for a payload.
    reader.append(std::string("\x01\0\0\0\xff\xff\xff\x7f", 8));
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.failed());
    // Failure is final: after a bad length the next frame boundary is unknown, so even a
    // well-formed frame is not returned.
    reader.append(discord::encodeFrame(Opcode::Ping, ""));
    EXPECT_FALSE(reader.next());
}

TEST(IpcSocket, FolderFromEnvironment) {
    // The value is copied because the pointer from getenv may stop being valid once setenv or
    // unsetenv runs.
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto oldXdg = keep("XDG_RUNTIME_DIR"), oldTmp = keep("TMPDIR");
    struct Case {
        // Null unsets the variable, while "" sets it to nothing. Both must make the search fall
        // through to TMPDIR, and then to /tmp.
        const char* xdg;
        const char* tmp;
        const char* folder;
    };
    const Case cases[] = {
        {"/run/user/7", "/var/tmp", "/run/user/7"},
        {"", "/var/tmp/", "/var/tmp/"},
        {nullptr, "/var/tmp", "/var/tmp"},
        {nullptr, nullptr, "/tmp"},
    };
    for (const Case& c : cases) {
        c.xdg ? ::setenv("XDG_RUNTIME_DIR", c.xdg, 1) : ::unsetenv("XDG_RUNTIME_DIR");
        c.tmp ? ::setenv("TMPDIR", c.tmp, 1) : ::unsetenv("TMPDIR");
        EXPECT_EQ(discord::IpcSocket::socketFolder(), c.folder);
        auto paths = discord::IpcSocket::candidatePaths();
        ASSERT_EQ(paths.size(), 10u);
        std::string base = c.folder;
        // A trailing slash must not be doubled: "/var/tmp/" gives "/var/tmp/discord-ipc-0". The
        // size check leaves a lone "/" as it is.
        if (base.size() > 1 && base.back() == '/') base.pop_back();
        EXPECT_EQ(paths.front(), base + "/discord-ipc-0");
        EXPECT_EQ(paths.back(), base + "/discord-ipc-9");
    }
    // A variable that was absent before is removed again, not left behind as an empty one.
    oldXdg ? ::setenv("XDG_RUNTIME_DIR", oldXdg->c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR");
    oldTmp ? ::setenv("TMPDIR", oldTmp->c_str(), 1) : ::unsetenv("TMPDIR");
}

// A peer that keeps sending is read in bounded pieces: no call takes more than the limit, and
// every byte still arrives over the following calls.
TEST(IpcSocket, ReadsAtMostTheLimitPerCall) {
    testsupport::FakeChatServer server;
    discord::IpcSocket socket;
    ASSERT_TRUE(socket.open());
    ASSERT_TRUE(server.accept());
    const std::size_t limit = discord::IpcSocket::kMaxReadPerCall;
    // More than three full reads, so at least four calls are needed to take it all in.
    const std::string flood(3 * limit + 100, 'x');
    // The send can block once the kernel's buffer is full, so it needs its own thread while this
    // one reads.
    std::thread sender([&] { server.sendRaw(flood); });
    std::size_t total = 0, largest = 0;
    bool open = true;
    while (open && total < flood.size()) {
        // A new string for each round, so that its size measures a single call.
        std::string got;
        open = socket.readAvailable(got);
        largest = std::max(largest, got.size());
        total += got.size();
    }
    socket.close();  // a failed read must not leave the sender blocked
    sender.join();
    EXPECT_TRUE(open);
    EXPECT_LE(largest, limit);
    EXPECT_EQ(total, flood.size());
}

TEST(RpcClient, FindsTheFirstListeningSocket) {
    // Sockets 0 to 2 do not exist in the server's folder, so the client has to go on past the
    // failed paths to reach number 3.
    testsupport::FakeChatServer server(3);
    discord::RpcClient client;
    Events events;
    ASSERT_TRUE(client.initialize("1", events.handlers()));
    // Connected means that the socket is open; no handshake reply has been sent at this point.
    EXPECT_EQ(client.isConnected(), true);
    ASSERT_TRUE(server.accept());
}

TEST(RpcClient, ReadyThenActivityFrame) {
    testsupport::FakeChatServer server;
    discord::RpcClient client;
    Events events;
    connectReady(client, server, events);

    discord::Presence p;
    p.details = "Playing";
    p.state = "Week 1";
    p.largeImageKey = "icon";
    p.largeImageText = "big";
    p.smallImageKey = "small";
    p.startTimestamp = 4102444800;  // past the 32-bit range of seconds
    p.endTimestamp = 90;
    client.updatePresence(p);
    auto frame = server.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->opcode, 1u);
    rt::Value cmd = json(frame->payload);
    EXPECT_EQ(at(cmd, {"cmd"}), rt::Value("SET_ACTIVITY"));
    EXPECT_EQ(at(cmd, {"nonce"}), rt::Value("1"));
    // The client runs inside the test process, so it reports the test's own pid.
    EXPECT_EQ(at(cmd, {"args", "pid"}), rt::Value(static_cast<int>(::getpid())));
    rt::Value act = at(cmd, {"args", "activity"});
    EXPECT_EQ(at(act, {"details"}), rt::Value("Playing"));
    EXPECT_EQ(at(act, {"state"}), rt::Value("Week 1"));
    EXPECT_EQ(at(act, {"assets", "large_image"}), rt::Value("icon"));
    EXPECT_EQ(at(act, {"assets", "large_text"}), rt::Value("big"));
    EXPECT_EQ(at(act, {"assets", "small_image"}), rt::Value("small"));
    // Searched in the raw text, which also demands that the number is written out in plain digits
    // and not in exponent form.
    EXPECT_NE(frame->payload.find(R"("start":4102444800)"), std::string::npos) << frame->payload;
    EXPECT_EQ(at(act, {"timestamps", "end"}), rt::Value(90));

    // Nothing optional: no state, small image or timestamps in the frame; the nonce moves on.
    client.updatePresence({"Menus", std::nullopt, "icon", "big", std::nullopt, 0, 0});
    frame = server.readFrame();
    ASSERT_TRUE(frame);
    cmd = json(frame->payload);
    act = at(cmd, {"args", "activity"});
    EXPECT_EQ(at(cmd, {"nonce"}), rt::Value("2"));
    // at() gives null for a missing key as well as for a null one, so has() is used to prove that
    // the key is left out altogether.
    EXPECT_FALSE(act.asMap()->has("state"));
    EXPECT_FALSE(act.asMap()->has("timestamps"));
    EXPECT_FALSE(at(act, {"assets"}).asMap()->has("small_image"));
}

TEST(RpcClient, PresenceBeforeReadyWaitsForIt) {
    testsupport::FakeChatServer server;
    discord::RpcClient client;
    Events events;
    ASSERT_TRUE(client.initialize("9", events.handlers()));
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(server.readFrame());  // handshake
    client.updatePresence({"Early", std::nullopt, "icon", "t", std::nullopt, 0, 0});
    // A short wait that is meant to run out: nothing may follow the handshake until the server is
    // ready.
    EXPECT_FALSE(server.readFrame(50));
    server.sendReady();
    // Handling READY has to send the presence kept from before, as updatePresence is not called
    // again.
    client.runCallbacks();
    auto frame = server.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(at(json(frame->payload), {"args", "activity", "details"}), rt::Value("Early"));
}

TEST(RpcClient, PingIsAnsweredWithSamePayload) {
    testsupport::FakeChatServer server;
    discord::RpcClient client;
    Events events;
    connectReady(client, server, events);
    server.send(Opcode::Ping, R"({"nonce":"p-7"})");
    client.runCallbacks();
    auto frame = server.readFrame();
    ASSERT_TRUE(frame);
    // Opcode 4 is the pong, and its payload has to repeat the ping's byte for byte.
    EXPECT_EQ(frame->opcode, 4u);
    EXPECT_EQ(frame->payload, R"({"nonce":"p-7"})");
    EXPECT_TRUE(events.disconnects.empty());
}

TEST(RpcClient, ErrorEventReachesErrorHandler) {
    testsupport::FakeChatServer server;
    discord::RpcClient client;
    Events events;
    connectReady(client, server, events);
    server.send(Opcode::Frame, R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4000,"message":"bad"}})");
    client.runCallbacks();
    ASSERT_EQ(events.errors.size(), 1u);
    EXPECT_EQ(events.errors[0], (std::pair<int, std::string>{4000, "bad"}));
    // An error event is only reported; unlike a close frame it does not end the session.
    EXPECT_TRUE(client.isConnected());
}

TEST(RpcClient, EndsOfTheSessionReachDisconnectOnce) {
    struct Case {
        const char* name;
        std::function<void(testsupport::FakeChatServer&)> end;
        // Codes that do not fit an int are clamped to its nearest end: 1e300 becomes 2147483647,
        // and -1e300 the smallest int, written as a subtraction because 2147483648 itself does not
        // fit an int.
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"close frame", [](auto& s) { s.send(Opcode::Close, R"({"code":4000,"message":"Invalid Client ID"})"); },
         4000, "Invalid Client ID"},
        {"close code past the Int range",
         [](auto& s) { s.send(Opcode::Close, R"({"code":1e300,"message":"odd"})"); }, 2147483647, "odd"},
        {"close code below it",
         [](auto& s) { s.send(Opcode::Close, R"({"code":-1e300,"message":"odd"})"); }, -2147483647 - 1, "odd"},
        {"hang-up", [](auto& s) { s.closeConnection(); }, discord::RpcClient::kConnectionLost, "connection closed"},
        {"oversized frame", [](auto& s) { s.sendRaw(std::string("\x01\0\0\0\xff\xff\xff\x7f", 8)); },
         discord::RpcClient::kConnectionLost, "frame too long from the chat client"},
    };
    for (const Case& c : cases) {
        testsupport::FakeChatServer server;
        discord::RpcClient client;
        Events events;
        connectReady(client, server, events);
        c.end(server);
        client.runCallbacks();
        // The second call finds the session already over and must not report its end again.
        client.runCallbacks();
        ASSERT_EQ(events.disconnects.size(), 1u) << c.name;
        EXPECT_EQ(events.disconnects[0].first, c.code) << c.name;
        EXPECT_EQ(events.disconnects[0].second, c.message) << c.name;
        EXPECT_FALSE(client.isConnected()) << c.name;
        client.updatePresence({"After", std::nullopt, "icon", "t", std::nullopt, 0, 0});  // harmless
    }
}

TEST(RpcClient, ShutdownClosesTheConnection) {
    testsupport::FakeChatServer server;
    discord::RpcClient client;
    Events events;
    connectReady(client, server, events);
    client.shutdown();
    // The check peeks for end of file, so it also fails if unread bytes from the client come
    // before the hang-up.
    EXPECT_TRUE(server.clientHungUp());
    // The disconnect handler is for ends the client did not ask for; its own shutdown stays
    // silent.
    EXPECT_TRUE(events.disconnects.empty());
}

TEST(RpcClient, OffWithOneLogLine) {
    struct Case {
        const char* name;
        std::string id;
        // False builds the folder without a socket. The row without an id does listen, so there
        // the refusal can only come from the missing id.
        bool listen;
        const char* line;
    };
    const Case cases[] = {
        {"no id", "", true, "no application id"},
        {"no chat client", "77", false, "no chat client is listening"},
    };
    for (const Case& c : cases) {
        testsupport::FakeChatServer server(0, c.listen);
        testsupport::LogCapture log;
        discord::RpcClient client;
        Events events;
        EXPECT_FALSE(client.initialize(c.id, events.handlers())) << c.name;
        // The calls after a failed initialize must do nothing and log nothing, so the total stays
        // at the one line that gives the reason.
        client.runCallbacks();
        client.updatePresence({"x", std::nullopt, "icon", "t", std::nullopt, 0, 0});
        client.shutdown();
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_EQ(log.count(c.line), 1) << c.name;
        EXPECT_FALSE(client.isConnected()) << c.name;
    }
}
