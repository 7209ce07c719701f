#include "support/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace zentrova {
namespace {

constexpr const char* ScreenFileName = "Xvfb_screen0";

std::span<const std::byte> MapFile(const Path& file) {
    const std::size_t size = std::filesystem::file_size(file);
    const int descriptor = open(file.c_str(), O_RDONLY);
    const void* start = mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    close(descriptor);
    if (start == MAP_FAILED) throw std::runtime_error("cannot see the virtual screen");
    return {static_cast<const std::byte*>(start), size};
}

std::u32string Letters(const std::string& utf8) {
    std::u32string letters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t letter = more == 0 ? lead : lead & (0x3F >> more);
        for (int i = 0; i < more && at < utf8.size(); ++i) letter = letter << 6 | (utf8[at++] & 0x3F);
        letters += letter;
    }
    return letters;
}

// A window may close between a question about it and the next; the server's refusal then only says that it is gone.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

struct Family {
    ::Window Parent = None;
    std::vector<::Window> Children;
};

// Nothing for a window that is gone.
Family FamilyOf(Display* display, ::Window window) {
    ::Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    Family family;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return family;
    family = {parent, {children, children + count}};
    if (children) XFree(children);
    return family;
}

std::string Property(Display* display, ::Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (window != None &&
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) == Success &&
        data) {
        if (format == 8) value.assign(reinterpret_cast<const char*>(data), count);
        // The library hands numbers of 32 bits over as longs.
        for (unsigned long i = 0; format == 32 && i < count; ++i)
            value += (i ? " " : "") + std::to_string(reinterpret_cast<const unsigned long*>(data)[i]);
        XFree(data);
    }
    return value;
}

// The process that the window says it belongs to, as a toolkit says on each of its program's windows.
pid_t ProcessOf(Display* display, ::Window window) {
    const std::string id = Property(display, window, "_NET_WM_PID");
    return id.empty() ? 0 : std::stoi(id);
}

// The server gives the keys to a window, to a window inside one, or to none (None, PointerRoot). The program's own
// window is the one that names its process; the window manager's frame around it, or its own window, names none.
::Window FocusedWindow(Display* display) {
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    for (::Window window = focus; window != None && window != PointerRoot;) {
        if (ProcessOf(display, window) != 0) return window;
        window = FamilyOf(display, window).Parent;
    }
    return None;
}

// Among the windows of the screen and those that the window manager's frames hold.
bool HasWindows(Display* display, ::Window window, pid_t process, int depth) {
    if (ProcessOf(display, window) == process) return true;
    if (depth == 0) return false;
    return std::ranges::any_of(FamilyOf(display, window).Children,
                               [&](::Window child) { return HasWindows(display, child, process, depth - 1); });
}

std::string ProgramName(pid_t process) {
    std::error_code gone;
    return std::filesystem::read_symlink("/proc/" + std::to_string(process) + "/exe", gone).filename();
}

}  // namespace

// Without auto-repeat ("-r"): xdotool lets go of a chord's keys in the order it pressed them, the modifier first, and
// the server would repeat the letter that is still held, bare, whenever it or xdotool is kept waiting for longer than
// the repeat delay. Ctrl+A would then type an "a", and a held Return would answer a second question.
VirtualDesktop::VirtualDesktop(int width, int height)
    : width_(width),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0", std::to_string(width) + "x" + std::to_string(height) + "x24",
               "-fbdir", folder_.Root(), "-nolisten", "tcp", "-noreset", "-nocursor", "-r"}),
      display_(":" + server_.ReadLine()) {
    if (display_ == ":") throw std::runtime_error("Xvfb did not start");
    // The server keeps its screen in a picture file that ends with the pixels.
    screenFile_ = MapFile(folder_ / ScreenFileName);
    pixels_ = reinterpret_cast<const std::uint32_t*>(screenFile_.last(sizeof(*pixels_) * width * height).data());
    connection_ = XOpenDisplay(display_.c_str());
    if (!connection_) throw std::runtime_error("cannot reach the virtual screen");
    XSetErrorHandler(IgnoreError);
    KeepDescendants();

    windowManager_ = Start({"openbox", "--startup", "echo ready"});
    // It may first remark on its configuration.
    for (std::string line; (line = windowManager_->ReadLine()) != "ready";) {
        if (line.empty()) throw std::runtime_error("the window manager did not start");
    }
}

VirtualDesktop::~VirtualDesktop() {
    XCloseDisplay(connection_);
    munmap(const_cast<std::byte*>(screenFile_.data()), screenFile_.size());
}

