// RpcClient: our own rich-presence client over the chat client's local IPC protocol (IpcSocket,
// IpcFrame). initialize connects and sends the handshake; runCallbacks reads what arrived and
// delivers it: READY to the ready handler, an ERROR event to the error handler, a close frame
// (or a lost connection) to the disconnect handler; pings are answered with the same payload.
// updatePresence sends SET_ACTIVITY once the chat client is ready (an earlier one waits and goes
// out when READY arrives). Not thread-safe: one owner serialises the calls.
//
// With no application id, or no chat client listening, presence is off: one log line, and every
// later call does nothing. There is no reconnection.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/discord/IpcFrame.h"
#include "platform/discord/IpcSocket.h"

namespace discord {

// What the player is doing, as the chat client shows it.
struct Presence {
    std::string details;
    std::optional<std::string> state;
    std::string largeImageKey;
    std::string largeImageText;
    std::optional<std::string> smallImageKey;
    // Seconds since the Unix epoch; 0 sends none.
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;
};

struct Handlers {
    std::function<void()> ready;
    std::function<void(int code, const std::string& message)> errored;
    std::function<void(int code, const std::string& message)> disconnected;
};

// The SET_ACTIVITY command for [presence] from process [pid] with [nonce], as JSON.
std::string activityCommand(const Presence& presence, int pid, const std::string& nonce);

class RpcClient {
public:
    // Code given to the disconnect handler when the connection ends without a close frame.
    static constexpr int kConnectionLost = -1;

    // Connects and sends the handshake for [applicationId]; false (one log line) when presence is off.
    bool initialize(const std::string& applicationId, Handlers handlers);
    // Reads and delivers every event that has arrived; the handlers run inside this call.
    void runCallbacks();
    void updatePresence(const Presence& presence);
    // Closes the connection; the handlers are not called again.
    void shutdown();

    bool isConnected() const { return socket_.isOpen(); }
    bool isReady() const { return ready_; }

private:
    void handle(const IpcFrame& frame);
    void send(Opcode opcode, const std::string& payload);
    void disconnect(int code, const std::string& message);

    IpcSocket socket_;
    FrameReader reader_;
    Handlers handlers_;
    // From a sent handshake to the disconnect or shutdown.
    bool session_ = false;
    bool ready_ = false;
    std::optional<Presence> pending_;
    std::uint64_t nonce_ = 0;
};

}  // namespace discord
