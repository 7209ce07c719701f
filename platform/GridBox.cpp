/*
 * Keeps a table's state in its GridPeer: a map of the cells that have been given content, keyed by
 * row and column, and a GridAxis each for rows and columns with sizes, scroll position, current
 * index and selection. The setters change that state, then call Refresh where the layout is
 * affected and Repaint where only the look is. SetShape comes first, because cells and sizes
 * outside the shape are ignored.
 */
#include "platform/GridBox.h"

#include "platform/toolkit/GridPeer.h"

namespace zentrova {
namespace {

GridPeer& Inside(const GridBox& grid) {
    return PeerOf<GridPeer>(grid);
}

// Serves both axes, so a row's height too is limited to DesignScreenWidth. A size of -5 becomes 0.
void Resize(GridPeer& grid, GridAxis& axis, int index, int size) {
    if (!axis.Holds(index)) return;
    axis.Sizes[index] = std::clamp(size, 0, DesignScreenWidth);
    grid.Refresh();
}

}  // namespace

std::unique_ptr<Control> MakeGridBox(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<GridBox, GridPeer>(parent, design);
}

// Scrolls before it measures, because revealing the cell can move it. A column that starts at 600
// with the next at 1212 has its middle at 906. The peer must be a GridPeer, as the cast does not
// check.
QPointF RevealCell(Control::Peer& grid, int row, int column) {
    auto& peer = static_cast<GridPeer&>(grid);
    peer.Reveal(row, column);
    const auto middle = [](const GridAxis& axis, int index) {
        return (axis.Start(index) + axis.Start(index + 1)) / 2.0;
    };
    return {middle(peer.Columns, column), middle(peer.Rows, row)};
}

void GridBox::SetShape(int rows, int columns, int fixedRows, int fixedColumns) {
    constexpr int RowHeight = 180;
    constexpr int ColumnWidth = 600;
    GridPeer& grid = Inside(*this);
    grid.Rows.Shape(rows, fixedRows, RowHeight);
    grid.Columns.Shape(columns, fixedColumns, ColumnWidth);
    // Needs both axes in their new shape. Texts cut off here do not come back when the grid grows
    // again.
    std::erase_if(grid.Cells, [&](const auto& cell) { return !grid.Holds(cell.first.first, cell.first.second); });
    // The old current cell may lie outside the new shape, so it is set anew.
    grid.SetCurrent(Row(), Col());
    grid.Refresh();
}

void GridBox::ShowScrollBar() {
    Inside(*this).HasScrollBar = true;
    Native().Refresh();
}

std::string GridBox::Text(int row, int column) const {
    const auto cell = Inside(*this).Cells.find({row, column});
    return cell == Inside(*this).Cells.end() ? std::string() : cell->second.Text;
}

void GridBox::SetText(int row, int column, const std::string& text) {
    if (!Inside(*this).Holds(row, column)) return;
    Inside(*this).Cells[{row, column}].Text = text;
    Inside(*this).Repaint();
}

void GridBox::SetGlyph(int row, int column, char glyph, const FontStyle& font, Point offset) {
    if (!Inside(*this).Holds(row, column)) return;
    GridCell& cell = Inside(*this).Cells[{row, column}];
    // Replaces the whole cell but carries its text over, so a glyph does not erase it.
    cell = {cell.Text, std::string(1, glyph), font, offset};
    Inside(*this).Repaint();
}

void GridBox::SetColWidth(int column, int width) {
    Resize(Inside(*this), Inside(*this).Columns, column, width);
}

void GridBox::SetRowHeight(int row, int height) {
    Resize(Inside(*this), Inside(*this).Rows, row, height);
}

// The mark belongs to the column's number: it is not checked against the shape, and SetShape
// leaves it in place.
void GridBox::CentreColumn(int column) {
    Inside(*this).CentredColumns.insert(column);
    Inside(*this).Repaint();
}

int GridBox::ColPos(int column) const {
    return Inside(*this).Columns.Start(column);
}

void GridBox::SetLeftCol(int column) {
    GridAxis& columns = Inside(*this).Columns;
    if (!columns.Holds(column)) return;
    // Never so far that room is left empty on the right.
    columns.First =
        std::clamp(column, columns.Fixed, columns.FirstShowing(columns.Count() - 1, Native().Box().width()));
    Native().Refresh();
}

int GridBox::Row() const {
    return Inside(*this).Rows.Current;
}

int GridBox::Col() const {
    return Inside(*this).Columns.Current;
}

void GridBox::SetCurrent(int row, int column) {
    GridPeer& grid = Inside(*this);
    grid.SetCurrent(row, column);
    if (grid.HasScrollBar) grid.Reveal(row, column);
}

int GridBox::SelStartCol() const {
    return Inside(*this).Columns.SelectionStart;
}

int GridBox::SelEndCol() const {
    return Inside(*this).Columns.SelectionEnd;
}

void GridBox::SelectColumns(int first, int last) {
    GridPeer& grid = Inside(*this);
    if (!grid.Columns.Holds(first) || !grid.Columns.Holds(last)) return;
    grid.Rows.SelectionStart = grid.Rows.SelectionEnd = Row();
    // The ends may come in either order: 5 and 2 select columns 2 to 5.
    std::tie(grid.Columns.SelectionStart, grid.Columns.SelectionEnd) = std::minmax(first, last);
    grid.Highlighted = true;
    grid.Repaint();
}

}  // namespace zentrova
