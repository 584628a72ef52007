// IpcFrame: the framing of the desktop chat client's local IPC protocol. Each message is a
// little-endian 32-bit opcode, a little-endian 32-bit payload length and that many bytes of
// JSON. FrameReader cuts a byte stream into frames and refuses a frame longer than its limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace discord {

enum class Opcode : std::uint32_t {
    Handshake = 0,  // {"v":1,"client_id":"ID"}
    Frame = 1,      // commands and events
    Close = 2,      // {"code":N,"message":"..."}
    Ping = 3,       // answered by Pong with the same payload
    Pong = 4,
};

struct IpcFrame {
    std::uint32_t opcode = 0;
    std::string payload;
};

// The 8-byte header followed by [payload].
std::string encodeFrame(Opcode opcode, std::string_view payload);

class FrameReader {
public:
    // Largest payload accepted, bytes; a longer announced length is a protocol error.
    static constexpr std::uint32_t kMaxPayload = 64 * 1024;

    // Adds bytes read from the socket.
    void append(std::string_view bytes);
    // The next complete frame, or none while its bytes have not all arrived (or after an error).
    std::optional<IpcFrame> next();
    // True once a frame announced a payload above kMaxPayload; the stream cannot be resynced.
    bool failed() const { return failed_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
    bool failed_ = false;
};

}  // namespace discord
