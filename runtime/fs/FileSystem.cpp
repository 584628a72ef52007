#include "runtime/fs/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt::fs {

namespace stdfs = std::filesystem;

namespace {

FsError errnoError(const std::string& path, std::string_view what, int code) {
    return FsError{path, std::string(what) + ": " + std::strerror(code)};
}

bool statPath(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

// Reads the whole open file [fd] into [out]; false with errno set on a read error.
template <class Buffer>
bool readAll(int fd, Buffer& out) {
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
}

template <class Buffer>
Result<Buffer, FsError> readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errnoError(path, "cannot open", errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(FsError{path, "is a folder"});
    }
    Buffer out;
    if (info.st_size > 0) out.reserve(static_cast<std::size_t>(info.st_size));
    bool ok = readAll(fd, out);
    int code = errno;
    ::close(fd);
    if (!ok) return fail(errnoError(path, "cannot read", code));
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
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    for (; !ec && it != stdfs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // std::string compares as unsigned bytes (char_traits<char> uses memcmp semantics).
    std::sort(names.begin(), names.end());
    return names;
}

Result<std::string, FsError> readText(const std::string& path) { return readFile<std::string>(path); }

Result<std::vector<std::uint8_t>, FsError> readBytes(const std::string& path) {
    return readFile<std::vector<std::uint8_t>>(path);
}

Result<std::size_t, FsError> writeAtomic(const std::string& path, std::string_view data) {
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

bool remove(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool makeDirectories(const std::string& path) {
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
