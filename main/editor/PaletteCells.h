#pragma once

#include <optional>

#include "core/Parameters.h"

// Where the palettes' cells lie, and the characters that they give.
namespace zentrova {

struct Cell {
    int Column = 0;
    int Row = 0;

    bool operator==(const Cell&) const = default;
};

struct CellGrid {
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int Columns = 0;
    int Rows = 0;

    // A point outside the grid counts as in the nearest cell.
    Cell At(Point at) const {
        return {std::clamp((at.X - Left) / Width, 0, Columns - 1), std::clamp(at.Y / Height, 0, Rows - 1)};
    }
    bool Holds(Point at) const { return InRange(at.X, 0, Right() - 1) && InRange(at.Y, 0, Bottom() - 1); }
    Rect Box(Cell cell) const { return {Left + cell.Column * Width, cell.Row * Height, Width, Height}; }
    constexpr int Right() const { return Left + Columns * Width; }
    constexpr int Bottom() const { return Rows * Height; }
};

// A column for each degree; the lone letters, then a row for each scale that has signs of its own.
constexpr CellGrid MartyriaGrid{996, 349, 432, DegreeCount, LastSignScale};
constexpr CellGrid NeumeGrid{0, 420, 548, 28, 3};
constexpr CellGrid SignGrid{0, 456, 548, 26, 3};
constexpr CellGrid VariantGrid{0, 456, 552, 5, 3};

// The numbers of the cells in `PaletteGlyphs`.
constexpr int NeumeCellNumber(Cell cell) {
    return NeumeGrid.Rows * cell.Column + cell.Row + 1;
}
constexpr int SignCellNumber(Cell cell) {
    return NeumeGrid.Rows * NeumeGrid.Columns + SignGrid.Columns * cell.Row + cell.Column + 1;
}
constexpr int VariantRowOf(Cell cell) {
    return VariantGrid.Columns * cell.Row + cell.Column;
}

// The letter of the degree that was pressed, over the sign on which the button was released. Nothing in the row of a
// scale that does not exist.
std::optional<ScoreChar> ComposeMartyria(Cell pressed, Cell released, const ScaleTable& scales);

// A neume with the sign of one of its variants, for neumes of that size.
ScoreChar Composite(int code, const AttachedSign& variant, double points, const CharTable& chars);

}  // namespace zentrova
