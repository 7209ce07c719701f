#pragma once

#include "playback/Player.h"
#include "playback/ScoreMidi.h"

namespace zentrova {

// The playback panel's speed, instruments, volumes, channels and transposition.
class SoundPanel {
public:
    SoundPanel(Core& core, Player& player);

    MidiSettings Settings() const;
    // Sets the speed from the score's tempo mark. After that the user's own speed stands.
    void TakeTempo();

private:
    void ConnectVoices();
    void ShowTarget();
    void ShowProgram(int program);
    void ChooseProgram(int program);
    void StepChannel(bool upward);
    void StepTranspose(int semitones);

    bool MelodyIsTarget() const { return ui_.Opt(Option::Melody).Value(); }
    bool MetronomeIsTarget() const { return ui_.Opt(Option::Metronome).Value(); }
    int& TargetVolume();
    int& TargetProgram();

    Controls& ui_;
    OpenDocument& work_;
    const CharTable& chars_;
    const TextTable& texts_;
    const Folders& folders_;
    const Interaction& state_;
    Player& player_;
    MidiSettings settings_;
    int scoreTempo_;
    // The speed label's own caption, while a tempo mark's is in its place.
    std::optional<std::string> plainSpeedCaption_;
    bool filling_ = false;
};

}  // namespace zentrova
