#pragma once

#include <string>

#include "platform/Control.h"

namespace zentrova {

// A table of texts that only code changes. The user moves the current cell and drags a selection; a press with any
// button has made its cell the current one by the time MouseDown is raised. Each column and row takes one pixel more
// than its size, for the grid line. A cell outside the grid reads as empty and is ignored by the setters.
class GridBox : public Control {
public:
    using Control::Control;

    // Fixed rows and columns are the headings: they cannot be selected and do not scroll.
    void SetShape(int rows, int columns, int fixedRows, int fixedColumns);
    void ShowScrollBar();

    std::string Text(int row, int column) const;
    void SetText(int row, int column, const std::string& text);
    // A glyph shown in the cell, its character cell's corner at an offset from the cell's.
    void SetGlyph(int row, int column, char glyph, const FontStyle& font, Point offset);

    void SetColWidth(int column, int width);
    void SetRowHeight(int row, int height);
    void CentreColumn(int column);
    // The left edge of a column, from that of the grid.
    int ColPos(int column) const;
    void SetLeftCol(int column);

    int Row() const;
    int Col() const;
    // Selects that cell alone; a grid with a scroll bar brings it into view.
    void SetCurrent(int row, int column);
    int SelStartCol() const;
    int SelEndCol() const;
    // Highlights columns of the current row; the current cell stays.
    void SelectColumns(int first, int last);
};

}  // namespace zentrova
