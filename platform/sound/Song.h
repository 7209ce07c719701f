#pragma once

#include <optional>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

constexpr int SongChannels = 16;
constexpr int SongDrumChannel = 9;
constexpr int SongKeys = 128;

struct SongEvent {
    enum class Type : std::uint8_t { NoteOff = 0x8, NoteOn = 0x9, Controller = 0xB, Program = 0xC, Bend = 0xE };

    int Time = 0;  // milliseconds
    Type Kind = Type::NoteOff;
    std::uint8_t Channel = 0;
    std::uint8_t First = 0;   // key, controller or program; the low seven bits of a bend
    std::uint8_t Second = 0;  // velocity or value; the high seven bits of a bend
};

// What sounds in a MIDI file, all tracks together in the order of time.
struct Song {
    std::vector<SongEvent> Events;
    int Length = 0;
};

// Nothing for bytes that are no Standard MIDI File of format 0 or 1. A damaged track holds as far as it makes sense.
std::optional<Song> ReadSong(const Bytes& file);

// What to play between two times: the settings and the held notes that `from` inherits, then the events up to `to`.
std::vector<SongEvent> SongPassage(const Song& song, int from, int to);

}  // namespace zentrova
