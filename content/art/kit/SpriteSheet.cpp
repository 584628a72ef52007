/*
 * Collects named frames and packs them into one image with an XML index. Adding a frame just names
 * and stores it; the work happens in write, which calls pack and then saves the PNG followed by
 * the XML. pack trims each frame, finds those with equal pixels, lays the distinct ones out in
 * rows and returns one placement per frame in the order they were added. The trim offsets stay
 * with the frame, not with the shared pixels, so a reader can put each frame back where it was.
 */
#include "content/art/kit/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>

#include "content/common/Files.h"

namespace content {

namespace {
constexpr int kPadding = 2;  // transparent pixels between packed frames (no bleeding when filtered)
constexpr int kMaxSide = 8192;

struct Trimmed {
    Image image;
    int left = 0, top = 0;
    uint64_t hash = 0;
};

// Crops [src] to its opaque pixels and hashes the result, remembering where the crop began.
Trimmed trim(const Image& src) {
    Trimmed t;
    int x, y, w, h;
    src.opaqueBounds(x, y, w, h);
    // A blank frame becomes a single transparent pixel, so it still gets a place in the sheet and
    // an XML entry.
    if (w == 0 || h == 0) { x = y = 0; w = h = 1; }
    t.image = src.crop(x, y, w, h);
    t.left = x;
    t.top = y;
    cairo_surface_flush(t.image.surface());
    const unsigned char* d = cairo_image_surface_get_data(t.image.surface());
    int stride = cairo_image_surface_get_stride(t.image.surface());
    // The size seeds the hash, so the same bytes in another shape start from a different value.
    uint64_t hash = 1469598103934665603ull ^ (uint64_t(w) << 32 | uint64_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w * 4; ++i) hash = (hash ^ d[j * stride + i]) * 1099511628211ull;
    t.hash = hash;
    return t;
}

bool samePixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    const unsigned char* da = cairo_image_surface_get_data(a.surface());
    const unsigned char* db = cairo_image_surface_get_data(b.surface());
    int sa = cairo_image_surface_get_stride(a.surface()), sb = cairo_image_surface_get_stride(b.surface());
    for (int j = 0; j < a.height(); ++j)
        if (std::memcmp(da + j * sa, db + j * sb, size_t(a.width()) * 4) != 0) return false;
    return true;
}
} // namespace

std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void SpriteSheet::add(const std::string& prefix, const Image& frame) {
    int index = 0;
    auto it = std::find_if(counters_.begin(), counters_.end(), [&](auto& c) { return c.first == prefix; });
    // A new prefix uses index 0 now and stores 1 for the next call, so "idle" gives idle0000, then
    // idle0001.
    if (it == counters_.end()) counters_.emplace_back(prefix, 1);
    else index = it->second++;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", index);
    // The stored Image shares its surface with the caller's, so drawing on that surface before
    // write changes the packed frame.
    frames_.push_back({prefix + digits, frame});
}

void SpriteSheet::addAll(const std::string& prefix, const std::vector<Image>& frames) {
    for (const auto& f : frames) add(prefix, f);
}

std::vector<SpriteSheet::Placed> SpriteSheet::pack(Image& sheet) const {
    // Trim, then share identical pixels.
    std::vector<Trimmed> unique;
    std::vector<size_t> slotOf(frames_.size());
    std::vector<Trimmed> trimmed(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
        trimmed[i] = trim(frames_[i].image);
        size_t slot = unique.size();
        // The hash is a quick filter and samePixels decides, so a hash collision cannot merge two
        // different pictures. slot stays at unique.size() when nothing matches.
        for (size_t u = 0; u < unique.size(); ++u)
            if (unique[u].hash == trimmed[i].hash && samePixels(unique[u].image, trimmed[i].image)) { slot = u; break; }
        if (slot == unique.size()) unique.push_back(trimmed[i]);
        slotOf[i] = slot;
    }
    // Shelf packing, tallest first, into a width near the square root of the area.
    double area = 0;
    int maxW = 1;
    for (auto& u : unique) {
        area += double(u.image.width() + kPadding) * (u.image.height() + kPadding);
        maxW = std::max(maxW, u.image.width() + kPadding);
    }
    // The 8% over the square root leaves room for the gaps at row ends; maxW keeps the widest
    // picture from exceeding the row.
    int width = std::max(maxW, int(std::ceil(std::sqrt(area) * 1.08)));
    // Rounds up to a multiple of 4 (101 becomes 104), then applies the size limit.
    width = std::min(kMaxSide, (width + 3) / 4 * 4);
    std::vector<size_t> order(unique.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices leaves slotOf valid, and the stable sort keeps equal heights in first-seen
    // order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return unique[a].image.height() > unique[b].image.height();
    });
    std::vector<std::pair<int, int>> pos(unique.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t k : order) {
        int w = unique[k].image.width(), h = unique[k].image.height();
        // Starts a new row when the picture does not fit. The test leaves out the padding, so the
        // last picture may touch the right edge.
        if (x + w > width) { x = 0; y += shelf + kPadding; shelf = 0; }
        pos[k] = {x, y};
        x += w + kPadding;
        shelf = std::max(shelf, h);
    }
    int height = y + shelf;
    if (height > kMaxSide) throw std::runtime_error("sprite sheet too large");
    // With no frames the height is 0, and the sheet still becomes 4 by 1 pixels.
    sheet = Image(width, std::max(1, height));
    cairo_t* cr = cairo_create(sheet.surface());
    for (size_t k = 0; k < unique.size(); ++k) {
        cairo_set_source_surface(cr, unique[k].image.surface(), pos[k].first, pos[k].second);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    std::vector<Placed> out;
    for (size_t i = 0; i < frames_.size(); ++i) {
        const auto& u = unique[slotOf[i]];
        // Position and size come from the shared picture, offset and full size from the frame
        // itself. A crop that began 12 pixels in gives frameX -12.
        out.push_back({frames_[i].name, pos[slotOf[i]].first, pos[slotOf[i]].second, u.image.width(),
                       u.image.height(), -trimmed[i].left, -trimmed[i].top, frames_[i].image.width(),
                       frames_[i].image.height()});
    }
    return out;
}

void SpriteSheet::write(const std::filesystem::path& pngPath) const {
    Image sheet;
    auto placed = pack(sheet);
    sheet.savePng(pngPath);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" +
                      xmlEscape(pngPath.filename().string()) + "\">\n";
    for (const auto& p : placed) {
        char buf[256];
        // The text starts with the quote that closes the name attribute. The name is appended
        // outside buf, so its length does not count against the buffer.
        std::snprintf(buf, sizeof buf,
                      "\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" frameX=\"%d\" frameY=\"%d\" frameWidth=\"%d\" frameHeight=\"%d\"/>\n",
                      p.x, p.y, p.w, p.h, p.frameX, p.frameY, p.frameW, p.frameH);
        xml += "\t<SubTexture name=\"" + xmlEscape(p.name) + buf;
    }
    xml += "</TextureAtlas>\n";
    auto xmlPath = pngPath;
    xmlPath.replace_extension(".xml");
    writeFile(xmlPath, xml);
}

} // namespace content
