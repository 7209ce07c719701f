/*
 * Paints a container and its light controls in one pass: background, own content, light children,
 * then the outline. Invalidate takes an area in twips and asks Qt to repaint its pixels; the
 * widget's paint event brings those back to Paint, which turns them into twips again. Both
 * directions widen the area by the same fringe.
 */
#include "platform/toolkit/ContainerPeer.h"

#include <ranges>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Theme.h"

namespace zentrova {
namespace {

// Smoothed edges and rounded baselines reach this many pixels beyond a figure's exact area.
constexpr int Fringe = 2;
constexpr double CaptionMargin = 72;

class ContainerWidget : public QWidget {
public:
    // Qt doesn't clear an opaque widget beforehand, so Paint has to cover every pixel it is given.
    explicit ContainerWidget(const ContainerPeer& peer) : peer_(peer) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override {
        constexpr int MostPatches = 4;
        QPainter painter(this);
        // Each patch costs a full pass over the content and the children, so beyond four a single
        // pass over their common bounds is used.
        if (event->region().rectCount() > MostPatches) return peer_.Paint(painter, event->rect());
        // A marker that jumps across the page leaves two small patches, with most of the page between them.
        for (const QRect& patch : event->region()) {
            painter.setClipRect(patch);
            peer_.Paint(painter, patch);
        }
    }

private:
    const ContainerPeer& peer_;
};

}  // namespace

ContainerPeer::ContainerPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
    : Peer(window, parent, design) {
    Make<ContainerWidget>(*this);
}

void ContainerPeer::Invalidate(QRectF area) {
    // A hidden widget needs no request, as Qt paints it when it is shown.
    if (area.isEmpty() || !Widget->isVisible()) return;
    const QRectF pixels(area.topLeft() * Scale(), area.size() * Scale());
    Widget->update((pixels.adjusted(-Fringe, -Fringe, Fringe, Fringe) & Widget->rect()).toAlignedRect());
}

void ContainerPeer::Paint(QPainter& painter, QRect pixels) const {
    painter.fillRect(pixels, ToQColor(BackColor));
    // Figures just outside the patch may still reach into it with their smoothed edges, so they
    // have to be offered for painting too.
    const QRectF wider = pixels.adjusted(-Fringe, -Fringe, Fringe, Fringe);
    const QRectF area(wider.topLeft() / Scale(), wider.size() / Scale());
    Canvas canvas(painter, Scale());
    PaintContent(canvas, area);
    // Earlier children lie on top, as Adopt puts each new widget below its siblings, so the last
    // child is painted first.
    for (const Peer* child : Children | std::views::reverse) {
        if (child->Visible) child->PaintLight(canvas, area);
    }
    if (Is(Style::Floating)) canvas.Outline(Whole(), ToQColor(Theme::Accent).darker(130));
    if (Is(Style::Border) && !Is(Style::Floating)) canvas.Outline(Whole(), ToQColor(Theme::Outline));
}

// Leaves out the base class's palette, font and style, since Paint reads the colours and the
// caption directly.
void ContainerPeer::Apply() {
    Widget->update();
}

void ContainerPeer::PaintContent(Canvas& canvas, QRectF) const {
    if (Kind == ControlKind::FrameBox) return PaintFrame(canvas);
    if (!Is(Style::Floating)) {
        const double height = std::min<double>(Whole().height(), TextHeight(TextStyle()) + CaptionMargin / 2);
        return PaintCaption(canvas, {0, 0, Whole().width(), height}, Look, ForeColor, false);
    }
    const QRectF band(0, 0, Whole().width(), TitleBandHeight);
    canvas.Fill(band, ToQColor(Theme::Accent));
    PaintCaption(canvas, band, Look, Theme::OnAccent, true);
}

void ContainerPeer::PaintFrame(Canvas& canvas) const {
    const double height = Caption.empty() ? 0 : TextHeight(TextStyle());
    // The frame's top line runs through the middle of the caption, and the fill below then clears
    // a gap in it for the text.
    canvas.Outline(Whole().adjusted(0, height / 2, 0, 0), ToQColor(Theme::Rule));
    if (Caption.empty()) return;
    // The gap starts 36 twips in and is at most 72 narrower than the frame, so a long caption
    // leaves a piece of the line at both ends.
    const double gap = std::min(TextWidth(Caption, TextStyle()) + CaptionMargin, Whole().width() - CaptionMargin);
    canvas.Fill({CaptionMargin / 2, 0, gap, height}, ToQColor(BackColor));
    PaintCaption(canvas, {0, 0, Whole().width(), height}, Style::Plain, Enabled ? ForeColor : Theme::Greyed, false);
}

void ContainerPeer::PaintCaption(Canvas& canvas, QRectF band, Style alignment, Color color, bool bold) const {
    if (Caption.empty()) return;
    FontStyle font = TextStyle();
    font.Bold |= bold;
    const double room = band.width() - 2 * CaptionMargin;
    // A caption 1000 wide with room for 800 shrinks to 0.8 of its size; with room for 500 it stops
    // at 0.7 and runs over.
    if (const int width = TextWidth(Caption, font); width > room && room > 0) font.Size *= std::max(0.7, room / width);
    // Measured again, since the font may have shrunk.
    const double spare = std::max(0.0, room - TextWidth(Caption, font));
    const double left = Has(alignment, Style::Centred) ? spare / 2 : Has(alignment, Style::RightAligned) ? spare : 0;
    canvas.Text(Caption, {CaptionMargin + left, (band.height() - TextHeight(font)) / 2}, font, ToQColor(color));
}

}  // namespace zentrova
