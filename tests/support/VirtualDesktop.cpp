#include "support/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
    keyboard_ = XOpenDisplay(display_.c_str());
    if (!keyboard_) throw std::runtime_error("cannot reach the keyboard map");

    windowManager_ = Start({"openbox", "--startup", "echo ready"});
    // It may first remark on its configuration.
    for (std::string line; (line = windowManager_->ReadLine()) != "ready";) {
        if (line.empty()) throw std::runtime_error("the window manager did not start");
    }
}

VirtualDesktop::~VirtualDesktop() {
    XCloseDisplay(keyboard_);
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

void VirtualDesktop::MoveTo(Point at) const {
    Xdotool({"mousemove", std::to_string(at.X), std::to_string(at.Y)});
}

void VirtualDesktop::Click(Point at, MouseButton button) const {
    MoveTo(at);
    Xdotool({"click", button == MouseButton::Left ? "1" : "3"});
}

void VirtualDesktop::Keys(const Words& keys) const {
    Words words{"key"};
    words.insert(words.end(), keys.begin(), keys.end());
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
    XDisplayKeycodes(keyboard_, &low, &high);
    KeySym* const map = XGetKeyboardMapping(keyboard_, low, high - low + 1, &perKey);
    const std::span symbols(map, static_cast<std::size_t>(high - low + 1) * perKey);
    bool found = std::ranges::find(symbols, symbol) != symbols.end();
    for (int key = low; !found && key <= high; ++key) {
        if (std::ranges::count(symbols.subspan((key - low) * perKey, perKey), NoSymbol) < perKey) continue;
        XChangeKeyboardMapping(keyboard_, key, 1, &symbol, 1);
        XSync(keyboard_, False);
        found = true;
    }
    XFree(map);
    const char* name = letter < 0x100 ? XKeysymToString(symbol) : nullptr;
    if (!found || (letter < 0x100 && !name)) throw std::runtime_error("no key gives a letter to be typed");
    if (name) return name;
    char unicode[16];
    std::snprintf(unicode, sizeof unicode, "U%04X", static_cast<unsigned>(letter));
    return unicode;
}

void VirtualDesktop::UseLayout(const std::string& layout) const {
    Start({"setxkbmap", layout})->ReadLine();
}

std::string VirtualDesktop::ActiveProgram() const {
    std::error_code gone;
    return std::filesystem::read_symlink("/proc/" + Xdotool({"getactivewindow", "getwindowpid"}) + "/exe", gone)
        .filename();
}

Rect VirtualDesktop::ActiveWindow() const {
    // The corner is found by putting the mouse on it, as the reported position counts the window's frame twice.
    Xdotool({"getactivewindow", "mousemove", "--window", "%1", "0", "0"});
    const std::string facts = Xdotool({"getmouselocation", "getactivewindow", "getwindowgeometry", "--shell"});
    const auto number = [&](const std::string& name) {
        return std::stoi(facts.substr(facts.find(name) + name.size()));
    };
    return {number("x:"), number("y:"), number("WIDTH="), number("HEIGHT=")};
}

std::string VirtualDesktop::ActiveTitle() const {
    return Xdotool({"getactivewindow", "getwindowname"});
}

std::string VirtualDesktop::ActiveWindowActions() const {
    const auto tool =
        Start({"sh", "-c", "exec xprop -id \"$(xdotool getactivewindow)\" _NET_WM_ALLOWED_ACTIONS 2>/dev/null"});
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
