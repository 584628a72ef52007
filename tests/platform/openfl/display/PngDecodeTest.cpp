// The decode threads' PNG decoder against stb_image, on every kind of PNG written here with
// libpng: each colour type and bit depth, palettes with and without transparency, a grey
// transparency key, interlaced or not.
#include "platform/openfl/display/PngDecode.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

using openfl::PngLayout;

namespace {

// One PNG flavour to write and decode. The tables below fill the fields by position, so their
// order matters. depth counts bits per sample, not per pixel: an RGB pixel of depth 16 takes 48
// bits.
struct Kind {
    const char* what;
    int type;
    int depth;
    bool interlaced;
    bool keyed;  // a tRNS chunk: palette alphas, or a grey / RGB colour key
};

// libpng hands over the encoded file piece by piece, and the io pointer is the string given to
// png_set_write_fn, so the pieces add up to the whole file in memory.
void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// The string needs no flushing, but the callback must still be given: with a null one libpng falls
// back to its own, which treats the io pointer as a FILE.
void flush(png_structp) {}

// A [w] × [h] PNG of [kind] whose samples vary over the whole range of its depth.
std::string writePng(const Kind& kind, int w, int h) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, and an empty string then tells the
    // caller that nothing was written.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, w, h, kind.depth, kind.type, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The count of values a sample can take, 2 for 1 bit and 16 for 4 bits, and also the palette's
    // size, so any sample is a valid palette index.
    const int levels = 1 << kind.depth;
    if (kind.type == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(static_cast<std::size_t>(levels));
        std::vector<png_byte> alphas(static_cast<std::size_t>(levels));
        // The casts wrap modulo 256, which keeps neighbouring entries apart: at i = 7 the red is
        // 259, stored as 3, and at i = 5 the alpha is 265, stored as 9. Entry 0 has alpha 0.
        for (int i = 0; i < levels; ++i) {
            palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                          static_cast<png_byte>(i * 5)};
            alphas[i] = static_cast<png_byte>(i * 53);
        }
        // libpng copies both arrays into info, which matters because the vectors end with this
        // block, before png_write_info reads them.
        png_set_PLTE(png, info, palette.data(), levels);
        if (kind.keyed) png_set_tRNS(png, info, alphas.data(), levels, nullptr);
    } else if (kind.keyed) {
        png_color_16 key{};
        // The key is the highest sample value, set in the grey and the RGB fields alike so one
        // struct serves both types. In the 4-bit grey image it is 15, and the pixel at x = 1, y =
        // 8 has it: 7 + 104 = 111, and 111 % 16 = 15.
        key.gray = key.red = key.green = key.blue = static_cast<png_uint_16>(levels - 1);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Writes the header, palette and transparency, which must stand before the pixels, so they
    // have to be set by now.
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    // Rounded up to whole bytes: 19 samples of 1 bit take 3 bytes, and 19 of 4 bits take 10.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // The zero fill is needed because samples smaller than a byte are ORed in below.
    std::vector<png_byte> rows(rowBytes * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const int sample = (x * 7 + y * 13 + c * 29) % levels;
                png_byte* row = rows.data() + static_cast<std::size_t>(y) * rowBytes;
                // The sample's offset in bits from the start of its row; bit / 8 is its byte.
                const int bit = (x * channels + c) * kind.depth;
                if (kind.depth == 16) {
                    // PNG stores 16-bit samples with the high byte first, whatever the machine's
                    // own order.
                    row[bit / 8] = static_cast<png_byte>(sample >> 8);
                    row[bit / 8 + 1] = static_cast<png_byte>(sample & 0xFF);
                } else if (kind.depth == 8) {
                    row[bit / 8] = static_cast<png_byte>(sample);
                } else {
                    // PNG packs the leftmost sample into the highest bits. For depth 2 the second
                    // sample has bit = 2 and is shifted by 8 - 2 - 2 = 4, to land in bits 5 and 4.
                    row[bit / 8] |= static_cast<png_byte>(sample << (8 - kind.depth - bit % 8));
                }
            }
    std::vector<png_bytep> pointers;
    // An interlaced image is written in several passes over the same rows, so libpng gets pointers
    // to all of them at once; rows must not be resized from here on.
    for (int y = 0; y < h; ++y) pointers.push_back(rows.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

// Each kind is decoded once per layout. The RGBA result must equal stb_image's, and the BGRA
// result must equal the RGBA one after a swap, so both layouts are tied to the same reference.
TEST(PngDecode, GivesStbImagesPixelsForEveryKindOfPng) {
    const Kind kinds[] = {
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey 2-bit, interlaced", PNG_COLOR_TYPE_GRAY, 2, true, false},
        {"grey 4-bit with a key", PNG_COLOR_TYPE_GRAY, 4, false, true},
        {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 16-bit with a key", PNG_COLOR_TYPE_GRAY, 16, false, true},
        {"grey and alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"grey and alpha 16-bit, interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false},
        {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"RGB 8-bit with a key, interlaced", PNG_COLOR_TYPE_RGB, 8, true, true},
        {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16, false, false},
        {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
        {"RGBA 8-bit, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
        {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
        {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1, false, false},
        {"palette 4-bit with alphas", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"palette 8-bit with alphas, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true},
    };
    const int w = 19, h = 11;  // odd sizes: partial bytes at row ends, every interlace pass cut short
    for (const Kind& kind : kinds) {
        const std::string png = writePng(kind, w, h);
        ASSERT_FALSE(png.empty()) << kind.what;
        const auto* data = reinterpret_cast<const unsigned char*>(png.data());
        int sw = 0, sh = 0, sn = 0;
        // Asking for 4 channels makes stb_image expand grey, palette and RGB images to 8-bit RGBA,
        // the form the decoder's output is compared in.
        unsigned char* expected = stbi_load_from_memory(data, static_cast<int>(png.size()), &sw, &sh, &sn, 4);
        ASSERT_NE(expected, nullptr) << kind.what;
        const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
        std::vector<unsigned char> rgba(bytes), bgra(bytes);
        std::string error;
        ASSERT_TRUE(openfl::decodePngInto(data, png.size(), w, h, PngLayout::Rgba, rgba.data(), error))
            << kind.what << error;
        ASSERT_TRUE(openfl::decodePngInto(data, png.size(), w, h, PngLayout::Bgra, bgra.data(), error))
            << kind.what << error;
        EXPECT_EQ(rgba, std::vector<unsigned char>(expected, expected + bytes)) << kind.what;
        // Exchanges the first and third byte of each pixel, which turns BGRA into RGBA in place.
        for (std::size_t i = 0; i < bytes; i += 4) std::swap(bgra[i], bgra[i + 2]);
        EXPECT_EQ(bgra, rgba) << kind.what;
        stbi_image_free(expected);
    }
}

// The same image is decoded without and with a progress callback: the pixels must agree, and the
// callback must hear the expected row counts.
TEST(PngDecode, TellsOfFinishedRowsInBandsAndOfInterlacedOnesOnlyAtTheEnd) {
    const int w = 300, h = 500;  // 1,200-byte rows: bands of 218 rows
    for (bool interlaced : {false, true}) {
        const std::string png = writePng({"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, interlaced, false}, w, h);
        const auto* data = reinterpret_cast<const unsigned char*>(png.data());
        std::vector<unsigned char> plain(static_cast<std::size_t>(w) * h * 4), told(plain.size());
        std::string error;
        ASSERT_TRUE(openfl::decodePngInto(data, png.size(), w, h, PngLayout::Rgba, plain.data(), error)) << error;
        std::vector<int> heard;
        ASSERT_TRUE(openfl::decodePngInto(data, png.size(), w, h, PngLayout::Rgba, told.data(), error,
                                          [&](int rows) { heard.push_back(rows); }))
            << error;
        EXPECT_EQ(told, plain);
        // The counts are running totals, not band sizes: 218, then 436, then 500 once the last 64
        // rows are in. Interlaced rows are complete only after the final pass, hence the single
        // 500.
        EXPECT_EQ(heard, interlaced ? std::vector<int>{500} : std::vector<int>({218, 436, 500})) << interlaced;
    }
}

TEST(PngDecode, RefusesOtherSizesAndDamagedFilesWithAReason) {
    const std::string png = writePng({"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false}, 8, 8);
    const auto* data = reinterpret_cast<const unsigned char*>(png.data());
    // Large enough for the biggest size asked for below, 16 × 16, though the PNG itself is 8 × 8.
    std::vector<unsigned char> out(16 * 16 * 4);
    struct Case {
        const char* what;
        std::size_t size;
        int w, h;
    };
    // The closing IEND chunk takes 12 bytes, so cutting 30 reaches into the compressed pixels. A
    // file of 20 bytes ends after the signature, the header chunk's length and type, and the
    // width.
    const Case cases[] = {
        {"another size than expected", png.size(), 16, 16},
        {"cut off in the pixels", png.size() - 30, 8, 8},
        {"cut off in the header", 20, 8, 8},
    };
    for (const Case& k : cases) {
        // A new string for each case, so a reason left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(openfl::decodePngInto(data, k.size, k.w, k.h, PngLayout::Rgba, out.data(), error)) << k.what;
        EXPECT_FALSE(error.empty()) << k.what;
    }
}
