// PixelBuffer: a block of memory for one decoded picture, mapped straight from the system and
// given back to it when the buffer goes, so a picture that lives only until it is uploaded leaves
// nothing behind in the allocator's heaps.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace openfl {

class PixelBuffer {
public:
    PixelBuffer() = default;
    // [bytes] of zeroed memory; empty (data() null) when the system has none to give.
    explicit PixelBuffer(std::size_t bytes) {
        if (bytes == 0) return;
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        data_ = static_cast<unsigned char*>(p);
        bytes_ = bytes;
    }
    PixelBuffer(PixelBuffer&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    PixelBuffer& operator=(PixelBuffer&& other) noexcept {
        if (this != &other) {
            release();
            data_ = std::exchange(other.data_, nullptr);
            bytes_ = std::exchange(other.bytes_, 0);
        }
        return *this;
    }
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    ~PixelBuffer() { release(); }

    unsigned char* data() const { return data_; }
    std::size_t size() const { return bytes_; }
    // Gives back the whole pages within the first [bytes]: they read as zero from then on.
    void releaseFront(std::size_t bytes) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t whole = std::min(bytes, bytes_) / page * page;
        if (data_ && whole > 0) madvise(data_, whole, MADV_DONTNEED);
    }
    // Gives the memory back now.
    void release() {
        if (data_) munmap(data_, bytes_);
        data_ = nullptr;
        bytes_ = 0;
    }

private:
    unsigned char* data_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace openfl
