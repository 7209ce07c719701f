/*
 * Finds a sign's offset in two stages: a starting point, then vertical steps past the ink already
 * there. All ink boxes share the character's coordinates, with the neume at the origin, so they
 * can be compared directly. The horizontal offset is settled in the first stage and stays.
 */
#include "editor/SignPlacing.h"

#include "common/Text.h"
#include "editor/PaletteCells.h"

namespace zentrova {
namespace {

constexpr int Clearance = 2 * TwipsPerPixel;
// A flat belongs above its neume, but lies as low in its cell as a sharp does.
constexpr int FlatRise = 216;

Rect InkAt(int code, const FontStyle& font, Point at) {
    const Rect ink = InkBox(GlyphText(code), font);
    return {at.X + ink.Left, at.Y + ink.Top, ink.Width, ink.Height};
}

// The comparisons are strict, so boxes that only touch do not overlap: one ending at 100 clears
// another starting at 100.
bool Overlap(Rect one, Rect other) {
    return one.Left < other.Right() && other.Left < one.Right() && one.Top < other.Bottom() && other.Top < one.Bottom();
}

// The first matching variant decides. Its composite is built at the given font size, so the offset
// read from the first sign slot suits that size.
std::optional<Point> CompositeOffset(int code, int sign, const Parameters& parameters, double points) {
    for (int cell = FirstVariantCell; cell <= LastVariantCell; ++cell) {
        if (parameters.PaletteGlyph(cell) != code) continue;
        for (int row = 1; row < VariantRowCount; ++row) {
            if (parameters.VariantTable(cell, row).Code != sign) continue;
            const AttachedSign set =
                Composite(code, parameters.VariantTable(cell, row), points, parameters.Chars).Signs[1];
            return Point{set.Dx, set.Dy};
        }
    }
    return std::nullopt;
}

}  // namespace

Point FittingOffset(const ScoreChar& character, int sign, const Parameters& parameters, const PageGeometry& geometry) {
    const FontStyle& font = geometry.NeumeFont;
    const std::optional<Point> composite = CompositeOffset(character.Code, sign, parameters, font.Size);
    // With an oligon 400 wide and a neume of 300 this is 100, and the sign starts about 50 further
    // left. A wider neume gives 0 and no shift.
    const int narrower = std::max(geometry.Advance(Glyph::Oligon) - geometry.Advance(character.Code), 0);
    const Point usual = SignRestingOffset - Point{0, IsFlat(sign) ? FlatRise : 0};
    Point offset = composite.value_or(usual - Point{SnapToGrid(narrower / 2, TwipsPerPixel), 0});

    std::vector<Rect> taken;
    // A composite's offset may let the sign touch its neume, so there the neume's ink is no
    // obstacle.
    if (!composite) taken.push_back(InkAt(character.Code, geometry.FontOf(character.Code), {}));
    for (int slot = 1; slot <= character.SignCount; ++slot) {
        const AttachedSign& other = character.Signs[slot];
        taken.push_back(InkAt(other.Code, geometry.SignFont(character, slot), {other.Dx, other.Dy}));
    }

    // It only ever moves away from the neume, so it meets each of the others once at most.
    const bool above = InkAt(sign, font, usual).Top < InkAt(Glyph::Oligon, font, {}).Top;
    for (;;) {
        const Rect ink = InkAt(sign, font, offset);
        const auto met = std::ranges::find_if(taken, [ink](Rect other) { return Overlap(ink, other); });
        if (met == taken.end()) return offset;
        // Going up, a sign whose bottom is at 130, meeting a top at 100 with a clearance of 30,
        // moves by 100 - 30 - 130 = -60, to a bottom of 70.
        offset.Y += above ? met->Top - Clearance - ink.Bottom() : met->Bottom() + Clearance - ink.Top;
    }
}

}  // namespace zentrova
