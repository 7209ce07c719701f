/*
 * Turns a raw sound file into mono samples and measures stretches of them for loudness and pitch.
 * Both measures take their stretch from Between, which clamps the times to the recording, so a
 * stretch outside it comes out empty. Pitch then compares the stretch with delayed copies of
 * itself through Differences.
 */
#include "support/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "platform/Files.h"
#include "platform/sound/Samples.h"

namespace zentrova {
namespace {

// For each lag, how unlike the sound is to itself that many samples later.
std::vector<double> Differences(const std::vector<float>& sound, std::size_t lags) {
    std::vector<double> differences(lags);
    for (std::size_t lag = 1; lag < lags; ++lag) {
        // Stopping lags short of the end gives each lag the same number of terms, so the sums
        // compare fairly. A stretch no longer than lags leaves them all at 0, for which Pitch
        // gives 0.
        for (std::size_t index = 0; index + lags < sound.size(); ++index) {
            const double change = sound[index] - sound[index + lag];
            differences[lag] += change * change;
        }
    }
    return differences;
}

}  // namespace

Recording Recording::FromDiskDriver(const Path& file) {
    const Bytes bytes = ReadFile(file).value_or(Bytes{});
    std::vector<float> samples;
    std::int16_t frame[2];
    for (std::size_t place = 0; place + sizeof frame <= bytes.size(); place += sizeof frame) {
        std::memcpy(frame, &bytes[place], sizeof frame);
        // Frames are dropped until one has a first sample other than 0; later zeros stay. Dividing
        // the sum of both channels by 65536 averages them: 16384 and 16384 give 0.5.
        if (!samples.empty() || frame[0] != 0) samples.push_back(static_cast<float>(frame[0] + frame[1]) / 65536);
    }
    return Recording(std::move(samples));
}

int Recording::Length() const {
    return static_cast<int>(samples_.size() * 1000 / FramesPerSecond);
}

std::vector<float> Recording::Between(int from, int to) const {
    const auto at = [this](int time) { return samples_.begin() + FramesIn(std::clamp(time, 0, Length())); };
    return {at(from), at(std::max(from, to))};
}

double Recording::Loudness(int from, int to) const {
    const std::vector<float> sound = Between(from, to);
    if (sound.empty()) return 0;
    return std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / std::ssize(sound));
}

// The period is the first lag at which the sound nearly repeats itself.
double Recording::Pitch(int from, int to) const {
    constexpr int lowestHertz = 60;
    constexpr double nearly = 0.2;
    constexpr double concertA = 440, concertAMoria = 69 * 6, moriaPerOctave = 72;
    const std::vector<double> difference = Differences(Between(from, to), FramesPerSecond / lowestHertz);

    double sum = difference[1];
    for (std::size_t lag = 2; lag + 1 < difference.size(); ++lag) {
        const double before = difference[lag - 1], here = difference[lag], after = difference[lag + 1];
        sum += here;
        // Only a dip below a fifth of the mean difference so far counts. In silence both sides are
        // 0, and >= skips it.
        if (here >= nearly * sum / lag || here > before || here >= after) continue;
        // A parabola through the three points places the dip between samples: differences 4, 1, 2
        // around lag 100 give 100 + 2 / 8 = 100.25. The test above keeps the divisor positive.
        const double period = lag + (before - after) / (2 * (before - 2 * here + after));
        return concertAMoria + moriaPerOctave * std::log2(FramesPerSecond / period / concertA);
    }
    return 0;
}

}  // namespace zentrova
