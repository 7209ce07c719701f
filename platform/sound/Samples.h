#pragma once

#include <span>

namespace zentrova {

constexpr int FramesPerSecond = 44100;

// One instant of sound; full scale is 1.
struct SoundFrame {
    float Left = 0;
    float Right = 0;
};

using SoundBlock = std::span<SoundFrame>;

constexpr long long FramesIn(long long milliseconds) {
    return milliseconds * FramesPerSecond / 1000;
}

}  // namespace zentrova
