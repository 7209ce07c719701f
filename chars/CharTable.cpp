#include "chars/CharTable.h"

#include "common/Text.h"

namespace zentrova {
namespace {

// What the field must hold, if it does not.
std::optional<std::string> UnmetDemand(int field, const std::string& text) {
    if (field == CharField::Mnemonic && !IsValidMnemonic(text)) {
        return "exactly two characters, neither of them a blank or \"|\"";
    }
    if (NumberFits(field, text)) return std::nullopt;
    return field == CharField::Typ ? "a number from 0 to 255" : "a number from -32768 to 32767";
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
    int code = FirstGlyph;
    for (const CharRecord& record : records) {
        const bool unfilled = code - FirstGlyph >= unfilledFrom;
        for (int field = 0; field < CharField::Count; ++field) {
            const std::optional<std::string> demand = UnmetDemand(field, record[field]);
            if (!demand || (unfilled && Trim(record[field]).empty())) continue;
            const int column = ColumnOfField(field);
            return BadCell{RowOfCode(code), column,
                           "Column \"" + std::string(CharColumns[column].Heading) + "\" of character" +
                               SignedText(code) + " must hold " + *demand + "."};
        }
        ++code;
    }
    return std::nullopt;
}

}  // namespace zentrova
