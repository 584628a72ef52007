#include "runtime/fs/FileSystem.h"

#include "runtime/fs/Resolve.h"
#include "runtime/fs/ScriptAccess.h"
#include "runtime/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rt::fs {

namespace stdfs = std::filesystem;

namespace {

FsError errnoError(const std::string& path, std::string_view what, int code) {
    return FsError{path, std::string(what) + ": " + std::strerror(code)};
}

bool statPath(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

constexpr std::uint64_t kMiB = 1024 * 1024;

struct ReadCap {
    ReadKind kind;
    const char* name;
    std::uint64_t bytes;
};

// The size cap of every kind of whole-file read (documented in FileSystem.h).
constexpr ReadCap kReadCaps[] = {
    {ReadKind::Record, "record", 4 * kMiB},  {ReadKind::Save, "save slot", 8 * kMiB},
    {ReadKind::Text, "text", 64 * kMiB},     {ReadKind::Font, "font", 64 * kMiB},
    {ReadKind::Sound, "sound", 256 * kMiB},  {ReadKind::Image, "image", 8192ull * 8192ull * 4ull},
};

const ReadCap& capOf(ReadKind kind) {
    for (const ReadCap& cap : kReadCaps)
        if (cap.kind == kind) return cap;
    return kReadCaps[2];
}

FsError tooLarge(const std::string& path, const ReadCap& cap) {
    return FsError{path, "refused: larger than the " + std::to_string(cap.bytes / kMiB) + " MiB a " + cap.name +
                             " may have"};
}

// Reads the open file [fd] into [out], up to [limit] bytes; false with errno set on a read
// error, false with errno 0 when the file holds more than [limit].
template <class Buffer>
bool readAll(int fd, Buffer& out, std::uint64_t limit) {
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (out.size() + static_cast<std::uint64_t>(n) > limit) {
            errno = 0;
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
}

constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

const char* const kOutside = "refused: resolves outside the game folder";

// The content paths refused last (newest at the back), so an error about a missing file can
// say that a refusal is why (refusalNote).
constexpr std::size_t kRememberedRefusals = 32;

struct Refusals {
    std::mutex mutex;
    std::vector<std::string> paths;
};

Refusals& refusals() {
    static Refusals refused;
    return refused;
}

void rememberRefusal(const std::string& path) {
    Refusals& refused = refusals();
    std::lock_guard lock(refused.mutex);
    std::erase(refused.paths, path);
    if (refused.paths.size() >= kRememberedRefusals) refused.paths.erase(refused.paths.begin());
    refused.paths.push_back(path);
}

// [path] resolved with its links, then opened and checked to be the file that was resolved, so
// a link swapped in between is caught. -1 with [error] set when refused or unopenable.
int openResolvedInside(const std::string& path, FsError& error) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        error = errnoError(path, "cannot open", errno);
        return -1;
    }
    if (!resolvesInsideGame(real.get())) {
        rememberRefusal(path);
        error = FsError{path, kOutside};
        return -1;
    }
    struct stat before {};
    struct stat after {};
    int fd = ::open(real.get(), kReadFlags | O_NOFOLLOW);
    if (fd < 0) {
        error = errnoError(path, "cannot open", errno);
        return -1;
    }
    if (::stat(real.get(), &before) != 0 || ::fstat(fd, &after) != 0 || before.st_dev != after.st_dev ||
        before.st_ino != after.st_ino) {
        ::close(fd);
        error = FsError{path, "refused: changed while it was opened"};
        return -1;
    }
    return fd;
}

// Opens content [path] only inside the game folder or the game's own assets/ and mods/ folders
// (which may be links out of it). openat2 refuses any escape from the game folder itself; an
// absolute link (which it refuses even when it leads back inside), those folders as links and
// kernels without openat2 take the resolving way.
int openContent(const std::string& path, FsError& error) {
#ifdef SYS_openat2
    open_how how{};
    how.flags = static_cast<std::uint64_t>(kReadFlags);
    how.resolve = RESOLVE_BENEATH;
    long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    if (errno != EXDEV && errno != ELOOP && errno != ENOSYS && errno != EPERM) {
        error = errnoError(path, "cannot open", errno);
        return -1;
    }
#endif
    return openResolvedInside(path, error);
}

template <class Buffer>
Result<Buffer, FsError> readFile(const std::string& path, ReadKind kind) {
    FsError error;
    int fd = isContentPath(path) ? openContent(path, error) : ::open(path.c_str(), kReadFlags);
    if (fd < 0) {
        if (error.path.empty()) error = errnoError(path, "cannot open", errno);
        return fail(std::move(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int code = errno;
        ::close(fd);
        return fail(errnoError(path, "cannot read", code));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(FsError{path, S_ISDIR(info.st_mode) ? "is a folder" : "refused: not a regular file"});
    }
    const ReadCap& cap = capOf(kind);
    if (static_cast<std::uint64_t>(info.st_size) > cap.bytes) {
        ::close(fd);
        return fail(tooLarge(path, cap));
    }
    // Reads stay blocking from here: the file is regular, so they cannot stall.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    Buffer out;
    if (info.st_size > 0) out.reserve(static_cast<std::size_t>(info.st_size));
    bool ok = readAll(fd, out, cap.bytes);
    int code = errno;
    ::close(fd);
    if (!ok) return fail(code == 0 ? tooLarge(path, cap) : errnoError(path, "cannot read", code));
    return out;
}

bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool exists(const std::string& path) {
    struct stat info {};
    return statPath(path, info);
}

bool isFile(const std::string& path) {
    struct stat info {};
    return statPath(path, info) && S_ISREG(info.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return statPath(path, info) && S_ISDIR(info.st_mode);
}

std::vector<std::string> listDirectory(const std::string& path) {
    std::vector<std::string> names;
    // A content folder that leads out of the game (a mod folder linked elsewhere) is not opened.
    if (!contentStaysInside(path)) return names;
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    for (; !ec && it != stdfs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // std::string compares as unsigned bytes (char_traits<char> uses memcmp semantics).
    std::sort(names.begin(), names.end());
    return names;
}

std::uint64_t readCap(ReadKind kind) { return capOf(kind).bytes; }

Result<std::string, FsError> readText(const std::string& path, ReadKind kind) {
    return readFile<std::string>(path, kind);
}

Result<std::vector<std::uint8_t>, FsError> readBytes(const std::string& path, ReadKind kind) {
    return readFile<std::vector<std::uint8_t>>(path, kind);
}

bool isContentPath(std::string_view path) {
    while (path.starts_with("./")) {
        path.remove_prefix(2);
        while (path.starts_with("/")) path.remove_prefix(1);
    }
    std::string_view first = path.substr(0, path.find('/'));
    return first == "assets" || first == "mods";
}

bool contentStaysInside(const std::string& path) {
    if (!isContentPath(path) || resolvesInsideGame(path)) return true;
    rememberRefusal(path);
    // One line per link that leads out (for a mod folder linked elsewhere, one for the whole
    // folder), however often the layers look up what lies behind it.
    std::string head = path;
    for (std::size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1)) {
        if (!resolvesInsideGame(path.substr(0, at))) {
            head = path.substr(0, at);
            break;
        }
    }
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    std::string target = resolvePath(head).value_or(head);
    if (logged.size() < 4096 && logged.insert(std::move(target)).second) RT_LOG("FS: [{}] {}", head, kOutside);
    return false;
}

std::string refusalNote(std::string_view key) {
    if (key.empty()) return {};
    Refusals& refused = refusals();
    std::lock_guard lock(refused.mutex);
    for (auto it = refused.paths.rbegin(); it != refused.paths.rend(); ++it) {
        const std::string& path = *it;
        const bool names = path == key || (path.size() > key.size() && path.ends_with(key) &&
                                           path[path.size() - key.size() - 1] == '/');
        if (names) return " (" + FsError{path, kOutside}.message() + ")";
    }
    return {};
}

namespace {
// Counts the game's own writes, removals and new folders (changeCount).
std::atomic<std::uint64_t> changes{0};
}  // namespace

std::uint64_t changeCount() { return changes.load(std::memory_order_relaxed); }

void noteChange() { changes.fetch_add(1, std::memory_order_relaxed); }

Result<std::size_t, FsError> writeAtomic(const std::string& path, std::string_view data) {
    changes.fetch_add(1, std::memory_order_relaxed);
    stdfs::path target(path);
    stdfs::path folder = target.parent_path();
    if (target.filename().empty()) return fail(FsError{path, "no file name"});

    // A name of our own with O_EXCL rather than mkstemp, so the new file gets the usual
    // permissions (0666 less the umask) instead of mkstemp's 0600.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        stdfs::path name = folder / ("." + target.filename().string() + ".tmp." + std::to_string(::getpid()) +
                                     "." + std::to_string(counter.fetch_add(1)));
        temp = name.string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errnoError(path, "cannot create temporary file", errno));
    }
    if (fd < 0) return fail(FsError{path, "cannot create temporary file: name taken"});

    auto abandon = [&](std::string_view what, int code) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(errnoError(path, what, code));
    };
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
    if (!writeAll(fd, data)) return abandon("cannot write", errno);
    if (::fsync(fd) != 0) return abandon("cannot flush", errno);
    if (::close(fd) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        return fail(errnoError(path, "cannot close", code));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int code = errno;
        ::unlink(temp.c_str());
        return fail(errnoError(path, "cannot replace", code));
    }
    // Flush the folder too so the rename itself survives a power cut; failure here is harmless.
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return data.size();
}

