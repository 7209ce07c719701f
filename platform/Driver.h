#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/Window.h"

namespace zentrova {

// What the desktop was asked for while a program was driven, and what it is to answer.
struct DesktopRecord {
    struct Message {
        std::string Text;
        std::string Title;
    };
    struct Start {
        Path Program;
        std::vector<std::string> Arguments;
    };

    std::vector<std::string> Sounds;  // file names without folder and extension, in lower case
    std::vector<Message> Messages;    // the system's message boxes and questions
    std::vector<FileDialog> FileDialogs;
    std::vector<Start> Starts;  // nothing is really started; a start succeeds if the program is there
    Picture Clipboard;

    // Each dialog takes the first of its answers, and is cancelled, or answered No, when there is none.
    std::deque<bool> YesNoAnswers;
    std::deque<Path> FileAnswers;  // of the open and save dialogs, and the PDF file that the print dialog writes
    std::deque<FontStyle> FontAnswers;
    std::deque<Color> ColorAnswers;
    // What the print dialog is set to when it is answered.
    struct PrintChoice {
        double PaperWidth = 210;  // in millimetres, of the sheet standing upright
        double PaperHeight = 297;
        bool Landscape = false;
        int Copies = 1;
        bool Collate = true;
    } Printing;

    bool GreekLayout = false;
    int ScreenWidth = DesignScreenWidth;
};

// Plays the user of a program that runs without a display: real mouse and key events go through the window's own
// routing, and the clock moves only when told to.
class Driver {
public:
    explicit Driver(Application& application);
    ~Driver();

    DesktopRecord& Desktop();

    // Points are in the given control's own units. The event reaches whatever lies uppermost there.
    void MoveTo(const Control& control, Point at, Modifiers keys = {});
    void MoveTo(const Control& control);
    void Press(MouseButton button = MouseButton::Left, Modifiers keys = {});
    void Release(MouseButton button = MouseButton::Left, Modifiers keys = {});
    // Moves to the control's middle, or the point, then presses and releases. Clicks never pair into a double click.
    void Click(const Control& control, MouseButton button = MouseButton::Left);
    void Click(const Control& control, Point at, MouseButton button = MouseButton::Left);
    void DoubleClick(const Control& control, Point at);
    // Scrolls the entry into view and clicks it.
    void ClickItem(const ListBox& list, int index);
    void ClickCell(const GridBox& grid, int row, int column, MouseButton button = MouseButton::Left);
    void ClickSpin(const SpinButton& spin, bool up);

    void KeyDown(Key key, Modifiers keys = {});
    void KeyUp(Key key, Modifiers keys = {});
    void PressKey(Key key, Modifiers keys = {});
    // Greek accents are typed with their dead keys.
    void Type(std::string_view utf8);
    void RequestClose();

    // Runs the timers and the sequencer through that much time.
    void Advance(int milliseconds);

    // A wait inside a handler would never return to the test, so the waiting program calls this instead, again and
    // again until the wait is over. A wait with nobody to end it aborts.
    void WhileWaiting(std::function<void()> act);

    // Paints what has changed, as the event loop would.
    void Repaint();
    // What one window of the print dialog shows, and what it holds hidden: on another tab, or for another printer.
    struct DialogTexts {
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    // Every text of the print dialog, window by window as they open: the dialog, with its options, its printer's
    // properties, and its file chooser on the folder, in detail view. In the dialogs' language: mnemonics as written,
    // tooltips too, and no printer's or file's name or text that the user types. A text of a list that its room cuts
    // ends in "…".
    std::vector<DialogTexts> PrintDialogTexts(const Path& folder);
    // The print dialog as printing opens it for the job, its options hidden: the pages that it offers to print, and
    // whether its output field shows the whole path of the file.
    struct PrintDialogStart {
        int FromPage = 0;
        int ToPage = 0;
        bool ShowsWholeFile = false;
    };
    PrintDialogStart PrintDialogOpening(const PrintJob& job);
    // The same of the save dialog that the request opens: its file chooser in detail view.
    std::vector<std::string> SaveDialogTexts(const FileDialog& dialog);
    // What the save dialog says when a name is typed into it and Enter is pressed, if it refuses the name.
    std::string SaveDialogRefusal(const FileDialog& dialog, const std::string& typed);
    // Whether the user could see and reach the control: it and all its containers are visible and enabled.
    bool IsReachable(const Control& control) const;
    // The colour on the display at a point of a control.
    Color ColorAt(const Control& control, Point at);
    [[nodiscard]] bool SaveScreenshot(const Path& png);
    // Of the pretended display, in pixels; 1024 by 768 at first.
    void SetDisplaySize(int width, int height);

private:
    class Peer;
    std::unique_ptr<Peer> peer_;
};

}  // namespace zentrova
