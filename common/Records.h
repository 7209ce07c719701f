#pragma once

#include <string>
#include <string_view>

#include "platform/Basics.h"

// A record file holds one item in each record of a fixed length, its numbers little-endian.
namespace zentrova {

// What lies past the end of a record, or of the file, reads as zeros.
class RecordReader {
public:
    RecordReader(const Bytes& content, int recordLength);

    // The records that the file holds whole.
    int RecordCount() const;
    // Goes to the start of the next record; the first call, to that of the first.
    RecordReader& Next();

    int Byte();
    int Integer();
    std::uint32_t Long();
    float Single();
    bool Flag() { return Integer() != 0; }
    // Without its padding.
    std::string FixedText(int length);
    // A 16-bit length and that many bytes.
    std::string VariableText();

    // Whether an item has claimed more room than its record has.
    bool Overran() const { return overran_; }

private:
    const Bytes& content_;
    std::size_t recordLength_;
    std::size_t at_ = 0;
    std::size_t recordEnd_ = 0;
    bool overran_ = false;
};

// A number too large for its field is stored as the field's nearest limit.
class RecordWriter {
public:
    explicit RecordWriter(int recordLength) : recordLength_(recordLength) {}

    // Opens the next record, filled with zeros.
    RecordWriter& Next();

    RecordWriter& Byte(int value);
    RecordWriter& Integer(int value);
    RecordWriter& Long(std::uint32_t value);
    RecordWriter& Single(float value);
    RecordWriter& Flag(bool value) { return Integer(value ? -1 : 0); }
    RecordWriter& FixedText(std::string_view text, int length);
    RecordWriter& VariableText(std::string_view text, int maxLength);

    const Bytes& Content() const { return content_; }

private:
    RecordWriter& Put(std::uint32_t value, int width);

    Bytes content_;
    std::size_t recordLength_;
    std::size_t at_ = 0;
};

}  // namespace zentrova
