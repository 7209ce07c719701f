#pragma once

#include <string_view>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

constexpr int TicksPerQuarter = 512;
constexpr int MidiDataMax = 127;

// The events of one channel, written in time order. Every data byte is held within 0..127, so the track is always
// valid.
class MidiTrack {
public:
    explicit MidiTrack(int channel) : channel_(channel & 0x0F) {}

    // Lets time pass before the next event; a negative count is no time.
    void Wait(long long ticks);

    void Program(int program);
    // Off the tempered note by that many moria; 0 is the centre.
    void Bend(int moria);
    void Modulation(int depth);
    void NoteOn(int note, int velocity);
    void NoteOff(int note);
    void Name(std::string_view text);
    void Lyric(std::string_view text);

    // The events and the end of the track.
    Bytes Finish() &&;

private:
    void Quantity(long long value);
    void Delta();
    void Event(int status, std::initializer_list<int> data);
    void Meta(int type, std::string_view text);

    int channel_;
    long long pending_ = 0;
    Bytes events_;
};

// A Standard MIDI File of format 1: a tempo track in four-four time, then the given finished tracks.
Bytes MidiFile(int microsecondsPerQuarter, const std::vector<Bytes>& tracks);

}  // namespace zentrova
