#pragma once

#include "playback/Player.h"

namespace zentrova {

// The metronome's pattern, its pick-up and its beat, which the document keeps.
class MetronomePanel {
public:
    MetronomePanel(Core& core, Player& player);

private:
    void Show();
    void MarkCell(MouseButton button);
    void StepDrum(int step);
    void StepPickUp(MouseButton button);
    void SetCell(int note, const std::string& text);
    void MetroMake(const Metronome& wanted);

    Controls& ui_;
    OpenDocument& work_;
    const Metronome& metronome_;
    const Folders& folders_;
    Player& player_;
};

}  // namespace zentrova
