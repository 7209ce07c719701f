#pragma once

#include "platform/toolkit/ControlPeer.h"
#include "platform/toolkit/Keyboard.h"

namespace zentrova {

// Keeps the keyboard focus, and hands each key to the window and then to the control that has it.
class KeyRouter {
public:
    explicit KeyRouter(WindowPeer& window) : window_(window) {}

    void Route(const QKeyEvent& event);
    void SetPreview(bool preview) { preview_ = preview; }

    Control::Peer* Focused() const { return focused_; }
    void Focus(Control::Peer* peer);
    // In a window that is a grid or a page, the keys work from the start.
    void FocusFirst();
    bool LastLetterWasGreek() const { return greek_; }

private:
    void FocusNext(bool backward);

    WindowPeer& window_;
    Control::Peer* focused_ = nullptr;
    bool preview_ = true;
    bool greek_ = false;
    Accents accents_;
};

}  // namespace zentrova
