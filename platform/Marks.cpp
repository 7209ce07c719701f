/*
 * Draws labels, lines and shapes on the canvas of their container. A change ends in Refresh, which
 * lets the peer settle its size and invalidates the old and the new area in the container;
 * PaintLight then paints the mark if the area being painted touches it. Each peer supplies Paint
 * and, where its ink leaves its box, Covered. Covered must enclose all that Paint draws, or traces
 * stay behind when the mark moves.
 */
#include "platform/Marks.h"

#include <array>

#include "platform/toolkit/ContainerPeer.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Theme.h"
#include "platform/toolkit/Typeface.h"

namespace zentrova {
namespace {

class MarkPeer : public Control::Peer {
public:
    using Peer::Peer;

    // The old area is invalidated before covered_ is overwritten, or a mark that moves or hides
    // would leave its image behind. A hidden mark covers an empty rectangle, which intersects
    // nothing, so PaintLight skips it. The parent must be a ContainerPeer.
    void Refresh() override {
        auto& container = static_cast<ContainerPeer&>(*Parent);
        container.Invalidate(covered_);
        Arrange();
        covered_ = IsShowing() ? Covered() : QRectF();
        container.Invalidate(covered_);
    }

    void PaintLight(Canvas& canvas, QRectF area) const override {
        if (covered_.intersects(area)) Paint(canvas);
    }

    // A mark has no scale of its own: it counts in its container's units, from its own corner, so that a point on it
    // and its place add up to a point of the container.
    Units OwnUnits() const override { return {{}, Parent->Inner.Twips}; }

    // Changes only the bits of the given part: clearing 4 in a look of 6 leaves 2.
    void Set(Style part, bool on) {
        Look = on ? Look | part : static_cast<Style>(static_cast<unsigned>(Look) & ~static_cast<unsigned>(part));
        Refresh();
    }

protected:
    virtual void Arrange() {}
    virtual QRectF Covered() const { return Box(); }
    virtual void Paint(Canvas& canvas) const = 0;
    Dash Pattern() const { return Is(Style::Dashed) ? Dash::Dotted : Dash::Solid; }

private:
    QRectF covered_;
};

class LabelPeer : public MarkPeer {
public:
    // Arrange is called here because a virtual call from the base constructor would not reach this
    // class.
    LabelPeer(WindowPeer& window, Peer* parent, const ControlDesign& design) : MarkPeer(window, parent, design) {
        Arrange();
    }

    bool TakesMouse() const override { return true; }

    // In twips.
    std::optional<double> TextTop;

protected:
    // Fits the bounds to the text, converted from twips: three lines of 240 twips in units of 20
    // give a height of 36. A wrapped label keeps its width, since that decides where the lines
    // break. The absolute value keeps sizes positive where a unit is negative.
    void Arrange() override {
        if (!Is(Style::AutoSize) || TextTop) return;
        const std::vector<Line> lines = Lines();
        const QSizeF unit = Parent->Inner.Twips;
        Bounds.Height = Nearest(TextHeight(TextStyle()) * static_cast<double>(lines.size()) / std::abs(unit.height()));
        if (Is(Style::Wrap)) return;
        int width = 0;
        for (const Line& line : lines) width = std::max(width, TextWidth(line.Text, TextStyle()));
        Bounds.Width = Nearest(width / std::abs(unit.width()));
    }

    // Joins the box with the ink of each line, as glyphs can overhang their character cells, and
    // adds the room that PaintEdge needs.
    QRectF Covered() const override {
        QRectF covered = Box();
        for (const Line& line : Lines()) covered |= TextInk(line.Text, line.Corner, TextStyle());
        return NeedsEdge() ? covered.adjusted(-EdgeWidth, -EdgeWidth, EdgeWidth, EdgeWidth) : covered;
    }

    void Paint(Canvas& canvas) const override {
        if (Is(Style::Opaque)) canvas.Fill(Box(), ToQColor(BackColor));
        if (Is(Style::Border)) canvas.Outline(Box(), ToQColor(Theme::Outline));
        for (const Line& line : Lines()) {
            // The edge goes first, so that the text in its own colour lies on top.
            if (NeedsEdge()) PaintEdge(canvas, line);
            canvas.Text(line.Text, line.Corner, TextStyle(), ToQColor(Enabled ? ForeColor : Theme::Greyed));
        }
    }

private:
    struct Line {
        std::string_view Text;
        QPointF Corner;
    };

    static constexpr double EdgeWidth = 1.5 * TwipsPerPixel;

    // The thin strokes of a neume in a pale colour would be lost on pale paper.
    bool NeedsEdge() const {
        // qGray runs from 0 for black to 255 for white. Both the text and the container's
        // background must be above 160, so white text on a dark container gets no edge.
        const auto isPale = [](Color color) { return qGray(ToQColor(color).rgb()) > 160; };
        return Enabled && TextStyle().Name == zentrova::Face::Neumes && isPale(ForeColor) && isPale(Parent->BackColor);
    }

    // Prints the line in black eight times, shifted in a ring. The diagonal steps use 0.7, about
    // the cosine of 45 degrees, so they are nearly as long as the straight ones.
    void PaintEdge(Canvas& canvas, const Line& line) const {
        constexpr std::array<QPointF, 8> around{
            {{1, 0}, {0.7, 0.7}, {0, 1}, {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}}};
        for (const QPointF way : around) canvas.Text(line.Text, line.Corner + EdgeWidth * way, TextStyle(), Qt::black);
    }

