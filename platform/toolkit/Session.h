#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Driver.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/Typeface.h"

namespace zentrova {

class WindowPeer;

// The toolkit keeps references to its command line. It is given none of the program's arguments.
struct ToolkitCommandLine {
    std::string Program;
    int Count = 1;
    char* Words[2] = {Program.data(), nullptr};
};

// All that exists once in a running program.
class Application::Peer : private ToolkitCommandLine, public QApplication {
public:
    Peer(const Path& program, const Path& folder, bool onDesktop);

    // False in tools and tests, where the record stands in for the desktop.
    const bool OnDesktop;
    const Path Folder;
    std::vector<std::string> Arguments;
    Typefaces Faces;
    Clock Time;
    std::map<std::string, Picture, std::less<>> Pictures;
    QTranslator DialogTexts;
    WindowPeer* MainWindow = nullptr;
    std::optional<int> ExitStatus;

    DesktopRecord Record;
    QSize PretendedDisplay{DesignScreenWidth / TwipsPerPixel, DesignScreenHeight / TwipsPerPixel};
    std::function<void()> WhileWaiting;
};

// Of the one application.
Application::Peer& Session();

}  // namespace zentrova
