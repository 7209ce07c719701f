/*
 * Reads and writes records of a fixed length in memory. The reader takes its values through Byte,
 * which stops at the record's end, and the writer stores its values through Put. Both start with
 * no record open, so Next must come before the first item. The reader only refers to the content,
 * which must outlive it.
 */
#include "common/Records.h"

#include <bit>

#include "common/Numbers.h"
#include "common/Text.h"

namespace zentrova {

RecordReader::RecordReader(const Bytes& content, int recordLength) : content_(content), recordLength_(recordLength) {}

int RecordReader::RecordCount() const {
    return static_cast<int>(content_.size() / recordLength_);
}

RecordReader& RecordReader::Next() {
    // Starting from the old end, not from at_, skips whatever was left unread.
    at_ = recordEnd_;
    recordEnd_ += recordLength_;
    return *this;
}

int RecordReader::Byte() {
    if (at_ == recordEnd_) {
        overran_ = true;
        return 0;
    }
    const std::size_t at = at_++;
    // A record may reach past a short file; reading there gives 0 but does not count as
    // overrunning.
    return at < content_.size() ? content_[at] : 0;
}

int RecordReader::Integer() {
    // The low byte needs a statement of its own, since the operands of | have no fixed order of
    // evaluation.
    const int low = Byte();
    return static_cast<std::int16_t>(low | Byte() << 8);
}

std::uint32_t RecordReader::Long() {
    // Without the cast, a negative low half would fill the upper half with ones.
    const auto low = static_cast<std::uint16_t>(Integer());
    return low | static_cast<std::uint32_t>(Integer()) << 16;
}

float RecordReader::Single() {
    return std::bit_cast<float>(Long());
}

std::string RecordReader::FixedText(int length) {
    std::string text(length, ' ');
    for (char& letter : text) {
        // A field that was never written holds zeros instead of blanks.
        if (const int byte = Byte(); byte != 0) letter = static_cast<char>(byte);
    }
    return TrimRight(text);
}

std::string RecordReader::VariableText() {
    const int length = Integer();
    // Checking before the string is made keeps a damaged length from claiming memory, and refuses
    // a negative one.
    if (!InRange(length, 0, static_cast<int>(recordEnd_ - at_))) {
        overran_ = true;
        return {};
    }
    std::string text(length, ' ');
    for (char& letter : text) letter = static_cast<char>(Byte());
    return text;
}

RecordWriter& RecordWriter::Next() {
    at_ = content_.size();
    content_.resize(at_ + recordLength_);
    return *this;
}

RecordWriter& RecordWriter::Put(std::uint32_t value, int width) {
    // The lowest byte goes first: 300 in two bytes is 2C 01. Only Next makes room, so writing
    // beyond the newest record makes at throw.
    for (int i = 0; i < width; ++i) content_.at(at_++) = static_cast<std::uint8_t>(value >> 8 * i);
    return *this;
}

RecordWriter& RecordWriter::Byte(int value) {
    return Put(std::clamp(value, 0, 255), 1);
}

RecordWriter& RecordWriter::Integer(int value) {
    return Put(Clamp16(value), 2);
}

RecordWriter& RecordWriter::Long(std::uint32_t value) {
    return Put(value, 4);
}

RecordWriter& RecordWriter::Single(float value) {
    return Long(std::bit_cast<std::uint32_t>(value));
}

RecordWriter& RecordWriter::FixedText(std::string_view text, int length) {
    for (int i = 0; i < length; ++i) Put(i < std::ssize(text) ? text[i] : ' ', 1);
    return *this;
}

RecordWriter& RecordWriter::VariableText(std::string_view text, int maxLength) {
    // The stored length is that of the cut text, so the reader finds the next item.
    const int length = std::min(static_cast<int>(text.size()), maxLength);
    return Integer(length).FixedText(text, length);
}

}  // namespace zentrova
