/*
 * Offers each key to the window and the focused control, first as a key event, then as typed
 * characters, and last to the control's own handling or, for Tab, to the move to the next control.
 * Handlers may move the focus at any step, so it is checked again before each call to the control.
 * The focused control changes only in Focus.
 */
#include "platform/toolkit/KeyRouter.h"

#include <utility>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// The panel on the window that holds the control.
const Control::Peer* Outermost(const Control::Peer* peer) {
    while (peer->Parent && peer->Parent->Parent) peer = peer->Parent;
    return peer;
}

// Leaves out what the code page lacks.
std::string Characters(const QString& typed) {
    // A '?' that was not typed stands for a character that the code page lacks.
    std::string characters = FromQString(typed);
    if (!typed.contains('?')) std::erase(characters, '?');
    return characters;
}

}  // namespace

void KeyRouter::Route(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    // A key held down repeats its presses, but gives a single release.
    if (!window_.Enabled || (!down && event.isAutoRepeat())) return;
    const KeyEvent key = KeyOf(event);
    const QString typed = down ? accents_.Type(event) : QString();
    // Digits, signs and keys without text leave the last answer as it was.
    if (!typed.isEmpty() && typed.front().isLetter()) greek_ = typed.front().script() == QChar::Script_Greek;
    const std::string characters = Characters(typed);

    // The widgets know their shortcuts by the Latin letters.
    QKeyEvent plain(event.type(), key.Keys.Ctrl && key.Code != Key::Other ? ToolkitKey(key.Code) : event.key(),
                    event.modifiers(), ToQString(characters), event.isAutoRepeat());
    Control::Peer* const target = focused_;
    // Without a focused control the window gets the key whatever the preview setting.
    const bool previewed = !target || (preview_ && !target->UsesKey(plain));
    // A handler that moves the focus has used the key up.
    const auto stillFocused = [&] { return target && focused_ == target; };

    if (previewed) (down ? window_.Owner->KeyDown : window_.Owner->KeyUp)(key);
    if (stillFocused()) (down ? target->Owner->KeyDown : target->Owner->KeyUp)(key);
    for (const char character : characters) {
        if (previewed) window_.Owner->KeyPress(character);
        if (stillFocused()) target->Owner->KeyPress(character);
    }
    if (!stillFocused()) return;
    if (key.Code != Key::Tab) return target->OnKey(plain);
    if (down && !target->IsContainer()) FocusNext(key.Keys.Shift);
}

void KeyRouter::Focus(Control::Peer* peer) {
    if (peer == focused_) return;
    // Changed before any handler runs, so that LostFocus already finds the new control in place.
    Control::Peer* const old = std::exchange(focused_, peer);
    accents_.Forget();
    // A picture box shows no sign of the focus, and the toolkit would paint all of it again.
    if (peer && !peer->IsContainer()) {
        peer->Widget->setFocus(Qt::MouseFocusReason);
    } else if (QWidget* widget = window_.Frame().focusWidget()) {
        widget->clearFocus();
    }
    if (old) old->Owner->LostFocus();
    // LostFocus may have moved the focus on, and then this control never had it.
    if (peer && focused_ == peer) peer->Owner->GotFocus();
}

void KeyRouter::FocusFirst() {
    for (Control::Peer* child : window_.Children) {
        const bool fills = child->Kind == ControlKind::GridBox || child->Kind == ControlKind::PictureBox;
        if (!focused_ && fills && child->IsReachable() && !child->Is(Style::NoFocus)) Focus(child);
    }
}

// Needs a focused control, which is in the list even if it is no stop itself, so the search finds
// it. With stops A, B and C, going on from C wraps round to A; backward, the reversed list leads
// from A to C.
void KeyRouter::FocusNext(bool backward) {
    std::vector<Control::Peer*> stops;
    for (const Control* control : window_.Controls) {
        Control::Peer& peer = control->Native();
        const bool isStop = peer.TakesFocus() && !peer.IsContainer() && !peer.Is(Style::NoFocus) && peer.IsReachable();
        if (&peer == focused_ || (isStop && Outermost(peer.Parent) == Outermost(focused_->Parent)))
            stops.push_back(&peer);
    }
    if (backward) std::ranges::reverse(stops);
    const auto next = std::ranges::find(stops, focused_) + 1;
    window_.Frame().setAttribute(Qt::WA_KeyboardFocusChange);
    Focus(next == stops.end() ? stops.front() : *next);
}

}  // namespace zentrova
