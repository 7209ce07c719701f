/*
 * Synthesises short sounds from tables of strokes and timbres and packs each as a mono 16-bit WAV
 * file. Strike sums the partials of a stroke's timbre, fades the ends and scales the result to its
 * level, and Add mixes it into the cue it belongs to. Rows count in order: a loop row fixes a
 * cue's length and must come before that cue's strokes.
 */
#include "Cues.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "common/Numbers.h"
#include "common/Records.h"

namespace zentrova {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

constexpr int SamplesPerSecond = 44100;
constexpr double AttackSamples = 0.002 * SamplesPerSecond;
// The share of a stroke over which it is faded to nothing.
constexpr double ReleaseShare = 0.35;

struct PartialColumn {
    enum { Timbre, Ratio, Level, Decay, Width };
};
struct StrokeColumn {
    enum { Cue, Timbre, Start, Length, From, To, Level };
};

struct Sound {
    Samples Mix;
    bool Loops = false;
};

std::size_t SampleCount(const TableRow& row, int column) {
    // Checked before the conversion to an unsigned size, where a negative time would turn into a
    // huge one.
    if (row.Integer(column) < 0) row.Fail("a time cannot be negative");
    // Whole samples, rounded down: 1 ms gives 44.
    return std::size_t{SamplesPerSecond} * row.Integer(column) / 1000;
}

// From 0 to 1 without a corner, which would be heard as a click.
double Ease(double share) {
    return share >= 1 ? 1 : (1 - std::cos(pi * share)) / 2;
}

// A band of noise is a tone whose strength and phase wander at random, the faster the wider it is.
void AddPartial(Samples& samples, const TableRow& partial, double from, double to) {
    const double ratio = partial.Number(PartialColumn::Ratio), level = partial.Number(PartialColumn::Level);
    const double decay = partial.Number(PartialColumn::Decay), width = partial.Number(PartialColumn::Width);
    // Seeded the same each time, so a table yields the same noise on every run.
    std::mt19937 random;
    const auto noise = [&] { return 2.0 * random() / std::mt19937::max() - 1; };

    std::complex<double> drift, amplitude = width > 0 ? 0 : 1;
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double share = static_cast<double>(index) / samples.size();
        // The pitch glides by equal ratios: from 400 to 100, it is 200 halfway. Adding steps to
        // the phase keeps the wave unbroken as the pitch moves.
        const double step = 2 * pi * ratio * from * std::pow(to / from, share) / SamplesPerSecond;
        if (width > 0) {
            const double pace = step * width / 2;
            // Each noise value has a variance of 1/3, which the factor raises to 2 / pace. For a
            // small pace the first smoothing brings this to about 1 and the second to about a half
            // in each of the two components, so the mean power is about 1, that of a plain tone.
            drift += pace * (std::complex{noise(), noise()} * std::sqrt(6 / pace) - drift);
            amplitude += pace * (drift - amplitude);
        }
        // Decay counts halvings over the stroke: 3 brings the level down towards an eighth.
        samples[index] += level * std::exp2(-decay * share) * (amplitude * std::polar(1.0, phase)).imag();
        phase += step;
    }
}

Samples Strike(const TableRow& stroke, const std::vector<TableRow>& timbres) {
    Samples samples(SampleCount(stroke, StrokeColumn::Length));
    for (const TableRow& partial : timbres) {
        if (partial.Cell(PartialColumn::Timbre) != stroke.Cell(StrokeColumn::Timbre)) continue;
        AddPartial(samples, partial, stroke.Number(StrokeColumn::From), stroke.Number(StrokeColumn::To));
    }

    double peak = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double remaining = static_cast<double>(samples.size() - 1 - index) / samples.size();
        samples[index] *= Ease(index / AttackSamples) * Ease(remaining / ReleaseShare);
        // Measured after the fades, so that Level is the height of the loudest sample: a peak of
        // 2.5 and a level of 0.5 give a gain of 0.2.
        peak = std::max(peak, std::abs(samples[index]));
    }
    if (peak == 0) stroke.Fail("the stroke is silent: check its timbre, length and frequencies");
    const double gain = stroke.Number(StrokeColumn::Level) / peak;
    for (double& sample : samples) sample *= gain;
    return samples;
}

void Add(Sound& sound, std::size_t start, const Samples& stroke) {
    if (!sound.Loops) sound.Mix.resize(std::max(sound.Mix.size(), start + stroke.size()));
    // A loop keeps its length and wraps what runs over: 20 samples from place 90 of 100 end in
    // places 0 to 9. Otherwise the resize has made room and the remainder changes nothing.
    for (const double sample : stroke) sound.Mix[start++ % sound.Mix.size()] += sample;
}

Bytes WavFile(const Samples& samples) {
    constexpr int headerSize = 44, formatSize = 16, plainSamples = 1, channels = 1, width = 2;
    const int dataSize = static_cast<int>(samples.size()) * width;
    RecordWriter file(headerSize + dataSize);
    // The length in a RIFF header leaves out its first eight bytes.
    file.Next().FixedText("RIFF", 4).Long(headerSize + dataSize - 8).FixedText("WAVE", 4);
    file.FixedText("fmt ", 4).Long(formatSize).Integer(plainSamples).Integer(channels);
    file.Long(SamplesPerSecond).Long(SamplesPerSecond * width).Integer(width).Integer(8 * width);
    file.FixedText("data", 4).Long(dataSize);
    for (const double sample : samples) file.Integer(Round(sample * Max16));
    return file.Content();
}

}  // namespace

std::map<std::string, Bytes> MakeCues(const std::vector<TableRow>& strokes, const std::vector<TableRow>& timbres) {
    std::map<std::string, Sound> sounds;
    for (const TableRow& stroke : strokes) {
        Sound& sound = sounds[stroke.Cell(StrokeColumn::Cue)];
        const std::size_t time = SampleCount(stroke, StrokeColumn::Start);
        if (stroke.Cell(StrokeColumn::Timbre) != "loop") {
            Add(sound, time, Strike(stroke, timbres));
        } else if (time > 0 && sound.Mix.empty()) {
            // A loop row gives its length in the Start column.
            sound = {Samples(time), true};
        } else {
            stroke.Fail("a loop needs a length, and stands before its strokes");
        }
    }

    std::map<std::string, Bytes> files;
    for (const auto& [name, sound] : sounds) files[name] = WavFile(sound.Mix);
    return files;
}

}  // namespace zentrova
