/*
 * Runs the program either on the desktop, through Qt's event loop, or without a display, where
 * queued acts stand in for the user and a clock of its own gives the time. The Peer holds the
 * state of both modes, and OnDesktop picks the branch. Run, Quit and WaitUntil share ExitStatus:
 * once it has a value, the program is quitting and waits come to an end.
 */
#include "platform/Application.h"

#include <QScreen>
#include <QTime>

#include "platform/Files.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {

Application::Application(int argc, char** argv) {
    // If the link cannot be read, the path is empty and so is the folder; nothing is thrown.
    std::error_code error;
    const Path program = std::filesystem::read_symlink("/proc/self/exe", error);
    peer_ = std::make_unique<Peer>(program, program.parent_path(), true);
    if (argc > 1) peer_->Arguments.assign(argv + 1, argv + argc);
}

Application::Application(const Path& programFolder) {
    // Qt reads these variables when its application object is created, so they must be set before
    // the Peer is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    peer_ = std::make_unique<Peer>("zentrova", programFolder, false);
}

Application::~Application() = default;

const Path& Application::ProgramFolder() const {
    return peer_->Folder;
}

// Stops at the first face that fails, so the order of the faces decides which file is reported.
std::optional<Path> Application::MissingFont(std::initializer_list<std::string_view> faces) const {
    for (const std::string_view face : faces) {
        const Path file = OnDisk(FontFolder(peer_->Folder) / (std::string(face) + ".ttf"));
        if (!HoldsFace(file, face)) return file;
    }
    return std::nullopt;
}

const std::vector<std::string>& Application::Arguments() const {
    return peer_->Arguments;
}

int Application::ScreenWidth() const {
    if (!peer_->OnDesktop) return std::min(peer_->Record.ScreenWidth, peer_->PretendedDisplay.width() * TwipsPerPixel);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives the width in logical pixels, so the ratio turns it into true ones. A display of
    // 1024 gives 1024 * 12 = 12288, the design width; one of 800 gives 9600.
    return std::min(DesignScreenWidth, Nearest(screen->size().width() * screen->devicePixelRatio()) * TwipsPerPixel);
}

int Application::SecondsSinceMidnight() const {
    constexpr int Noon = 12 * 60 * 60;
    if (peer_->OnDesktop) return QTime::currentTime().msecsSinceStartOfDay() / 1000;
    // The clock without a desktop starts at noon; after twelve hours the remainder brings it back
    // to 0, midnight.
    return static_cast<int>((Noon + peer_->Time.Now() / 1000) % (2 * Noon));
}

int Application::Run() {
    // Qt's exit has no effect on a loop that has not started. After an early Quit, exec is
    // therefore passed over, and WaitUntil returns at once.
    if (peer_->OnDesktop && !IsQuitting()) {
        QApplication::exec();
    } else {
        WaitUntil([] { return false; });
    }
    return peer_->ExitStatus.value_or(0);
}

void Application::Quit(int status) {
    // The first status stands; a later Quit does not replace it.
    if (!IsQuitting()) peer_->ExitStatus = status;
    if (peer_->OnDesktop) QCoreApplication::exit(status);
}

bool Application::IsQuitting() const {
    return peer_->ExitStatus.has_value();
}

void Application::WaitUntil(const std::function<bool()>& done) {
    constexpr int MostFruitlessActs = 100000;
    for (int acts = 0; !IsQuitting() && !done();) {
        if (peer_->OnDesktop) {
            // Sleeps until an event arrives, so the condition is tested again only after one.
            // Whatever fulfils it has to come with an event.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        // A copy, because the act may name its successor.
        const std::function<void()> act = peer_->WhileWaiting;
        // The count starts anew with each wait. It turns an endless wait into a failure that a
        // test run can report.
        if (!act || ++acts > MostFruitlessActs) qFatal("The program waits for the user, and nobody answers.");
        act();
    }
}

}  // namespace zentrova
