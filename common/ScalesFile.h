#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Numbers.h"
#include "common/Pitch.h"
#include "platform/Basics.h"

namespace zentrova {

constexpr const char* ScalesFileName = "Klim.par";
constexpr int MaxScales = 33;

// One scale. Entries 1..22 of each array belong to the degrees, and entry 0 holds a setting of the whole scale.
struct ScaleRecord {
    using ByDegree = std::array<std::uint8_t, DegreeCount + 1>;
    // What `Offsets` adds to a deviation, to keep it from being negative.
    static constexpr int OffsetBias = 2;

    ByDegree Notes{};      // the MIDI note of reference; entry 0 is the base degree
    ByDegree Offsets{};    // the deviation from it; entry 0 is the system imposed for the structure test
    ByDegree Intervals{};  // moria from the degree below; entry 0 is 1 for a locked scale
    ByDegree Martyriai{};  // the martyria font's sign; entry 0 is the scale whose signs are offered

    bool operator==(const ScaleRecord&) const = default;
    int Deviation(int degree) const { return Offsets[degree] - OffsetBias; }
    // In moria; MIDI note m lies at 6 m.
    int Pitch(int degree) const { return Notes[degree] * MoriaPerSemitone + Deviation(degree); }

    // Works out `Notes` and `Offsets` from `Intervals`. A note too high for its byte is held at the limit.
    void DerivePitches();
};

// Scales are numbered from 1; element 0 of both tables is empty.
struct ScaleTable {
    std::vector<ScaleRecord> Scales{1};
    std::vector<std::string> ScaleNames{1};

    int ScaleCount() const { return static_cast<int>(Scales.size()) - 1; }
    bool Has(int scale) const { return InRange(scale, 1, ScaleCount()); }
    // Empty for a scale that the table lacks.
    const std::string& Name(int scale) const { return ScaleNames[Has(scale) ? scale : 0]; }
};

// A scale's name opens with its number, in a field of four characters.
std::string NumberPrefix(int scale);

// A short file reads as zeros past its end. No more than MaxScales are read, however many the file announces.
ScaleTable DecodeScales(const Bytes& content);
// Whether the file holds all the scales that it announces. An empty file announces none.
bool ScalesAreWhole(const Bytes& content);
// Whether it announces more than there can be, as only a damaged file does.
bool AnnouncesTooManyScales(const Bytes& content);
// Writes no more than MaxScales.
Bytes EncodeScales(const ScaleTable& table, const std::string& header);

}  // namespace zentrova
