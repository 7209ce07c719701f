#include "platform/toolkit/Session.h"

#include <clocale>

namespace zentrova {

Application::Peer::Peer(const Path& program, const Path& folder, bool onDesktop)
    : ToolkitCommandLine{program.string()},
      QApplication(Count, Words),
      OnDesktop(onDesktop),
      Folder(folder),
      Faces(folder / "Lib" / "Fonts"),
      Time(onDesktop) {
    // The files hold numbers with a decimal point, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    setQuitOnLastWindowClosed(false);
}

Application::Peer& Session() {
    if (!QCoreApplication::instance()) qFatal("Fonts, pictures and windows need an Application.");
    return *static_cast<Application::Peer*>(QCoreApplication::instance());
}

}  // namespace zentrova
