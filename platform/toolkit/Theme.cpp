/*
 * Gives Qt's Fusion style the colours of the theme and sizes that follow the zoom. ThemePalette
 * builds the colours for enabled and disabled widgets, and ScaledStyle answers Qt's questions
 * about measures and behaviour, passing on to Fusion what it does not decide itself.
 */
#include "platform/toolkit/Theme.h"

#include <QStyleOption>
#include <QWidget>

#include "platform/toolkit/Convert.h"

namespace zentrova {

QPalette ThemePalette() {
    QPalette palette(ToQColor(Theme::Button), ToQColor(Theme::Panel));
    palette.setColor(QPalette::Base, ToQColor(Theme::Field));
    palette.setColor(QPalette::AlternateBase, ToQColor(Theme::Panel));
    palette.setColor(QPalette::Highlight, ToQColor(Theme::Accent));
    palette.setColor(QPalette::HighlightedText, ToQColor(Theme::OnAccent));
    palette.setColor(QPalette::ToolTipBase, ToQColor(Theme::Hint));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor sets the colour for every state, so the disabled colour has to
        // come second. The same holds for Highlight, set above and greyed after the loop.
        palette.setColor(role, Qt::black);
        palette.setColor(QPalette::Disabled, role, ToQColor(Theme::Greyed));
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, ToQColor(Theme::Greyed));
    return palette;
}

ScaledStyle::ScaledStyle() : QProxyStyle("Fusion") {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const auto zoomed = [this](int pixels) { return Nearest(pixels * zoom_); };
    // Marks and slider handles must not outgrow their widget: at a zoom of 2, an indicator of 13
    // becomes 26, but only 20 in a widget 20 pixels high. Without a widget only the zoom counts.
    const auto fitted = [&](int pixels) {
        return widget ? std::min({zoomed(pixels), widget->width(), widget->height()}) : zoomed(pixels);
    };
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return fitted(13);
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return zoomed(4);
        case PM_SliderThickness:
        case PM_SliderLength: return fitted(15);
        case PM_SliderTickmarkOffset: return zoomed(3);
        case PM_ScrollBarExtent: return zoomed(13);
        case PM_ScrollBarSliderMin: return zoomed(14);
        case PM_ButtonMargin:
        case PM_FocusFrameVMargin: return 0;
        case PM_FocusFrameHMargin: return zoomed(1);
        // Measures not listed above come from Fusion, and zoom_ is not applied to them here.
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ScaledStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* answer) const {
    // Disabled text is drawn without an etched edge, and a right click on a scroll bar opens no
    // menu.
    if (hint == SH_EtchDisabledText || hint == SH_ScrollBar_ContextMenu) return 0;
    return QProxyStyle::styleHint(hint, option, widget, answer);
}

void ScaledStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    // A list's selection already shows where the keys act.
    if (element == PE_FrameFocusRect && widget && widget->inherits("QAbstractItemView")) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace zentrova
