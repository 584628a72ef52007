// Fuzz target for the rich-presence client's reading side: whatever bytes the chat client's
// socket delivers (frames cut anywhere, bad lengths, JSON or not, any opcode) are read and
// handled without a crash, and every handler call leaves the client in a usable state.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/discord/RpcClient.h"
#include "runtime/log/Log.h"

namespace {

void quiet(std::string_view, void*) {}

// A listening socket in a scratch folder that $XDG_RUNTIME_DIR names, made once per process.
int listener() {
    static int fd = [] {
        // Under the temporary folder ($TMPDIR, which scripts/fuzz points at a scratch folder it
        // removes), and removed at exit.
        static const std::string dir =
            (std::filesystem::temp_directory_path() / ("veldor-fuzz-ipc-" + std::to_string(::getpid()))).string();
        ::mkdir(dir.c_str(), 0700);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        std::string path = dir + "/discord-ipc-0";
        ::unlink(path.c_str());
        int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        ::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        ::listen(s, 4);
        return s;
    }();
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 60000) return 0;  // stays inside one socket buffer, so the write never blocks
    rt::log::setSink(&quiet, nullptr);
    int server = listener();
    discord::RpcClient client;
    int events = 0;
    discord::Handlers handlers{
        [&] {
            ++events;
            client.updatePresence({"ready", std::nullopt, "icon", "t", std::nullopt, 0, 0});
        },
        [&](int, const std::string&) { ++events; },
        [&](int, const std::string&) { ++events; },
    };
    if (!client.initialize("1", handlers)) return 0;
    int conn = ::accept(server, nullptr, nullptr);
    if (conn < 0) return 0;
    ::send(conn, data, size, MSG_NOSIGNAL);
    client.runCallbacks();
    client.updatePresence({"after", std::string("s"), "icon", "t", std::string("k"), 1, 2});
    client.runCallbacks();
    client.shutdown();
    ::close(conn);
    return 0;
}
