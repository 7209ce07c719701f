#pragma once

#include <array>

#include "common/CharFile.h"
#include "core/PageSetup.h"
#include "core/Score.h"

namespace zentrova {

// The heights within one row of a page.
struct RowSlot {
    int BaseY = 0;  // the neumes' guide line
    int TopY = 0;   // the top of the neumes' character cells
    int LyricLineY = 0;
    int LyricY = 0;  // the top of the syllables' cells

    bool operator==(const RowSlot&) const = default;
};

// Every measure that follows from a page setup, in twips of the page.
struct PageGeometry {
    PageLayout Layout;
    std::array<FontStyle, TitleSlot::Count> TitleFonts;
    FontStyle NeumeFont;
    FontStyle MartyriaFont;
    FontStyle LyricFont;
    FontStyle LineNumberFont{Face::Text, 11};

    int NeumeHeight = 0;
    std::array<int, LastGlyph + 1> GlyphWidths{};
    int MartyriaWidth = 0;

    // How far a character moves the line on, without its signs; 0 for a code that neither font has.
    int Advance(int code) const { return code < 0 ? MartyriaWidth : IsGlyph(code) ? GlyphWidths[code] : 0; }
    // A character's `Width`: its glyph and all of its signs.
    int Extent(const ScoreChar& character) const;

    const FontStyle& FontOf(int code) const { return code < 0 ? MartyriaFont : NeumeFont; }
    const FontStyle& SignFont(const ScoreChar& character, int slot) const {
        return character.SignIsInMartyriaFont(slot) ? MartyriaFont : NeumeFont;
    }

    RowSlot RowSlots(int row) const;
    // From the top of a row to that of its syllables.
    int LyricOffset() const { return NeumeHeight + Layout.TextDistance; }
    int RightEdge() const { return Layout.RightEdge(); }
};

// The setup must be workable.
PageGeometry MeasurePage(const PageSetup& setup);

// Keeps the score's proportions when the neumes change size; a change of less than a fifth of a point is none.
// Gives the size that the characters are laid out for afterwards.
double RescaleScore(std::span<ScoreChar> characters, double laidOutNeumeSize, double neumeSize);

// Widens or narrows every gap, down to none.
void ShiftGaps(std::span<ScoreChar> characters, int twips);

}  // namespace zentrova
