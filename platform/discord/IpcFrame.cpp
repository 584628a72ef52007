/*
 * Converts between messages and length-prefixed bytes. The reader keeps unread bytes from start_
 * onwards, so taking a frame only moves an offset, and the buffer is emptied once all of it has
 * been consumed.
 */
#include "platform/discord/IpcFrame.h"

namespace discord {

namespace {
void putLe32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
std::uint32_t getLe32(const char* p) {
    std::uint32_t v = 0;
    // The unsigned char step stops a byte such as 0x80 from being sign-extended into the higher
    // bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}
}  // namespace

std::string encodeFrame(Opcode opcode, std::string_view payload) {
    std::string out;
    out.reserve(8 + payload.size());
    putLe32(out, static_cast<std::uint32_t>(opcode));
    putLe32(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    return out;
}

void FrameReader::append(std::string_view bytes) {
    if (failed_) return;
    // Drop what earlier frames used before growing, so a long session does not keep it all.
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<IpcFrame> FrameReader::next() {
    if (failed_ || buffer_.size() - start_ < 8) return std::nullopt;
    const char* head = buffer_.data() + start_;
    std::uint32_t length = getLe32(head + 4);
    // Checked as soon as the header is complete, so an oversized payload is never waited for.
    if (length > kMaxPayload) {
        failed_ = true;
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    // Nothing is consumed yet: with length 5 a frame needs 13 bytes, and if 10 are held they stay
    // for the next call.
    if (buffer_.size() - start_ - 8 < length) return std::nullopt;
    IpcFrame frame{getLe32(head), buffer_.substr(start_ + 8, length)};
    start_ += 8 + length;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return frame;
}

}  // namespace discord
