#pragma once

#include <memory>
#include <optional>

#include "layout/PageView.h"

namespace zentrova {

struct Performance;

// Hearing the score: the interpretation, the player and its pointer, the two playback panels and the note box.
class Playback {
public:
    Playback(Core& core, PageView& view);
    ~Playback();

    // Interprets the score as it now stands and reports what is wrong with it. A report waits for the user.
    const Performance& Make_SEG();

    // The toolbar's and the panel's commands.
    void TogglePanel();
    void ToggleSettings();
    void ToggleNoteBox();
    void Listen();
    void CopyMidiFile();
    void PlayMidiFile();

    // Plays the characters first..last, in ModePlayBlock.
    void PlayBlock(int first, int last);
    // The mouse has reached the window's left edge in a playback mode.
    void StopAtEdge();

    // The note box follows the cursor; these do nothing while it is closed.
    bool NoteBoxIsOpen() const;
    void ViewPAR();
    void NoteBoxKeyDown(Modifiers keys);
    void NoteBoxKeyUp();
    // Closes the note box and gives the martyria of the last note of the neume at the cursor, if there is one.
    std::optional<ScoreChar> TakeNoteBoxMartyria();

    // Writes the attraction rules of the document's mode into the score, for the speed that the panel's options choose.
    void ApplyAttractions();
    // Describes the chosen mode's rules on their panel.
    void ShowAttractions();

    Event<Mode> ModeRequested;
    // The mouse has moved over the note box; the place is the page's.
    Event<MouseEvent> MovedOverNoteBox;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zentrova
