#pragma once

#include <optional>

#include "common/ScalesFile.h"

namespace zentrova::scales {

// General MIDI programs, counted from 0.
enum class Instrument { Organ = 19, Cello = 42, Clarinet = 71 };

// The degrees to be heard. More than one are played up and back down.
struct DegreeRange {
    int First = 1;
    int Last = 1;
};

// Each degree lasts two quarter notes, and a pitch bend carries its deviation.
Bytes ScaleMidi(const ScaleRecord& scale, DegreeRange range, Instrument instrument, int millisecondsPerQuarter);

// The degree heard after that many others; nothing once the range is over.
std::optional<int> DegreeHeard(DegreeRange range, int step);

}  // namespace zentrova::scales
