#include "platform/toolkit/Toolkit.h"

#include <QToolTip>
#include <clocale>

#include "platform/toolkit/WindowPeer.h"
#include "platform/toolkit/WindowType.h"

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
}

QWidget* Application::Peer::DialogParent() {
    removeTranslator(&greekTexts_);
    if (GreekDialogs) installTranslator(&greekTexts_);
    // The change of language reaches the windows as posted events, and would also reach a dialog made before they
    // arrive: the print dialog's buttons would then put back their own texts, and its print button would read "OK".
    sendPostedEvents(nullptr, QEvent::LanguageChange);
    return MainWindow && MainWindow->Visible ? &MainWindow->Frame() : nullptr;
}

// A busy window manager may give the keyboard to no window when dialogs close in quick succession, and the window under
// them would then answer no key until it is clicked. So the window that the user goes back to asks for it, unless the
// user has gone on to another program, which keeps the keyboard whatever closed the dialog: a key sent to it, or a click
// that did not make it active.
void ReturnKeyboard(const QDialog& closed) {
    if (KeyboardIsWithAnotherProgram()) return;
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