std::size_t removeStaleTemporaries(const std::string& path) {
    const stdfs::path target(path);
    const stdfs::path folder = target.parent_path();
    if (target.filename().empty()) return 0;
    // writeAtomic's names: ".<file name>.tmp.<pid>.<counter>".
    const std::string prefix = "." + target.filename().string() + ".tmp.";
    std::size_t removed = 0;
    for (const std::string& name : listDirectory(folder.empty() ? "." : folder.string())) {
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string::npos || rest.find_first_not_of("0123456789.") != std::string::npos) continue;
        const std::string pid = rest.substr(0, dot);
        if (pid.size() > 9) continue;
        // A process that is gone (ESRCH) cannot finish its write; EPERM means it lives.
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH) continue;
        if (remove((folder / name).string())) ++removed;
    }
    return removed;
}

bool remove(const std::string& path) {
    changes.fetch_add(1, std::memory_order_relaxed);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool makeDirectories(const std::string& path) {
    changes.fetch_add(1, std::memory_order_relaxed);
    std::error_code ec;
    stdfs::create_directories(path, ec);
    return isDirectory(path);
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
    struct stat info {};
    if (!statPath(path, info) || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<std::int64_t> lastModified(const std::string& path) {
    struct stat info {};
    if (!statPath(path, info)) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtime);
}

std::string dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share";
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
        return std::string(user->pw_dir) + "/.local/share";
    }
    return ".local/share";
}

}  // namespace rt::fs
