#pragma once

#include "playback/SoundPanel.h"

namespace zentrova {

// The commands that lead from the score to its MIDI file and to the sequencer.
class Listening {
public:
    Listening(Core& core, Interpreter& interpreter, Player& player, SoundPanel& sound);

    void TogglePanel();
    void Listen();
    void PlayBlock(int first, int last);
    void StopAtEdge();
    void CopyMidiFile();
    void PlayMidiFile();

    Event<Mode> ModeRequested;

private:
    bool Check(const std::function<bool()>& wanted = {});
    // Writes the file and starts it. A failure is reported, and leaves the window as it was.
    bool Play(Mode mode, int firstEntry, std::optional<int> lastEntry);
    bool PageIsAway() const { return !ui_.A4.Visible(); }

    Application& application_;
    Controls& ui_;
    const OpenDocument& work_;
    const Document& document_;
    const Parameters& parameters_;
    const Texts& texts_;
    const Folders& folders_;
    const Interaction& state_;
    MessageBox& messages_;
    Interpreter& interpreter_;
    Player& player_;
    SoundPanel& sound_;
    // Whether the MIDI file is of the document that is open.
    bool midiReady_ = false;
    Path midiFolder_;
};

}  // namespace zentrova
