#pragma once

#include "playback/Interpreter.h"

namespace zentrova {

// The small panel beside the cursor that tells what the interpretation makes of the character there.
class NoteBox {
public:
    NoteBox(Core& core, PageView& view, Interpreter& interpreter);

    bool IsOpen() const { return panel_.Visible(); }

    // The scale, the degree and the pitch of a neume; of a martyria, what it states, with a sound for right or wrong.
    void ViewPAR();
    // While Ctrl is held the box shows a neume's last note, and while Alt is, how the melody passes through the note.
    void KeyDown(Modifiers keys);
    void KeyUp();

    std::optional<ScoreChar> TakeMartyria();

    // The place is the page's.
    Event<MouseEvent> MouseMoved;

private:
    void Place();
    void ViewNote(int entry);
    void ViewMartyria(const ScoreChar& martyria);
    void ViewCase();

    // Of the neume at the cursor.
    std::optional<int> EntryShown(bool lastNote);
    ScoreChar MartyriaOf(const SegEntry& entry) const;
    std::string Steps() const;
    void Clear(int indexText);
    void Write(NoteLabel label, const std::string& text);
    void WriteNumber(NoteLabel label, int formText, int number);
    void WriteHeading(const std::string& text, Color color);

    Controls& ui_;
    PanelBox& panel_;
    const Score& score_;
    const Parameters& parameters_;
    const Texts& texts_;
    const SoundEffects& sounds_;
    MessageBox& messages_;
    const Interaction& state_;
    const ChantChoice& chant_;
    const PageView& view_;
    Interpreter& interpreter_;
    bool noteBoxLastFlag_ = false;
};

}  // namespace zentrova