    // Breaks the caption and places each line in twips. Arrange, Covered and Paint all rely on it,
    // so that measured size, invalidated area and drawn text agree.
    std::vector<Line> Lines() const {
        constexpr double BorderMargin = 36;
        const bool fitted = Is(Style::AutoSize) && !Is(Style::Wrap);
        const double margin = Is(Style::Border) && !Is(Style::AutoSize) ? BorderMargin : 0;
        const QRectF box = Box().adjusted(margin, 0, -margin, 0);
        const auto texts = BreakLines(Caption, TextStyle(), Is(Style::Wrap) ? std::optional(box.width()) : std::nullopt,
                                      LongWords::Broken);
        const double height = TextHeight(TextStyle());
        // A scroll offset lifts the text: with lines of 240 twips and an offset of 480, the third
        // line starts at the top of the box.
        double top = box.top() - TextTop.value_or(0);
        if (Is(Style::Middle) && !Is(Style::AutoSize)) top += (box.height() - height * texts.size()) / 2;
        // Half a twip either way is the rounding of the label's own size.
        const auto shows = [&](double lineTop) {
            // In a scrolled box from 0 to 480 with lines of 240, those starting at 0 and 240 show,
            // and those at -240 and 480 do not.
            return !TextTop || (lineTop > box.top() - 0.5 && lineTop + height < box.bottom() + 0.5);
        };

        // The part of the spare width that goes to the left of the text: of 100 spare twips, 50
        // when centred and 100 when right-aligned.
        const double share = Is(Style::Centred) ? 0.5 : Is(Style::RightAligned) ? 1 : 0;
        std::vector<Line> lines;
        for (const std::string_view text : texts) {
            // A fitted single line has no real spare width, only the rounding of the label's size,
            // which must not shift the text.
            const double spare = fitted && texts.size() == 1 ? 0 : box.width() - TextWidth(text, TextStyle());
            if (shows(top)) lines.push_back({text, {box.left() + share * spare, top}});
            top += height;
        }
        return lines;
    }
};

class LinePeer : public MarkPeer {
public:
    using MarkPeer::MarkPeer;

protected:
    // The extra pixel gives a level or upright line an area of its own; an empty one would never
    // be painted.
    QRectF Covered() const override {
        return Parent->Inner.ToTwips(Bounds).adjusted(0, 0, TwipsPerPixel, TwipsPerPixel);
    }

    void Paint(Canvas& canvas) const override {
        const double left = Bounds.Left;
        const double top = Bounds.Top;
        const Units& units = Parent->Inner;
        canvas.Line(units.ToTwips(left, top), units.ToTwips(left + Bounds.Width, top + Bounds.Height),
                    ToQColor(ForeColor), Pattern());
    }
};

class ShapePeer : public MarkPeer {
public:
    using MarkPeer::MarkPeer;
    using enum BoxShape::Fill;

    // If the design sets several of these styles, the first one tested wins.
    BoxShape::Fill Filling = Is(Style::Filled)      ? Solid
                             : Is(Style::Inverting) ? Inverting
                             : Is(Style::Hatched)   ? Hatched
                                                    : None;

protected:
    void Paint(Canvas& canvas) const override {
        constexpr int HatchOpacity = 70;
        QColor hatch = ToQColor(ForeColor);
        hatch.setAlpha(HatchOpacity);
        if (Filling == Solid) canvas.Fill(Box(), ToQColor(BackColor));
        if (Filling == Inverting) canvas.Invert(Box());
        if (Filling == Hatched) canvas.Fill(Box(), {hatch, Qt::DiagCrossPattern});
        // Drawn last, so that no filling covers the outline.
        canvas.Outline(Box(), ToQColor(ForeColor), Pattern());
    }
};

}  // namespace

std::unique_ptr<Control> MakeMark(Control::Peer& parent, const ControlDesign& design) {
    if (design.Kind == ControlKind::TextLabel) return MakeControl<TextLabel, LabelPeer>(parent, design);
    if (design.Kind == ControlKind::LineShape) return MakeControl<LineShape, LinePeer>(parent, design);
    // Any kind other than a label or a line becomes a box.
    return MakeControl<BoxShape, ShapePeer>(parent, design);
}

void TextLabel::SetOpaque(bool opaque) {
    PeerOf<MarkPeer>(*this).Set(Style::Opaque, opaque);
}

void TextLabel::SetBorder(bool border) {
    PeerOf<MarkPeer>(*this).Set(Style::Border, border);
}

void TextLabel::ScrollText(std::optional<int> offset) {
    auto& peer = PeerOf<LabelPeer>(*this);
    const double unit = std::abs(peer.Parent->Inner.Twips.height());
    // An offset of 0 is not the same as none: it still hides partly visible lines and suspends
    // auto-sizing.
    peer.TextTop = offset ? std::optional(*offset * unit) : std::nullopt;
    peer.Refresh();
}

void BoxShape::SetFillStyle(Fill fill) {
    PeerOf<ShapePeer>(*this).Filling = fill;
    Native().Refresh();
}

}  // namespace zentrova
