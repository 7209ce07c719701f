#pragma once

#include <vector>

#include "platform/Basics.h"

namespace zentrova {

// Sound for a test to listen to. Times are milliseconds.
class Recording {
public:
    // 44100 samples a second, full scale 1.
    explicit Recording(std::vector<float> samples) : samples_(std::move(samples)) {}
    // What a program played under SDL_AUDIODRIVER=disk with SDL_DISKAUDIOFILE set to the file, from its first sound.
    static Recording FromDiskDriver(const Path& file);

    int Length() const;
    // The root mean square.
    double Loudness(int from, int to) const;
    // In moria, six to each MIDI key: 360 is middle C. It is 0 for silence and for noise.
    double Pitch(int from, int to) const;

private:
    std::vector<float> Between(int from, int to) const;

    std::vector<float> samples_;
};

}  // namespace zentrova
