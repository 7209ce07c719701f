#include "platform/toolkit/WindowType.h"

#include <QGuiApplication>

// After the toolkit's headers, whose names these macros would otherwise replace.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zentrova {

void OfferNoMinimiseOrMaximise(QWidget& window) {
    const auto* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* const display = server ? server->display() : nullptr;
    if (!display) return;
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom toolbar = XInternAtom(display, "_NET_WM_WINDOW_TYPE_TOOLBAR", False);
    XChangeProperty(display, window.winId(), type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&toolbar), 1);
    // Before the toolkit asks for the window to be shown, on its own connection.
    XFlush(display);
}

}  // namespace zentrova
