#include "platform/toolkit/WindowType.h"

#include <QGuiApplication>

// After the toolkit's headers, whose names these macros would otherwise replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zentrova {
namespace {

Display* ServerDisplay() {
    const auto* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return server ? server->display() : nullptr;
}

// The window manager marks the windows that it keeps for its clients, and no window of its own.
bool IsClientWindow(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const bool read =
        XGetWindowProperty(display, window, state, 0, 0, False, AnyPropertyType, &type, &format, &count, &left, &data) ==
        Success;
    if (data) XFree(data);
    return read && type != None;
}

}  // namespace

void OfferNoMinimiseOrMaximise(QWidget& window) {
    Display* const display = ServerDisplay();
    if (!display) return;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom toolbar = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLBAR", False);
    XChangeProperty(display, window.winId(), type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&toolbar), 1);
    // Before the toolkit asks for the window to be shown, on its own connection.
    XFlush(display);
}

// From the window with the keyboard up to the screen: one of this program's windows, or a client's. A window that closes
// meanwhile only ends the way up.
bool KeyboardIsWithAnotherProgram() {
    Display* const display = ServerDisplay();
    if (!display) return false;
    Window window = None;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    while (window != None && window != PointerRoot) {
        if (QWidget::find(window)) return false;
        if (IsClientWindow(display, window)) return true;
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        window = parent == root ? None : parent;
    }
    return false;
}

}  // namespace zentrova