Words VirtualDesktop::Settings() const {
    return {"DISPLAY=" + display_,
            "QT_QPA_PLATFORM=xcb",
            "LC_ALL=C.UTF-8",
            "HOME=" + folder_.Root().string(),
            "XDG_RUNTIME_DIR=" + folder_.Root().string(),
            "SDL_AUDIODRIVER=disk",
            "SDL_DISKAUDIOFILE=" + SoundFile().string()};
}

std::unique_ptr<Process> VirtualDesktop::Start(const Words& command) const {
    return std::make_unique<Process>(command, Settings());
}

std::string VirtualDesktop::Xdotool(const Words& words) const {
    Words command{"sh", "-c", "exec xdotool \"$@\" 2>/dev/null", "xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    const auto tool = Start(command);
    std::string output;
    for (std::string line; !(line = tool->ReadLine()).empty();) output += (output.empty() ? "" : " ") + line;
    return output;
}

bool VirtualDesktop::Uses(const std::string& program) {
    const pid_t process = ActiveProcess();
    if (!RunsUnderThis(process) || ProgramName(process) != program) return false;
    inUse_ = process;
    return true;
}

// A program's windows close only as the server sees its end, which may be later than the end itself.
bool VirtualDesktop::Left() const {
    return inUse_ != 0 && !RunsUnderThis(inUse_) && !HasWindows(connection_, DefaultRootWindow(connection_), inUse_, 2);
}

pid_t VirtualDesktop::ActiveProcess() const {
    return ProcessOf(connection_, FocusedWindow(connection_));
}

// The window manager may take its time to give a new window the keyboard, or to give it back once one has closed, and
// meanwhile keys would go to no window or to the wrong one.
void VirtualDesktop::AwaitKeyboard() const {
    if (inUse_ == 0 || Eventually([this] { return ActiveProcess() == inUse_; })) return;
    throw std::runtime_error("the keyboard stays with \"" + ActiveTitle() + "\", not with the program in use");
}

void VirtualDesktop::MoveTo(Point at) const {
    AwaitKeyboard();
    Xdotool({"mousemove", std::to_string(at.X), std::to_string(at.Y)});
}

// The window manager may hold the mouse for itself from the press on, until it has looked at the click, and keys sent
// meanwhile would overtake it. The window has the click once the server no longer holds the button down.
void VirtualDesktop::Click(Point at, MouseButton button) const {
    MoveTo(at);
    Xdotool({"click", button == MouseButton::Left ? "1" : "3"});
    const auto released = [this] {
        ::Window root = None, child = None;
        int x = 0, y = 0, inX = 0, inY = 0;
        unsigned state = 0;
        XQueryPointer(connection_, DefaultRootWindow(connection_), &root, &child, &x, &y, &inX, &inY, &state);
        return (state & (Button1Mask | Button2Mask | Button3Mask)) == 0;
    };
    if (!Eventually(released)) throw std::runtime_error("the click never reached a window");
}

void VirtualDesktop::Keys(const Words& keys) const {
    Words words{"key"};
    words.insert(words.end(), keys.begin(), keys.end());
    AwaitKeyboard();
    Xdotool(words);
}

// xdotool would lend a free key each letter that the layout lacks, and take it back at once, while the program may not
// yet have read the map: it would then read another letter, or none. So that key keeps its letter.
void VirtualDesktop::Type(const std::string& utf8) const {
    Words keys;
    for (const char32_t letter : Letters(utf8)) keys.push_back(KeyFor(letter));
    Keys(keys);
}

std::string VirtualDesktop::KeyFor(char32_t letter) const {
    // The symbols of the first 256 letters are their numbers; those of the rest, their numbers with a high bit set.
    KeySym symbol = letter < 0x100 ? letter : 0x1000000 | letter;
    int low = 0, high = 0, perKey = 0;
    XDisplayKeycodes(connection_, &low, &high);
    KeySym* const map = XGetKeyboardMapping(connection_, low, high - low + 1, &perKey);
    const std::span symbols(map, static_cast<std::size_t>(high - low + 1) * perKey);
    bool found = std::ranges::find(symbols, symbol) != symbols.end();
    for (int key = low; !found && key <= high; ++key) {
        if (std::ranges::count(symbols.subspan((key - low) * perKey, perKey), NoSymbol) < perKey) continue;
        XChangeKeyboardMapping(connection_, key, 1, &symbol, 1);
        XSync(connection_, False);
        found = true;
        // The window manager reads the whole map anew at each change, which takes it a while; the window that the
        // next key opens, which it has to frame, would wait behind that.
        AwaitWindowManager();
    }
    XFree(map);
    const char* name = letter < 0x100 ? XKeysymToString(symbol) : nullptr;
    if (!found || (letter < 0x100 && !name)) throw std::runtime_error("no key gives a letter to be typed");
    if (name) return name;
    char unicode[16];
    std::snprintf(unicode, sizeof unicode, "U%04X", static_cast<unsigned>(letter));
    return unicode;
}

// The window manager takes what reaches it in turn: once it has told a window that it never framed how wide a frame
// would be, it has taken all that came before the question.
void VirtualDesktop::AwaitWindowManager() const {
    const ::Window asking = XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1, 1, 0, 0, 0);
    XEvent question{};
    question.xclient.type = ClientMessage;
    question.xclient.window = asking;
    question.xclient.message_type = XInternAtom(connection_, "_NET_REQUEST_FRAME_EXTENTS", False);
    question.xclient.format = 32;
    XSendEvent(connection_, DefaultRootWindow(connection_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &question);
    XFlush(connection_);
    const bool answered = Eventually([&] { return !Property(connection_, asking, "_NET_FRAME_EXTENTS").empty(); });
    XDestroyWindow(connection_, asking);
    if (!answered) throw std::runtime_error("the window manager does not answer");
}

void VirtualDesktop::UseLayout(const std::string& layout) const {
    Start({"setxkbmap", layout})->ReadLine();
}

std::string VirtualDesktop::ActiveProgram() const {
    const pid_t process = ActiveProcess();
    return RunsUnderThis(process) ? ProgramName(process) : "";
}

Rect VirtualDesktop::ActiveWindow() const {
    return PlaceOf(ActiveWindowId());
}

Rect VirtualDesktop::PlaceOf(unsigned long window) const {
    ::Window root = None, child = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (window == None || !XGetGeometry(connection_, window, &root, &x, &y, &width, &height, &border, &depth) ||
        !XTranslateCoordinates(connection_, window, root, 0, 0, &x, &y, &child)) {
        return {};
    }
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

// The window manager says how far its frame reaches beyond the window on each side, once it has framed it.
std::optional<Rect> VirtualDesktop::FrameOf(unsigned long window) const {
    std::istringstream extents(Property(connection_, window, "_NET_FRAME_EXTENTS"));
    int left = 0, right = 0, top = 0, bottom = 0;
    if (!(extents >> left >> right >> top >> bottom)) return std::nullopt;
    const Rect place = PlaceOf(window);
    return Rect{place.Left - left, place.Top - top, left + place.Width + right, top + place.Height + bottom};
}

std::string VirtualDesktop::ShownTitle(unsigned long window) const {
    return Property(connection_, window, "_NET_WM_VISIBLE_NAME");
}

std::string VirtualDesktop::ActiveTitle() const {
    const ::Window window = ActiveWindowId();
    const std::string title = Property(connection_, window, "_NET_WM_NAME");
    return title.empty() ? Property(connection_, window, "WM_NAME") : title;
}

unsigned long VirtualDesktop::ActiveWindowId() const {
    return FocusedWindow(connection_);
}

std::string VirtualDesktop::ActiveWindowActions() const {
    const auto tool = Start({"sh", "-c", "exec xprop -id \"$1\" _NET_WM_ALLOWED_ACTIONS 2>/dev/null", "xprop",
                             std::to_string(ActiveWindowId())});
    return tool->ReadLine();
}

Color VirtualDesktop::ColorAt(Point at) const {
    const std::uint32_t pixel = static_cast<const volatile std::uint32_t*>(pixels_)[at.Y * width_ + at.X];
    return Rgb(Blue(pixel), Green(pixel), Red(pixel));
}

int VirtualDesktop::CountPixels(Rect area, const std::function<bool(Color)>& matches) const {
    int count = 0;
    for (int y = area.Top; y < area.Bottom(); ++y) {
        for (int x = area.Left; x < area.Right(); ++x) count += matches(ColorAt({x, y})) ? 1 : 0;
    }
    return count;
}

std::size_t VirtualDesktop::Fingerprint(Rect area) const {
    std::size_t print = 0;
    CountPixels(area, [&print](Color color) { return print = print * 31 + color; });
    return print;
}

void VirtualDesktop::SaveScreen(const Path& xwdFile) const {
    std::filesystem::copy_file(folder_ / ScreenFileName, xwdFile, std::filesystem::copy_options::overwrite_existing);
}

Rect DesignedPlace(const WindowDesign& design, ControlId control) {
    const auto row = std::ranges::find(design.Controls, control, &ControlDesign::Id);
    if (row == design.Controls.end()) return {};
    const Rect container = DesignedPlace(design, row->Container);
    return {container.Left + row->Bounds.Left, container.Top + row->Bounds.Top, row->Bounds.Width, row->Bounds.Height};
}

}  // namespace zentrova
