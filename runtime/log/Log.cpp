/*
 * Formats each message outside the mutex, then delivers it under the lock that also guards the
 * sink settings.
 */
#include "runtime/log/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace rt::log {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
Sink g_sink = nullptr;
void* g_user = nullptr;
}  // namespace

void write(std::string_view file, int line, std::string_view message) {
    std::string text;
    text.reserve(file.size() + message.size() + 16);
    text.append(file).append(":").append(std::to_string(line)).append(": ").append(message);
    std::lock_guard<std::mutex> guard(lock());
    if (g_sink) {
        // Runs with the lock held, so a sink must not call write() or setSink(); [text] lives only
        // until write() returns.
        g_sink(text, g_user);
        return;
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void setSink(Sink sink, void* user) {
    std::lock_guard<std::mutex> guard(lock());
    // Set together under the lock, so write() never pairs one sink with another's [user].
    g_sink = sink;
    g_user = user;
}

}  // namespace rt::log
