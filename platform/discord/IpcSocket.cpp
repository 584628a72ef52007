/*
 * Finds and owns one stream connection to the chat client. open walks the candidate paths and
 * keeps the first that accepts; write loops until everything is sent, and readAvailable drains
 * what is waiting. A failure in either direction closes the descriptor, so fd_ at -1 is the single
 * sign of a closed socket.
 */
#include "platform/discord/IpcSocket.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace discord {

IpcSocket::~IpcSocket() { close(); }

std::string IpcSocket::socketFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as unset.
        if (v && *v) return v;
    }
    return "/tmp";
}

std::vector<std::string> IpcSocket::candidatePaths() {
    std::string folder = socketFolder();
    // Trims one trailing slash, but leaves a lone "/" as it is.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::vector<std::string> paths;
    for (int i = 0; i < 10; ++i) paths.push_back(folder + "/discord-ipc-" + std::to_string(i));
    return paths;
}

bool IpcSocket::open() {
    // Releases an earlier connection, so opening twice does not leak its descriptor.
    close();
    for (const std::string& candidate : candidatePaths()) {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The terminating null must fit too, so a path as long as sun_path is already too long.
        if (candidate.size() >= sizeof addr.sun_path) continue;  // cannot be addressed
        std::memcpy(addr.sun_path, candidate.c_str(), candidate.size() + 1);
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
            // A chat client that stops reading must not hang the game thread for long.
            timeval timeout{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            fd_ = fd;
            path_ = candidate;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void IpcSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool IpcSocket::write(std::string_view bytes) {
    while (fd_ >= 0 && !bytes.empty()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process.
        ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // A send timeout lands here as well. Part of a frame may already be out, so the stream
        // cannot be reused.
        if (n <= 0) {
            close();
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return fd_ >= 0;
}

bool IpcSocket::readAvailable(std::string& out) {
    char chunk[4096];
    std::size_t taken = 0;
    while (fd_ >= 0) {
        // Must come before recv: at the limit the requested size would be 0, and the resulting 0
        // would look like a closed peer.
        if (taken >= kMaxReadPerCall) return true;
        ssize_t n = ::recv(fd_, chunk, std::min(sizeof chunk, kMaxReadPerCall - taken), MSG_DONTWAIT);
        if (n > 0) {
            out.append(chunk, static_cast<std::size_t>(n));
            taken += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        close();  // 0: the peer closed; anything else: the connection failed
        return false;
    }
    return false;
}

}  // namespace discord
