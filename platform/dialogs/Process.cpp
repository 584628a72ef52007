/*
 * Starts external programs with posix_spawnp and finds executables on the search path. Both
 * launchers build their redirections in a SpawnSetup, hand the child a null-terminated view of the
 * caller's strings and pass on the parent's environment. One then drains a pipe until end of file
 * and reaps the child before it returns; the other leaves the reaping to a detached thread.
 */
#include "platform/dialogs/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace dialogs {

namespace {

// The pointers borrow the strings in [argv], which must outlive the result. The extra slot holds
// the null that ends an exec argument list.
std::vector<char*> toArgv(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    out.reserve(argv.size() + 1);
    for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Retries when a signal interrupts the wait. Only a normal exit yields a code; an end by signal or
// a failed wait gives -1.
int waitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// File actions and attributes freed on every path out.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

ProcessResult runAndCapture(const std::vector<std::string>& argv) {
    ProcessResult result;
    if (argv.empty()) {
        result.error = "no program given";
        return result;
    }
    int fds[2];
    // Close-on-exec keeps both original descriptors out of the child; the dup2 onto 1 below makes
    // a copy that survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    SpawnSetup s;
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&s.actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&s.actions, 2, "/dev/null", O_WRONLY, 0);
    auto args = toArgv(argv);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &s.actions, &s.attr, args.data(), environ);
    // The parent must drop its write end before reading, or the read loop would never see end of
    // file.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        result.error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        // Zero means that no writer is left. An interrupted read is tried again, and any other
        // error ends the collection with what has arrived.
        if (n > 0) result.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(fds[0]);
    // Waiting comes after draining: a child blocked on a full pipe could not exit, and both sides
    // would wait forever.
    result.exitCode = waitFor(pid);
    return result;
}

bool spawnDetached(const std::vector<std::string>& argv, std::string* error) {
    if (argv.empty()) {
        if (error) *error = "no program given";
        return false;
    }
    SpawnSetup s;
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&s.actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&s.actions, 2, "/dev/null", O_WRONLY, 0);
    // Its own session, so closing the game's terminal does not end the browser it started.
    posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETSID);
    auto args = toArgv(argv);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &s.actions, &s.attr, args.data(), environ);
    if (rc != 0) {
        if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    // Without a wait the finished child would stay a zombie. The pid is captured by value because
    // this function returns first.
    std::thread([pid] { waitFor(pid); }).detach();
    return true;
}

std::optional<std::string> findProgram(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos) {
        if (access(name.c_str(), X_OK) == 0) return name;
        return std::nullopt;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The bound is inclusive so that a trailing empty entry counts: "/a:" has size 3, the second
    // pass starts at 3, and the empty piece becomes ".".
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace dialogs
