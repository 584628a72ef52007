// IpcSocket: the Unix-domain socket to the desktop chat client. The client listens on
// discord-ipc-0 … discord-ipc-9 in $XDG_RUNTIME_DIR (else $TMPDIR, else /tmp); the first one
// that accepts a connection is used. Writes block for at most a second; reads never block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace discord {

class IpcSocket {
public:
    IpcSocket() = default;
    ~IpcSocket();
    IpcSocket(const IpcSocket&) = delete;
    IpcSocket& operator=(const IpcSocket&) = delete;

    // The folder the sockets are looked for in, from the environment.
    static std::string socketFolder();
    // The ten candidate socket paths, in the order they are tried.
    static std::vector<std::string> candidatePaths();

    // Connects to the first candidate that accepts; false when none does.
    bool open();
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // The path of the open connection.
    const std::string& path() const { return path_; }

    // Writes all of [bytes]; false (and closed) when the peer is gone or stalls.
    bool write(std::string_view bytes);
    // Most bytes one readAvailable call takes: a peer that never stops sending cannot hold the
    // reader in one call or grow [out] without bound; the rest waits for the next call.
    static constexpr std::size_t kMaxReadPerCall = 256 * 1024;

    // Appends what has arrived to [out] without waiting, at most kMaxReadPerCall bytes. False
    // when the peer closed the connection or it failed (the socket is then closed); true
    // otherwise, even with no data.
    bool readAvailable(std::string& out);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace discord
