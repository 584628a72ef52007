/*
 * Drives a rich-presence session over the local socket. initialize connects and writes the
 * handshake; after that the owner has to keep calling runCallbacks, because incoming bytes are
 * read, cut into frames and acted on only there. A presence given before READY waits in pending_
 * and is sent from the READY branch. A failed write or a close frame goes through disconnect,
 * which resets the session before it tells the handler, while shutdown resets the same state
 * silently.
 */
#include "platform/discord/RpcClient.h"

#include <unistd.h>

#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"

namespace discord {

namespace {
rt::Value text(const std::string& s) { return rt::Value(s); }

// Whole seconds fit a double exactly; the printer writes them without a decimal point.
rt::Value seconds(std::int64_t s) { return rt::Value(static_cast<double>(s)); }

// Tolerates malformed messages: a body that is not a map, or a null value, reads as empty, and a
// value of another type is converted to its text.
std::string stringField(const rt::Value& map, std::string_view key) {
    if (!map.isMap()) return {};
    rt::Value v = map.asMap()->get(key);
    return v.isString() ? v.asString() : v.isNull() ? std::string() : v.toString();
}

int intField(const rt::Value& map, std::string_view key) {
    if (!map.isMap()) return 0;
    rt::Value v = map.asMap()->get(key);
    // A Float from the peer may be out of the Int range: it saturates instead of overflowing.
    return v.isInt() ? v.asInt() : v.isFloat() ? rt::floatToInt(v.asFloat()) : 0;
}
}  // namespace

// Optional fields are left out when unset, whereas details and the large image fields are written
// even when empty.
std::string activityCommand(const Presence& p, int pid, const std::string& nonce) {
    auto assets = rt::Value::map();
    assets.asMap()->set("large_image", text(p.largeImageKey));
    assets.asMap()->set("large_text", text(p.largeImageText));
    if (p.smallImageKey) assets.asMap()->set("small_image", text(*p.smallImageKey));

    auto activity = rt::Value::map();
    activity.asMap()->set("details", text(p.details));
    if (p.state) activity.asMap()->set("state", text(*p.state));
    activity.asMap()->set("assets", assets);
    // The timestamps object exists only if it has something to hold: start 1000 with end 0 gives
    // just "start", and two zeros give no object.
    if (p.startTimestamp != 0 || p.endTimestamp != 0) {
        auto stamps = rt::Value::map();
        if (p.startTimestamp != 0) stamps.asMap()->set("start", seconds(p.startTimestamp));
        if (p.endTimestamp != 0) stamps.asMap()->set("end", seconds(p.endTimestamp));
        activity.asMap()->set("timestamps", stamps);
    }

    auto args = rt::Value::map();
    args.asMap()->set("pid", rt::Value(pid));
    args.asMap()->set("activity", activity);
    auto command = rt::Value::map();
    command.asMap()->set("cmd", "SET_ACTIVITY");
    command.asMap()->set("args", args);
    command.asMap()->set("nonce", text(nonce));
    return rt::json::stringify(command);
}

bool RpcClient::initialize(const std::string& applicationId, Handlers handlers) {
    // Drops any earlier session first. Its handlers are cleared without being told.
    shutdown();
    if (applicationId.empty()) {
        RT_LOG("DISCORD: no application id is set; rich presence is off");
        return false;
    }
    if (!socket_.open()) {
        RT_LOG("DISCORD: no chat client is listening in {}; rich presence is off", IpcSocket::socketFolder());
        return false;
    }
    // Handlers and session_ are set before the handshake is sent, so a failed write already
    // reaches the disconnected handler.
    handlers_ = std::move(handlers);
    session_ = true;
    auto hello = rt::Value::map();
    hello.asMap()->set("v", rt::Value(1));
    hello.asMap()->set("client_id", text(applicationId));
    send(Opcode::Handshake, rt::json::stringify(hello));
    // send returns nothing; a failed handshake shows up as a socket that disconnect has closed.
    return socket_.isOpen();
}

void RpcClient::runCallbacks() {
    if (!socket_.isOpen()) return;
    std::string bytes;
    bool alive = socket_.readAvailable(bytes);
    // Bytes of an incomplete frame stay in reader_ and are joined by those of a later call.
    reader_.append(bytes);
    while (auto frame = reader_.next()) {
        handle(*frame);
        if (!socket_.isOpen()) return;  // a close frame ends the session
    }
    if (reader_.failed()) disconnect(kConnectionLost, "frame too long from the chat client");
    else if (!alive) disconnect(kConnectionLost, "connection closed");
}

void RpcClient::handle(const IpcFrame& frame) {
    auto parsed = rt::json::parse(frame.payload, "discord-ipc");
    // An unparsable payload becomes a null value, so a broken close frame still disconnects, with
    // code 0 and an empty message.
    rt::Value body = parsed.ok() ? parsed.value() : rt::Value();
    switch (static_cast<Opcode>(frame.opcode)) {
        // Echoes the raw payload, so the reply does not depend on the parse.
        case Opcode::Ping: send(Opcode::Pong, frame.payload); break;
        case Opcode::Close: disconnect(intField(body, "code"), stringField(body, "message")); break;
        case Opcode::Frame: {
            std::string evt = stringField(body, "evt");
            if (evt == "READY") {
                // Has to be set before updatePresence below, which would otherwise put the
                // presence back into pending_.
                ready_ = true;
                if (pending_) {
                    // Moved into a local because a failed send resets pending_ while the presence
                    // is still in use.
                    Presence p = std::move(*pending_);
                    pending_.reset();
                    updatePresence(p);
                }
                // A copy: a failed send inside the handler ends the session and clears handlers_.
                if (auto ready = handlers_.ready) ready();
            } else if (evt == "ERROR") {
                rt::Value data = body.isMap() ? body.asMap()->get("data") : rt::Value();
                if (auto errored = handlers_.errored) errored(intField(data, "code"), stringField(data, "message"));
            }
            break;
        }
        default: break;  // pongs and unknown opcodes carry nothing for us
    }
}

void RpcClient::updatePresence(const Presence& presence) {
    if (!socket_.isOpen()) return;
    if (!ready_) {
        // Replaces an earlier waiting presence, so only the newest goes out at READY.
        pending_ = presence;
        return;
    }
    // The counter is raised before use, so the first command carries "1". It is not reset between
    // sessions.
    send(Opcode::Frame, activityCommand(presence, static_cast<int>(::getpid()), std::to_string(++nonce_)));
}

void RpcClient::send(Opcode opcode, const std::string& payload) {
    if (!socket_.write(encodeFrame(opcode, payload))) disconnect(kConnectionLost, "connection closed");
}

void RpcClient::disconnect(int code, const std::string& message) {
    // Remembers whether a session was running, so a second disconnect for the same session stays
    // silent.
    bool wasOpen = session_;
    session_ = false;
    socket_.close();
    ready_ = false;
    pending_.reset();
    reader_ = FrameReader();
    // Copied out before the handlers are cleared and called last, so the handler sees a closed
    // client, and resetting handlers_ does not destroy the function being run.
    auto handler = handlers_.disconnected;
    handlers_ = {};
    if (wasOpen && handler) handler(code, message);
}

// Clears session_ itself instead of going through disconnect, which would call the disconnected
// handler.
void RpcClient::shutdown() {
    session_ = false;
    socket_.close();
    ready_ = false;
    pending_.reset();
    reader_ = FrameReader();
    handlers_ = {};
}

}  // namespace discord
