/*
 * Keeps the chosen mode the same in the list, the score, the scale picker and the signature
 * button. FollowDocument goes from the score to the list when a score is opened or the modes are
 * loaded; Choose goes from the list to the score. Both raise ModeChanged once chant_ is up to
 * date. Signature builds the signs of the mode, which the button shows and InsertSignature puts
 * into the score.
 */
#include "commands/ModeList.h"

#include "commands/SignatureDrawing.h"
#include "common/Quietly.h"
#include "layout/PageDrawing.h"

namespace zentrova {

ModeList::ModeList(Core& core, Editor& editor, ScalePicker& scalePicker)
    : ui_(core.Ui),
      work_(core.Work),
      parameters_(core.Params),
      chant_(core.Chant),
      sounds_(core.Sounds),
      editor_(editor),
      scalePicker_(scalePicker),
      list_(ui_.List(Choice::Modes)) {
    AddItems(list_, core.Texts.FormTexts, FormText::Modes);
    list_.Click += [this] { Choose(); };
    ui_.Wpict(Canvas::Signature).MouseDown += [this](MouseEvent) { InsertSignature(); };
    work_.Opened += [this] { FollowDocument(); };
    core.Store.ModesLoaded += [this] { FollowDocument(); };
}

void ModeList::FollowDocument() {
    const int mode = work_.Doc.Score.ChantMode();
    // A score may name a mode that the loaded records lack; it is then shown as having none, and
    // the score itself is left as it is.
    chant_.ChantMode = InRange(mode, 0, parameters_.LastChantMode()) ? mode : NoChantMode;
    // Without this, setting the index could run Choose, which writes into the score.
    const Quietly quietly(filling_);
    // The list's first row stands before mode 0, so mode 3 is at row 4.
    list_.SetListIndex(chant_.ChantMode + 1);
    ShowMode();
    ModeChanged();
}

void ModeList::Choose() {
    // The first row gives -1. If the last mode were 20, row 25 would give min(24, 20) = 20.
    if (filling_) return;
    // The list has its thirty modes even when the modes file has fewer.
    chant_.ChantMode = std::min(list_.ListIndex() - 1, parameters_.LastChantMode());
    const bool ordinary = parameters_.IsOrdinaryMode(chant_.ChantMode);
    // A mode that is not ordinary waits: it asks for a scale below, and the score gets it only
    // from InsertSignature.
    if (ordinary) {
        GiveScoreTheMode();
        ShowMode();
    }
    ModeChanged();
    if (!ordinary) scalePicker_.AskForScale();
}

void ModeList::ShowMode() {
    const std::vector<ScoreChar> signature = ShownSignature();
    // An empty signature has no front, so a default sign stands in for it.
    const ScoreChar opening = signature.empty() ? ScoreChar() : signature.front();
    scalePicker_.Take(opening.StatedScale(), opening.StatedDegree());
    DrawButton();
}

void ModeList::DrawButton() {
    constexpr int lighter = 8;
    const Preferences& prefs = parameters_.Prefs;
    PictureBox& button = ui_.Wpict(Canvas::Signature);
    button.SetBackColor(Tinted(prefs.Colors(UserColor::Page), lighter, lighter, lighter));
    button.Clear();
    DrawSignature(button, button.Scale(), ShownSignature(), work_.Doc.Setup.FontSpecs[FontSlot::Neumes].Color,
                  prefs.Colors(UserColor::AttachedSigns));
}

void ModeList::GiveScoreTheMode() {
    Score& score = work_.Doc.Score;
    // Picking the same mode again must not mark the score as changed.
    if (score.ChantMode() == chant_.ChantMode) return;
    score.SetChantMode(chant_.ChantMode);
    work_.MarkChanged();
}

void ModeList::InsertSignature() {
    // Takes Signature and not ShownSignature, so the free mode can be inserted although the button
    // shows nothing for it.
    const std::vector<ScoreChar> signature = Signature();
    if (signature.empty()) return sounds_.Play(Cue::Default);
    GiveScoreTheMode();
    editor_.InsertSignature(signature);
}

std::vector<ScoreChar> ModeList::Signature() const {
    if (!InRange(chant_.ChantMode, 0, parameters_.LastChantMode())) return {};
    const ModeRec& mode = parameters_.ModeRecs[chant_.ChantMode];
    // The length comes from the record; outside 1 to the size of the array, the copy below would
    // run past its end or leave no front sign.
    if (!InRange(mode.SignatureLength(), 1, std::ssize(mode.Signature))) return {};

    std::vector<ScoreChar> signature(mode.Signature.begin(), mode.Signature.begin() + mode.SignatureLength());
    signature.front().Code = Glyph::InitialSign;
    // The free mode states what the user picked last.
    if (!parameters_.IsOrdinaryMode(chant_.ChantMode) && chant_.ChantBase != 0)
        signature.front().State(chant_.ChantBase, chant_.ChantScale);
    return signature;
}

std::vector<ScoreChar> ModeList::ShownSignature() const {
    return parameters_.IsOrdinaryMode(chant_.ChantMode) ? Signature() : std::vector<ScoreChar>();
}

}  // namespace zentrova
