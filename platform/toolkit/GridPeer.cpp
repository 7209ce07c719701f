/*
 * Shows a grid through a table widget that is given no contents: the cells live in a map, and a
 * delegate calls back into PaintCell for each one in view. Two GridAxis values, one for the rows
 * and one for the columns, hold sizes, scroll position and selection, and mouse, keys and wheel
 * work by changing them. A new selection needs only Repaint, while a new First calls for Refresh,
 * as the sections scrolled away are hidden in Apply.
 */
#include "platform/toolkit/GridPeer.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Typeface.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// Each row or column takes its size and this line after it. The sums in Start, At, FirstShowing
// and SizeSections must all count it, or a press would find another cell than the one painted
// there.
constexpr int GridLine = TwipsPerPixel;

class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(GridPeer& grid) : QStyledItemDelegate(grid.Widget), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        // Text that stays too long even at the smallest size would otherwise run into the next
        // cells.
        painter->setClipRect(option.rect);
        grid_.PaintCell(*painter, option.rect, index.row(), index.column());
        painter->restore();
    }

private:
    GridPeer& grid_;
};

bool IsSelected(const GridAxis& axis, int index) {
    return index >= axis.SelectionStart && index <= axis.SelectionEnd;
}

// Each edge is rounded from its exact place, so that the errors do not add up.
void SizeSections(QHeaderView& header, const GridAxis& axis, double scale) {
    double edge = 0;
    for (int index = 0; index < axis.Count(); ++index) {
        header.setSectionHidden(index, axis.IsScrolledAway(index));
        // A hidden section takes no room, so the edge stays where it is.
        if (axis.IsScrolledAway(index)) continue;
        // With sections of 10.4 pixels the edges fall at 10, 21 and 31, which gives widths of 10,
        // 11 and 10; rounded one by one they would come to 30.
        const int start = Nearest(edge * scale);
        edge += axis.Sizes[index] + GridLine;
        header.resizeSection(index, Nearest(edge * scale) - start);
    }
}

// The lines are views, not copies, so the text they point into must outlive this.
struct FittedText {
    FontStyle Style;
    std::vector<std::string_view> Lines;
};

// A text too long for its cell is set smaller, and on several lines where there is room, as far as it stays legible.
FittedText FitText(std::string_view text, const FontStyle& style, QSizeF room, double margin) {
    // Eight sizes are tried, from 0.93 of the style's own down to about 0.56; the ninth, 0.52,
    // would be below the smallest.
    constexpr double Step = 0.93;
    constexpr double Smallest = 0.55;
    FittedText fitted{style, {text}};
    const auto fitsAcross = [&](std::string_view line) { return TextWidth(line, fitted.Style) <= room.width(); };
    if (fitsAcross(text)) return fitted;
    for (double share = Step; share >= Smallest; share *= Step) {
        fitted.Style.Size = style.Size * share;
        fitted.Lines = BreakLines(text, fitted.Style, room.width() - 2 * margin);
        const bool fitsDown = std::ssize(fitted.Lines) * TextHeight(fitted.Style) <= room.height();
        // The width is checked again after breaking, since a single long word can still be wider
        // than the room.
        if (fitsDown && std::ranges::all_of(fitted.Lines, fitsAcross)) return fitted;
    }
    // Nothing fitted: one line at the last size tried, which the cell's clip cuts off.
    return {fitted.Style, {text}};
}

}  // namespace

// Those scrolled away count for nothing, so the index at First starts right after the fixed ones.
// An index past the end gives the end of the last.
int GridAxis::Start(int index) const {
    int start = 0;
    for (int before = 0; before < std::min(index, Count()); ++before) {
        if (!IsScrolledAway(before)) start += Sizes[before] + GridLine;
    }
    return start;
}

// Before the edge this gives the one just ahead of the first in view, and past the last one
// Count(). Both may lie outside what can be selected: a press checks them with Holds, and Extend
// pulls them in with Selectable.
int GridAxis::At(double twips) const {
    if (twips < 0) return First - 1;
    for (int index = 0; index < Count(); ++index) {
        if (!IsScrolledAway(index)) twips -= Sizes[index] + GridLine;
        if (twips < 0) return index;
    }
    return Count();
}

// Takes the fixed ones and the index itself off the room, then steps back while the one before
// still fits. If each takes 100 with its thin line, one is fixed and the room is 450, index 9
// gives 7. An index too large for the room gives itself.
int GridAxis::FirstShowing(int index, double room) const {
    if (!Holds(index) || index < Fixed) return Fixed;
    room -= Start(Fixed) + Sizes[index];
    while (index > Fixed && (room -= Sizes[index - 1] + GridLine) >= 0) --index;
    return index;
}

