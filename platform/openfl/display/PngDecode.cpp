#include "platform/openfl/display/PngDecode.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace openfl {

namespace {

struct Cursor {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

void readBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* c = static_cast<Cursor*>(png_get_io_ptr(png));
    if (c->size - c->at < length) png_error(png, "the file is cut short");
    std::memcpy(out, c->data + c->at, length);
    c->at += length;
}

constexpr std::size_t kWhySize = 160;

// libpng's errors end the decode through its jump buffer, with the message kept for the caller.
void fail(png_structp png, png_const_charp message) {
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), kWhySize, "%s", message);
    png_longjmp(png, 1);
}

// Warnings (unknown profiles, odd chunks) change nothing of the pixels.
void ignore(png_structp, png_const_charp) {}

}  // namespace

bool decodePngInto(const unsigned char* bytes, std::size_t size, int width, int height, PngLayout layout,
                   unsigned char* out, std::string& error, const std::function<void(int rows)>& rowsDone) {
    // Only plain locals live across the jump buffer: libpng's errors come back here by longjmp.
    char why[kWhySize] = "";
    Cursor cursor{bytes, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, why, fail, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = why[0] ? why : "damaged file";
        return false;
    }
    // As lenient as stb_image: checksums are not checked, and benign errors are only warnings.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_benign_errors(png, 1);
    png_set_read_fn(png, &cursor, readBytes);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, nullptr, nullptr, nullptr);
    if (w != static_cast<png_uint_32>(width) || h != static_cast<png_uint_32>(height))
        png_error(png, "the size differs from the one expected");
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (keyed) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !keyed) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (layout == PngLayout::Bgra) png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected pixel format");
    // Rows are told about in bands of about kBandBytes; interlaced pictures come in several passes
    // over the same rows, each filling in more pixels, so their rows are final only at the end.
    constexpr std::size_t kBandBytes = 256 * 1024;
    const int band = passes == 1 ? static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes)) : height;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            png_read_row(png, out + static_cast<std::size_t>(y) * rowBytes, nullptr);
            if (rowsDone && pass == passes - 1 && ((y + 1) % band == 0 || y + 1 == height)) rowsDone(y + 1);
        }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace openfl
