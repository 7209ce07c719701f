#pragma once

#include <functional>
#include <memory>
#include <span>

#include "playback/Playback.h"

namespace zentrova {

// Writing the score: the interaction modes, the mouse and the keyboard on the page, the palettes, the edits and the
// undo.
class Editor {
public:
    Editor(Core& core, PageView& view, Playback& playback);
    ~Editor();

    void SetMode(Mode mode);
    void A4_MouseMove(const MouseEvent& mouse);

    void UnDoIt();
    void InsertInlineText();

    // Takes a glyph in hand, as the character browser does, without changing the mode.
    void Pick(int code);
    // Puts a mode's signature at the start of the score.
    void InsertSignature(std::span<const ScoreChar> signature);
    // Takes the free mode's initial sign in hand, to be put down after the leading blank.
    void HoldInitialSign(const ScoreChar& sign);

    // Something other than the editor has changed or moved the characters: the undo entry and the selection are
    // dropped.
    void ForgetEdits();
    // The characters have been laid out anew for another page setup, by this: the undo entry is laid out the same way,
    // and stays.
    void Relayout(const std::function<void(std::span<ScoreChar>)>& relayout);
    // Puts the cursor on a character of the page in view, and hides the markers until the mouse or a key moves it.
    void ResetCursor(int index);
    // Breaks the whole score, and goes to the top of its first page in ModeBrowse.
    void ResetView();

    // A key, or selecting the leading blank, asks for a toolbar command.
    Event<Command> CommandRequested;
    // ModeHelpPanel was asked for while the aids panel was open.
    Event<> CloseAidsRequested;
    // ModePageSetup has put the page away and shown the preview and its panels, which now need filling.
    Event<> PageSetupEntered;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zentrova
