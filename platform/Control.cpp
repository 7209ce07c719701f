/*
 * Keeps the state common to all controls in a Peer and passes changes on to the screen. Most
 * setters store the value through Assign and go on only if it differs, so repeating a value costs
 * no repaint. Peers form a tree through Parent and Children, and a peer without a parent is the
 * window itself. Host leads to what the window shares among its controls, such as the keyboard
 * focus and the mouse.
 */
#include "platform/Control.h"

#include "platform/toolkit/ControlPeer.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// Whether that was a change.
template <typename Value>
bool Assign(Value& field, const Value& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// The parent's list runs from front to back, so the front is its beginning. A control with a
// widget is also raised or lowered in Qt; one without has to be painted again. The window has no
// siblings, so nothing happens to it.
void Restack(Control::Peer& peer, bool toFront) {
    if (!peer.Parent) return;
    std::vector<Control::Peer*>& order = peer.Parent->Children;
    std::erase(order, &peer);
    order.insert(toFront ? order.begin() : order.end(), &peer);
    if (!peer.Widget) return peer.Refresh();
    toFront ? peer.Widget->raise() : peer.Widget->lower();
}

}  // namespace

Control::Control(std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
    // The way back from a peer to its control; Container depends on it.
    peer_->Owner = this;
}

Control::~Control() = default;

ControlKind Control::Kind() const {
    return peer_->Kind;
}

ControlId Control::Id() const {
    return peer_->Id;
}

// Null for the window itself.
Control* Control::Container() const {
    return peer_->Parent ? peer_->Parent->Owner : nullptr;
}

Rect Control::Bounds() const {
    return peer_->Bounds;
}

void Control::SetBounds(Rect bounds) {
    if (Assign(peer_->Bounds, bounds)) peer_->Reposition();
}

bool Control::Visible() const {
    return peer_->Visible;
}

void Control::SetVisible(bool visible) {
    if (!Assign(peer_->Visible, visible)) return;
    // The window is shown or hidden as a whole, by its host.
    if (!peer_->Parent) return peer_->Host.ShowOrHide();
    if (!visible) {
        peer_->Refresh();
        // Runs after Visible is false, so that the window can let go of controls that this has put
        // out of reach.
        peer_->Host.DropUnreachable();
        return;
    }
    peer_->RefreshTree(false);
}

bool Control::Enabled() const {
    return peer_->Enabled;
}

void Control::SetEnabled(bool enabled) {
    if (!Assign(peer_->Enabled, enabled)) return;
    peer_->Refresh();
    // Enabling puts nothing out of reach, so this is for disabling alone.
    if (!enabled) peer_->Host.DropUnreachable();
}

void Control::BringToFront() {
    Restack(*peer_, true);
}

void Control::SendToBack() {
    Restack(*peer_, false);
}

// Does nothing for a control that cannot be reached. For the window, the focus is first taken from
// whichever control has it.
void Control::SetFocus() {
    if (!peer_->IsReachable()) return;
    if (!peer_->Parent) peer_->Host.Keys.Focus(nullptr);
    if (peer_->TakesFocus()) peer_->Host.Keys.Focus(peer_.get());
}

void Control::TakePress() {
    peer_->Host.Mouse.TakePress(*peer_);
}

bool Control::HasFocus() const {
    return peer_->Host.Keys.Focused() == peer_.get();
}

void Control::SetMousePointer(MousePointer pointer) {
    // Wrapped in an optional because the field is one, and Assign needs both sides of the same
    // type.
    if (Assign(peer_->Pointer, std::optional(pointer))) peer_->Host.Mouse.ShowPointer();
}

bool Control::HasFont() const {
    using enum ControlKind;
    return HasCaption() || Kind() == PictureBox || Kind() == TextBox || Kind() == ListBox || Kind() == GridBox;
}

bool Control::HasCaption() const {
    using enum ControlKind;
    const ControlKind kind = Kind();
    return kind == PanelBox || kind == FrameBox || kind == TextLabel || kind == Button || kind == OptionButton ||
           kind == CheckBox;
}

const std::string& Control::Caption() const {
    return peer_->Caption;
}

void Control::SetCaption(const std::string& caption) {
    if (!Assign(peer_->Caption, caption)) return;
    peer_->Refresh();
    // Raised after the new caption is stored, and not when the same caption is set again.
    if (Kind() == ControlKind::TextLabel) Change();
}

const std::string& Control::ToolTipText() const {
    return peer_->ToolTip;
}

void Control::SetToolTipText(const std::string& text) {
    peer_->ToolTip = text;
}

const std::string& Control::Tag() const {
    return peer_->Tag;
}

void Control::SetTag(const std::string& tag) {
    peer_->Tag = tag;
}

void Control::SetFont(const FontStyle& style) {
    // The exchange stores the style and hands back the old one for the comparison.
    if (std::exchange(peer_->Face, style) != style) peer_->Refresh();
}

void Control::SetFontName(const std::string& name) {
    // Replaces the name and carries over the size, bold and italic now in use.
    SetFont({name, TextStyle().Size, TextStyle().Bold, TextStyle().Italic});
}

const FontStyle& Control::TextStyle() const {
    return peer_->TextStyle();
}

Color Control::ForeColor() const {
    return peer_->ForeColor;
}

void Control::SetForeColor(Color color) {
    if (Assign(peer_->ForeColor, color)) peer_->Refresh();
}

Color Control::BackColor() const {
    return peer_->BackColor;
}

void Control::SetBackColor(Color color) {
    if (!Assign(peer_->BackColor, color)) return;
    // A new colour erases the drawing but leaves the background picture; setting the same colour
    // again returns above and keeps both. The cast is sound because MakeContainer builds that kind
    // as a PictureBox.
    if (Kind() == ControlKind::PictureBox) static_cast<PictureBox*>(this)->Clear();
    peer_->Refresh();
}

}  // namespace zentrova
