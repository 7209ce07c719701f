#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/toolkit/Canvas.h"

namespace zentrova {

class WindowPeer;

// A container's own units.
struct Units {
    QPointF Origin;
    QSizeF Twips{1, 1};  // of one unit; negative along an axis that runs backward

    QPointF ToTwips(double x, double y) const {
        return {(x - Origin.x()) * Twips.width(), (y - Origin.y()) * Twips.height()};
    }
    // Between two corners, whichever way the axes run.
    QRectF ToTwips(Rect box) const;
    Point FromTwips(QPointF twips) const;
};

// What the mouse does to a control, before the program hears of it.
struct MouseInput {
    QEvent::Type Type;
    Qt::MouseButton Button;
    Qt::MouseButtons Held;
    Qt::KeyboardModifiers Keys;
    QPointF At;  // in twips from the control's corner
    bool Inside;
};

// The state of a control, and the widget that shows it. A light control has no widget: its container paints it.
//
// The window routes the mouse and the keys itself, and the widgets only get what it passes on. A widget is brought up
// to date only while it shows, so hidden panels cost next to nothing.
class Control::Peer {
public:
    Peer(WindowPeer& window, Peer* parent, const ControlDesign& design);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    virtual ~Peer() = default;

    bool Is(Style part) const { return Has(Look, part); }
    bool IsShowing() const;
    bool IsReachable() const;
    // In twips from the container's corner.
    QRectF Box() const;
    // In twips from the screen's corner.
    QPointF Corner() const;
    // The widget's pixels to a twip.
    double Scale() const;
    // What the points of its own mouse events count in.
    virtual Units OwnUnits() const { return Inner; }

    const FontStyle& TextStyle() const { return Face; }

    // To be called after any change of state.
    virtual void Refresh();
    // The same, when only the bounds have changed.
    virtual void Reposition();
    // Catches up on the changes that were made while it was hidden, or on all of them.
    void RefreshTree(bool all);

    virtual bool IsContainer() const { return false; }
    virtual bool TakesMouse() const { return Widget != nullptr; }
    virtual bool TakesFocus() const { return false; }
    virtual bool UsesKey(const QKeyEvent&) const { return false; }
    virtual void OnKey(QKeyEvent&) {}
    virtual void OnMouse(const MouseInput&) {}
    virtual void OnWheel(int /*steps*/) {}
    virtual void OnHover(bool inside);
    // The left button was released after a press on the control.
    virtual void OnClick(bool inside);
    // The press will have no release.
    virtual void OnPressLost() {}
    virtual void PaintLight(Canvas&, QRectF /*area*/) const {}

    WindowPeer& Host;
    Peer* const Parent;
    Control* Owner = nullptr;
    std::vector<Peer*> Children;  // from front to back
    QWidget* Widget = nullptr;    // owned by the container's widget

    const ControlKind Kind;
    const ControlId Id;
    Style Look;
    Rect Bounds;
    Units Inner;
    bool Visible;
    bool Enabled;
    std::string Caption;
    std::string ToolTip;
    std::string Tag;
    FontStyle Face;
    Color ForeColor;
    Color BackColor;
    std::optional<MousePointer> Pointer;

protected:
    // Makes the widget, inside the container's.
    template <typename Made, typename... Arguments>
    Made& Make(Arguments&&... arguments) {
        auto* made = new Made(std::forward<Arguments>(arguments)...);
        Adopt(made);
        return *made;
    }
    void Adopt(QWidget* widget);
    // Passes the state on to the widget.
    virtual void Apply();
    int Pixels(double twips) const;
    QFont WidgetFont(double shrink = 1) const;
    // Hands the mouse to a widget, or to the part of it that was pressed.
    void Forward(const MouseInput& input, QWidget& target);

private:
    QRect PixelBox() const;

    bool stale_ = true;
};

// The peer of a control of a known kind.
template <typename Peer>
Peer& PeerOf(const Control& control) {
    return static_cast<Peer&>(control.Native());
}

// A control of the given class on a new peer.
template <typename Kind, typename Peer>
std::unique_ptr<Control> MakeControl(Control::Peer& parent, const ControlDesign& design) {
    return std::make_unique<Kind>(std::make_unique<Peer>(parent.Host, &parent, design));
}

// Each makes the kinds of one family.
std::unique_ptr<Control> MakeContainer(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeMark(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeButton(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeTextBox(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeListBox(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeGridBox(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeRange(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeSpinButton(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeTimer(Control::Peer& parent, const ControlDesign& design);
std::unique_ptr<Control> MakeSequencer(Control::Peer& parent, const ControlDesign& design);

// Where a user would click, in twips from the control's corner. An entry or a cell is first scrolled into view.
QPointF RevealItem(Control::Peer& list, int index);
QPointF RevealCell(Control::Peer& grid, int row, int column);

}  // namespace zentrova
