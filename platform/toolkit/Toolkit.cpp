#include "platform/toolkit/Toolkit.h"

#include <QToolTip>
#include <clocale>

#include "platform/toolkit/WindowPeer.h"

// Only for the layout of the server's events.
#include <xcb/xcb.h>

namespace zentrova {

Application::Peer::Peer(const Path& program, const Path& folder, bool onDesktop)
    : ToolkitCommandLine{program.string()},
      QApplication(Count, Words),
      OnDesktop(onDesktop),
      Folder(folder),
      Faces(FontFolder(folder)),
      Time(onDesktop),
      Sound(onDesktop ? Audio::Output::Speakers : Audio::Output::None, [this] { return Time.Now(); }) {
    // The files hold numbers with a decimal point, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    setQuitOnLastWindowClosed(false);
    setStyle("Fusion");
    setPalette(ThemePalette());
    QToolTip::setPalette(ThemePalette());
    QFont dialogFont = Faces.ToolkitFont({});
    dialogFont.setPointSize(11);
    setFont(dialogFont);
    installNativeEventFilter(&Keyboard);
}

QWidget* Application::Peer::DialogParent() {
    removeTranslator(&greekTexts_);
    if (GreekDialogs) installTranslator(&greekTexts_);
    // The change of language reaches the windows as posted events, and would also reach a dialog made before they
    // arrive: the print dialog's buttons would then put back their own texts, and its print button would read "OK".
    sendPostedEvents(nullptr, QEvent::LanguageChange);
    return MainWindow && MainWindow->Visible ? &MainWindow->Frame() : nullptr;
}

// Away from an X server, the toolkit's own idea is all there is.
bool KeyboardHolder::Held() const {
    return watched_ ? held_ : QGuiApplication::focusWindow() != nullptr;
}

// The news that the pointer brings, and that of a grab, which gives the keyboard back where it was, leave it as it is.
bool KeyboardHolder::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    watched_ = true;
    const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT) return false;
    if (event->detail == XCB_NOTIFY_DETAIL_POINTER || event->mode == XCB_NOTIFY_MODE_GRAB ||
        event->mode == XCB_NOTIFY_MODE_UNGRAB)
        return false;
    if (kind == XCB_FOCUS_IN) held_ = true;
    if (kind == XCB_FOCUS_OUT && event->detail != XCB_NOTIFY_DETAIL_INFERIOR) held_ = false;
    return false;
}

// A busy window manager may give the keyboard to no window when dialogs close in quick succession, and the window under
// them would then answer no key until it is clicked. So the window that the user goes back to asks for it, if the
// keyboard was still the program's, which while a dialog waits is the dialog's. A user who has gone to another program
// keeps the keyboard there, whatever closed the dialog: a key sent to it, or a click that did not make it active.
void ReturnKeyboard(const QDialog& closed) {
    if (!Toolkit().Keyboard.Held()) return;
    QWidget* next = QApplication::activeModalWidget();
    if (!next && closed.parentWidget()) next = closed.parentWidget()->window();
    if (next) next->activateWindow();
}

int RunModal(QDialog& dialog) {
    const int result = dialog.exec();
    ReturnKeyboard(dialog);
    return result;
}

Application::Peer& Toolkit() {
    if (!QCoreApplication::instance()) qFatal("Fonts, pictures and windows need an Application.");
    return *static_cast<Application::Peer*>(QCoreApplication::instance());
}

}  // namespace zentrova
