#pragma once

#include <string>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

// A note of a MIDI file as `midicsv` reads it. Times are in ticks, 1024 to a beat.
struct MidiNote {
    int Start = 0;
    int End = 0;
    int Key = 0;
    int Moria = 0;  // six to a key, and its bend
    int Velocity = 0;
    int Channel = 0;
    int Program = 0;
    std::string Lyric;
    std::vector<int> Modulations;  // each as its time and its depth
};

// The melody is track 2. Throws if `midicsv` finds the file malformed, or a data byte has its top bit set.
std::vector<MidiNote> ReadMidiNotes(const Path& file, int track);

template <typename Value>
std::vector<Value> Each(const std::vector<MidiNote>& notes, Value MidiNote::*field) {
    std::vector<Value> values;
    for (const MidiNote& note : notes) values.push_back(note.*field);
    return values;
}

}  // namespace zentrova
