#pragma once

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace zentrova {

// Paints in twips, on a display or on paper.
class Canvas {
public:
    // On pixels, lines and boxes are moved onto whole ones, to be sharp.
    enum class Medium { Pixels, Paper };

    // The scale is the painter's units to a twip.
    Canvas(QPainter& painter, double scale, Medium medium = Medium::Pixels);

    void Text(std::string_view text, QPointF corner, const FontStyle& font, const QColor& color);
    void Line(QPointF from, QPointF to, const QColor& color, Dash dash = Dash::Solid);
    void Outline(QRectF box, const QColor& color, Dash dash = Dash::Solid);
    void Fill(QRectF box, const QBrush& brush);
    void Invert(QRectF box);
    void Stretch(const Picture& picture, QRectF part, QRectF target);

private:
    double Hairline() const;
    QPointF Placed(QPointF point) const;
    QRectF Placed(QRectF box) const;
    void Stroke(QPointF from, QPointF to, const QColor& color, Dash dash);

    QPainter& painter_;
    double scale_;
    Medium medium_;
    double pixelRatio_;
};

// Holds all that `Canvas::Text` paints.
QRectF TextInk(std::string_view text, QPointF corner, const FontStyle& font);

struct Picture::Shared {
    // Reads the drawing's file, if that is still to do.
    void Load();
    // The whole picture at that many pixels.
    const QImage& Image(QSize pixels);

    std::string Name;  // of a drawing that has not been read yet
    QSizeF Size{0, 0};
    std::function<void(QPainter& painter, QRectF target)> Paint;
    std::vector<QImage> Images;
};

}  // namespace zentrova