// Moves First no further than needed: back to the index if that lies before the view, forward to
// FirstShowing if it lies beyond, and not at all if it shows whole. Painting is left to the
// caller.
void GridAxis::Reveal(int index, double room) {
    if (Holds(index) && index >= Fixed) First = std::clamp(First, FirstShowing(index, room), index);
}

void GridAxis::Shape(int count, int fixed, int size) {
    constexpr int Most = 2000;
    // Only added ones get the size; those already there keep theirs.
    Sizes.resize(std::clamp(count, 0, Most), size);
    First = Fixed = std::clamp(fixed, 0, Count());
    // Comes last, because Selectable relies on the new count and the new Fixed.
    SelectionStart = SelectionEnd = Current = Selectable(Current);
}

GridPeer::GridPeer(WindowPeer& window, Peer* parent, const ControlDesign& design) : Peer(window, parent, design) {
    Make<QFrame>().setFrameShape(QFrame::StyledPanel);
    table_ = new QTableWidget(Widget);
    table_->setFrameShape(QFrame::NoFrame);
    // The keys come through OnKey, so the table must not take the focus and act on them itself.
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setItemDelegate(new CellPainter(*this));
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
        header->hide();
        // The header would otherwise widen sections smaller than its own minimum.
        header->setMinimumSectionSize(0);
    }
    bar_ = new QScrollBar(Widget);
    // At this signal the slider's position is already the new one, but its value is not yet.
    // Setting the value in Apply does not raise it, so the two do not call each other in a loop.
    QObject::connect(bar_, &QScrollBar::actionTriggered, [this] { ScrollTo(bar_->sliderPosition()); });
}

void GridPeer::OnMouse(const MouseInput& input) {
    const bool press = input.Type == QEvent::MouseButtonPress || input.Type == QEvent::MouseButtonDblClick;
    // Decided at the press and kept until the next, so that a drag begun on the bar stays with it
    // when the mouse strays. The mouse is in twips, the bar in pixels.
    if (press) onBar_ = HasScrollBar && input.At.x() * Scale() >= bar_->x();
    if (onBar_) return Forward(input, *bar_);
    const int row = Rows.At(input.At.y());
    const int column = Columns.At(input.At.x());
    if (press) {
        selecting_ = Holds(row, column);
        // A press on a heading picks the first one in view: with one fixed row and First at 5, row
        // 0 leads to row 5.
        const auto nearest = [](const GridAxis& axis, int index) { return index < axis.Fixed ? axis.First : index; };
        if (selecting_) SetCurrent(nearest(Rows, row), nearest(Columns, column));
    } else if (selecting_ && input.Held) {
        Extend(row, column);
    }
}

void GridPeer::OnClick(bool inside) {
    if (inside && !onBar_) Owner->Click();
}

void GridPeer::OnKey(QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress) return;
    const KeyEvent key = KeyOf(event);
    // Shift moves the loose end of the selection, while the current cell stays as the other end.
    auto [row, column] = key.Keys.Shift ? anchor_ : std::pair(Rows.Current, Columns.Current);
    // The row at the lower edge may be cut, so it is not counted: with First at 5 and the edge in
    // row 12, a page is 7 rows.
    const int page = std::max(1, Rows.At(Box().height()) - Rows.First);
    switch (key.Code) {
        case Key::Left: --column; break;
        case Key::Right: ++column; break;
        case Key::Up: --row; break;
        case Key::Down: ++row; break;
        case Key::PageUp: row -= page; break;
        case Key::PageDown: row += page; break;
        case Key::Home: (key.Keys.Ctrl ? row : column) = 0; break;
        // Beyond the end on either axis; Selectable brings it back to the last, as it raises the 0
        // of Home to the first after the fixed ones.
        case Key::End: (key.Keys.Ctrl ? row : column) = Rows.Count() + Columns.Count(); break;
        default: return;
    }
    key.Keys.Shift ? Extend(row, column) : SetCurrent(Rows.Selectable(row), Columns.Selectable(column));
    // Both ways of moving leave the cell reached in the anchor.
    Reveal(anchor_.first, anchor_.second);
}

void GridPeer::OnWheel(int steps) {
    constexpr int RowsToAStep = 3;
    if (HasScrollBar) ScrollTo(Rows.First + RowsToAStep * steps);
}

