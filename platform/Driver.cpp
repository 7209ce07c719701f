/*
 * Plays a user by sending made-up toolkit events into the main window's own mouse and key routing.
 * A point goes from a control's units to twips and then to frame pixels before Peer sends it. Peer
 * keeps the pointer's position and the held buttons between calls, so a press or release lands
 * where the last move ended. Sound, dialog, clock and display requests go to the shared Toolkit()
 * state or to the dialog readers instead. Mouse and key calls need a main window.
 */
#include "platform/Driver.h"

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/FileChooser.h"
#include "platform/toolkit/Printing.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// Aborts through qFatal when no window exists, so callers use the reference without a check of
// their own.
WindowPeer& MainWindow() {
    if (!Toolkit().MainWindow) qFatal("There is no window to drive.");
    return *Toolkit().MainWindow;
}

Qt::MouseButton ToolkitButton(MouseButton button) {
    if (button == MouseButton::Left) return Qt::LeftButton;
    if (button == MouseButton::Right) return Qt::RightButton;
    return button == MouseButton::Middle ? Qt::MiddleButton : Qt::NoButton;
}

// In the frame's pixels, of a point in twips from a control's corner.
QPointF InFrame(const Control& control, QPointF twips) {
    return MainWindow().ToFrame(control.Native().Corner() + twips);
}

QPointF InFrame(const Control& control, Point at) {
    return InFrame(control, control.Native().OwnUnits().ToTwips(at.X, at.Y));
}

// Takes fractions of the control's box: in a box of 600 by 200 twips, 0.75 across and 0.25 down is
// the point 450, 50.
QPointF Share(const Control& control, double across, double down) {
    const QSizeF size = control.Native().Box().size();
    return InFrame(control, QPointF(size.width() * across, size.height() * down));
}

void SendKey(QEvent::Type type, int key, Modifiers keys, const QString& text) {
    MainWindow().Keys.Route(QKeyEvent(type, key, ToolkitModifiers(keys), text));
}

void StrikeKey(int key, Modifiers keys, const QString& text) {
    SendKey(QEvent::KeyPress, key, keys, text);
    SendKey(QEvent::KeyRelease, key, keys, text);
}

// The key's code doubles as its upper-case letter, which is lowered unless Shift is held. Keys
// ordered before A, other than the space, carry no text.
QString TextOf(Key key, Modifiers keys) {
    if (key == Key::Space) return " ";
    const QChar letter(static_cast<char16_t>(key));
    return key < Key::A ? QString() : keys.Shift ? QString(letter) : QString(letter.toLower());
}

}  // namespace

class Driver::Peer {
public:
    void Move(QPointF to, Modifiers keys = {}) {
        position_ = to;
        MainWindow().Mouse.ForgetPosition();
        Send(QEvent::MouseMove, MouseButton::None, keys);
    }

    void Send(QEvent::Type type, MouseButton button, Modifiers keys = {}) {
        const Qt::MouseButton changed = ToolkitButton(button);
        // The held buttons change before the event is built, because a toolkit event reports the
        // state after the change: a press includes its own button and a release no longer does.
        // With Left held, pressing Right reports both. A plain move changes nothing here.
        if (changed != Qt::NoButton) held_.setFlag(changed, type != QEvent::MouseButtonRelease);
        QMouseEvent event(type, position_, position_, changed, held_, ToolkitModifiers(keys));
        MainWindow().Mouse.Route(event);
    }

    void Click(QPointF at, MouseButton button = MouseButton::Left) {
        Move(at);
        Send(QEvent::MouseButtonPress, button);
        Send(QEvent::MouseButtonRelease, button);
    }

private:
    QPointF position_;
    Qt::MouseButtons held_;
};

Driver::Driver(Application&) : peer_(std::make_unique<Peer>()) {}

Driver::~Driver() = default;

DesktopRecord& Driver::Desktop() {
    return Toolkit().Record;
}

void Driver::MoveTo(const Control& control, Point at, Modifiers keys) {
    peer_->Move(InFrame(control, at), keys);
}

void Driver::MoveTo(const Control& control) {
    peer_->Move(Share(control, 0.5, 0.5));
}

void Driver::Press(MouseButton button, Modifiers keys) {
    peer_->Send(QEvent::MouseButtonPress, button, keys);
}

void Driver::Release(MouseButton button, Modifiers keys) {
    peer_->Send(QEvent::MouseButtonRelease, button, keys);
}

void Driver::Click(const Control& control, MouseButton button) {
    peer_->Click(Share(control, 0.5, 0.5), button);
}

void Driver::Click(const Control& control, Point at, MouseButton button) {
    peer_->Click(InFrame(control, at), button);
}

