/*
 * Moves the selection through characters and their signs, and fills the hand before setting the
 * mode that places what it holds. The Take methods only fill the hand and tell whether there was
 * anything to take; their callers choose the mode or sound the error. Removal is left to the page
 * editor, and without a block it happens only once the cursor is marked on the page.
 */
#include "editor/Selecting.h"

#include <utility>

#include "editor/ModeKinds.h"

namespace zentrova {

Selecting::Selecting(Core& core, Playback& playback, EditorState& editor, Cursor& cursor, Modes& modes,
                     PageEditor& edits)
    : state_(core.State),
      score_(core.Work.Doc.Score),
      sounds_(core.Sounds),
      playback_(playback),
      hand_(editor.Hand),
      selection_(editor.Selection),
      cursor_(cursor),
      modes_(modes),
      edits_(edits) {}

void Selecting::Step() {
    // Signs count from 1: on a character with two signs the index goes from 0 to 1 and then 2, and
    // the next step leaves the character. The signs are passed in this order whichever way
    // StepDirection points.
    if (selection_.SignIndex < cursor_.Char().SignCount) {
        ++selection_.SignIndex;
        cursor_.BringIntoView();
        return modes_.SetMode(ModeSignSelected);
    }
    // The direction's value is the step itself: from 12, Left gives 11 and Right 13.
    const int next = cursor_.Index() + static_cast<int>(StepDirection);
    const bool inScore = InRange(next, FirstOwnChar, score_.CharCount());
    // At either end of the score the cursor stays put with an error sound, yet its character is
    // still selected.
    sounds_.Play(inScore ? Cue::Hpass : Cue::Error);
    if (inScore) cursor_.MoveTo(next);
    cursor_.BringIntoView();
    modes_.SetMode(ModeCharSelected);
    playback_.ViewPAR();
}

void Selecting::CloseBlock() {
    const int anchor = std::clamp(selection_.SelFirst, LeadingBlank, score_.CharCount());
    if (anchor == cursor_.Index()) return modes_.SetMode(ModeCharSelected);
    // The anchor may be the leading blank, but a block never starts before the score's own
    // characters.
    const int first = std::max(std::min(anchor, cursor_.Index()), FirstOwnChar);
    const int last = std::max(anchor, cursor_.Index());
    selection_ = {.SelFirst = first, .SelLast = last, .Banded = true};
    // The end of the range is exclusive, hence the 1: an anchor of 12 and a cursor at 9 copy the
    // four characters 9 to 12.
    hand_.BlockBuffer.assign(score_.ScoreChars.begin() + first, score_.ScoreChars.begin() + last + 1);
    modes_.SetMode(ModeBlockSelected);
}

void Selecting::CopyChar() {
    TakeChar() ? modes_.SetMode(HeldCharMode()) : Refuse();
}

void Selecting::CopyBareGlyph() {
    state_.ReturnMode = ModePalette;
    // A martyria's letter is no glyph of the neume font, and says nothing without its sign.
    if (cursor_.Char().IsMartyria()) return CopyChar();
    hand_.PickedCode = cursor_.Char().Code;
    modes_.SetMode(ModeInsertHeld);
}

void Selecting::CopySign() {
    if (!TakeSign()) return Refuse();
    state_.ReturnMode = ModePalette;
    modes_.SetMode(ModeAttachHeld);
}

void Selecting::Copy() {
    const Mode mode = modes_.Current();
    if (mode == ModeBlockSelected) {
        // CloseBlock fills BlockBuffer when it makes the block, so copying only has to drop the
        // band and enter the mode anew.
        selection_.Banded = false;
        hand_.KeepLyric = true;
        return modes_.SetMode(mode);
    }
    const bool taken = mode == ModeSignSelected ? TakeSign() : IsBase(mode) && TakeChar();
    if (!taken) return sounds_.PlayAndWait(Cue::Error);
    hand_.KeepLyric = true;
    cursor_.BringIntoView();
    modes_.SetMode(mode == ModeSignSelected ? ModeAttachHeld : HeldCharMode());
}

void Selecting::Cut() {
    const Mode mode = modes_.Current();
    const bool block = HasBlock();
    if (!block && ShowFirst()) return;
    // With a sign selected, it is still the whole character that is taken and cut.
    if (!block && !((IsBase(mode) || mode == ModeSignSelected) && TakeChar())) return sounds_.Play(Cue::Error);
    hand_.KeepLyric = true;
    // The selection is emptied before the characters go, so it keeps no indices into a changed
    // score; the copy still has the run's bounds.
    const Selection cut = std::exchange(selection_, {});
    if (block) return edits_.DeleteRun(cut.SelFirst, cut.SelLast, ModeBlockSelected);
    edits_.DeleteRun(cursor_.Index(), cursor_.Index(), HeldCharMode());
}

void Selecting::Paste() {
    if (!IsAnyOf(modes_.Current(), {ModeCopyHeld, ModeMartyriaHeld, ModeBlockSelected})) return;
    hand_.KeepLyric = true;
    edits_.PutDown(modes_.Current());
}

void Selecting::Delete() {
    if (HasBlock()) return edits_.DeleteRun(selection_.SelFirst, selection_.SelLast, state_.ReturnMode);
    // Block mode whose first index is not in the score's own characters has nothing to remove, so
    // the mode is simply left.
    if (modes_.Current() == ModeBlockSelected) return modes_.Return();
    if (ShowFirst()) return;
    modes_.Current() == ModeSignSelected ? edits_.RemoveSign() : edits_.DeleteChar();
}

bool Selecting::ShowFirst() {
    const bool unseen = !cursor_.IsMarked();
    if (unseen) cursor_.BringIntoView();
    return unseen;
}

bool Selecting::TakeChar() {
    if (cursor_.Index() == LeadingBlank) return false;
    hand_.HeldChar = cursor_.Char();
    return true;
}

bool Selecting::TakeSign() {
    const ScoreChar& character = cursor_.Char();
    const int slot = selection_.SignIndex;
    // Slot 0 means no sign and fails here. The hand receives a bare code that says nothing of its
    // font, so signs in the martyria font are refused.
    if (!InRange(slot, 1, character.SignCount) || character.SignIsInMartyriaFont(slot)) return false;
    hand_.PickedCode = character.Signs[slot].Code;
    return true;
}

void Selecting::Refuse() {
    modes_.Return();
    sounds_.Play(Cue::Error);
}

}  // namespace zentrova
