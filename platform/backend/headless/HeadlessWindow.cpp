/*
 * Feeds replayed and directly queued events through one queue, pending_, and applies resizes to
 * the window's own size as they are delivered.
 */
#include "platform/backend/headless/HeadlessWindow.h"

namespace backend {

HeadlessWindow::HeadlessWindow(int width, int height, InputReplay replay)
    : width_(width), height_(height), replay_(std::move(replay)) {}

void HeadlessWindow::pollEvents(int frame, std::vector<InputEvent>& out) {
    // Using <= also delivers events of frames that were never polled; next_ only moves forward, so
    // none comes twice.
    while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame)
        pending_.push_back(replay_.events[next_++].event);
    while (!pending_.empty()) {
        InputEvent e = std::move(pending_.front());
        pending_.pop_front();
        if (e.kind == InputEventKind::Resize) {
            width_ = static_cast<int>(e.x);
            height_ = static_cast<int>(e.y);
        }
        out.push_back(std::move(e));
    }
}

}  // namespace backend
