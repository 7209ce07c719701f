#pragma once

#include <QScrollBar>
#include <QTableWidget>
#include <map>
#include <set>
#include <vector>

#include "platform/toolkit/ControlPeer.h"

namespace zentrova {

// The rows or the columns of a grid.
struct GridAxis {
    int Count() const { return static_cast<int>(Sizes.size()); }
    bool Holds(int index) const { return index >= 0 && index < Count(); }
    bool IsScrolledAway(int index) const { return index >= Fixed && index < First; }
    // The nearest one that can be selected.
    int Selectable(int index) const { return std::max(std::min(index, Count() - 1), Fixed); }
    // In twips from the grid's edge.
    int Start(int index) const;
    int At(double twips) const;
    // The least `First` at which that one ends within the room.
    int FirstShowing(int index, double room) const;
    void Reveal(int index, double room);
    void Shape(int count, int fixed, int size);

    std::vector<int> Sizes;
    int Fixed = 0;
    int First = 0;  // the first in view after the fixed ones
    int Current = 0;
    int SelectionStart = 0;
    int SelectionEnd = 0;
};

struct GridCell {
    std::string Text;
    std::string Glyph;
    FontStyle GlyphFont;
    Point GlyphOffset;
};

class GridPeer : public Control::Peer {
public:
    GridPeer(WindowPeer& window, Peer* parent, const ControlDesign& design);

    bool TakesFocus() const override { return true; }
    void OnMouse(const MouseInput& input) override;
    void OnPressLost() override { bar_->setSliderDown(false); }
    void OnClick(bool inside) override;
    void OnKey(QKeyEvent& event) override;
    void OnWheel(int steps) override;

    bool Holds(int row, int column) const { return Rows.Holds(row) && Columns.Holds(column); }
    void SetCurrent(int row, int column);
    void Reveal(int row, int column);
    // When only the cells' contents or the selection have changed.
    void Repaint() { table_->viewport()->update(); }
    void PaintCell(QPainter& painter, QRect pixels, int row, int column) const;

    GridAxis Rows;
    GridAxis Columns;
    std::map<std::pair<int, int>, GridCell> Cells;
    std::set<int> CentredColumns;
    bool HasScrollBar = false;
    bool Highlighted = false;  // the selection shows even without the focus

protected:
    void Apply() override;

private:
    int LastTopRow() const { return Rows.FirstShowing(Rows.Count() - 1, Box().height()); }
    void ScrollTo(int row);
    void Extend(int row, int column);

    QTableWidget* table_;
    QScrollBar* bar_;
    std::pair<int, int> anchor_;
    bool onBar_ = false;
    bool selecting_ = false;
};

}  // namespace zentrova
