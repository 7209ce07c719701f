/*
 * Walks through bytes from front to back, and every read that moves on goes through Take, which
 * alone checks the bounds. It copies nothing, so the bytes must outlive the cursor and its tags.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace zentrova {

// Reads through a sound file that may be cut short: past its end every byte is zero, and Overran tells.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::size_t Remaining() const { return rest_.size(); }
    bool Overran() const { return overran_; }
    std::uint8_t Peek() const { return rest_.empty() ? 0 : rest_.front(); }

    // Asked for 4 bytes with 2 left, gives those 2 and marks this cursor as overrun; the cursor
    // returned starts with a mark of its own, unset.
    ByteCursor Take(std::size_t count) {
        if (count > rest_.size()) overran_ = true;
        const auto taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return ByteCursor(taken);
    }
    std::uint8_t Byte() { return Take(1).Peek(); }

    // Shorter than four characters at the end of the bytes, so it then equals no four-letter tag.
    std::string_view Tag() {
        const auto tag = Take(4).rest_;
        return {reinterpret_cast<const char*>(tag.data()), tag.size()};
    }
    std::uint32_t BigEndian(int width) {
        std::uint32_t value = 0;
        while (width-- > 0) value = value << 8 | Byte();
        return value;
    }
    // The first byte is the lowest: 44 AC in hexadecimal gives AC44, or 44100. Four bytes at most
    // fit.
    std::uint32_t LittleEndian(int width) {
        std::uint32_t value = 0;
        for (int place = 0; place < width; ++place) value |= std::uint32_t{Byte()} << 8 * place;
        return value;
    }

private:
    std::span<const std::uint8_t> rest_;
    bool overran_ = false;
};

}  // namespace zentrova
