/*
 * Converts a scale table to and from records of 92 bytes: a header text, a count, then a name
 * record and a data record for each scale. The decoder and both checks get the count from
 * ReadCount, which leaves the reader in the second record, just before the first scale.
 */
#include "common/ScalesFile.h"

#include "common/Records.h"

namespace zentrova {
namespace {

constexpr int RecordLength = 92;
constexpr int LowestPitch = 216;
// Reading and writing share this order, which is part of the file format. Four arrays of 23 bytes
// fill a record exactly.
constexpr std::array Fields{&ScaleRecord::Notes, &ScaleRecord::Offsets, &ScaleRecord::Intervals,
                            &ScaleRecord::Martyriai};

// Passes over the header text.
int ReadCount(RecordReader& reader) {
    return reader.Next().Next().Byte();
}

}  // namespace

void ScaleRecord::DerivePitches() {
    int moria = LowestPitch;
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        // Each interval adds to the pitch below. From 228, an interval of 10 gives 238, which
        // Temper tells as note 40 less 2, so the stored offset is 0.
        moria += Intervals[degree];
        const TemperedPitch pitch = Temper(moria);
        Notes[degree] = static_cast<std::uint8_t>(std::min(pitch.Note, 255));
        Offsets[degree] = static_cast<std::uint8_t>(pitch.Deviation + OffsetBias);
    }
}

std::string NumberPrefix(int scale) {
    // Scale 7 gives " 7  " and scale 12 gives "12  ".
    return (scale < 10 ? " " : "") + std::to_string(scale) + "  ";
}

ScaleTable DecodeScales(const Bytes& content) {
    RecordReader reader(content, RecordLength);
    ScaleTable table;
    for (int count = std::min(ReadCount(reader), MaxScales); count > 0; --count) {
        table.ScaleNames.push_back(reader.Next().FixedText(RecordLength));
        ScaleRecord& scale = table.Scales.emplace_back();
        reader.Next();
        for (const auto field : Fields) {
            for (std::uint8_t& byte : scale.*field) byte = static_cast<std::uint8_t>(reader.Byte());
        }
    }
    return table;
}

bool ScalesAreWhole(const Bytes& content) {
    RecordReader reader(content, RecordLength);
    // Three announced scales need 2 + 2 * 3 = 8 whole records.
    return content.empty() || reader.RecordCount() >= 2 + 2 * ReadCount(reader);
}

bool AnnouncesTooManyScales(const Bytes& content) {
    RecordReader reader(content, RecordLength);
    return ReadCount(reader) > MaxScales;
}

Bytes EncodeScales(const ScaleTable& table, const std::string& header) {
    const int count = std::min(table.ScaleCount(), MaxScales);
    RecordWriter writer(RecordLength);
    writer.Next().FixedText(header, RecordLength);
    writer.Next().Byte(count);
    for (int scale = 1; scale <= count; ++scale) {
        // The second Next opens the data record. The count comes from Scales alone, so ScaleNames
        // must be as long.
        writer.Next().FixedText(table.ScaleNames[scale], RecordLength).Next();
        for (const auto field : Fields) {
            for (const std::uint8_t byte : table.Scales[scale].*field) writer.Byte(byte);
        }
    }
    return writer.Content();
}

}  // namespace zentrova
