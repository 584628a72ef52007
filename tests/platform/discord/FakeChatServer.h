// FakeChatServer: a stand-in for the desktop chat client in tests. It makes a fresh folder,
// points $XDG_RUNTIME_DIR at it (restored on destruction) and listens on discord-ipc-<n> there;
// it accepts one connection and reads and writes whole frames. Waits are bounded by a timeout
// so a broken client fails the test instead of hanging it.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/discord/IpcFrame.h"

namespace testsupport {

class FakeChatServer {
public:
    // [listen] false makes the folder and the environment without a listening socket.
    explicit FakeChatServer(int index = 0, bool listen = true) {
        char pattern[] = "/tmp/veldor-ipc-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) oldRuntimeDir_ = old;
        ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        if (!listen) return;
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::string path = folder_ + "/discord-ipc-" + std::to_string(index);
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 4);
    }
    ~FakeChatServer() {
        closeConnection();
        if (listener_ >= 0) ::close(listener_);
        if (oldRuntimeDir_) ::setenv("XDG_RUNTIME_DIR", oldRuntimeDir_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    FakeChatServer(const FakeChatServer&) = delete;
    FakeChatServer& operator=(const FakeChatServer&) = delete;

    const std::string& folder() const { return folder_; }

    // Accepts the client's connection; false when none came within [timeoutMs].
    bool accept(int timeoutMs = 5000) {
        if (!waitReadable(listener_, timeoutMs)) return false;
        conn_ = ::accept(listener_, nullptr, nullptr);
        return conn_ >= 0;
    }
    // The next whole frame from the client; none on timeout or when it hung up.
    std::optional<discord::IpcFrame> readFrame(int timeoutMs = 5000) {
        while (true) {
            if (auto f = reader_.next()) return f;
            if (conn_ < 0 || !waitReadable(conn_, timeoutMs)) return std::nullopt;
            char chunk[4096];
            ssize_t n = ::recv(conn_, chunk, sizeof chunk, 0);
            if (n <= 0) return std::nullopt;
            reader_.append(std::string_view(chunk, static_cast<std::size_t>(n)));
        }
    }
    // True when the client closed its end (read gives end of file) within [timeoutMs].
    bool clientHungUp(int timeoutMs = 5000) {
        if (conn_ < 0 || !waitReadable(conn_, timeoutMs)) return false;
        char c;
        return ::recv(conn_, &c, 1, MSG_PEEK) == 0;
    }
    void send(discord::Opcode op, const std::string& json) { sendRaw(discord::encodeFrame(op, json)); }
    void sendRaw(const std::string& bytes) { ::send(conn_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void sendReady() {
        send(discord::Opcode::Frame,
             R"({"cmd":"DISPATCH","data":{"v":1,"user":{"id":"1","username":"tester"}},"evt":"READY","nonce":null})");
    }
    void closeConnection() {
        if (conn_ >= 0) ::close(conn_);
        conn_ = -1;
    }

private:
    static bool waitReadable(int fd, int timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0;
    }

    std::string folder_;
    std::optional<std::string> oldRuntimeDir_;
    int listener_ = -1;
    int conn_ = -1;
    discord::FrameReader reader_;
};

}  // namespace testsupport
