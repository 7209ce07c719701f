/*
 * Finds the control that each mouse event belongs to and turns the event into presses, moves,
 * clicks, hovering, wheel steps, tool tips and the pointer's shape. Route sends an event to the
 * control that captured the press, or else to the uppermost one under the mouse, with the position
 * measured from that control's corner. A press captures its control until the last button is up or
 * the capture is dropped. Members are updated ahead of the handlers, which may let further events
 * in.
 */
#include "platform/toolkit/MouseRouter.h"

#include <QApplication>
#include <QToolTip>
#include <utility>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Typeface.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// With several buttons held, left goes before right and right before middle. Other buttons count
// as None, and Route ignores their presses and releases.
MouseButton ButtonOf(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) return MouseButton::Left;
    if (buttons & Qt::RightButton) return MouseButton::Right;
    return buttons & Qt::MiddleButton ? MouseButton::Middle : MouseButton::None;
}

// A point on the left or top edge is inside, even after the rounding errors of scaling there and back.
bool Holds(QRectF box, QPointF point) {
    point += QPointF(1e-6, 1e-6);
    return point.x() >= box.left() && point.x() < box.right() && point.y() >= box.top() && point.y() < box.bottom();
}

// The first hit in Children wins, so their order decides what lies on top. A child without a
// widget is just remembered, since a widget later in the list still covers it. Each descent
// measures the point from the child's corner.
Control::Peer& UppermostIn(Control::Peer& container, QPointF point) {
    Control::Peer* label = nullptr;
    for (Control::Peer* child : container.Children) {
        if (!child->Visible || !child->TakesMouse() || !Holds(child->Box(), point)) continue;
        if (child->Widget) return UppermostIn(*child, point - child->Box().topLeft());
        if (!label) label = child;
    }
    return label ? *label : container;
}

}  // namespace

void MouseRouter::Route(const QMouseEvent& event) {
    // After ForgetPosition there is no stored position, which differs from any point, so the next
    // move passes the test below.
    const bool moved = position_ != event.position();
    const bool isMove = event.type() == QEvent::MouseMove;
    const bool isRelease = event.type() == QEvent::MouseButtonRelease;
    position_ = event.position();
    held_ = event.buttons();
    if (isMove ? !moved : ButtonOf(event.button()) == MouseButton::None) return;
    // A dialog that opened during a press has taken the release.
    if (!isRelease && !(event.buttons() & ~event.button())) DropCapture();

    Peer* const target = captured_ ? captured_ : Receiver(event.position());
    Hover(target);
    if (!target) return;
    // Limited to the screen, so a drag into the bands beside it reports points on the edge.
    const QPointF at = OnScreen(event.position()) - target->Corner();
    const bool inside = Holds({QPointF(), target->Box().size()}, at);
    const MouseInput input{event.type(), event.button(), event.buttons(), event.modifiers(), at, inside};
    // A move has no button of its own and reports those held; a press or release reports the one
    // that changed.
    const MouseEvent reported{ButtonOf(isMove ? event.buttons() : event.button()), ModifiersOf(event.modifiers()),
                              target->OwnUnits().FromTwips(at)};
    if (isRelease) return Release(*target, input, reported);
    if (!isMove) return Press(*target, input, reported);
    // Without a capture, a move reaches the MouseMove handler but not the control's own OnMouse.
    if (captured_) target->OnMouse(input);
    target->Owner->MouseMove(reported);
}

void MouseRouter::Press(Peer& target, const MouseInput& input, const MouseEvent& event) {
    const bool left = input.Button == Qt::LeftButton;
    // The exchange comes first in the condition so that each press is remembered. Two quick
    // presses on different controls are not a double click.
    const bool repeated = std::exchange(lastPressed_, &target) == &target && input.Type == QEvent::MouseButtonDblClick;
    // Without a DblClick handler the second press is an ordinary one, so rapid clicks on a button
    // all count.
    const bool doubled = repeated && left && target.Owner->DblClick.HasHandlers();
    captured_ = &target;
    // The release after a double click raises no further click.
    if (left) clicking_ = !doubled;
    if (target.TakesFocus() && !target.Is(Style::NoFocus)) window_.Keys.Focus(&target);
    if (doubled) return target.Owner->DblClick();
    // The capture may have gone while the focus moved; the control must then not begin a press
    // whose release it would miss.
    if (captured_ == &target) target.OnMouse(input);
    target.Owner->MouseDown(event);
}

void MouseRouter::Release(Peer& target, const MouseInput& input, const MouseEvent& event) {
    const bool pressed = captured_ == &target;
    // The button is tested first, so releasing the right one leaves a pending left click alone.
    const bool click = input.Button == Qt::LeftButton && std::exchange(clicking_, false);
    // Capture lasts until the last button is up, and ends before the handlers run, so that a
    // handler that waits does not find it still in force.
    if (!input.Held) captured_ = nullptr;
    if (pressed) target.OnMouse(input);
    target.Owner->MouseUp(event);
    // Asked after MouseUp, whose handler may have made the control unreachable.
    if (click && target.IsReachable()) target.OnClick(input.Inside);
}

void MouseRouter::Turn(const QWheelEvent& event) {
    wheel_ += event.angleDelta().y();
    // Fine wheels send parts of a step of 120. Three turns of 50 add up to 150: one step, with 30
    // kept for the next event. Division and remainder both round towards zero, so the other
    // direction works alike.
    const int steps = wheel_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_ %= QWheelEvent::DefaultDeltasPerStep;
    // Turning away from the user is positive for the toolkit, but has to lower the top row of a
    // list, hence the sign.
    if (Peer* target = Receiver(event.position()); target && steps != 0) target->OnWheel(-steps);
}

