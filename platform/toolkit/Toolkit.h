#pragma once

#include <QApplication>
#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Driver.h"
#include "platform/sound/Audio.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/GreekDialogs.h"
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

    // The window that a dialog belongs to, if it shows. Dialogs made after this call speak the chosen language.
    QWidget* DialogParent();

    // False in tools and tests, where the record stands in for the desktop.
    const bool OnDesktop;
    const Path Folder;
    std::vector<std::string> Arguments;
    Typefaces Faces;
    Clock Time;
    std::map<std::string, Picture, std::less<>> Pictures;
    Audio Sound;
    bool GreekDialogs = false;
    WindowPeer* MainWindow = nullptr;
    std::optional<int> ExitStatus;

    DesktopRecord Record;
    QSize PretendedDisplay{DesignScreenWidth / TwipsPerPixel, DesignScreenHeight / TwipsPerPixel};
    std::function<void()> WhileWaiting;

private:
    GreekDialogTexts greekTexts_;
};

// Runs the dialog to its end, and gives its result.
int RunModal(QDialog& dialog);
// Gives the keyboard to the window under a dialog that has just closed, unless the user has gone to another program.
void ReturnKeyboard(const QDialog& closed);

template <typename Answer>
std::optional<Answer> TakeAnswer(std::deque<Answer>& answers) {
    if (answers.empty()) return std::nullopt;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Of the one application.
Application::Peer& Toolkit();

}  // namespace zentrova
