/*
 * Shows a message in a panel of the window and holds the caller until it is answered. MsgPanel
 * raises waiting_, fills and places the panel, then sits in WaitUntil; a click runs Answered,
 * which stores answer_ and lowers waiting_ to end the wait. There is one panel, so a box opened
 * during another's wait takes it over, and boxesShown_ tells the earlier call that the answer is
 * not its own.
 */
#include "core/MessageBox.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace zentrova {
namespace {

// FitAndShow gives the focus in this order, so the order decides which button ends up with it.
constexpr std::array AnswerButtons{Action::LeftAnswer, Action::MiddleAnswer, Action::RightAnswer};

struct Offer {
    MsgStyle Style;
    Action Place;
    Answer Given;
};

// In the order of their captions in the text table.
constexpr std::array<Offer, 13> Offers{{
    {MsgStyle::MsgOk, Action::MiddleAnswer, Answer::AnsOk},
    {MsgStyle::MsgOkCancel, Action::LeftAnswer, Answer::AnsOk},
    {MsgStyle::MsgOkCancel, Action::RightAnswer, Answer::AnsCancel},
    {MsgStyle::MsgAbortRetryIgnore, Action::LeftAnswer, Answer::AnsAbort},
    {MsgStyle::MsgAbortRetryIgnore, Action::MiddleAnswer, Answer::AnsRetry},
    {MsgStyle::MsgAbortRetryIgnore, Action::RightAnswer, Answer::AnsIgnore},
    {MsgStyle::MsgYesNoCancel, Action::LeftAnswer, Answer::AnsYes},
    {MsgStyle::MsgYesNoCancel, Action::MiddleAnswer, Answer::AnsNo},
    {MsgStyle::MsgYesNoCancel, Action::RightAnswer, Answer::AnsCancel},
    {MsgStyle::MsgYesNo, Action::LeftAnswer, Answer::AnsYes},
    {MsgStyle::MsgYesNo, Action::RightAnswer, Answer::AnsNo},
    {MsgStyle::MsgRetryCancel, Action::LeftAnswer, Answer::AnsRetry},
    {MsgStyle::MsgRetryCancel, Action::RightAnswer, Answer::AnsCancel},
}};

// Both are measured from the text's height: a text 600 high puts the buttons at 1140 in a panel
// 1680 high.
constexpr int ButtonsBelowText = 540;
constexpr int PanelAroundText = 1080;
constexpr int ScrollBarGap = 36;

// Where the control stands on the window, or nothing while it is out of sight.
std::optional<Rect> PlaceOnForm(const Control& control) {
    Rect place = control.Bounds();
    // Bounds already holds the control's own position, so its first pass only tests visibility and
    // each container then adds its offset: Left 100 in a panel at 500 gives 600. The outermost
    // container is neither tested nor added.
    for (const Control* part = &control; part->Container(); part = part->Container()) {
        if (!part->Visible()) return std::nullopt;
        if (part == &control) continue;
        place.Left += part->Left();
        place.Top += part->Top();
    }
    return place;
}

}  // namespace

// textWidth_ is taken before any box is fitted, because FitText narrows the label for a scrolling
// text and needs the full width back for the next one.
MessageBox::MessageBox(Application& application, Controls& ui, const Texts& texts, const SoundEffects& sounds)
    : application_(application),
      ui_(ui),
      texts_(texts),
      sounds_(sounds),
      textWidth_(ui.Labl(Readout::Message).Width()) {
    for (const Action place : AnswerButtons) {
        ui_.Scom(place).Click += [this, place] { Answered(ui_.Scom(place)); };
    }
    ScrollBar& scroller = ui_.Vpot(Scroller::Message);
    const auto scroll = [this, &scroller] {
        TextLabel& label = ui_.Labl(Readout::Message);
        label.ScrollText(scroller.Value() * TextHeight(label.TextStyle()));
    };
    scroller.Change += scroll;
    scroller.Scroll += scroll;
}

Answer MessageBox::MsgPanel(const std::string& text, MsgStyle style, const std::string& title) {
    if (!ui_.Form.Visible() || application_.IsQuitting()) return Answer::AnsCancel;
    // If box 2 opens while box 1 waits and is answered with Yes, both waits end: box 2 returns
    // AnsYes, but box 1 finds 1 against 2 and returns AnsCancel.
    const int thisBox = ++boxesShown_;
    waiting_ = true;
    sounds_.Play(Cue::Excl);
    ui_.SPanel(Panel::Message).SetCaption(title);
    ui_.Labl(Readout::Message).SetCaption(text);
    ShowButtons(style);
    FitAndShow();

    application_.WaitUntil([this] {
        // Repeated at each check, so that A4 is disabled again if other code enables it meanwhile.
        // Without the test of waiting_, the check after the answer would undo the Enable in
        // Answered.
        if (waiting_) ui_.A4.Disable();
        return !waiting_;
    });
    return !waiting_ && thisBox == boxesShown_ ? answer_ : Answer::AnsCancel;
}

