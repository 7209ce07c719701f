#pragma once

#include <memory>
#include <string>

#include "platform/Design.h"
#include "platform/Event.h"
#include "platform/Font.h"
#include "platform/Input.h"

namespace zentrova {

// Custom is the picture "pointer" of the program folder, its hot spot at the top-left corner.
enum class MousePointer { Arrow, Custom, SizeNorthSouth, SizeWestEast, Hand };

// What all controls have. A window makes its controls from its design and owns them.
//
// A value that code sets raises the control's event at once, as the user's change would, but only if it is a change.
// Mouse events go to the control that was pressed until the release. If that control is hidden or disabled meanwhile,
// they carry on to the control under the mouse. A disabled control passes its mouse events to its container, in the
// container's units; but a disabled container swallows its own and its children's.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind Kind() const;
    ControlId Id() const;
    Control* Container() const;

    // In the container's units, and read back exactly as set.
    Rect Bounds() const;
    int Left() const { return Bounds().Left; }
    int Top() const { return Bounds().Top; }
    int Width() const { return Bounds().Width; }
    int Height() const { return Bounds().Height; }
    Point Position() const { return {Left(), Top()}; }
    void SetBounds(Rect bounds);
    void Move(Point to) { SetBounds({to.X, to.Y, Width(), Height()}); }
    void SetLeft(int left) { Move({left, Top()}); }
    void SetTop(int top) { Move({Left(), top}); }
    void SetWidth(int width) { SetBounds({Left(), Top(), width, Height()}); }
    void SetHeight(int height) { SetBounds({Left(), Top(), Width(), height}); }

    // The control's own states, whatever those of its container are.
    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    void BringToFront();
    void SendToBack();
    // Does nothing while the control, or a container of it, is hidden or disabled.
    void SetFocus();
    bool HasFocus() const;
    // A control shown in place of the one pressed takes the rest of the press: its moves, wherever they go, and its
    // release. Nothing happens when no button is held.
    void TakePress();
    void SetMousePointer(MousePointer pointer);

    // Sliders, scroll bars, spin buttons, lines, shapes, timers and the sequencer have no font; only panels, frames,
    // labels, buttons, options and check boxes have a caption. A button with a picture does not show its caption.
    bool HasFont() const;
    bool HasCaption() const;
    const std::string& Caption() const;
    void SetCaption(const std::string& caption);
    const std::string& ToolTipText() const;
    void SetToolTipText(const std::string& text);
    const std::string& Tag() const;
    void SetTag(const std::string& tag);

    void SetFont(const FontStyle& style);
    void SetFontName(const std::string& name);
    const FontStyle& TextStyle() const;

    Color ForeColor() const;
    void SetForeColor(Color color);
    Color BackColor() const;
    void SetBackColor(Color color);

    // A double click gives MouseDown, MouseUp, Click, then DblClick and MouseUp on a control that has a DblClick
    // handler; on any other it is two whole clicks.
    Event<MouseEvent> MouseDown;
    Event<MouseEvent> MouseMove;
    Event<MouseEvent> MouseUp;
    // Of a list, an option or a check box: the selection changed, or the user clicked the selected entry or option.
    // Of any other control: the left button was pressed and released on it.
    Event<> Click;
    Event<> DblClick;
    Event<KeyEvent> KeyDown;
    Event<KeyEvent> KeyUp;
    // A typed character of the Greek code page, its dead-key accent included. Control characters are not reported.
    Event<char> KeyPress;
    Event<> GotFocus;
    Event<> LostFocus;
    // A label's caption, a text box's text, or a slider's or scroll bar's value has changed.
    Event<> Change;

    class Peer;
    explicit Control(std::unique_ptr<Peer> peer);
    Peer& Native() const { return *peer_; }

private:
    std::unique_ptr<Peer> peer_;
};

}  // namespace zentrova