void MouseRouter::ShowToolTip(const QHelpEvent& event) {
    constexpr double LineTwips = 4200;
    const Peer& peer = Uppermost(event.pos());
    // A text of nothing but spaces counts as none, and no tip shows during a press.
    if (peer.ToolTip.find_first_not_of(' ') == std::string::npos || captured_) return QToolTip::hideText();
    const FontStyle style;
    QStringList lines;
    for (const auto line : BreakLines(peer.ToolTip, style, LineTwips))
        lines += ToQString(line).trimmed().toHtmlEscaped();
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, Nearest(EmTwips(style) * window_.ScreenScale())));
    QToolTip::setFont(font);
    const QRectF area(window_.ToFrame(peer.Corner()), peer.Box().size() * window_.ScreenScale());
    // The text is escaped and preformatted, so it appears literally and keeps the line breaks made
    // above. The tip goes away when the mouse leaves the given area, which is the control's
    // visible part.
    QToolTip::showText(event.globalPos(), "<p style='white-space:pre'>" + lines.join('\n') + "</p>", &window_.Frame(),
                       (area & window_.Frame().rect()).toAlignedRect());
}

void MouseRouter::ShowPointer() {
    const Peer* peer = hovered_;
    while (peer && !peer->Pointer && (!peer->Widget || peer->IsContainer())) peer = peer->Parent;
    std::optional pointer = peer && peer->Pointer ? *peer->Pointer : MousePointer::Arrow;
    // A text box without a pointer of its own leaves this empty, which stands for the text cursor.
    if (peer && peer->Kind == ControlKind::TextBox) pointer = peer->Pointer;
    if (std::exchange(pointer_, pointer) == pointer) return;

    QWidget& frame = window_.Frame();
    if (!pointer) return frame.setCursor(Qt::IBeamCursor);
    switch (*pointer) {
        case MousePointer::Arrow: return frame.setCursor(Qt::ArrowCursor);
        case MousePointer::Custom: return frame.setCursor(CustomPointer());
        case MousePointer::SizeNorthSouth: return frame.setCursor(Qt::SizeVerCursor);
        case MousePointer::SizeWestEast: return frame.setCursor(Qt::SizeHorCursor);
        case MousePointer::Hand: return frame.setCursor(Qt::PointingHandCursor);
    }
}

void MouseRouter::Leave() {
    // During a press the control stays hovered even when the mouse leaves the window.
    if (!captured_) Hover(nullptr);
}

void MouseRouter::DropUnreachable() {
    if (captured_ && !captured_->IsReachable()) PassCapture();
    if (hovered_ && !hovered_->IsReachable()) Hover(nullptr);
}

QPointF MouseRouter::OnScreen(QPointF pixels) const {
    const QPointF point = window_.ToScreen(pixels);
    const QSizeF screen = window_.ScreenSize();
    return {std::clamp(point.x(), 0.0, screen.width() - 1), std::clamp(point.y(), 0.0, screen.height() - 1)};
}

// The bands beside the screen count as lying just outside it. They are background, except where a control runs on
// beyond the screen's edge, as the page does: a flick of the mouse into the band must scroll the page, not turn it.
Control::Peer& MouseRouter::Uppermost(QPointF pixels) const {
    const QPointF point = window_.ToScreen(pixels);
    const QSizeF screen = window_.ScreenSize();
    return UppermostIn(window_,
                       {std::clamp(point.x(), -1.0, screen.width()), std::clamp(point.y(), -1.0, screen.height())});
}

Control::Peer* MouseRouter::Receiver(QPointF pixels) const {
    Peer* peer = &Uppermost(pixels);
    // A disabled control that is no container, such as a greyed label, lets its parent have the
    // event.
    if (!peer->Enabled && !peer->IsContainer()) peer = peer->Parent;
    return peer->IsReachable() ? peer : nullptr;
}

void MouseRouter::Hover(Peer* peer) {
    if (peer == hovered_) return;
    if (hovered_) hovered_->OnHover(false);
    // Changed between the two calls, so that neither control is told while hovered_ still names
    // the wrong one.
    hovered_ = peer;
    if (hovered_) hovered_->OnHover(true);
    ShowPointer();
}

// A label lies on its container, which paints it: once it can no longer take the mouse, the rest of the press is the
// container's, as a press on a greyed label is, and its release still ends what the press began.
void MouseRouter::PassCapture() {
    Peer* const heir = captured_->Widget || captured_->IsContainer() ? nullptr : captured_->Parent;
    // The heir is worked out first, because this empties captured_. It also cancels the click, so
    // the container gets the release but no click.
    DropCapture();
    if (heir && heir->IsReachable()) captured_ = heir;
}

// No click: the control took no press of its own.
void MouseRouter::TakePress(Peer& peer) {
    // Without a button down there would be no release to end the capture.
    if (!held_ || !peer.IsReachable()) return;
    DropCapture();
    captured_ = &peer;
}

void MouseRouter::DropCapture() {
    clicking_ = false;
    // Emptied before the control is told, so that a call back into the router finds no capture and
    // cannot report the loss twice.
    if (Peer* lost = std::exchange(captured_, nullptr)) lost->OnPressLost();
}

QCursor MouseRouter::CustomPointer() const {
    const Picture picture = Picture::Named("pointer");
    if (picture.IsEmpty()) return Qt::ArrowCursor;
    const double ratio = window_.Frame().devicePixelRatio();
    // Drawn in device pixels and then marked with the ratio: at a ratio of 2 the image has twice
    // the pixels each way but the same size on the screen.
    const QSizeF pixels = picture.Native()->Size * window_.ScreenScale() * ratio;
    QPixmap image = QPixmap::fromImage(picture.Native()->Image(pixels.toSize()));
    image.setDevicePixelRatio(ratio);
    return QCursor(image, 0, 0);
}

}  // namespace zentrova
