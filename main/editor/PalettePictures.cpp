/*
 * Paints the four palettes cell by cell on the grids of PaletteCells. A cell's glyphs are laid out
 * together at one composing size, measured as a group, then scaled and centred, so that signs keep
 * their place relative to their neume. Painting order matters: shades go down before the glyphs
 * and rules that they would otherwise cover.
 */
#include "editor/PalettePictures.h"

#include <cmath>

#include "common/Colors.h"
#include "common/Text.h"
#include "editor/SignPlacing.h"

namespace zentrova {
namespace {

constexpr Color NeumeInk = Rgb(28, 24, 20);
constexpr Color FaintInk = Rgb(200, 192, 178);
constexpr Color RuleInk = Rgb(216, 206, 187);
constexpr Color Shade = Rgb(244, 238, 222);

// Glyphs are composed at the size of the factory page, and then scaled to their cell.
constexpr double ComposingSize = 2.0 * FactoryNeumeSize;
constexpr int CellPadding = 36;

// The place is relative to an origin shared by the whole group, in twips at the composing size.
struct Piece {
    int Code = 0;
    Point At;
    Color Ink = NeumeInk;
    const char* FaceName = Face::Neumes;
};
using Sort = std::vector<Piece>;

Rect InkOf(const Sort& sort) {
    // The bounds start inside out, so that the first piece sets all four. Width and height are at
    // least 1, since DrawSort divides by them and a glyph may have no ink.
    Point from{Max16, Max16};
    Point to{Min16, Min16};
    for (const Piece& piece : sort) {
        const Rect ink = InkBox(GlyphText(piece.Code), {piece.FaceName, ComposingSize});
        from = {std::min(from.X, piece.At.X + ink.Left), std::min(from.Y, piece.At.Y + ink.Top)};
        to = {std::max(to.X, piece.At.X + ink.Right()), std::max(to.Y, piece.At.Y + ink.Bottom())};
    }
    return {from.X, from.Y, std::max(to.X - from.X, 1), std::max(to.Y - from.Y, 1)};
}

// As large as the box allows, up to the given size, and in its middle.
void DrawSort(Surface& surface, const Sort& sort, Rect box, double largestSize) {
    const Rect ink = InkOf(sort);
    // A box 420 wide leaves 348 inside its padding; ink 696 wide then gives 0.5, half the
    // composing size, unless the height allows less. A box smaller than its padding still gets
    // size 1.
    const double fit =
        std::min((box.Width - 2.0 * CellPadding) / ink.Width, (box.Height - 2.0 * CellPadding) / ink.Height);
    // In whole points, as every size that is drawn has to be prepared.
    const double size = std::clamp(std::floor(fit * ComposingSize), 1.0, largestSize);
    // Taken from the rounded size rather than from the fit, so that the distances between pieces
    // match the glyphs as drawn.
    const double scale = size / ComposingSize;
    for (const Piece& piece : sort) {
        // Centres the ink, not the text origin. At scale 1 in a box 420 wide, ink starting at 20
        // and 100 wide puts the origin at 140, so the ink runs from 160 to 260.
        const Point at{box.Left + Round(box.Width / 2.0 + scale * (piece.At.X - ink.Left - ink.Width / 2.0)),
                       box.Top + Round(box.Height / 2.0 + scale * (piece.At.Y - ink.Top - ink.Height / 2.0))};
        surface.DrawText(GlyphText(piece.Code), at, {piece.FaceName, size}, piece.Ink);
    }
}

void DrawRules(Surface& surface, const CellGrid& grid) {
    // With a margin on the left, the first column needs a line to part it from the margin; without
    // one, that line would fall on the edge.
    for (int column = grid.Left > 0 ? 0 : 1; column < grid.Columns; ++column) {
        const int x = grid.Box({column, 0}).Left;
        surface.DrawLine({x, 0}, {x, grid.Bottom()}, RuleInk);
    }
    for (int row = 1; row < grid.Rows; ++row)
        surface.DrawLine({0, row * grid.Height}, {grid.Right(), row * grid.Height}, RuleInk);
}

template <typename Draw>
void ForEachCell(const CellGrid& grid, const Draw& draw) {
    // Goes along each row from left to right, which DrawSignPalette relies on to compare a cell
    // with the one before it.
    for (int row = 0; row < grid.Rows; ++row) {
        for (int column = 0; column < grid.Columns; ++column) draw(Cell{column, row}, grid.Box({column, row}));
    }
}

// With its mnemonic at its foot. A sign whose meaning lies in its side of the neume is shown on a faint one.
void DrawGlyphCell(Surface& surface, const CharTable& chars, int code, Rect box) {
    constexpr double neumeSize = 19, onNeumeSize = 24, aloneSize = 32;
    constexpr int footHeight = 132;
    if (code == Glyph::Blank) return;
    const FontStyle footFont{Face::Interface, 6.5};
    const std::string& mnemonic = chars.Mnemonic(code);
    surface.DrawText(mnemonic,
                     {box.Left + (box.Width - TextWidth(mnemonic, footFont)) / 2,
                      box.Bottom() - TextHeight(footFont) - TwipsPerPixel},
                     footFont, QuietColor);

    // Shortened only after the mnemonic is placed from the full box's bottom; the glyph is then
    // centred in what is left, 416 of a height of 548.
    box.Height -= footHeight;
    const CharTrait& trait = chars.CharTraits(code);
    if (!trait.IsSign())
        return DrawSort(surface, {{code}}, box, trait.Typ == CharKind::TempoMark ? aloneSize : neumeSize);
    // The offset shows only next to the faint neume: a sign drawn alone is centred by its ink
    // wherever it lies.
    const Piece sign{code, SignRestingOffset, RubricColor};
    if (trait.Typ != CharKind::TimeSign && trait.Typ != CharKind::Expression)
        return DrawSort(surface, {sign}, box, aloneSize);
    // Pieces are painted in list order, so the sign comes out on top of the neume.
    DrawSort(surface, {{.Code = Glyph::Oligon, .Ink = FaintInk}, sign}, box, onNeumeSize);
}

// Without its number, on two lines if need be.
void DrawScaleName(Surface& surface, const std::string& numberedName, int scale, Rect box) {
    const std::string prefix = NumberPrefix(scale);
    const std::string name = Trim(numberedName.substr(numberedName.starts_with(prefix) ? prefix.size() : 0));
    const int room = box.Width - 2 * CellPadding;
    FontStyle font{Face::Interface, 7};
    std::vector<std::string> lines{name};
    // Splits at the first blank only, so a name of three words puts the last two on the second
    // line.
    if (const std::size_t blank = name.find(' '); blank != std::string::npos && TextWidth(name, font) > room)
        lines = {name.substr(0, blank), name.substr(blank + 1)};
    for (const std::string& line : lines) {
        if (const int width = TextWidth(line, font); width > room) font.Size *= static_cast<double>(room) / width;
    }
    int y = box.Top + (box.Height - static_cast<int>(lines.size()) * TextHeight(font)) / 2;
    for (const std::string& line : lines) {
        surface.DrawText(line, {box.Left + CellPadding, y}, font, NeumeInk);
        y += TextHeight(font);
    }
}

}  // namespace

void DrawMartyriaPalette(Surface& surface, const Parameters& parameters) {
    constexpr double martyriaSize = 21;
    constexpr int degreesInOctave = 7;
    const CellGrid& grid = MartyriaGrid;
    // The middle octave, where most chant lies, is set off from the others.
    surface.FillBox({grid.Box({degreesInOctave, 0}).Left, 0, degreesInOctave * grid.Width, grid.Bottom()}, Shade);
    surface.FillBox({0, 0, grid.Left, grid.Bottom()}, Shade);
    DrawRules(surface, grid);
    // The row is the scale less one, the reverse of how ComposeMartyria reads a scale from a row;
    // the top row holds the lone letters.
    for (int scale = FirstSignScale; scale <= LastSignScale; ++scale)
        DrawScaleName(surface, parameters.Scales.Name(scale), scale,
                      {0, (scale - 1) * grid.Height, grid.Left, grid.Height});
    ForEachCell(grid, [&](Cell cell, Rect box) {
        // Pressing and releasing in the same cell gives equal degrees, for which the sign's shift
        // is 0, so drawing the signs at the origin below loses nothing. Rows of scales that do not
        // exist stay empty.
        const std::optional<ScoreChar> martyria = ComposeMartyria(cell, cell, parameters.Scales);
        if (!martyria) return;
        Sort sort{{.Code = martyria->Code, .FaceName = Face::Martyriae}};
        for (const AttachedSign& sign : martyria->AttachedSigns())
            sort.push_back({sign.Code, {}, RubricColor, Face::Martyriae});
        DrawSort(surface, sort, box, martyriaSize);
    });
}

void DrawNeumePalette(Surface& surface, const Parameters& parameters) {
    ForEachCell(NeumeGrid, [&](Cell cell, Rect box) {
        // A shaded cell marks a neume that has no variants.
        if (!Variants::Has(NeumeCellNumber(cell))) surface.FillBox(box, Shade);
        DrawGlyphCell(surface, parameters.Chars, parameters.PaletteGlyph(NeumeCellNumber(cell)), box);
    });
    DrawRules(surface, NeumeGrid);
}

// Each kind of sign has a ground that differs from its neighbour's.
void DrawSignPalette(Surface& surface, const Parameters& parameters) {
    CharKind kind = CharKind::Plain;
    bool shaded = false;
    ForEachCell(SignGrid, [&](Cell cell, Rect box) {
        const int code = parameters.PaletteGlyph(SignCellNumber(cell));
        // Every row starts afresh by its parity and flips at each change of kind: in the second
        // row, kinds A, A, B give shaded, shaded, plain. The kind is stored after the comparison,
        // so that it still holds the previous cell's.
        if (cell.Column == 0) shaded = cell.Row % 2 == 1;
        if (cell.Column > 0 && parameters.Chars.Kind(code) != kind) shaded = !shaded;
        kind = parameters.Chars.Kind(code);
        if (shaded) surface.FillBox(box, Shade);
        DrawGlyphCell(surface, parameters.Chars, code, box);
    });
    DrawRules(surface, SignGrid);
}

void DrawVariantPalette(Surface& surface, const Parameters& parameters, int paletteCell) {
    constexpr double compositeSize = 20;
    const int code = parameters.PaletteGlyph(paletteCell);
    ForEachCell(VariantGrid, [&](Cell cell, Rect box) {
        const int row = VariantRowOf(cell);
        const AttachedSign& variant = parameters.VariantTable(paletteCell, row);
        // The first cell shows the bare neume, whatever its table entry holds.
        if (row == 0) return DrawSort(surface, {{code}}, box, compositeSize);
        if (Variants::IsEmpty(variant)) return surface.FillBox(box, Shade);
        // Variant offsets are hundredths of the neume size: a Dx of 25 at 40 points gives 10. They
        // are scaled to the composing size because DrawSort measures the group at that size and
        // shrinks it afterwards.
        const AttachedSign sign = Composite(code, variant, ComposingSize, parameters.Chars).Signs[1];
        DrawSort(surface, {{code}, {sign.Code, {sign.Dx, sign.Dy}, RubricColor}}, box, compositeSize);
    });
    DrawRules(surface, VariantGrid);
}

}  // namespace zentrova
