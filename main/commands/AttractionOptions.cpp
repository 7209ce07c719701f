/*
 * Keeps the three attraction options, the signs in the score and the record of the option in force
 * in step. A click goes to Choose, which either removes the signs or, once the user has agreed to
 * the announcement, lets Add write new ones. A refusal sets the buttons back to the option in
 * force.
 */
#include "commands/AttractionOptions.h"

#include "commands/FloatingPanels.h"
#include "commands/ScoreTools.h"
#include "common/Quietly.h"

namespace zentrova {

AttractionOptions::AttractionOptions(Core& core, Playback& playback, Editor& editor, ModeList& modeList)
    : ui_(core.Ui),
      work_(core.Work),
      chant_(core.Chant),
      texts_(core.Texts),
      messages_(core.Messages),
      playback_(playback),
      editor_(editor),
      modeList_(modeList) {
    for (const Option option : {Option::NoAttractions, Option::FastAttractions, Option::SlowAttractions})
        ui_.Opt(option).Click += [this, option] { Choose(option); };
    // A newly opened score starts with no option in force, even if it already holds signs.
    // RemoveAll therefore searches the score and does not rely on inForce_.
    work_.Opened += [this] { ShowInForce(Option::NoAttractions); };
}

void AttractionOptions::RemoveAll() {
    TakeOutSigns();
    ShowInForce(Option::NoAttractions);
    editor_.ResetView();
    playback_.Make_SEG();
}

void AttractionOptions::Choose(Option option) {
    // Selecting a button from code can raise Click as well, and ShowInForce sets this flag so that
    // it is not taken for the user's choice.
    if (filling_) return;
    if (option == Option::NoAttractions) {
        if (AttractionsAdded()) RemoveAll();
        return;
    }
    // While the announcement waits, the user can choose again or open another score.
    if (Announce() && ui_.Opt(option).Value()) return Add(option);
    ShowInForce(inForce_);
}

bool AttractionOptions::Announce() {
    if (work_.Doc.Score.ChantMode() == NoChantMode) {
        messages_.Tell(FormText::NoModeForAttractions);
        return false;
    }
    if (chant_.ChantMode != work_.Doc.Score.ChantMode()) modeList_.FollowDocument();

    constexpr int aboveTheMessage = 48;
    PanelBox& rules = ui_.SPanel(Panel::RuleText);
    rules.SetTop(aboveTheMessage);
    playback_.ShowAttractions();
    ShowInFront(ui_, Panel::RuleText);
    const MessageText& message = FormText::AddingAttractions;
    const Answer answer =
        messages_.MsgPanel(Joined(texts_.FormTexts, message), MsgStyle::MsgOk, texts_.FormTexts(message.Title));
    rules.Hide();
    return answer == Answer::AnsOk;
}

void AttractionOptions::Add(Option speed) {
    // The old signs go first, so that changing from fast to slow does not write a second set over
    // them.
    if (AttractionsAdded()) TakeOutSigns();
    inForce_ = speed;
    playback_.ApplyAttractions();
    editor_.ForgetEdits();
    editor_.ResetView();
    editor_.SetMode(ModePlayback);
}

void AttractionOptions::TakeOutSigns() {
    // A score from which nothing was taken is not marked as changed.
    if (!ToolRemoveAlterations(work_.Doc.Score)) return;
    work_.MarkChanged();
    editor_.ForgetEdits();
}

void AttractionOptions::ShowInForce(Option option) {
    const Quietly quietly(filling_);
    inForce_ = option;
    ui_.Opt(option).Select();
}

}  // namespace zentrova