// Makes the cell the whole selection and the start for extending it, without scrolling to it. A
// cell outside the grid changes nothing.
void GridPeer::SetCurrent(int row, int column) {
    if (!Holds(row, column)) return;
    Rows.SelectionStart = Rows.SelectionEnd = Rows.Current = row;
    Columns.SelectionStart = Columns.SelectionEnd = Columns.Current = column;
    anchor_ = {row, column};
    Highlighted = false;
    Repaint();
}

void GridPeer::Reveal(int row, int column) {
    const std::pair first(Rows.First, Columns.First);
    Rows.Reveal(row, Box().height());
    Columns.Reveal(column, Box().width());
    if (first != std::pair(Rows.First, Columns.First)) Refresh();
}

void GridPeer::PaintCell(QPainter& painter, QRect pixels, int row, int column) const {
    constexpr double Margin = 24;
    const bool heading = row < Rows.Fixed || column < Columns.Fixed;
    const bool selected = !heading && IsSelected(Rows, row) && IsSelected(Columns, column);
    const bool single = Rows.SelectionStart == Rows.SelectionEnd && Columns.SelectionStart == Columns.SelectionEnd;
    // A single selected cell is lit only with the focus or when Highlighted is set; a larger
    // selection is lit regardless.
    const bool lit = selected && (Owner->HasFocus() || !single || Highlighted);
    const QColor ink = ToQColor(!Enabled ? Theme::Greyed : lit || heading ? Black : ForeColor);
    if (heading || lit) painter.fillRect(pixels, ToQColor(heading ? Theme::Heading : Theme::Chosen));

    const auto found = Cells.find({row, column});
    if (found == Cells.end()) return;
    const GridCell& cell = found->second;
    const QRectF box(QPointF(pixels.topLeft()) / Scale(), QSizeF(pixels.size()) / Scale());
    const bool centred = row < Rows.Fixed || CentredColumns.contains(column);
    const auto [style, lines] = FitText(cell.Text, TextStyle(), box.size(), Margin);
    Canvas canvas(painter, Scale());
    double top = (box.height() - std::ssize(lines) * TextHeight(style)) / 2;
    for (const std::string_view line : lines) {
        const double spare = box.width() - TextWidth(line, style);
        // Text to the left is indented by the margin, or by what is spare if that is less: 10
        // spare gives 10, and text too wide starts at the edge.
        const double left = centred ? spare / 2 : std::clamp(spare, 0.0, Margin);
        canvas.Text(line, box.topLeft() + QPointF(left, top), style, ink);
        top += TextHeight(style);
    }
    if (cell.Glyph.empty()) return;
    canvas.Text(cell.Glyph, box.topLeft() + QPointF(cell.GlyphOffset.X, cell.GlyphOffset.Y), cell.GlyphFont, ink);
}

void GridPeer::Apply() {
    Peer::Apply();
    QRect inner = Widget->rect().adjusted(1, 1, -1, -1);
    bar_->setVisible(HasScrollBar);
    if (HasScrollBar) {
        const int width = Host.WidgetStyle().pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar_);
        inner.setWidth(inner.width() - width);
        bar_->setGeometry(inner.right() + 1, inner.top(), width, inner.height());
        // The bar counts rows, not pixels. Its range must be set before its value, which it would
        // otherwise clamp to the old range.
        bar_->setRange(Rows.Fixed, LastTopRow());
        bar_->setPageStep(std::max(1, Rows.Count() - LastTopRow()));
        bar_->setValue(Rows.First);
    }
    table_->setGeometry(inner);
    table_->setRowCount(Rows.Count());
    table_->setColumnCount(Columns.Count());
    SizeSections(*table_->verticalHeader(), Rows, Scale());
    SizeSections(*table_->horizontalHeader(), Columns, Scale());
    Repaint();
}

void GridPeer::ScrollTo(int row) {
    // LastTopRow is never less than Fixed, as the clamp requires, even in a grid without rows.
    Rows.First = std::clamp(row, Rows.Fixed, LastTopRow());
    Refresh();
}

void GridPeer::Extend(int row, int column) {
    anchor_ = {Rows.Selectable(row), Columns.Selectable(column)};
    // The anchor may lie on either side of the current cell: with 5 current and the anchor at 2,
    // the selection runs from 2 to 5.
    std::tie(Rows.SelectionStart, Rows.SelectionEnd) = std::minmax(Rows.Current, anchor_.first);
    std::tie(Columns.SelectionStart, Columns.SelectionEnd) = std::minmax(Columns.Current, anchor_.second);
    Repaint();
}

}  // namespace zentrova
