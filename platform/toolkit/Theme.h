#pragma once

#include <QPalette>
#include <QProxyStyle>

#include "platform/Basics.h"

// The programs look the same on every desktop: warm paper, dark ink and one accent.
namespace zentrova {

namespace Theme {
constexpr Color Panel = Rgb(241, 235, 223);
constexpr Color Button = Rgb(238, 231, 217);
constexpr Color Field = Rgb(255, 253, 248);
constexpr Color Heading = Rgb(228, 219, 202);
constexpr Color Rule = Rgb(200, 189, 170);
constexpr Color Outline = Rgb(150, 136, 116);
constexpr Color Greyed = Rgb(150, 143, 132);
constexpr Color Accent = Rgb(122, 44, 40);
constexpr Color OnAccent = Rgb(255, 249, 236);
constexpr Color Chosen = Rgb(232, 200, 140);
constexpr Color Hint = Rgb(255, 250, 225);
}  // namespace Theme

QPalette ThemePalette();

// The toolkit's plain style with small margins, its measures following the scale of the screen.
class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle();

    // Real pixels to a pixel of the design.
    void SetZoom(double zoom) { zoom_ = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    double zoom_ = 1;
};

}  // namespace zentrova
