#pragma once

#include <array>
#include <optional>

#include "common/CharFile.h"
#include "platform/Font.h"

// The character file as the editor's table shows it: a heading row, then a row for each code.
namespace zentrova {

struct CharColumn {
    enum { Letter, Code, Glyph, FirstField, Count = FirstField + static_cast<int>(CharField::Count) };

    const char* Heading;
    int Width;
    bool Centred = true;
};

// clang-format off
constexpr std::array<CharColumn, CharColumn::Count> CharColumns{{
    {"chr", 360}, {"Asc", 360}, {"Vos", 480},
    {"Name", 1320, false}, {"Property", 4080, false}, {"Class", 1800, false}, {"Typ", 360, false},
    {"-1x", 360}, {"P1", 360}, {"x", 360}, {"P2", 360}, {"+1x", 360}, {"P3", 360},
    {"+3x", 360}, {"Ea", 360},
}};
// clang-format on

constexpr int HeadingRow = 0;
constexpr int CharRowHeight = 408;

constexpr int RowOfCode(int code) {
    return HeadingRow + 1 + code - FirstGlyph;
}
constexpr int CodeOfRow(int row) {
    return row - HeadingRow - 1 + FirstGlyph;
}
constexpr int ColumnOfField(int field) {
    return CharColumn::FirstField + field;
}

struct GlyphLook {
    FontStyle Style;
    Point Offset;  // from the corner of the cell
};

// The small signs are shown larger. A glyph that would leave its cell is moved in and, if need be, made smaller.
GlyphLook LookOf(int code);

struct BadCell {
    int Row = 0;
    int Column = 0;
    std::string Complaint;  // names the cell, and says what it must hold
};

// The first cell with which the main program could not start, or would misread the mnemonics. The records from
// `unfilledFrom` on are those that the file did not hold: they must hold what every character of the file has, but an
// empty cell there is only missing, and is passed over.
std::optional<BadCell> FindBadCell(const CharRecords& records, int unfilledFrom = GlyphCount);
// The first of those empty cells that a character of the file has filled.
std::optional<BadCell> FindMissingCell(const CharRecords& records, int unfilledFrom);

}  // namespace zentrova
