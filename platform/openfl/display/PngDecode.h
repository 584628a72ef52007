// PngDecode: decodes a PNG into memory the caller provides, with libpng (row by row, so nothing
// of picture size is allocated besides the caller's buffer). The pixels are those stb_image gives
// for the same file (8 bits per channel, straight alpha, 16-bit channels cut to their high byte,
// palettes, grey and transparency keys expanded, no gamma or colour-profile correction), so a
// picture reads the same whichever decoder made it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace openfl {

// Channel order of the decoded pixels.
enum class PngLayout {
    Rgba,  // bytes R, G, B, A
    Bgra,  // bytes B, G, R, A: 32-bit 0xAARRGGBB words on a little-endian machine
};

// Decodes the PNG file in [bytes] ([size] bytes), which must be [width] × [height] pixels, into
// [out] (width × height × 4 bytes) in [layout]. False, with the reason in [error], when the file
// is not a PNG of that size or is damaged (then [out] holds whatever was decoded so far).
// [rowsDone], when given, hears the number of rows from the top that hold their final pixels,
// every few rows as they come (for a picture stored interlaced, only once all passes are in).
bool decodePngInto(const unsigned char* bytes, std::size_t size, int width, int height, PngLayout layout,
                   unsigned char* out, std::string& error, const std::function<void(int rows)>& rowsDone = {});

}  // namespace openfl
