/*
 * Holds what all controls share: their place in the tree, their state, and the way both reach a Qt
 * widget. Bounds are in the parent's units; Box turns them into twips and PixelBox into pixels.
 * Refresh carries the state to the widget, but for a control that isn't showing it only marks it
 * stale, and RefreshTree catches up later. Derived classes extend Apply for their own content.
 */
#include "platform/toolkit/ControlPeer.h"

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Theme.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

Color FirstBackColor(ControlKind kind, const Control::Peer* parent) {
    switch (kind) {
        case ControlKind::TextBox:
        case ControlKind::ListBox:
        case ControlKind::GridBox: return Theme::Field;
        case ControlKind::Button:
        case ControlKind::SpinButton:
        case ControlKind::Sequencer: return Theme::Button;
        case ControlKind::BoxShape: return White;
        // Other controls take on their container's colour, but those placed directly on the root
        // start with the panel's.
        default: return parent && parent->Parent ? parent->BackColor : Theme::Panel;
    }
}

}  // namespace

QRectF Units::ToTwips(Rect box) const {
    // Both corners are converted and then put in order, because a unit may be negative when an
    // axis runs the other way.
    const double left = box.Left;
    const double top = box.Top;
    return QRectF(ToTwips(left, top), ToTwips(left + box.Width, top + box.Height)).normalized();
}

Point Units::FromTwips(QPointF twips) const {
    return {Nearest(Origin.x() + twips.x() / Twips.width()), Nearest(Origin.y() + twips.y() / Twips.height())};
}

Control::Peer::Peer(WindowPeer& window, Peer* parent, const ControlDesign& design)
    : Host(window),
      Parent(parent),
      Kind(design.Kind),
      Id(design.Id),
      Look(design.Look),
      Bounds(design.Bounds),
      Visible(!Is(Style::Hidden)),
      Enabled(!Is(Style::Disabled)),
      Caption(Ansi(design.Text)),
      Face{.Size = design.FontSize, .Bold = Is(Style::Bold)},
      ForeColor(design.ForeColor.value_or(Black)),
      BackColor(design.BackColor.value_or(FirstBackColor(Kind, parent))) {
    // The order of construction is the order of Children, which also decides what lies on top.
    if (Parent) Parent->Children.push_back(this);
}

bool Control::Peer::IsShowing() const {
    return Visible && (!Parent || Parent->IsShowing());
}

bool Control::Peer::IsReachable() const {
    return Visible && Enabled && (!Parent || Parent->IsReachable());
}

// The result is relative to the parent's corner. Negative units are made positive for the size,
// and a negative width or height counts as zero.
QRectF Control::Peer::Box() const {
    if (!Parent) return {QPointF(), Host.ScreenSize()};
    const Units& units = Parent->Inner;
    return {units.ToTwips(Bounds.Left, Bounds.Top),
            QSizeF(std::max(Bounds.Width, 0) * std::abs(units.Twips.width()),
                   std::max(Bounds.Height, 0) * std::abs(units.Twips.height()))};
}

QPointF Control::Peer::Corner() const {
    return Parent ? Parent->Corner() + Box().topLeft() : QPointF();
}

double Control::Peer::Scale() const {
    return Host.ScreenScale();
}

void Control::Peer::Refresh() {
    if (!Widget) return;
    // Work on a control that isn't showing, whether by its own state or an ancestor's, is put off
    // until RefreshTree finds it stale.
    stale_ = !IsShowing();
    if (!stale_) {
        Widget->setGeometry(PixelBox());
        Widget->setEnabled(Enabled);
        Apply();
    }
    // A control that is hidden only through an ancestor keeps its widget's flag as it is; its own
    // hiding takes effect at once.
    if (!stale_ || !Visible) Widget->setVisible(Visible);
}

void Control::Peer::Reposition() {
    // A plain move skips the costly Apply, but only if the widget is up to date and keeps its size
    // in pixels.
    if (!Widget || stale_ || PixelBox().size() != Widget->size()) return Refresh();
    Widget->move(PixelBox().topLeft());
}

// Children come before their parent, so a container appears with its content ready. Unless all is
// set, hidden branches are passed over and stay stale.
void Control::Peer::RefreshTree(bool all) {
    for (Peer* child : Children) {
        if (all || child->Visible) child->RefreshTree(all);
    }
    if (all || stale_) Refresh();
}

