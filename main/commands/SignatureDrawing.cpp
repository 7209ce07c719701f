/*
 * Lays a signature out at its stored size, measures it, and then draws it shrunk or enlarged to
 * fit the area. Place gives each glyph a position and a font, Outline finds the rectangle around
 * them, and DrawSignature scales positions and font sizes by one factor, which keeps the signs in
 * place over their characters.
 */
#include "commands/SignatureDrawing.h"

#include "common/Text.h"
#include "core/PageSetup.h"

namespace zentrova {
namespace {

// The modes file gives its gaps and the places of its signs for the factory page.
constexpr double StoredSize = 2.0 * FactoryNeumeSize;
constexpr int Margin = 36;

struct PlacedGlyph {
    std::string Text;
    FontStyle Font;
    Point At;
    bool IsSign = false;

    Point End() const { return At + Point{TextWidth(Text, Font), TextHeight(Font)}; }
};

FontStyle NotationFont(bool martyria) {
    return {martyria ? Face::Martyriae : Face::Neumes, StoredSize};
}

std::vector<PlacedGlyph> Place(std::span<const ScoreChar> signature) {
    std::vector<PlacedGlyph> glyphs;
    int x = 0;
    for (const ScoreChar& character : signature) {
        // The gap before the first character is ignored, since nothing stands to its left.
        if (!glyphs.empty()) x += character.Gap;
        for (int slot = 1; slot <= character.SignCount; ++slot) {
            const AttachedSign& sign = character.Signs[slot];
            glyphs.push_back({GlyphText(sign.Code),
                              NotationFont(character.SignIsInMartyriaFont(slot)),
                              {x + sign.Dx, sign.Dy},
                              true});
        }
        glyphs.push_back({GlyphText(character.Code), NotationFont(character.IsMartyria()), {x, 0}});
        // The character is pushed after its signs, so the last glyph is the character itself and
        // the signs do not widen the advance.
        x = glyphs.back().End().X;
    }
    return glyphs;
}

Rect Outline(const std::vector<PlacedGlyph>& glyphs) {
    Point from, to;
    for (const PlacedGlyph& glyph : glyphs) {
        from = {std::min(from.X, glyph.At.X), std::min(from.Y, glyph.At.Y)};
        to = {std::max(to.X, glyph.End().X), std::max(to.Y, glyph.End().Y)};
    }
    return {from.X, from.Y, to.X - from.X, to.Y - from.Y};
}

}  // namespace

void DrawSignature(Surface& surface, Rect area, std::span<const ScoreChar> signature, Color ink, Color signColor) {
    std::vector<PlacedGlyph> glyphs = Place(signature);
    const Rect outline = Outline(glyphs);
    // An empty signature has no extent and would lead to a division by zero below.
    if (outline.Width == 0 || outline.Height == 0) return;

    // The tighter direction decides. An area of 1072 by 572 leaves 1000 by 500 inside the margins,
    // so an outline of 2000 by 500 allows 0.5 and 1, and is drawn at 0.5.
    const double scale =
        std::min((area.Width - 2.0 * Margin) / outline.Width, (area.Height - 2.0 * Margin) / outline.Height);
    const Point areaMiddle{area.Left + area.Width / 2, area.Top + area.Height / 2};
    const Point outlineMiddle{outline.Left + outline.Width / 2, outline.Top + outline.Height / 2};
    for (PlacedGlyph& glyph : glyphs) {
        const Point offset = glyph.At - outlineMiddle;
        glyph.Font.Size *= scale;
        surface.DrawText(glyph.Text, areaMiddle + Point{Round(offset.X * scale), Round(offset.Y * scale)}, glyph.Font,
                         glyph.IsSign ? signColor : ink);
    }
}

}  // namespace zentrova
