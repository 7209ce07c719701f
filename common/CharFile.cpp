/*
 * Turns the lines of the character file into records and back, and checks single fields.
 * DecodeCharFile is the decoding of whole records with the demand that all 224 are there. Texts
 * are trimmed both ways.
 */
#include "common/CharFile.h"

#include "common/Text.h"

namespace zentrova {

std::optional<CharRecords> DecodeCharFile(const TextLines& lines) {
    CharRecords records = DecodeWholeCharRecords(lines);
    if (records.size() < GlyphCount) return std::nullopt;
    return records;
}

CharRecords DecodeWholeCharRecords(const TextLines& lines) {
    // Thirty lines give two records, and the six left over are dropped. This count also keeps the
    // reading below within the lines.
    CharRecords records(std::min<std::size_t>(lines.size() / CharField::Count, GlyphCount));
    auto line = lines.begin();
    for (CharRecord& record : records) {
        for (std::string& field : record) field = Trim(*line++);
    }
    return records;
}

Bytes EncodeCharFile(const CharRecords& records) {
    TextLines lines;
    for (const CharRecord& record : records) {
        for (const std::string& field : record) lines.push_back(Trim(field));
    }
    return JoinLines(lines);
}

bool NumberFits(int field, const std::string& text) {
    if (field == CharField::Typ) return InRange(LeadingInteger(text), 0, 255);
    return !IsNumberField(field) || Fits16(LeadingInteger(text));
}

bool IsValidMnemonic(const std::string& text) {
    const std::string mnemonic = Trim(text);
    // The letters are compared unsigned, so that codes above 127 do not turn negative and fail.
    return mnemonic.size() == MnemonicLength &&
           std::ranges::all_of(mnemonic, [](unsigned char letter) { return letter > ' ' && letter != '|'; });
}

}  // namespace zentrova
