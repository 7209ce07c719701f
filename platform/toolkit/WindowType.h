#pragma once

#include <QWidget>

namespace zentrova {

// Some window managers put minimise and maximise buttons on every ordinary window, whatever the window asks for; they
// leave them off a toolbar's window. To be called before the window first shows.
void OfferNoMinimiseOrMaximise(QWidget& window);

// Whether the user has gone on to another program: the server gives the keys to a window that the window manager
// keeps for another client. The keyboard with no window, or with one of the window manager's own, is nobody's.
bool KeyboardIsWithAnotherProgram();

}  // namespace zentrova
