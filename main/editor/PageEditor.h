#pragma once

#include "editor/Edits.h"
#include "editor/Modes.h"
#include "playback/Playback.h"

namespace zentrova {

// Whether a change is undone by itself, or together with the one before it.
enum class UndoStep { Own, Shared };

// Makes the edits at the cursor, and keeps the one level of undo. An edit that is asked for while the page is not the
// user's does nothing. Any of them may end with a message, during which the score can become another.
class PageEditor {
public:
    PageEditor(Core& core, PageView& view, Playback& playback, EditorState& editor, Cursor& cursor,
               const Markers& markers, Modes& modes);

    bool CanEdit() const;

    // Ends a drag: puts down what is in hand, or what has been moved, where its marker now stands.
    void EditA4();
    // Puts down what that mode has in hand, at the usual distance.
    void PutDown(Mode held);
    // Takes a palette's pick in hand, in that mode; direct editing applies it at once.
    void Take(Mode held);

    void InsertChar(const ScoreChar& character);
    void InsertInlineText();
    void InsertSignature(std::span<const ScoreChar> signature);

    void DeleteChar();
    // Leaves the cursor before the gap, where a paste would put the characters back.
    void DeleteRun(int first, int last, Mode next);
    void RemoveSign();
    void ToggleHighlight();
    // Leaves the mode as it is. Gives whether that was a change.
    bool SetSyllable(const std::string& syllable, int offset, UndoStep step);

    void UnDoIt();
    void ForgetUndo() { undoRecord_.reset(); }
    void RelayoutUndo(const std::function<void(std::span<ScoreChar>)>& relayout) {
        if (undoRecord_) relayout(undoRecord_->Inserted);
    }

private:
    Point PlacedOffset() const;
    void Place(Mode mode, Point offset);
    void Insert(std::vector<ScoreChar> characters, Point offset);
    std::optional<ScoreChar> WithPickedSign(Point offset) const;
    bool SignIsSelected() const { return InRange(editor_.Selection.SignIndex, 1, cursor_.Char().SignCount); }
    Splice Rewriting(const ScoreChar& character) const { return {cursor_.Index(), 1, {character}}; }

    bool Commit(const Splice& splice, int cursorIndex, UndoStep step);
    void Finish(const Splice& splice, int cursorIndex, Mode next, UndoStep step = UndoStep::Own);
    void Rewrite(const std::optional<ScoreChar>& character, UndoStep step = UndoStep::Own);

    Controls& ui_;
    const Interaction& state_;
    OpenDocument& work_;
    Score& score_;
    const CharTable& chars_;
    const SoundEffects& sounds_;
    MessageBox& messages_;
    PageView& view_;
    const PageGeometry& geometry_;
    Playback& playback_;
    EditorState& editor_;
    Cursor& cursor_;
    const Markers& markers_;
    Modes& modes_;
    std::optional<Splice> undoRecord_;
    // The sign that is being dragged has only just been attached.
    bool placingNewSign_ = false;
};

}  // namespace zentrova