void Control::Peer::OnHover(bool inside) {
    if (!Widget || IsContainer()) return;
    // Styles read this attribute to draw the hover look, so it is set by hand from the peer's own
    // tracking.
    Widget->setAttribute(Qt::WA_UnderMouse, inside);
    Widget->update();
}

void Control::Peer::OnClick(bool inside) {
    if (inside) Owner->Click();
}

void Control::Peer::Adopt(QWidget* widget) {
    Widget = widget;
    if (!Parent) return;
    // The parent's widget must exist by now. Lowering the new one keeps earlier siblings on top,
    // and without propagation a mouse event isn't passed on to the parent's widget as well.
    widget->setParent(Parent->Widget);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->hide();
    widget->lower();
}

void Control::Peer::Apply() {
    // Starting from the application's palette drops colours left by an earlier call. The disabled
    // group isn't touched, so greyed text keeps its standard colour.
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, ToQColor(ForeColor));
        }
    }
    const bool isField = Kind == ControlKind::TextBox || Kind == ControlKind::ListBox || Kind == ControlKind::GridBox;
    palette.setColor(isField ? QPalette::Base : QPalette::Button, ToQColor(BackColor));
    Widget->setPalette(palette);
    if (Owner->HasFont()) Widget->setFont(WidgetFont());

    QList<QWidget*> parts = Widget->findChildren<QWidget*>();
    parts.append(Widget);
    for (QWidget* part : parts) {
        // Qt sets this attribute once a widget has its own style. From then on only a change of
        // scale needs an event, to make the style measure again; the scale last used is kept as a
        // property.
        if (part->testAttribute(Qt::WA_SetStyle)) {
            QEvent zoomed(QEvent::StyleChange);
            if (part->property("scale") != Scale()) QCoreApplication::sendEvent(part, &zoomed);
        } else {
            part->setStyle(&Host.WidgetStyle());
        }
        part->setProperty("scale", Scale());
    }
}

int Control::Peer::Pixels(double twips) const {
    return Nearest(twips * Scale());
}

QFont Control::Peer::WidgetFont(double shrink) const {
    QFont font = Toolkit().Faces.ToolkitFont(TextStyle());
    font.setPixelSize(std::max(1, Pixels(EmTwips(TextStyle()) * shrink)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void Control::Peer::Forward(const MouseInput& input, QWidget& target) {
    // The position goes from twips to this widget's pixels, and from there to the target's own
    // coordinates.
    const QPointF at = target.mapFrom(Widget, input.At * Scale());
    QMouseEvent event(input.Type, at, target.mapToGlobal(at), input.Button, input.Held, input.Keys);
    QCoreApplication::sendEvent(&target, &event);
}

QRect Control::Peer::PixelBox() const {
    if (!Parent) return Host.ScreenPixels();
    static constexpr int Reach = 30000;
    // Far positions are limited to keep them within what the toolkit can handle.
    const auto edge = [this](double twips) { return std::clamp(Pixels(twips), -Reach, Reach); };
    QRectF box = Box();
    // The style paints a widget into an image of its whole size. A grid paints its own cells, and may reach far off the
    // screen.
    if (!IsContainer() && Kind != ControlKind::GridBox)
        box.setSize(box.size().boundedTo({DesignScreenWidth, DesignScreenHeight}));
    // A container keeps its size as it is dragged; the others' edges meet their neighbours'.
    if (Is(Style::Floating) || Kind == ControlKind::PictureBox) {
        // The size is rounded apart from the position. By its edges, a width of 10.4 pixels would
        // give 10 when starting at 0 but 11 when starting at 0.3, and so flicker during a drag.
        return {edge(box.left()), edge(box.top()), edge(box.width()), edge(box.height())};
    }
    // QRect includes its bottom right corner, hence the 1. A shared edge at 20.6 rounds to 21, so
    // this widget ends on pixel 20 and its neighbour starts on 21.
    return {QPoint(edge(box.left()), edge(box.top())), QPoint(edge(box.right()) - 1, edge(box.bottom()) - 1)};
}

}  // namespace zentrova
