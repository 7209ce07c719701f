/*
 * Makes the edits to the score: inserting, deleting and rewriting characters, their signs and
 * syllables, and undoing. Each edit is worked out as a Splice and reaches the score through
 * Commit, which can keep the inverse in undoRecord_, the single undo step. Finish wraps Commit for
 * edits that end in a mode change, and Rewrite wraps Finish for changes to the character at the
 * cursor that may turn out impossible.
 */
#include "editor/PageEditor.h"

#include "editor/ModeKinds.h"
#include "editor/Syllables.h"

namespace zentrova {
namespace {

// An inline text is its letters, so it keeps them.
std::vector<ScoreChar> Copies(std::vector<ScoreChar> characters, bool keepLyric) {
    for (ScoreChar& character : characters) {
        if (!keepLyric && character.Code != Glyph::InlineText) character.Syllable.clear();
    }
    return characters;
}

// To be called before the splice is applied, since it compares with the character still in the
// score. With no growth, an equal sign count gives Cont and a changed one Stamp.
Cue UndoCue(const Splice& splice, const Score& score) {
    if (splice.Growth() != 0) return splice.Growth() < 0 ? Cue::Erase : Cue::Stamp;
    return splice.Inserted.front().SignCount == score[splice.At].SignCount ? Cue::Cont : Cue::Stamp;
}

}  // namespace

PageEditor::PageEditor(Core& core, PageView& view, Playback& playback, EditorState& editor, Cursor& cursor,
                       const Markers& markers, Modes& modes)
    : ui_(core.Ui),
      state_(core.State),
      work_(core.Work),
      score_(core.Work.Doc.Score),
      chars_(core.Params.Chars),
      sounds_(core.Sounds),
      messages_(core.Messages),
      view_(view),
      geometry_(view.Geometry()),
      playback_(playback),
      editor_(editor),
      cursor_(cursor),
      markers_(markers),
      modes_(modes) {
    // The flag lasts only until the next mode change, so Take must set it after its own.
    modes.Entered += [this](Mode) { placingNewSign_ = false; };
}

bool PageEditor::CanEdit() const {
    return ui_.A4.Visible() && ui_.A4.Enabled() && !messages_.MsgWaiting() && !state_.InPlayback();
}

void PageEditor::EditA4() {
    const Mode mode = modes_.Current();
    if (!CanEdit()) return;
    if (mode == ModeCharDrag) return Rewrite(MovedBy(cursor_.Char(), markers_.HeldOffset().X));
    if (mode != ModeSignDrag) return Place(mode, PlacedOffset());
    if (!SignIsSelected()) return modes_.Return();
    // Right after Take, the sign's insertion and its first drag share an undo step, so one undo
    // removes the sign altogether.
    Rewrite(WithSignAt(cursor_.Char(), editor_.Selection.SignIndex, markers_.HeldOffset(), geometry_),
            placingNewSign_ ? UndoStep::Shared : UndoStep::Own);
}

// A glyph shown at the start of the next row is given the gap that takes it past the right limit, which is what opens
// that row for it.
Point PageEditor::PlacedOffset() const {
    Point offset = markers_.HeldOffset();
    if (markers_.NewRowPlacement() && cursor_.Char().Code != Glyph::LineEnd) {
        // With RightLimit 9000 and the cursor at X 8200, a held offset of 500 becomes 800.
        offset.X = std::max(offset.X, geometry_.Layout.RightLimit - cursor_.Char().X);
    }
    return offset;
}

void PageEditor::PutDown(Mode held) {
    if (CanEdit()) Place(held, markers_.RestingOffset(held));
}

void PageEditor::Take(Mode held) {
    if (!CanEdit()) return;
    if (!modes_.DirectEditing()) return modes_.SetMode(held);
    editor_.Hand.FitSign = true;
    const auto withSign = HoldsSign(held) ? WithPickedSign(markers_.RestingOffset(held)) : std::nullopt;
    // A sign that cannot be added also goes to PutDown, which finds the same and ends in Rewrite's
    // error cue.
    if (!withSign) return PutDown(held);

    // Commit is used without Finish because the drag mode follows, not ReturnMode. The new sign is
    // the last one, so its index is the new count.
    Commit(Rewriting(*withSign), cursor_.Index(), UndoStep::Own);
    editor_.Selection.SignIndex = withSign->SignCount;
    editor_.Mouse.Grab.reset();
    modes_.SetMode(ModeSignDrag);
    placingNewSign_ = true;
}

void PageEditor::Place(Mode mode, Point offset) {
    const Hand& hand = editor_.Hand;
    if (HoldsSign(mode)) return Rewrite(WithPickedSign(offset));
    if (HoldsGlyph(mode)) return Insert({{.Code = hand.PickedCode}}, offset);
    if (HoldsChar(mode)) return Insert(Copies({hand.HeldChar}, hand.KeepLyric), offset);
    if (HoldsBlock(mode)) Insert(Copies(hand.BlockBuffer, hand.KeepLyric), offset);
}

std::optional<ScoreChar> PageEditor::WithPickedSign(Point offset) const {
    if (cursor_.Index() == LeadingBlank) return std::nullopt;
    const Hand& hand = editor_.Hand;
    return WithSign(cursor_.Char(), {hand.PickedCode, offset.X, offset.Y}, hand.HighlightNextSign, chars_, geometry_);
}

void PageEditor::Insert(std::vector<ScoreChar> characters, Point offset) {
    // The gap is what remains past the cursor glyph's own advance: offset 450 with advance 300
    // gives 150.
    const int gap = offset.X - geometry_.Advance(cursor_.Char().Code);
    const Splice splice = Insertion(cursor_.Index(), std::move(characters), gap, geometry_);
    Finish(splice, cursor_.Index() + splice.Growth(), state_.ReturnMode);
}

void PageEditor::InsertChar(const ScoreChar& character) {
    if (CanEdit()) Insert({character}, markers_.RestingOffset(ModeInsertHeld));
}

void PageEditor::InsertInlineText() {
    if (!CanEdit()) return;
    Finish(InlineTextInsertion(score_, cursor_.Index(), geometry_), cursor_.Index() + 1, state_.ReturnMode);
}

void PageEditor::InsertSignature(std::span<const ScoreChar> signature) {
    constexpr int nearMiddle = 4800;
    if (!CanEdit() || signature.empty()) return;
    const int x = score_.CharCount() <= FirstOwnChar ? nearMiddle : score_[FirstOwnChar].X;
    // The signature aims at the X of the first own character, or at 4800 when there is none. With
    // LeftMargin 1000 and an advance of 200, X 1500 gives a gap of 300; a negative result becomes
    // 0.
    const int gap = std::max(x - geometry_.Layout.LeftMargin - geometry_.Advance(Glyph::Blank), 0);
    Splice splice = Insertion(LeadingBlank, Copies({signature.begin(), signature.end()}, false), gap, geometry_);
    splice.Inserted.front().Code = Glyph::InitialSign;
    Finish(splice, LeadingBlank + splice.Growth(), ModeBrowse);
}

void PageEditor::DeleteChar() {
    if (!CanEdit()) return;
    const int index = cursor_.Index();
    if (index >= FirstOwnChar) sounds_.Play(Cue::Erase);
    Finish({index, 1}, index, state_.ReturnMode);
}

void PageEditor::DeleteRun(int first, int last, Mode next) {
    if (!CanEdit()) return;
    sounds_.Play(Cue::Erase);
    // A run from 5 to 8 removes four characters and leaves the cursor on 4, the one before it.
    Finish({first, last - first + 1}, first - 1, next);
}

void PageEditor::RemoveSign() {
    if (!CanEdit() || !SignIsSelected()) return;
    const auto character = WithoutSign(cursor_.Char(), editor_.Selection.SignIndex, chars_, geometry_);
    if (character) sounds_.Play(Cue::Erase);
    Rewrite(character);
    if (!character) messages_.Tell(FormText::SignIsRequired);
}

void PageEditor::ToggleHighlight() {
    if (!CanEdit() || !SignIsSelected()) return;
    const auto character = WithHighlightToggled(cursor_.Char(), editor_.Selection.SignIndex, chars_);
    if (!character) return;
    sounds_.Play(character->Highlight() == 0 ? Cue::Type : Cue::EpyT);
    // ModeSignSelected is not a base mode, so the sign stays selected and can be toggled again.
    Finish(Rewriting(*character), cursor_.Index(), ModeSignSelected);
}

bool PageEditor::SetSyllable(const std::string& syllable, int offset, UndoStep step) {
    ScoreChar character = cursor_.Char();
    if (!CanEdit() || !TakesText(character, chars_)) return false;
    character.Syllable = syllable;
    character.SyllableDx = Clamp16(offset);
    // The mode is left alone, so that typing can go on. The result is also false when nothing has
    // changed.
    return Commit(Rewriting(character), cursor_.Index(), step);
}

void PageEditor::UnDoIt() {
    if (!CanEdit()) return;
    if (!undoRecord_) return messages_.Tell(FormText::NothingToUndo);
    // Copied because Commit may replace undoRecord_ while this splice is in use.
    const Splice splice = *undoRecord_;
    if (Changes(splice, score_)) sounds_.Play(UndoCue(splice, score_));
    const bool typing = IsLyric(modes_.Current()) && splice.Growth() == 0 && TakesText(splice.Inserted.front(), chars_);
    // At 8, a growth of 3 puts the cursor on 10, none leaves it on 8, and a shrink gives 7, the
    // character before the removed ones.
    const int cursorIndex = splice.At + (splice.Growth() == 0 ? 0 : std::max(splice.Growth(), 0) - 1);
    Finish(splice, cursorIndex, typing ? ModeLyricEntry : state_.ReturnMode);
}

void PageEditor::Rewrite(const std::optional<ScoreChar>& character, UndoStep step) {
    if (character) return Finish(Rewriting(*character), cursor_.Index(), state_.ReturnMode, step);
    modes_.Return();
    sounds_.Play(Cue::Error);
}

bool PageEditor::Commit(const Splice& splice, int cursorIndex, UndoStep step) {
    if (!Changes(splice, score_)) return false;
    Splice inverse = Apply(splice, score_, view_.LineTables(), geometry_);
    // A shared step keeps the older inverse, which must still fit the score, so it may only
    // rewrite the same character.
    if (step == UndoStep::Own || !undoRecord_) undoRecord_ = std::move(inverse);
    work_.MarkChanged();
    cursor_.MoveAndRedraw(cursorIndex);
    return true;
}

void PageEditor::Finish(const Splice& splice, int cursorIndex, Mode next, UndoStep step) {
    // Tested before anything is changed. A refused edit goes to ReturnMode, not to next.
    if (Overfills(splice, score_)) {
        modes_.Return();
        return messages_.Tell(FormText::ScoreIsFull);
    }
    const bool changed = Commit(splice, cursorIndex, step);
    // The mode follows the commit, so that the markers are laid out over the changed score.
    modes_.SetMode(next);
    if (!changed || !playback_.NoteBoxIsOpen()) return;
    playback_.Make_SEG();
    playback_.ViewPAR();
}

}  // namespace zentrova
