#pragma once

#include "playback/Attractions.h"
#include "playback/Interpreter.h"

namespace zentrova {

// A mode's attraction rules, in words on their panel and as signs in the score.
class AttractionView {
public:
    AttractionView(Core& core, PageView& view, Interpreter& interpreter);

    void ApplyAttractions();
    void ShowAttractions();

private:
    std::optional<Pace> ChosenPace() const;

    Controls& ui_;
    OpenDocument& work_;
    const Parameters& parameters_;
    const Texts& texts_;
    const SoundEffects& sounds_;
    const ChantChoice& chant_;
    const PageView& view_;
    Interpreter& interpreter_;
};

}  // namespace zentrova
