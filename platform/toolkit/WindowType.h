#pragma once

#include <QWidget>

namespace zentrova {

// Some window managers put minimise and maximise buttons on every ordinary window, whatever the window asks for; they
// leave them off a toolbar's window. To be called before the window first shows.
void OfferNoMinimiseOrMaximise(QWidget& window);

}  // namespace zentrova
