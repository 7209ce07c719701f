/*
 * Fills one control with push buttons that show drawn symbols, while the control itself handles
 * the mouse. OnMouse turns a position into an index, keeps the pressed one in pressed_ and reports
 * press and release to the derived class; OnPressLost ends a press without a click. Buttons and
 * symbols share their indexes.
 */
#include "platform/toolkit/ButtonRow.h"

#include <utility>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Theme.h"

namespace zentrova {
namespace {

QPixmap Drawn(const Symbol& symbol, int side, double ratio, Color color) {
    QPixmap image(QSize(side, side) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(color));
    // Maps the symbol's square onto the image: with a side of 20, -1 lands on 0 and 1 on 20.
    painter.scale(side / 2.0, side / 2.0);
    painter.translate(1, 1);
    for (const QPolygonF& shape : symbol) painter.drawPolygon(shape);
    return image;
}

}  // namespace

ButtonRow::ButtonRow(WindowPeer& window, Peer* parent, const ControlDesign& design, std::vector<Symbol> symbols)
    : Peer(window, parent, design), symbols_(std::move(symbols)) {
    Make<QWidget>();
    for (std::size_t count = 0; count < symbols_.size(); ++count) {
        buttons_.push_back(new QPushButton(Widget));
        buttons_.back()->setFocusPolicy(Qt::NoFocus);
    }
}

void ButtonRow::OnMouse(const MouseInput& input) {
    const int under = ButtonAt(input.At);
    const bool left = input.Button == Qt::LeftButton;
    // A double click arrives in place of a second press, so it has to count as one too.
    if (left && input.Type != QEvent::MouseButtonRelease && IsAvailable(under)) {
        pressed_ = under;
        buttons_[under]->setDown(true);
        return Pressed(under);
    }
    if (!pressed_) return;
    const bool onIt = input.Inside && under == *pressed_;
    buttons_[*pressed_]->setDown(onIt && !left);
    // pressed_ is emptied before Released runs, so nothing called from there can end the same
    // press twice.
    if (left) Released(*std::exchange(pressed_, std::nullopt), onIt);
}

void ButtonRow::OnPressLost() {
    if (!pressed_) return;
    buttons_[*pressed_]->setDown(false);
    Released(*std::exchange(pressed_, std::nullopt), false);
}

void ButtonRow::Apply() {
    Peer::Apply();
    const int count = static_cast<int>(buttons_.size());
    const int length = Is(Style::Vertical) ? Widget->height() : Widget->width();
    for (int index = 0; index < count; ++index) {
        // Both edges come from the same division, so buttons meet without gaps: 100 pixels among
        // three give 33, 33 and 34.
        const int start = length * index / count;
        const int extent = length * (index + 1) / count - start;
        QPushButton& button = *buttons_[index];
        button.setGeometry(Is(Style::Vertical) ? QRect(0, start, Widget->width(), extent)
                                               : QRect(start, 0, extent, Widget->height()));
        button.setEnabled(IsAvailable(index));
        const int side = std::max(1, std::min({button.width() * 3 / 5, button.height() * 3 / 5, Pixels(144)}));
        QIcon icon(Drawn(symbols_[index], side, button.devicePixelRatio(), ForeColor));
        icon.addPixmap(Drawn(symbols_[index], side, button.devicePixelRatio(), Theme::Rule), QIcon::Disabled);
        button.setIconSize({side, side});
        button.setIcon(icon);
    }
}

int ButtonRow::ButtonAt(QPointF at) const {
    const double share =
        Is(Style::Vertical) ? at.y() / std::max(1.0, Box().height()) : at.x() / std::max(1.0, Box().width());
    const int count = static_cast<int>(buttons_.size());
    // A point beyond either end counts as the nearest button, which is why OnMouse also tests
    // whether the mouse is inside. There must be at least one button, or the clamp has no valid
    // range.
    return std::clamp(Nearest(std::floor(share * count)), 0, count - 1);
}

}  // namespace zentrova