// The second press is replaced by a double-click event, as the toolkit itself does it: press,
// release, double click, release. The last two reuse the position that Click left behind.
void Driver::DoubleClick(const Control& control, Point at) {
    Click(control, at);
    peer_->Send(QEvent::MouseButtonDblClick, MouseButton::Left);
    Release();
}

// The entry is revealed while the argument is worked out, so any scrolling is over before the
// pointer moves.
void Driver::ClickItem(const ListBox& list, int index) {
    peer_->Click(InFrame(list, RevealItem(list.Native(), index)));
}

void Driver::ClickCell(const GridBox& grid, int row, int column, MouseButton button) {
    peer_->Click(InFrame(grid, RevealCell(grid.Native(), row, column)), button);
}

// The points lie in the upper right and the lower left quarter, so one pair fits arrows that are
// stacked as well as arrows side by side.
void Driver::ClickSpin(const SpinButton& spin, bool up) {
    peer_->Click(up ? Share(spin, 0.75, 0.25) : Share(spin, 0.25, 0.75));
}

void Driver::KeyDown(Key key, Modifiers keys) {
    SendKey(QEvent::KeyPress, ToolkitKey(key), keys, TextOf(key, keys));
}

void Driver::KeyUp(Key key, Modifiers keys) {
    SendKey(QEvent::KeyRelease, ToolkitKey(key), keys, {});
}

void Driver::PressKey(Key key, Modifiers keys) {
    KeyDown(key, keys);
    KeyUp(key, keys);
}

void Driver::Type(std::string_view utf8) {
    for (QChar character : QString::fromUtf8(utf8)) {
        if (character.script() == QChar::Script_Greek) {
            // Decomposition puts the bare letter first and its accents after it. An iota with both
            // accents becomes a dead acute, a dead diaeresis with Shift, and then the plain iota,
            // so the key and the Shift state below come from the bare letter.
            const QString parts = QString(character).normalized(QString::NormalizationForm_D);
            character = parts.front();
            if (parts.contains(Tonos)) StrikeKey(Qt::Key_Dead_Acute, Held::None, {});
            if (parts.contains(Dialytika)) StrikeKey(Qt::Key_Dead_Diaeresis, Held::Shift, {});
        }
        // The toolkit's codes for Latin letter keys are those of the capitals, so "a" and "A" both
        // strike key 65 and differ only in Shift and text.
        const int key = character == '\n' ? static_cast<int>(Qt::Key_Return) : character.toUpper().unicode();
        StrikeKey(key, {.Shift = character.isUpper()}, character);
    }
}

void Driver::RequestClose() {
    static_cast<Window*>(MainWindow().Owner)->CloseRequested();
}

void Driver::Advance(int milliseconds) {
    Toolkit().Time.Advance(milliseconds);
}

void Driver::WhileWaiting(std::function<void()> act) {
    Toolkit().WhileWaiting = std::move(act);
}

// The second call delivers what handlers posted during the first, such as further paint requests.
void Driver::Repaint() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

std::vector<Driver::DialogTexts> Driver::PrintDialogTexts(const Path& folder) {
    return ReadPrintDialog(folder);
}

Driver::PrintDialogStart Driver::PrintDialogOpening(const PrintJob& job) {
    return ReadPrintDialogStart(job);
}

std::vector<std::string> Driver::SaveDialogTexts(const FileDialog& dialog) {
    return ReadSaveDialog(dialog);
}

std::string Driver::SaveDialogRefusal(const FileDialog& dialog, const std::string& typed) {
    return ReadSaveRefusal(dialog, typed);
}

bool Driver::IsReachable(const Control& control) const {
    return control.Native().IsReachable();
}

Color Driver::ColorAt(const Control& control, Point at) {
    const QPointF point = InFrame(control, at);
    // The small addition keeps rounding errors from picking the neighbouring pixel: 11.9999999
    // counts as pixel 12, not 11.
    const QPoint pixel(Nearest(std::floor(point.x() + 1e-6)), Nearest(std::floor(point.y() + 1e-6)));
    Repaint();
    const QImage shown = MainWindow().Shown();
    // A point outside the picture gives Black.
    return shown.valid(pixel) ? FromQColor(shown.pixelColor(pixel)) : Black;
}

bool Driver::SaveScreenshot(const Path& png) {
    Repaint();
    return MainWindow().Shown().save(ToFileName(png), "PNG");
}

// May be called before there is a window. The size is then only stored, and the pointer is tested
// here because MainWindow() would abort.
void Driver::SetDisplaySize(int width, int height) {
    Toolkit().PretendedDisplay = {width, height};
    if (Toolkit().MainWindow) MainWindow().FitDisplay();
}

}  // namespace zentrova
