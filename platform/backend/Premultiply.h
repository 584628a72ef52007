// Premultiplying colours by their alpha for upload, in one place so every path that prepares a
// texture (the renderer's banded upload, the decode threads) gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace backend {

// [c] · [a] / 255, rounded, without a division (both 0..255).
inline std::uint8_t premultiplyChannel(std::uint32_t c, std::uint32_t a) {
    const std::uint32_t t = c * a + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// [count] straight RGBA pixels (bytes R, G, B, A) premultiplied in place.
inline void premultiplyRgbaInPlace(std::uint8_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = rgba + i * 4;
        const std::uint32_t a = p[3];
        if (a == 255) continue;
        p[0] = premultiplyChannel(p[0], a);
        p[1] = premultiplyChannel(p[1], a);
        p[2] = premultiplyChannel(p[2], a);
    }
}

}  // namespace backend
