#include "chars/CharTable.h"

#include "common/Text.h"

namespace zentrova {
namespace {

// What the field must hold, if it does not. A character that the file did not hold has only what the user typed into
// it, so it must also have what every character of the file has: a name, a class of one digit and a number in each
// numeric field, not a text that the main program would read as 0. Its description may stay empty, as the main program
// only shows it.
std::optional<std::string> UnmetDemand(int field, const std::string& text, bool unfilled) {
    if (field == CharField::Mnemonic && !IsValidMnemonic(text)) {
        return "exactly two characters, neither of them a blank or \"|\"";
    }
    if (unfilled && field == CharField::Name && Trim(text).empty()) return "a name";
    if (unfilled && field == CharField::Class) {
        const std::string digit = Trim(text);
        if (digit.size() != 1 || !InRange(digit[0], '0', '9')) return "one digit";
    }
    const bool isNumber = !unfilled || !IsNumberField(field) || OpensWithNumber(text);
    if (isNumber && NumberFits(field, text)) return std::nullopt;
    return field == CharField::Typ ? "a number from 0 to 255" : "a number from -32768 to 32767";
}

// Either the wrong values, where an empty cell of a character that the file did not hold is passed over, or only those
// empty cells.
std::optional<BadCell> FindCell(const CharRecords& records, int unfilledFrom, bool missing) {
    int code = FirstGlyph;
    for (const CharRecord& record : records) {
        const bool unfilled = code - FirstGlyph >= unfilledFrom;
        for (int field = 0; field < CharField::Count; ++field) {
            const std::optional<std::string> demand = UnmetDemand(field, record[field], unfilled);
            if (!demand || (unfilled && Trim(record[field]).empty()) != missing) continue;
            const int column = ColumnOfField(field);
            return BadCell{RowOfCode(code), column,
                           "Column \"" + std::string(CharColumns[column].Heading) + "\" of character" +
                               SignedText(code) + " must hold " + *demand + "."};
        }
        ++code;
    }
    return std::nullopt;
}

}  // namespace

GlyphLook LookOf(int code) {
    constexpr int margin = 2 * TwipsPerPixel;
    constexpr Rect room{margin, margin, CharColumns[CharColumn::Glyph].Width - 2 * margin, CharRowHeight - 2 * margin};
    const bool isSmall = InRange(code, 170, 218) || InRange(code, 222, 244);
    GlyphLook look = isSmall ? GlyphLook{{Face::Neumes, 20}, {96, -96}} : GlyphLook{{Face::Neumes, 16}, {60, -48}};

    Rect ink = InkBox(GlyphText(code), look.Style);
    look.Style.Size /= std::max({1.0, 1.0 * ink.Width / room.Width, 1.0 * ink.Height / room.Height});
    ink = InkBox(GlyphText(code), look.Style);
    look.Offset.X = std::max(std::min(look.Offset.X, room.Right() - ink.Right()), room.Left - ink.Left);
    look.Offset.Y = std::max(std::min(look.Offset.Y, room.Bottom() - ink.Bottom()), room.Top - ink.Top);
    return look;
}

std::optional<BadCell> FindBadCell(const CharRecords& records, int unfilledFrom) {
    return FindCell(records, unfilledFrom, false);
}

std::optional<BadCell> FindMissingCell(const CharRecords& records, int unfilledFrom) {
    return FindCell(records, unfilledFrom, true);
}

}  // namespace zentrova
