/*
 * Builds the rows of the design table from short chained calls. A DesignRow starts as one
 * ControlDesign, the setters fill in its fields, and Holding appends the rows of its children, so
 * a nested description ends up as one flat list in which each child names its container. The
 * KindOf overloads let an enumerator stand for both the kind and the identity of a control.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "common/Colors.h"
#include "core/Controls.h"

// The vocabulary of the main window's design table.
namespace zentrova {

// clang-format off
constexpr ControlKind KindOf(Panel) { return ControlKind::PanelBox; }
constexpr ControlKind KindOf(PalettePage) { return ControlKind::PanelBox; }
constexpr ControlKind KindOf(Frame) { return ControlKind::FrameBox; }
constexpr ControlKind KindOf(Palette) { return ControlKind::PictureBox; }
constexpr ControlKind KindOf(Canvas) { return ControlKind::PictureBox; }
constexpr ControlKind KindOf(Strip) { return ControlKind::PictureBox; }
constexpr ControlKind KindOf(Legend) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(Readout) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(NoteLabel) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(Marker) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(PreviewText) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(PaletteHeader) { return ControlKind::TextLabel; }
constexpr ControlKind KindOf(Limit) { return ControlKind::LineShape; }
constexpr ControlKind KindOf(Shape) { return ControlKind::BoxShape; }
constexpr ControlKind KindOf(Command) { return ControlKind::Button; }
constexpr ControlKind KindOf(Action) { return ControlKind::Button; }
constexpr ControlKind KindOf(Option) { return ControlKind::OptionButton; }
constexpr ControlKind KindOf(Check) { return ControlKind::CheckBox; }
constexpr ControlKind KindOf(Field) { return ControlKind::TextBox; }
constexpr ControlKind KindOf(Choice) { return ControlKind::ListBox; }
constexpr ControlKind KindOf(Fader) { return ControlKind::Slider; }
constexpr ControlKind KindOf(Scroller) { return ControlKind::ScrollBar; }
constexpr ControlKind KindOf(Stepper) { return ControlKind::SpinButton; }
constexpr ControlKind KindOf(Ticker) { return ControlKind::Timer; }
// clang-format on

// Font sizes, in points.
constexpr double UsualSize = 8;
constexpr double SmallSize = 7.5;

constexpr Color DeskColor = Rgb(72, 61, 55);
constexpr Color PaperColor = Rgb(253, 251, 243);
constexpr Color LinkColor = Rgb(36, 82, 140);
constexpr Color BandColor = Rgb(222, 212, 193);

// A value shown in a box of its own.
constexpr Style Boxed = Style::Opaque | Style::Border | Style::Centred | Style::Middle;
// A panel that opens over the page.
constexpr Style Dialog = Style::Floating | Style::Hidden;

// A control and what it holds. A control array's member takes its kind from the enumeration that names it.
class DesignRow {
public:
    DesignRow(ControlKind kind, ControlId id, Rect bounds, Style look = Style::Plain, double fontSize = UsualSize)
        : rows_{{.Kind = kind, .Id = id, .Bounds = bounds, .Look = look, .FontSize = fontSize}} {}
    // A new control enumeration needs its own KindOf line above, or this constructor does not
    // compile for it. Controls outside the enumerations use the other constructor and give kind
    // and id themselves.
    template <typename Index>
    DesignRow(Index index, Rect bounds, Style look = Style::Plain, double fontSize = UsualSize)
        : DesignRow(KindOf(index), Id(index), bounds, look, fontSize) {}

    // The setters change the first row only, which is the control itself, so they work the same
    // before and after Holding.
    DesignRow& Text(std::string_view text) { return With(&ControlDesign::Text, text); }
    DesignRow& Icon(std::string_view picture) { return With(&ControlDesign::Picture, picture); }
    DesignRow& Ink(Color color) { return With(&ControlDesign::ForeColor, color); }
    DesignRow& Ground(Color color) { return With(&ControlDesign::BackColor, color); }
    DesignRow& Range(ValueRange range) { return With(&ControlDesign::Range, range); }

    // Only the first row of each child gets this control as its container; deeper rows keep the
    // one set by their own Holding call. If A holds B and B holds C, the rows are A, B, C, with B
    // in A and C still in B. A child is copied as it is now, so its setters must come before it is
    // passed in.
    DesignRow& Holding(std::initializer_list<DesignRow> children) {
        for (const DesignRow& child : children) {
            const auto first = rows_.insert(rows_.end(), child.rows_.begin(), child.rows_.end());
            first->Container = rows_.front().Id;
        }
        // The reference often points to a temporary, so a chain must be copied into a DesignRow
        // before its statement ends, as returning it by value does.
        return *this;
    }

    // Itself, then what it holds, depth first.
    const std::vector<ControlDesign>& Rows() const { return rows_; }

private:
    template <typename Member, typename Value>
    DesignRow& With(Member member, Value value) {
        rows_.front().*member = value;
        return *this;
    }

    // Holds at least the control's own row, at the front, from construction on. Holding and With
    // rely on that.
    std::vector<ControlDesign> rows_;
};

}  // namespace zentrova
