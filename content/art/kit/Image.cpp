/*
 * Wraps cairo image surfaces in a shared handle and gives a canvas its drawing context. New and
 * loaded surfaces both pass through adopt, which turns a failed surface into an empty image.
 * Copying an Image copies the handle, so both copies show the same pixels; crop draws into a fresh
 * surface, which is how snapshot gets pixels of its own.
 */
#include "content/art/kit/Image.h"

#include <cstring>
#include <stdexcept>

#include "content/common/Files.h"

namespace content {

Image::Image(int w, int h) {
    *this = adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

Image Image::adopt(cairo_surface_t* surface) {
    Image img;
    // cairo reports failure through a surface object in an error state, so that object is released
    // here too.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (surface) cairo_surface_destroy(surface);
        return img;
    }
    img.s_.reset(surface, cairo_surface_destroy);
    return img;
}

Image Image::loadPng(const std::filesystem::path& path) {
    return adopt(cairo_image_surface_create_from_png(path.c_str()));
}

int Image::width() const { return s_ ? cairo_image_surface_get_width(s_.get()) : 0; }
int Image::height() const { return s_ ? cairo_image_surface_get_height(s_.get()) : 0; }

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    cairo_t* cr = cairo_create(out.surface());
    // SOURCE replaces the destination, alpha included; parts of the rectangle outside this image
    // come out transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface(), -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

void Image::opaqueBounds(int& x, int& y, int& w, int& h) const {
    cairo_surface_flush(surface());
    const unsigned char* data = cairo_image_surface_get_data(surface());
    int stride = cairo_image_surface_get_stride(surface());
    int W = width(), H = height();
    int minX = W, minY = H, maxX = -1, maxY = -1;
    for (int j = 0; j < H; ++j) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + j * stride);
        for (int i = 0; i < W; ++i) {
            if (row[i] >> 24) {
                if (i < minX) minX = i;
                if (i > maxX) maxX = i;
                if (j < minY) minY = j;
                maxY = j;
            }
        }
    }
    // maxX still at -1 means no pixel had any alpha. Otherwise the bounds are inclusive, hence the
    // + 1: columns 3 to 7 give a width of 5.
    if (maxX < 0) { x = y = w = h = 0; return; }
    x = minX; y = minY; w = maxX - minX + 1; h = maxY - minY + 1;
}

void Image::savePng(const std::filesystem::path& path) const {
    if (path.has_parent_path()) makeDirs(path.parent_path());
    auto tmp = path;
    tmp += ".tmppng";
    if (cairo_surface_write_to_png(surface(), tmp.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(tmp, path);
}

Canvas::Canvas(int w, int h) : image_(w, h) {
    cr_ = cairo_create(image_.surface());
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { cairo_destroy(cr_); }

// The returned image shares the canvas's surface, so later drawing shows in it.
Image Canvas::image() const {
    cairo_surface_flush(image_.surface());
    return image_;
}

Image Canvas::snapshot() const {
    cairo_surface_flush(image_.surface());
    return image_.crop(0, 0, width(), height());
}

} // namespace content
