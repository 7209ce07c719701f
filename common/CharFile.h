#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/TextFile.h"

// The character file describes every character of the neume font in twelve lines of text.
namespace zentrova {

constexpr const char* CharFileName = "Chars.par";

constexpr int FirstGlyph = 32;
constexpr int LastGlyph = 255;
constexpr int GlyphCount = LastGlyph - FirstGlyph + 1;

constexpr bool IsGlyph(int code) {
    return InRange(code, FirstGlyph, LastGlyph);
}

// The lines of a character, in order.
struct CharField {
    enum { Name, Description, Class, Typ, FirstArg, LastArg = FirstArg + 5, Mnemonic, Ea, Count };
};
constexpr int MnemonicLength = 2;

// Trimmed texts; record r describes code r + FirstGlyph.
using CharRecord = std::array<std::string, CharField::Count>;
using CharRecords = std::vector<CharRecord>;

// Nothing when lines are missing.
std::optional<CharRecords> DecodeCharFile(const TextLines& lines);
// Those that the lines hold whole, in order: all of them when none is missing.
CharRecords DecodeWholeCharRecords(const TextLines& lines);
Bytes EncodeCharFile(const CharRecords& records);

// The kind, the arguments and the attachment value: the fields that the main program reads as whole numbers.
constexpr bool IsNumberField(int field) {
    return field == CharField::Typ || field == CharField::Ea || InRange(field, CharField::FirstArg, CharField::LastArg);
}
// Whether the number in a field is one that the main program can hold. The text fields always fit.
bool NumberFits(int field, const std::string& text);
bool IsValidMnemonic(const std::string& text);

}  // namespace zentrova
