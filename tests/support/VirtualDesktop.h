#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/Input.h"
#include "platform/Window.h"
#include "support/Process.h"
#include "support/Scratch.h"

struct _XDisplay;

namespace zentrova {

// A real X server with a window manager, on which installed programs run and get real mouse and key events. What they
// would play is written to a file. Points are the display's pixels.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    // A program that it starts in its turn, however detached, stays a descendant of the test.
    std::unique_ptr<Process> Start(const Words& command) const;
    // Runs xdotool to its end, and gives what it prints.
    std::string Xdotool(const Words& words) const;

    // Whether the keyboard is with a window of a running program of that file name, started from here. Once it is,
    // that program is the one in use: the mouse and the keys below wait until the keyboard is with one of its windows,
    // so that none goes to a window that is not the user's yet, or no longer.
    [[nodiscard]] bool Uses(const std::string& program);
    // Whether the program in use has ended and none of its windows is left.
    [[nodiscard]] bool Left() const;

    void MoveTo(Point at) const;
    void Click(Point at, MouseButton button = MouseButton::Left) const;
    void Keys(const Words& keys) const;
    // Any letters, whether the keyboard layout has them or not.
    void Type(const std::string& utf8) const;
    void UseLayout(const std::string& layout) const;

    // The file name of the program whose window has the keyboard, as the server itself tells, and where that window
    // lies; nothing when the keyboard is with no running program of the test's.
    std::string ActiveProgram() const;
    Rect ActiveWindow() const;
    std::string ActiveTitle() const;
    // The server's number for that window, which tells it from any other that is open; 0 for none.
    unsigned long ActiveWindowId() const;
    // Where any window lies, and where its frame does once the window manager has framed it.
    Rect PlaceOf(unsigned long window) const;
    std::optional<Rect> FrameOf(unsigned long window) const;
    // The title that the window manager shows for a window, once it has taken it.
    std::string ShownTitle(unsigned long window) const;
    // What the window manager lets the user do with that window: "CLOSE", "MINIMIZE" and so on.
    std::string ActiveWindowActions() const;

    Color ColorAt(Point at) const;
    int CountPixels(Rect area, const std::function<bool(Color)>& matches) const;
    // Tells one look of an area from another.
    std::size_t Fingerprint(Rect area) const;
    void SaveScreen(const Path& xwdFile) const;

    // 16-bit stereo, as the last program to open the device wrote it.
    Path SoundFile() const { return folder_ / "sound.raw"; }

private:
    Words Settings() const;
    pid_t ActiveProcess() const;
    void AwaitKeyboard() const;
    // The name of a key that gives the letter, on a key of its own if the layout has none.
    std::string KeyFor(char32_t letter) const;
    // Returns once the window manager has taken every request and event that came before.
    void AwaitWindowManager() const;

    ScratchFolder folder_;
    int width_;
    Process server_;
    std::string display_;
    std::unique_ptr<Process> windowManager_;
    // The test's own connection to the server, to see where the keyboard is and to change its map.
    _XDisplay* connection_ = nullptr;
    pid_t inUse_ = 0;
    std::span<const std::byte> screenFile_;
    const std::uint32_t* pixels_ = nullptr;
};

// Where a control of a design lies on the design's own screen, in twips, while nobody has moved it.
Rect DesignedPlace(const WindowDesign& design, ControlId control);

}  // namespace zentrova
