/*
 * Puts command buttons, options and check boxes behind one peer, which wraps the matching Qt
 * widget. Mouse and keys end in OnClick, which either changes the state through Check or raises a
 * plain click; the program's own calls go straight to Check. The state lives in Checked, and Apply
 * copies it to the widget, so Qt never decides it.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Typeface.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// A command button, an option or a check box.
class ButtonPeer : public Control::Peer {
public:
    ButtonPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : Peer(window, parent, design),
          Checked(Is(Style::Checked)),
          picture_(Picture::Named(design.Picture)),
          group_(design.Group),
          button_(MakeWidget()) {
        button_.setCheckable(Kind != ControlKind::Button);
        // Qt would otherwise make all radio buttons of one parent exclude each other; Check does
        // this by group instead.
        button_.setAutoExclusive(false);
    }

    bool TakesFocus() const override { return true; }

    void OnMouse(const MouseInput& input) override { button_.setDown(input.Inside && input.Held & Qt::LeftButton); }
    void OnPressLost() override { button_.setDown(false); }

    // A check box flips and an option that is off turns on, both raising their click from within
    // Check. A command button, or an option that is already on, only raises the click.
    void OnClick(bool inside) override {
        if (!inside) return;
        if (Kind == ControlKind::CheckBox) return Check(!Checked);
        if (Kind == ControlKind::OptionButton && !Checked) return Check(true);
        Owner->Click();
    }

    // Repeats and keys with a modifier are ignored, so holding Space clicks once. Enter works on
    // command buttons alone.
    void OnKey(QKeyEvent& event) override {
        const KeyEvent key = KeyOf(event);
        if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || key.Keys != Held::None) return;
        if (key.Code == Key::Space || (key.Code == Key::Enter && Kind == ControlKind::Button)) OnClick(true);
    }

    // Clears the option's group before raising the click, so that a handler finds at most this one
    // chosen. Options that lose their mark raise no click, nor does one that is deselected; a
    // check box raises it both ways.
    void Check(bool checked) {
        if (checked == Checked) return;
        for (Peer* sibling : Parent->Children) {
            if (Kind != ControlKind::OptionButton || sibling->Kind != Kind) continue;
            // The cast relies on MakeButton giving every option this peer class.
            auto& option = static_cast<ButtonPeer&>(*sibling);
            if (option.group_ == group_ && std::exchange(option.Checked, false)) option.Refresh();
        }
        Checked = checked;
        Refresh();
        if (checked || Kind == ControlKind::CheckBox) Owner->Click();
    }

    bool Checked;

protected:
    void Apply() override {
        Peer::Apply();
        button_.setChecked(Checked);
        // This has to follow the base class's Apply, which builds the palette anew and so also
        // removes the colour once the button is no longer checked.
        if (IsPushed() && Checked) {
            QPalette palette = button_.palette();
            palette.setColor(QPalette::Button, ToQColor(Theme::Chosen));
            button_.setPalette(palette);
        }
        picture_.IsEmpty() ? ShowCaption() : ShowPicture();
    }

private:
    // An option or a check box with a picture becomes a push button that stays down.
    bool IsPushed() const { return Kind == ControlKind::Button || picture_.Native(); }

    QAbstractButton& MakeWidget() {
        if (IsPushed()) return Make<QPushButton>();
        if (Kind == ControlKind::CheckBox) return Make<QCheckBox>();
        return Make<QRadioButton>();
    }

    void ShowPicture() {
        constexpr double Margin = 48;
        const QSizeF natural = picture_.Native()->Size;
        // A picture shrinks to fit but never grows: one of 600 by 300 twips on a box of 480 by 480
        // has 432 by 300 to fill, and is shown at 432 by 216.
        const QSizeF room = (Box().size() - QSizeF(Margin, Margin)).boundedTo(natural);
        const QSize size = (natural.scaled(room, Qt::KeepAspectRatio) * Scale()).toSize();
        const double ratio = button_.devicePixelRatio();
        QPixmap image = QPixmap::fromImage(picture_.Native()->Image(size * ratio));
        image.setDevicePixelRatio(ratio);
        button_.setIconSize(size);
        button_.setIcon(image);
    }

    // A caption that is too long for its place takes a second line if there is room for one, and else a smaller font.
    void ShowCaption() {
        constexpr double ButtonMargin = 60;
        constexpr double IndicatorWidth = 228;
        constexpr double SmallestShare = 0.7;
        const double room = Box().width() - (IsPushed() ? ButtonMargin : IndicatorWidth);
        const bool tall = Box().height() >= 2 * TextHeight(TextStyle());
        QStringList lines;
        for (const auto line : BreakLines(Caption, TextStyle(), tall ? std::optional(room) : std::nullopt)) {
            lines += CharactersIn(TextStyle().Name, line);
        }
        QString text = lines.join('\n');
        QFont font = WidgetFont();
        // The search starts from the full size at each call, so earlier shrinking doesn't add up.
        // A font of 20 pixels stops at 14, even if the caption is still too wide.
        const int smallest = std::max(1, Nearest(font.pixelSize() * SmallestShare));
        while (font.pixelSize() > smallest && QFontMetrics(font).size(0, text).width() > Pixels(room)) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        button_.setFont(font);
        // Qt reads a single ampersand as a shortcut mark. They are doubled only after measuring,
        // so the width is that of the visible text.
        button_.setText(text.replace("&", "&&"));
    }

    // Stays declared before button_, because MakeWidget reads it while button_ is being
    // initialised.
    Picture picture_;
    int group_;
    QAbstractButton& button_;
};

}  // namespace

std::unique_ptr<Control> MakeButton(Control::Peer& parent, const ControlDesign& design) {
    if (design.Kind == ControlKind::OptionButton) return MakeControl<OptionButton, ButtonPeer>(parent, design);
    if (design.Kind == ControlKind::CheckBox) return MakeControl<CheckBox, ButtonPeer>(parent, design);
    return MakeControl<Button, ButtonPeer>(parent, design);
}

bool OptionButton::Value() const {
    return PeerOf<ButtonPeer>(*this).Checked;
}

void OptionButton::Select() {
    PeerOf<ButtonPeer>(*this).Check(true);
}

void OptionButton::Deselect() {
    PeerOf<ButtonPeer>(*this).Check(false);
}

bool CheckBox::Value() const {
    return PeerOf<ButtonPeer>(*this).Checked;
}

// A changed value raises a click just as the user's own does; the same value does nothing.
void CheckBox::SetValue(bool checked) {
    PeerOf<ButtonPeer>(*this).Check(checked);
}

}  // namespace zentrova
