#pragma once

#include "scales/Context.h"
#include "scales/Controls.h"
#include "scales/ScaleBook.h"
#include "scales/ScaleMidi.h"

namespace zentrova::scales {

// Plays degrees of the current scale, and moves the degree grid's highlight along with them.
class ScalePlayer {
public:
    ScalePlayer(const Context& context, const ScalesControls& controls, const ScaleBook& book);

    void MIDI_Play(DegreeRange range);
    void EndHighlight();

private:
    void Highlight();

    const Context& context_;
    const ScalesControls& controls_;
    const ScaleBook& book_;
    Path file_;
    Instrument scaleProgram_ = Instrument::Clarinet;
    DegreeRange range_;
    int step_ = 0;
};

}  // namespace zentrova::scales
