/*
 * Carries out what the program asks of the desktop: sounds, the clipboard, the keyboard layout and
 * the start of other programs. Off the desktop, the peer's record notes such requests and supplies
 * the layout. Programs are looked up the same way in both modes, so a missing one gives false in
 * either.
 */
#include <QClipboard>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Files.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// Empty when there is no such program.
QString Locate(const Path& program) {
    // An ".exe" that is not on disk stands for the program of that stem in the toolkit's folder:
    // "Tools/Player.EXE" becomes "Player" there, its own folder dropped.
    const bool ours = ToFileName(program.extension()).toLower() == ".exe" && !FileExists(program);
    const Path path = ours ? Toolkit().Folder / program.stem() : program;
    if (path.empty()) return {};
    // A bare name is searched for on the PATH; one with a folder must be an executable file in
    // that place.
    if (!path.has_parent_path()) return QStandardPaths::findExecutable(ToFileName(path));
    const QFileInfo file(ToFileName(OnDisk(path)));
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

}  // namespace

bool Application::GreekLayoutActive() const {
    if (!peer_->OnDesktop) return peer_->Record.GreekLayout;
    // With neither an answer from the server nor a main window, the layout counts as not Greek.
    return ServerLayoutIsGreek().value_or(peer_->MainWindow && peer_->MainWindow->Keys.LastLetterWasGreek());
}

void Application::PlaySound(const Path& file, SoundFlags flags) {
    if (!peer_->OnDesktop) peer_->Record.Sounds.push_back(ToFileName(file.stem()).toLower().toStdString());
    // What has changed is shown first: the user should not wait for the cue to see it.
    if (peer_->OnDesktop && flags == SoundFlags::Wait)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    peer_->Sound.PlayCue(file, flags);
}

void Application::Beep() {
    peer_->OnDesktop ? QApplication::beep() : peer_->Record.Sounds.push_back("beep");
}

void Application::CopyToClipboard(const Picture& picture) {
    if (!peer_->OnDesktop) {
        peer_->Record.Clipboard = picture;
        return;
    }
    // An empty picture leaves the clipboard as it was, though the record above takes it.
    if (picture.IsEmpty()) return;
    // Fine enough to be printed from the program that it is pasted into.
    constexpr double DotsPerInch = 300;
    constexpr double TwipsPerInch = 1440;
    constexpr double InchesPerMetre = 39.37;
    // The size is in twips: 2880 by 1440 gives 600 by 300 pixels.
    QImage image = picture.Native()->Image((picture.Native()->Size * DotsPerInch / TwipsPerInch).toSize());
    picture.Native()->Images.clear();
    image.setDotsPerMeterX(Nearest(DotsPerInch * InchesPerMetre));
    image.setDotsPerMeterY(Nearest(DotsPerInch * InchesPerMetre));
    QGuiApplication::clipboard()->setImage(image);
}

bool Application::StartProgram(const Path& program, const std::vector<std::string>& arguments) {
    const QString file = Locate(program);
    if (!peer_->OnDesktop) {
        // Noted even if the program was not found.
        peer_->Record.Starts.push_back({program, arguments});
        return !file.isEmpty();
    }
    // No shell reads the words, so spaces in them need no quotes.
    QStringList words;
    for (const std::string& argument : arguments) words += ToFileName(argument);
    return !file.isEmpty() && QProcess::startDetached(file, words);
}

bool Application::StartVolumeControl() {
    const std::vector<DesktopRecord::Start> mixers = {
        {"pavucontrol"},
        {"pavucontrol-qt"},
        {"gnome-control-center", {"sound"}},
        {"systemsettings", {"kcm_pulseaudio"}},
        {"mate-volume-control"},
        {"cinnamon-settings", {"sound"}},
        {"kmix"},
        {"qasmixer"},
    };
    // The first mixer found decides the result, even if it fails to start.
    for (const auto& [program, arguments] : mixers) {
        if (!Locate(program).isEmpty()) return StartProgram(program, arguments);
    }
    return false;
}

}  // namespace zentrova
