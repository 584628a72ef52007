// Image: a shared ARGB32 cairo surface (premultiplied alpha), the unit every drawing, frame and
// sheet of the art generator passes around. Canvas: an image with a cairo context to draw on.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace content {

class Image {
public:
    Image() = default;
    // A transparent image of [w]×[h] pixels.
    Image(int w, int h);
    // Takes ownership of [surface] (one reference).
    static Image adopt(cairo_surface_t* surface);
    // Loads a PNG file; an empty image when it cannot be read.
    static Image loadPng(const std::filesystem::path& path);

    cairo_surface_t* surface() const { return s_.get(); }
    int width() const;
    int height() const;
    bool empty() const { return !s_; }

    // The pixels of the rectangle as a new image.
    Image crop(int x, int y, int w, int h) const;
    // The smallest rectangle holding every pixel with alpha > 0 (x, y, w, h); 0×0 when blank.
    void opaqueBounds(int& x, int& y, int& w, int& h) const;
    // Writes the image as PNG, creating parent folders; throws on failure.
    void savePng(const std::filesystem::path& path) const;

private:
    std::shared_ptr<cairo_surface_t> s_;
};

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    // The drawing so far (flushes the context first).
    Image image() const;
    // A copy of the drawing so far, independent of later drawing.
    Image snapshot() const;

private:
    Image image_;
    cairo_t* cr_ = nullptr;
};

} // namespace content
