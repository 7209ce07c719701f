/*
 * Keeps text, lines, filled boxes and pictures as a list of items, and replays those that touch a
 * given area onto a canvas. Each adding method works out the area of its figure and hands it to
 * Add, which returns that area for repainting. The list's order is the painting order, so later
 * items cover earlier ones.
 */
#include "platform/toolkit/Drawing.h"

#include "platform/toolkit/Convert.h"

namespace zentrova {

QRectF Drawing::AddText(std::string_view text, QPointF corner, const FontStyle& font, Color color) {
    return Add({TextInk(text, corner, font), Text{std::string(text), corner, font}, color});
}

QRectF Drawing::AddLine(QPointF from, QPointF to, Color color, Dash dash) {
    // A level line has no height, and Add would refuse its area as empty. From (300, 0) to (0, 0)
    // the area becomes 300 wide and 0 high, then one pixel more each way.
    const QRectF area = QRectF(from, to).normalized().adjusted(0, 0, TwipsPerPixel, TwipsPerPixel);
    return Add({area, Line{{from, to}, dash}, color});
}

QRectF Drawing::AddBox(QRectF box, Color color) {
    // Items wholly under the new box go, so clearing and redrawing does not lengthen the list;
    // those partly covered stay.
    std::erase_if(items_, [&](const Item& item) { return box.contains(item.Area); });
    return Add({box, Box{}, color});
}

QRectF Drawing::AddPicture(const Picture& picture, QRectF part, QRectF target) {
    return Add({target, Image{picture, part}});
}

// A figure drawn over itself replaces itself: its smoothed edges would otherwise thicken, or outlast an erasure in the
// background colour.
QRectF Drawing::Add(Item item) {
    if (item.Area.isEmpty()) return {};
    std::erase_if(items_, [&](const Item& old) {
        // The ink is not compared: the same figure in another colour also replaces the old one,
        // and moves to the top.
        return old.Area.x() == item.Area.x() && old.Area == item.Area && old.Figure == item.Figure;
    });
    return items_.emplace_back(std::move(item)).Area;
}

void Drawing::Paint(Canvas& canvas, QRectF area) const {
    for (const Item& item : items_) {
        if (!item.Area.intersects(area)) continue;
        if (const auto* text = std::get_if<Text>(&item.Figure)) {
            canvas.Text(text->Characters, text->Corner, text->Font, ToQColor(item.Ink));
        } else if (const auto* line = std::get_if<Line>(&item.Figure)) {
            canvas.Line(line->Ends.p1(), line->Ends.p2(), ToQColor(item.Ink), line->Pattern);
        } else if (const auto* image = std::get_if<Image>(&item.Figure)) {
            canvas.Stretch(image->Source, image->Part, item.Area);
        } else {
            canvas.Fill(item.Area, ToQColor(item.Ink));
        }
    }
}

}  // namespace zentrova
