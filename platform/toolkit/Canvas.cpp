/*
 * Converts figures from twips to the painter's units and draws them, snapping to device pixels on
 * a display and keeping exact positions on paper. Lines and boxes pass through Placed, which also
 * limits how far they reach, and share the width that Hairline gives. Pictures go through Stretch,
 * which picks between a ready image and painting afresh.
 */
#include "platform/toolkit/Canvas.h"

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

// No surface reaches further, and the toolkit's rasteriser slows down or overflows beyond it.
constexpr double Reach = 30000;
// A picture with a longer side than this, in pixels, is painted directly instead of through an
// image of its whole size.
constexpr double LargestImage = 4096;

QPointF WithinReach(QPointF point) {
    return {std::clamp(point.x(), -Reach, Reach), std::clamp(point.y(), -Reach, Reach)};
}

}  // namespace

Canvas::Canvas(QPainter& painter, double scale, Medium medium)
    : painter_(painter), scale_(scale), medium_(medium), pixelRatio_(painter.device()->devicePixelRatio()) {}

void Canvas::Text(std::string_view text, QPointF corner, const FontStyle& font, const QColor& color) {
    const QPointF place = corner * scale_;
    // Text that starts out of reach is dropped, not pulled to the limit as lines are.
    if (place != WithinReach(place)) return;
    painter_.setPen(color);
    Toolkit().Faces.Find(font).Draw(painter_, text, place, EmTwips(font) * scale_);
}

void Canvas::Line(QPointF from, QPointF to, const QColor& color, Dash dash) {
    Stroke(Placed(from), Placed(to), color, dash);
}

void Canvas::Outline(QRectF box, const QColor& color, Dash dash) {
    // Stroke draws to the right of and below its points, so the far edges move in by one line's
    // width to stay inside the box.
    const QRectF edge = Placed(box).adjusted(0, 0, -Hairline(), -Hairline());
    Stroke(edge.topLeft(), edge.topRight(), color, dash);
    Stroke(edge.topRight(), edge.bottomRight(), color, dash);
    Stroke(edge.bottomLeft(), edge.bottomRight(), color, dash);
    Stroke(edge.topLeft(), edge.bottomLeft(), color, dash);
}

void Canvas::Fill(QRectF box, const QBrush& brush) {
    painter_.fillRect(Placed(box), brush);
}

void Canvas::Invert(QRectF box) {
    // The difference from white turns a channel of 200 into 55, so inverting the same box again
    // restores it.
    painter_.setCompositionMode(QPainter::CompositionMode_Difference);
    Fill(box, Qt::white);
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Stretch(const Picture& picture, QRectF part, QRectF target) {
    const QRectF shown = Placed(target);
    // An empty part would make the divisions below divide by zero.
    if (picture.IsEmpty() || part.isEmpty() || shown.isEmpty()) return;
    Picture::Shared& source = *picture.Native();
    const double across = target.width() * scale_ / part.width();
    const double down = target.height() * scale_ / part.height();
    // Places the whole picture so that the wanted part falls on the target, and the clip hides the
    // rest. At a scale of 0.1, a part 200 wide starting at 100 and shown 400 wide gives a factor
    // of 0.2, so the picture starts 20 units left of the target.
    const QRectF whole(shown.topLeft() - QPointF(part.left() * across, part.top() * down),
                       QSizeF(source.Size.width() * across, source.Size.height() * down));
    const QSizeF pixels = whole.size() * pixelRatio_;
    if (std::max(pixels.width(), pixels.height()) > Reach) return;

    painter_.save();
    painter_.setClipRect(shown, Qt::IntersectClip);
    if (medium_ == Medium::Paper || std::max(pixels.width(), pixels.height()) > LargestImage) {
        source.Paint(painter_, whole);
    } else {
        const QImage& image = source.Image(pixels.toSize());
        // The corner is divided by the scale because Placed multiplies by it again. The size comes
        // from the image, so its pixels match the device's and aren't resampled.
        painter_.drawImage(QRectF(Placed(whole.topLeft() / scale_), QSizeF(image.size()) / pixelRatio_), image);
    }
    painter_.restore();
}

double Canvas::Hairline() const {
    const double width = TwipsPerPixel * scale_;
    // On a display a line is a whole number of device pixels and at least one: at a ratio of 2, a
    // width of 1.2 is 2.4 pixels, rounded to 2, which is 1 unit.
    return medium_ == Medium::Paper ? width : std::max(1, Nearest(width * pixelRatio_)) / pixelRatio_;
}

QPointF Canvas::Placed(QPointF point) const {
    const QPointF place = WithinReach(point * scale_);
    if (medium_ == Medium::Paper) return place;
    return QPointF(Nearest(place.x() * pixelRatio_), Nearest(place.y() * pixelRatio_)) / pixelRatio_;
}

QRectF Canvas::Placed(QRectF box) const {
    // The corners are rounded separately, so boxes that share an edge in twips share it in pixels
    // too.
    return QRectF(Placed(box.topLeft()), Placed(box.bottomRight())).normalized();
}

void Canvas::Stroke(QPointF from, QPointF to, const QColor& color, Dash dash) {
    QPen pen(color, Hairline());
    if (dash == Dash::Dotted) pen.setDashPattern({1, 3});
    if (dash == Dash::DashDot) pen.setDashPattern({7, 4, 1, 4});
    painter_.setPen(pen);
    painter_.setRenderHint(QPainter::Antialiasing);
    const QPointF middle(pen.widthF() / 2, pen.widthF() / 2);
    painter_.drawLine(from + middle, to + middle);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

QRectF TextInk(std::string_view text, QPointF corner, const FontStyle& font) {
    const QRectF ink = Toolkit().Faces.Find(font).Ink(text);
    return {corner + ink.topLeft() * EmTwips(font), ink.size() * EmTwips(font)};
}

}  // namespace zentrova