void MessageBox::Tell(const MessageText& message) {
    Tell(Joined(texts_.FormTexts, message), texts_.FormTexts(message.Title));
}

bool MessageBox::Ask(const MessageText& message) {
    return Ask(Joined(texts_.FormTexts, message), texts_.FormTexts(message.Title));
}

void MessageBox::ReportFile(int formText, const Path& file) {
    Tell(texts_.FormTexts(formText) + LineBreak + PathText(file), texts_.FormTexts(FormText::ProblemTitle));
}

void MessageBox::ShowButtons(MsgStyle style) {
    for (const Action place : AnswerButtons) ui_.Scom(place).Hide();
    for (int i = 0; i < std::ssize(Offers); ++i) {
        if (Offers[i].Style != style) continue;
        Button& button = ui_.Scom(Offers[i].Place);
        // The row's index in Offers also picks the caption: MsgYesNo uses rows 9 and 10, hence the
        // texts First + 9 and First + 10. A row moved here must move in the text table too.
        button.SetCaption(texts_.ModuleTexts(ModuleText::Answers.First + i));
        // The tag carries the answer as a number, "6" for AnsYes, which Answered turns back into
        // an Answer.
        button.SetTag(std::to_string(static_cast<int>(Offers[i].Given)));
        button.Show();
    }
}

// The whole screen, or the side of the control to be kept in sight that holds the screen's middle, else its taller side.
MessageBox::Band MessageBox::Room() const {
    const Band screen{0, DesignScreenHeight};
    const std::optional<Rect> kept = inSight_ ? PlaceOnForm(*inSight_) : std::nullopt;
    const int width = ui_.SPanel(Panel::Message).Width();
    const int left = (DesignScreenWidth - width) / 2;
    if (!kept || kept->Right() <= left || kept->Left >= left + width) return screen;
    const Band above{0, std::max(kept->Top, 0)}, below{std::min(kept->Bottom(), DesignScreenHeight), screen.Bottom};
    const int middle = DesignScreenHeight / 2;
    // On a screen 1000 high, a control from 600 to 700 gives the side above, and one from 300 to
    // 450 the side below. One from 400 to 650 covers the middle, and above wins by 400 to 350.
    if (above.Bottom >= middle) return above;
    if (below.Top <= middle) return below;
    return above.Bottom - above.Top >= below.Bottom - below.Top ? above : below;
}

// However long the text, the buttons stay in the room given: a text that has no room scrolls, its end in view, where
// the latest news stands. Gives the height that the text takes.
int MessageBox::FitText(int room) {
    TextLabel& label = ui_.Labl(Readout::Message);
    ScrollBar& scroller = ui_.Vpot(Scroller::Message);
    label.SetWidth(textWidth_);
    label.ScrollText(std::nullopt);
    scroller.SetVisible(label.Height() > room);
    if (!scroller.Visible()) return label.Height();

    // By whole lines.
    label.SetWidth(scroller.Left() - ScrollBarGap - label.Left());
    const int line = TextHeight(label.TextStyle());
    const int shown = std::max(room / line, 1);
    // The height is read after the narrowing, which may wrap the text into more lines, and before
    // SetHeight cuts it. With lines of 200, a room of 1100 and a text of 1600, 5 lines show, 3 are
    // hidden and the text starts 600 down.
    const int hidden = label.Height() / line - shown;
    label.ScrollText(hidden * line);
    label.SetHeight(shown * line);
    scroller.SetHeight(shown * line);
    scroller.SetRange(0, hidden);
    scroller.SetSteps(1, shown);
    scroller.SetValue(hidden);
    return shown * line;
}

// Centred, as far as the room allows.
void MessageBox::FitAndShow() {
    const Band room = Room();
    const int textHeight = FitText(room.Bottom - room.Top - PanelAroundText);
    PanelBox& panel = ui_.SPanel(Panel::Message);
    panel.SetHeight(textHeight + PanelAroundText);
    const int centred = (DesignScreenHeight - panel.Height()) / 2;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow. A panel of 500 in a room from 600 to 1000 would give 500 as upper bound; it becomes
    // 600.
    panel.Move({(DesignScreenWidth - panel.Width()) / 2,
                std::clamp(centred, room.Top, std::max(room.Top, room.Bottom - panel.Height()))});
    panel.BringToFront();
    panel.Show();
    // The focus ends on the last button shown, which is the answer that does no harm.
    for (const Action place : AnswerButtons) {
        ui_.Scom(place).SetTop(textHeight + ButtonsBelowText);
        ui_.Scom(place).SetFocus();
    }
}

void MessageBox::Answered(const Button& button) {
    sounds_.Play(Cue::Hpass);
    answer_ = static_cast<Answer>(LeadingInteger(button.Tag()));
    ui_.SPanel(Panel::Message).Hide();
    ui_.A4.Enable();
    ui_.A4.SetFocus();
    // Lowered last, so that the answer is stored and the panel hidden before the wait can end.
    waiting_ = false;
}

}  // namespace zentrova
