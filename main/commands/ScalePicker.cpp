/*
 * Turns two list clicks into a scale and base pair and stores the pair where it belongs. Open
 * shows the pair in force, Picked collects one click from each list, Take makes the pair current
 * in the shared chant choice, and Apply passes it on. Apply reads the pair back from that choice,
 * so Take has to run first.
 */
#include "commands/ScalePicker.h"

#include "commands/FloatingPanels.h"
#include "common/Quietly.h"

namespace zentrova {
namespace {

// The degrees above the seven low ones, in every language.
constexpr std::array UpperDegrees{" Νη",  " Πα",   " Βου", " Γα",  " Δι",  " Κε",  " Ζω'", " Νη'",
                                  " Πα'", " Βου'", " Γα'", " Δι'", " Κε'", " Ζώ'", " Νή'"};

}  // namespace

ScalePicker::ScalePicker(Core& core, Editor& editor)
    : ui_(core.Ui),
      work_(core.Work),
      parameters_(core.Params),
      store_(core.Store),
      chant_(core.Chant),
      state_(core.State),
      messages_(core.Messages),
      sounds_(core.Sounds),
      editor_(editor),
      scales_(ui_.List(Choice::Scales)),
      bases_(ui_.List(Choice::BaseDegrees)) {
    for (int scale = 1; scale <= parameters_.Scales.ScaleCount(); ++scale)
        scales_.AddItem(parameters_.Scales.Name(scale));
    AddItems(bases_, core.Texts.FormTexts, FormText::LowDegrees);
    for (const char* degree : UpperDegrees) bases_.AddItem(Ansi(degree));

    scales_.Click += [this] { Picked(scales_); };
    bases_.Click += [this] { Picked(bases_); };
    ui_.Label(Legend::ScaleAndBase).Click += [this] { Toggle(); };
    ui_.Scom(Action::ScaleAndBase).Click += [this] { Toggle(); };
}

void ScalePicker::Take(int scale, int base) {
    chant_.ChantScale = scale;
    chant_.ChantBase = base;
    // The lists count from 0 and the stored numbers from 1. A base of 0 empties the label without
    // reading the lists, so any other base needs a scale of at least 1.
    ui_.Label(Legend::ScaleAndBase)
        .SetCaption(base == 0 ? "" : TrimRight(scales_.Item(scale - 1)) + " - " + bases_.Item(base - 1));
    ui_.SPanel(Panel::ScaleAndBase).Hide();
}

void ScalePicker::AskForScale() {
    HasTarget() ? Open() : messages_.Tell(FormText::CursorNotOnMartyria);
}

void ScalePicker::Toggle() {
    if (!ui_.SPanel(Panel::ScaleAndBase).Visible()) return Open();
    sounds_.Play(Cue::Hpass);
    ui_.SPanel(Panel::ScaleAndBase).Hide();
}

void ScalePicker::Open() {
    sounds_.Play(Cue::Quest);
    ShowInFront(ui_, Panel::ScaleAndBase);
    // Selecting the rows in force must not count as picking them, hence the guard. A number of 0
    // gives index -1, and forgetting the first pick makes the user choose from both lists again.
    const Quietly quietly(filling_);
    scales_.SetListIndex(chant_.ChantScale - 1);
    bases_.SetListIndex(chant_.ChantBase - 1);
    pickedFirst_ = nullptr;
}

// The first click only records its list, and further clicks in that list just change the choice. A
// click in the other list completes the pair, so scale, scale, base applies on the third click,
// and base, scale works as well.
void ScalePicker::Picked(const ListBox& list) {
    if (filling_) return;
    if (pickedFirst_ == nullptr || pickedFirst_ == &list) {
        pickedFirst_ = &list;
        return;
    }
    pickedFirst_ = nullptr;
    // Toggle opens the panel without looking for a target, so the test is needed here too. The
    // first pick is already forgotten, and after a refusal a new pair begins.
    if (!HasTarget()) return messages_.Tell(FormText::CursorNotOnMartyria);
    Take(scales_.ListIndex() + 1, bases_.ListIndex() + 1);
    sounds_.Play(Cue::Hpass);
    ui_.A4.SetFocus();
    Apply();
}

void ScalePicker::Apply() {
    if (chant_.ChantMode == NoChantMode) return RestateMartyria();
    if (parameters_.IsOrdinaryMode(chant_.ChantMode)) {
        // An ordinary mode carries its pair in the first character of its signature, and the
        // changed mode is saved at once.
        parameters_.ModeRecs[chant_.ChantMode].Signature.front().State(chant_.ChantBase, chant_.ChantScale);
        store_.FileOp(OpSaveMode);
        return;
    }
    ScoreChar sign{.Code = Glyph::FreeInitialSign};
    sign.State(chant_.ChantBase, chant_.ChantScale);
    editor_.HoldInitialSign(sign);
}

bool ScalePicker::HasTarget() const {
    const ScoreChar& atCursor = work_.Doc.Score[state_.CursorIndex];
    return chant_.ChantMode != NoChantMode || atCursor.IsMartyria() || atCursor.IsInitialSign();
}

void ScalePicker::RestateMartyria() {
    ScoreChar& martyria = work_.Doc.Score[state_.CursorIndex];
    // Picking the pair the martyria already states leaves the document unmarked and the editor's
    // edits alone.
    if (martyria.StatedDegree() == chant_.ChantBase && martyria.StatedScale() == chant_.ChantScale) return;
    martyria.State(chant_.ChantBase, chant_.ChantScale);
    work_.MarkChanged();
    editor_.ForgetEdits();
}

}  // namespace zentrova
