#pragma once

#include <QCursor>
#include <optional>

#include "platform/toolkit/ControlPeer.h"

namespace zentrova {

// Decides which control a mouse event is for. Its state is settled before any handler runs, because a handler may wait,
// and then further events come through here before it returns.
class MouseRouter {
public:
    explicit MouseRouter(WindowPeer& window) : window_(window) {}

    void Route(const QMouseEvent& event);
    void Turn(const QWheelEvent& event);
    void ShowToolTip(const QHelpEvent& event);
    void ShowPointer();
    void Leave();
    // The next move counts even if it goes nowhere.
    void ForgetPosition() { position_.reset(); }
    void DropUnreachable();
    void TakePress(Control::Peer& peer);

private:
    using Peer = Control::Peer;

    QPointF OnScreen(QPointF pixels) const;
    Peer& Uppermost(QPointF pixels) const;
    Peer* Receiver(QPointF pixels) const;
    void Hover(Peer* peer);
    void PassCapture();
    void DropCapture();
    void Press(Peer& target, const MouseInput& input, const MouseEvent& event);
    void Release(Peer& target, const MouseInput& input, const MouseEvent& event);
    QCursor CustomPointer() const;

    WindowPeer& window_;
    Peer* captured_ = nullptr;
    Peer* hovered_ = nullptr;
    Peer* lastPressed_ = nullptr;
    bool clicking_ = false;  // the release of the left button will be a click on the captured control
    Qt::MouseButtons held_;
    std::optional<QPointF> position_;
    std::optional<MousePointer> pointer_ = MousePointer::Arrow;  // none for the text cursor
    int wheel_ = 0;
};

}  // namespace zentrova
