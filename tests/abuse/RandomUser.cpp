/*
 * Turns dice rolls into mouse, keyboard and control events for the driver. Act picks one kind of
 * event by weight; held_ and mouse_ carry the pressed button and the pointer from one event to the
 * next, so that a press, some moves and a release add up to a drag. While a message waits, the
 * driver calls WhileWaiting, which may start another Act inside the first, to a depth limited by
 * messageDepth_. Act can therefore be entered again in the middle of a driver call.
 */
#include "abuse/RandomUser.h"

#include <array>
#include <utility>

namespace zentrova {
namespace {

// A repeated entry is a weight: the left button comes up three times in five.
constexpr std::array Buttons{MouseButton::Left, MouseButton::Left, MouseButton::Left, MouseButton::Right,
                             MouseButton::Middle};

// clang-format off
constexpr KeyEvent Keys[]{
    {Key::Enter}, {Key::Enter}, {Key::Enter}, {Key::Space}, {Key::Delete}, {Key::Insert}, {Key::Backspace}, {Key::Tab},
    {Key::Escape}, {Key::Escape}, {Key::Left}, {Key::Right}, {Key::Right}, {Key::Up}, {Key::Down},
    {Key::PageUp}, {Key::PageDown}, {Key::Home}, {Key::End},
    {Key::Z, Held::Ctrl}, {Key::Z, Held::Ctrl}, {Key::X, Held::Ctrl}, {Key::C, Held::Ctrl}, {Key::V, Held::Ctrl},
    {Key::Space, Held::Ctrl}, {Key::Backspace, Held::Ctrl}, {Key::B, Held::CtrlAlt},
    {Key::Ctrl, Held::Ctrl}, {Key::Alt, Held::Alt}, {Key::Shift, Held::CtrlShift},
};
constexpr KeyEvent CommandKeys[]{
    {Key::F1}, {Key::F2}, {Key::F2}, {Key::F3}, {Key::F4}, {Key::F5}, {Key::F6},
    {Key::J, Held::Ctrl}, {Key::L, Held::Ctrl}, {Key::N, Held::Ctrl}, {Key::P, Held::Ctrl}, {Key::Q, Held::Ctrl},
    {Key::S, Held::Ctrl},
};
// clang-format on

}  // namespace

RandomUser::RandomUser(MainProgram& program, Dice& dice) : program_(program), user_(program.User), dice_(dice) {
    // The callback holds this pointer, so the object has to stay alive and in place as long as the
    // driver may wait.
    user_.WhileWaiting([this] { WhileWaiting(); });
}

void RandomUser::Act() {
    const int roll = dice_.Between(0, 99);
    // The bounds are running totals in percent: 30 for moves, 22 for the button, 16 for keys, 8
    // for letters, 10 for waiting, 13 for controls and 1 for a repaint.
    if (roll < 30) return MoveMouse();
    if (roll < 52) return UseButton();
    if (roll < 68) return UseKey();
    if (roll < 76) return TypeLetters();
    if (roll < 86) return user_.Advance(dice_.Among(std::array{20, 110, 520, 520, 3000, 61000}));
    if (roll < 99) return UseControl();
    user_.Repaint();
}

void RandomUser::MoveMouse() {
    if (dice_.OneIn(2)) {
        mouse_ = mouse_ + Point{dice_.Between(-500, 500), dice_.Between(-200, 200)};
    } else {
        mouse_ = {dice_.Between(0, DesignScreenWidth), dice_.Between(0, DesignScreenHeight)};
    }
    if (dice_.OneIn(12)) mouse_.X = 0;
    if (dice_.OneIn(40)) mouse_.Y = dice_.OneIn(2) ? 0 : DesignScreenHeight;
    // A relative step may overshoot: X 100 with a step of -500 gives -400, which becomes 0. Width
    // and height themselves lie one past the last point.
    mouse_ = {std::clamp(mouse_.X, 0, DesignScreenWidth - 1), std::clamp(mouse_.Y, 0, DesignScreenHeight - 1)};
    user_.MoveTo(program_.Ui().Form, mouse_);
}

void RandomUser::UseButton() {
    if (held_ != MouseButton::None) return LetGo();
    held_ = dice_.Among(Buttons);
    user_.Press(held_, dice_.OneIn(10) ? Held::Shift : Held::None);
}

void RandomUser::LetGo() {
    // The exchange clears held_ before Release runs, so an Act nested in a message that the
    // release raises does not release the button twice.
    if (held_ != MouseButton::None) user_.Release(std::exchange(held_, MouseButton::None));
}

void RandomUser::UseKey() {
    const bool command = dice_.OneIn(10);
    if (command) PrepareDialogs();
    const KeyEvent key = command ? dice_.Among(CommandKeys) : dice_.Among(Keys);
    user_.PressKey(key.Code, key.Keys);
}

void RandomUser::TypeLetters() {
    if (dice_.OneIn(4)) return user_.Type(dice_.Among(std::array{"ά", "Κυ", "7", "-", "99999", "|", "../"}));
    user_.Type(Utf8(program_.Zera().Core.Params.Chars.Mnemonic(dice_.Between(FirstGlyph, LastGlyph))));
}

void RandomUser::UseControl() {
    LetGo();
    PrepareDialogs();
    // The toolbar is nearly always there, and would leave the open panels little chance.
    for (int tries = 0; tries < 200; ++tries) {
        Control& control = *dice_.Among(program_.Ui().Form.Controls());
        const bool onToolbar = control.Container() == &program_.Ui().SPanel(Panel::Toolbar);
        if (user_.IsReachable(control) && (!onToolbar || dice_.OneIn(4))) return Use(control);
    }
}

void RandomUser::Use(Control& control) {
    if (auto* list = dynamic_cast<ListBox*>(&control); list != nullptr && list->ListCount() > 0) {
        return user_.ClickItem(*list, dice_.Between(0, list->ListCount() - 1));
    }
    if (auto* range = dynamic_cast<RangeControl*>(&control))
        return range->SetValue(dice_.Between(range->Min(), range->Max()));
    if (dynamic_cast<Timer*>(&control) != nullptr || dynamic_cast<LineShape*>(&control) != nullptr) return;

    // The abs keeps the range in order should a width or height be negative.
    const Point at{dice_.Between(0, std::abs(control.Width())), dice_.Between(0, std::abs(control.Height()))};
    if (dice_.OneIn(10)) return user_.DoubleClick(control, at);
    if (dice_.OneIn(4)) return user_.Click(control, at, dice_.Among(Buttons));
    user_.MoveTo(control, at);
    // Set before the press, so that an Act nested in it knows that the button is down.
    held_ = MouseButton::Left;
    user_.Press();
    // One press in four is left down, for later moves to drag.
    if (dice_.OneIn(4)) return;
    LetGo();
}

void RandomUser::PrepareDialogs() {
    DesktopRecord& desktop = user_.Desktop();
    // Assigning the whole record drops answers left over from an earlier event; half the time none
    // replace them.
    desktop = {.GreekLayout = dice_.OneIn(2)};
    if (dice_.OneIn(2)) return;
    desktop.FileAnswers = {program_.Folder /
                           dice_.Among(std::array{"Work/A.VOS", "Work/B.VOS", "Midi/C.mid", "No/D.VOS"})};
    desktop.FontAnswers = {{"Arial", static_cast<double>(dice_.Between(8, 72)), dice_.OneIn(2)}};
    desktop.ColorAnswers = {static_cast<Color>(dice_.Between(0, White))};
}

void RandomUser::WhileWaiting() {
    Controls& ui = program_.Ui();
    // Leaving would end the run, so that question is refused before a stray click can accept it.
    const bool leaving =
        ui.SPanel(Panel::Message).Caption() == program_.Zera().Core.Texts.FormTexts(FormText::ExitTitle);
    // Act may raise another message and so come back here, three deep at most; beyond that the
    // message is answered straight away.
    if (!leaving && messageDepth_ < 3 && dice_.OneIn(3)) {
        ++messageDepth_;
        Act();
        --messageDepth_;
        return;
    }
    // Another panel may have been dragged over the box, so the button is pressed wherever it lies.
    const Button& notice = ui.Scom(Action::MiddleAnswer);
    (notice.Visible() ? notice : ui.Scom(leaving || dice_.OneIn(3) ? Action::RightAnswer : Action::LeftAnswer)).Click();
}

void RandomUser::GoBackToThePage() {
    Controls& ui = program_.Ui();
    // Adding 3 puts the depth at its limit, so messages met on the way back are answered instead
    // of setting off more random events.
    messageDepth_ += 3;
    LetGo();
    for (const Action close : {Action::AcceptSetup, Action::CancelChooser, Action::CloseAids}) {
        if (user_.IsReachable(ui.Scom(close))) ui.Scom(close).Click();
    }
    user_.PressKey(Key::Escape);
    // The player notices at its next tick that a key has taken the user elsewhere.
    user_.Advance(100);
    messageDepth_ -= 3;
}

}  // namespace zentrova
