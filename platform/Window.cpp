/*
 * Passes a window's calls on to its peer's Host, which builds the controls from the design, finds
 * them and knows which has the focus.
 */
#include "platform/Window.h"

#include "platform/toolkit/WindowPeer.h"

namespace zentrova {

Window::Window(Application&, const WindowDesign& design) : Control(std::make_unique<WindowPeer>(design)) {
    Native().Host.Build(design.Controls);
}

Window::~Window() = default;

Control& Window::Find(ControlId id) const {
    return Native().Host.Find(id);
}

const std::vector<Control*>& Window::Controls() const {
    return Native().Host.Controls;
}

void Window::SetKeyPreview(bool preview) {
    Native().Host.Keys.SetPreview(preview);
}

Control* Window::ActiveControl() const {
    const Peer* focused = Native().Host.Keys.Focused();
    // No focus gives null, so callers must check.
    return focused ? focused->Owner : nullptr;
}

}  // namespace zentrova
