/*
 * Turns a page setup into the measures that line breaking and drawing share, and adapts a score's
 * spacing when they change. The PageGeometry methods read heights and widths that MeasurePage
 * fills in, so it has to run first. RescaleScore and ShiftGaps leave X alone, so the lines must be
 * broken again afterwards.
 */
#include "layout/PageGeometry.h"

#include <cmath>

#include "common/Pitch.h"
#include "common/Text.h"

namespace zentrova {

int PageGeometry::Extent(const ScoreChar& character) const {
    int extent = Advance(character.Code);
    if (character.IsMartyria()) return extent;
    // A sign can reach beyond the glyph: at 150 with an advance of 100 it makes the extent 250,
    // though the glyph ends at 200.
    for (const AttachedSign& sign : character.AttachedSigns()) extent = std::max(extent, sign.Dx + Advance(sign.Code));
    return Clamp16(extent);
}

RowSlot PageGeometry::RowSlots(int row) const {
    const int top = Layout.TopMargin + row * Layout.LineDistance;
    const int lyrics = top + LyricOffset();
    return {top + SnapToGrid(2 * NeumeHeight / 3, TwipsPerPixel), top, lyrics - TwipsPerPixel, lyrics};
}

PageGeometry MeasurePage(const PageSetup& setup) {
    PageGeometry geometry{setup.Layout};
    for (int slot = 0; slot < TitleSlot::Count; ++slot) geometry.TitleFonts[slot] = setup.FontSpecs[slot].OnPage();
    const double neumeSize = setup.FontSpecs[FontSlot::Neumes].OnPage().Size;
    geometry.NeumeFont = {Face::Neumes, neumeSize};
    geometry.MartyriaFont = {Face::Martyriae, neumeSize};
    geometry.LyricFont = setup.FontSpecs[FontSlot::Lyrics].OnPage();

    geometry.NeumeHeight = TextHeight(geometry.NeumeFont);
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        geometry.GlyphWidths[code] = TextWidth(GlyphText(code), geometry.NeumeFont);
    }
    // All martyriae are of one width.
    constexpr int sampleDegree = 9;
    geometry.MartyriaWidth = TextWidth(GlyphText(MartyriaSign(FirstSignScale, sampleDegree)), geometry.MartyriaFont);
    return geometry;
}

double RescaleScore(std::span<ScoreChar> characters, double laidOutNeumeSize, double neumeSize) {
    // Sizes are compared in ten-thousandths of a point, for they have been through single precision.
    constexpr int smallestChange = 2000;
    // A small change is not lost: 20 to 20.1 points is passed over and gives 20 back, so that a
    // later 20.2 is measured from 20 and does count.
    if (Round(std::abs(neumeSize - laidOutNeumeSize) * 10000) < smallestChange) return laidOutNeumeSize;

    const double factor = neumeSize / laidOutNeumeSize;
    const auto rescale = [factor](int& twips) {
        // A distance that would leave the 16-bit range keeps its old value.
        if (const int scaled = Round(twips * factor); Fits16(scaled)) twips = scaled;
    };
    for (ScoreChar& character : characters) {
        rescale(character.Gap);
        rescale(character.Width);
        for (AttachedSign& sign : character.AttachedSigns()) {
            rescale(sign.Dx);
            rescale(sign.Dy);
        }
    }
    return neumeSize;
}

void ShiftGaps(std::span<ScoreChar> characters, int twips) {
    if (twips == 0) return;
    // A gap of 30 narrowed by 50 becomes 0, and widening by 50 then gives 50, not 30.
    for (ScoreChar& character : characters) character.Gap = std::clamp(character.Gap + twips, 0, Max16);
}

}  // namespace zentrova
