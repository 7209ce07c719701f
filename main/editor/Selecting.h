#pragma once

#include "editor/PageEditor.h"
#include "editor/Syllables.h"

namespace zentrova {

// Stepping over characters and their signs, and taking what is selected in hand, by the mouse or the keys alike.
class Selecting {
public:
    Selecting(Core& core, Playback& playback, EditorState& editor, Cursor& cursor, Modes& modes, PageEditor& edits);

    // To the cursor character's next sign, and after the last to the neighbouring character.
    void Step();
    // From the character that was pressed to the cursor.
    void CloseBlock();

    void CopyChar();
    // Each of these two ends direct editing.
    void CopyBareGlyph();
    void CopySign();

    void Copy();
    void Cut();
    void Paste();
    void Delete();

    Direction StepDirection = Direction::Right;

private:
    // Nothing is removed unseen: a cursor that is not marked is only brought into view. Gives whether it had to be.
    bool ShowFirst();
    bool TakeChar();
    bool TakeSign();
    void Refuse();
    Mode HeldCharMode() const { return hand_.HeldChar.IsMartyria() ? ModeMartyriaHeld : ModeCopyHeld; }
    bool HasBlock() const { return modes_.Current() == ModeBlockSelected && selection_.SelFirst >= FirstOwnChar; }

    Interaction& state_;
    const Score& score_;
    const SoundEffects& sounds_;
    Playback& playback_;
    Hand& hand_;
    Selection& selection_;
    Cursor& cursor_;
    Modes& modes_;
    PageEditor& edits_;
};

}  // namespace zentrova
