#pragma once

#include <optional>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

// A cue's sound, on one channel.
struct Wave {
    int SamplesPerSecond = 1;
    std::vector<std::int16_t> Samples;

    long long Milliseconds() const { return std::ssize(Samples) * 1000LL / SamplesPerSecond; }
};

// Nothing for bytes that are no WAV file of plain samples.
std::optional<Wave> ReadWave(const Bytes& file);

}  // namespace zentrova
