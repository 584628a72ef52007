// The frame-rate counter's text: "FPS: N" and the memory in use, drawn in the engine's default
// font at 12 pixels in the counter's textColor, as an overlay over the whole game surface.
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include <string>

#include "platform/backend/DrawCommands.h"
#include "platform/openfl/display/FPS.h"
#include "platform/openfl/text/FontLibrary.h"
#include "platform/openfl/text/TextPicture.h"
#include "runtime/fs/FileSystem.h"

namespace openfl {

struct FPSLabel {
    TextPicture picture;
    std::string text;
    int color = -1;
    double sampledAt = -1e9;  // counter time (ms) of the last memory sample
    long memoryMB = 0;
};

namespace {

constexpr int kLabelSize = 12;

// Resident memory of this process in megabytes, 0 when unknown.
long residentMB() {
    auto statm = rt::fs::readText("/proc/self/statm");
    if (!statm) return 0;
    const std::string& s = statm.value();
    auto space = s.find(' ');
    if (space == std::string::npos) return 0;
    long pages = std::strtol(s.c_str() + space + 1, nullptr, 10);
    return pages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

std::string FPS::text() const {
    std::string t = fmt::format("FPS: {}", currentFPS);
    if (label_ && label_->memoryMB > 0) t += fmt::format("\nMemory: {} MB", label_->memoryMB);
    return t;
}

void FPS::render(backend::FrameCommands& out) {
    if (!label_) label_ = std::make_shared<FPSLabel>();
    FPSLabel& l = *label_;
    if (now_ - l.sampledAt >= 1000) {
        l.sampledAt = now_;
        l.memoryMB = residentMB();
    }
    std::string t = text();
    if (t != l.text) {
        l.text = t;
        TextStyle style;
        style.face = FontLibrary::instance().defaultFace();
        style.size = kLabelSize;
        l.picture.layOut(l.text, style, TextBorder());
        l.color = -1;
    }
    if (l.color != textColor) {
        l.color = textColor;
        l.picture.paint(static_cast<std::uint32_t>(textColor), TextBorder());
    }
    const BitmapDataRef& bmp = l.picture.bitmap();
    if (!bmp || bmp->width() <= 0 || alpha <= 0) return;

    backend::CameraCommands cam;
    double w = out.surfaceWidth > 0 ? out.surfaceWidth : x + bmp->width() * scaleX;
    double h = out.surfaceHeight > 0 ? out.surfaceHeight : y + bmp->height() * scaleY;
    cam.viewport = {0, 0, w, h};
    cam.bgColor = 0;
    backend::Quad q;
    q.texture = bmp->textureHandle();
    q.source = {0, 0, static_cast<double>(bmp->width()), static_cast<double>(bmp->height())};
    q.transform = {scaleX, 0, 0, scaleY, x, y};
    q.color.alphaMultiplier = alpha;
    q.smoothing = false;
    cam.quads.push_back(q);
    out.cameras.push_back(std::move(cam));
}

}  // namespace openfl
