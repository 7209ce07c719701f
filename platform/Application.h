#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Basics.h"
#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/Surface.h"

namespace zentrova {

enum class SoundFlags { Wait, Async, Loop };

struct FileDialog {
    std::string Title;
    Path Start;             // a folder, or the file proposed
    std::string Filter;     // "Scores (*.vos)"; it matches in any letter case
    std::string Extension;  // ".VOS", added by the save dialog to a name without one
};

enum class PrintResult { Printed, Cancelled, Failed };

struct PrintJob {
    std::string Title;
    Path ProposedFile;  // where the dialog offers to write a PDF
    int PageCount = 0;
    // Draws a page, counted from 1, in twips from the corner of an A4 sheet.
    std::function<void(Surface& paper, int page)> DrawPage;
};

// The running program and what the desktop does for it. There is one at a time, and it outlives the window.
class Application {
public:
    // The program folder is the one that holds the running program.
    Application(int argc, char** argv);
    // For tools and tests: no display and no sound, on the given program folder. Time stands still unless a Driver
    // advances it.
    explicit Application(const Path& programFolder);
    ~Application();

    // The fonts in its "Lib/Fonts" are loaded.
    const Path& ProgramFolder() const;
    // The file there of the first of these faces that is missing or damaged. Without it the desktop would draw the
    // face with the letters of another.
    std::optional<Path> MissingFont(std::initializer_list<std::string_view> faces) const;
    // The command line after the program's name, as the system gave it.
    const std::vector<std::string>& Arguments() const;

    // DesignScreenWidth on every display that is wide enough; on a narrower one, its true width.
    int ScreenWidth() const;
    bool GreekLayoutActive() const;
    int SecondsSinceMidnight() const;

    // Handles events until Quit, and returns its status.
    int Run();
    // Also ends every wait.
    void Quit(int status = 0);
    bool IsQuitting() const;
    // Keeps handling events, without spinning, until the condition holds.
    void WaitUntil(const std::function<bool()>& done);

    // Plays a WAV file in place of the one playing. A missing file, or no audio device, is silent and never waits.
    void PlaySound(const Path& file, SoundFlags flags);
    void Beep();

    // The language of the buttons and labels in the dialogs below.
    void UseGreekDialogs(bool greek);
    void ShowMessage(const std::string& text, const std::string& title);
    // Enter answers Yes and Escape No, so its Yes must never put other work in place of a file.
    bool AskYesNo(const std::string& text, const std::string& title);
    // Each gives nothing when the user cancels.
    std::optional<Path> ChooseFileToOpen(const FileDialog& dialog);
    std::optional<Path> ChooseFileToSave(const FileDialog& dialog);
    std::optional<FontStyle> ChooseFont(const FontStyle& start, double minSize, double maxSize);
    std::optional<Color> ChooseColor(Color start);
    PrintResult Print(const PrintJob& job);

    void CopyToClipboard(const Picture& picture);

    // Starts a program without waiting for it, never through a shell. A name ending in ".exe" that does not exist as
    // such means our own program of that name; a name without a folder is looked for in the search path.
    [[nodiscard]] bool StartProgram(const Path& program, const std::vector<std::string>& arguments = {});
    // The desktop's mixer.
    [[nodiscard]] bool StartVolumeControl();

    class Peer;
    Peer& Native() const { return *peer_; }

private:
    std::unique_ptr<Peer> peer_;
};

}  // namespace zentrova
