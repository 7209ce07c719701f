/*
 * Builds a MIDI file in memory. Waits add up in pending_ until the next channel or meta event
 * writes them as its delta time, so a wait must be given before the event that it delays. Finish
 * closes a track and hands over its bytes, and MidiFile wraps the finished tracks in chunks behind
 * a tempo track of its own.
 */
#include "common/MidiBytes.h"

#include "common/Numbers.h"

namespace zentrova {
namespace {

// A synthesiser's full bend of 8192 is two semitones.
constexpr double BendPerMoria = 682.5;
constexpr int BendCentre = 8192;
constexpr int BendMax = 16383;
constexpr int ReleaseVelocity = 64;
constexpr long long LongestDelta = 0x0FFFFFFF;

void AppendBigEndian(Bytes& bytes, std::size_t value, int width) {
    while (width-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}

void AppendChunk(Bytes& file, std::string_view type, const Bytes& content) {
    for (const char letter : type) file.push_back(letter);
    // The length counts the content alone, without the type and the length field.
    AppendBigEndian(file, content.size(), 4);
    file.insert(file.end(), content.begin(), content.end());
}

Bytes TempoTrack(int microsecondsPerQuarter) {
    const Bytes timeSignatureAndTempo{0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x60, 0x08, 0x00, 0xFF, 0x51, 0x03};
    const Bytes keySignatureAndEnd{0x00, 0xFF, 0x59, 0x02, 0x00, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    Bytes track = timeSignatureAndTempo;
    AppendBigEndian(track, microsecondsPerQuarter, 3);
    for (const std::uint8_t byte : keySignatureAndEnd) track.push_back(byte);
    return track;
}

}  // namespace

void MidiTrack::Wait(long long ticks) {
    pending_ += std::max(ticks, 0LL);
}

void MidiTrack::Program(int program) {
    Event(0xC0, {program});
}

void MidiTrack::Bend(int moria) {
    // One moria gives 682.5 + 8192 = 8874.5, rounded to the even 8874 and sent as 42 and 69, the
    // low seven bits first.
    const int bend = std::clamp(Round(moria * BendPerMoria + BendCentre), 0, BendMax);
    Event(0xE0, {bend % 128, bend / 128});
}

void MidiTrack::Modulation(int depth) {
    Event(0xB0, {0x01, depth});
}

void MidiTrack::NoteOn(int note, int velocity) {
    Event(0x90, {note, velocity});
}

void MidiTrack::NoteOff(int note) {
    Event(0x80, {note, ReleaseVelocity});
}

void MidiTrack::Name(std::string_view text) {
    Meta(0x03, text);
}

void MidiTrack::Lyric(std::string_view text) {
    Meta(0x05, text);
}

Bytes MidiTrack::Finish() && {
    // Time still pending becomes the delta of the end mark, so a wait after the last event
    // lengthens the track.
    Meta(0x2F, {});
    return std::move(events_);
}

void MidiTrack::Quantity(long long value) {
    for (int shift = 21; shift > 0; shift -= 7) {
        // Seven bits go into each byte, the highest first, and the top bit says that more follow.
        // Leading groups of zeros are left out: 512 becomes 84 00.
        if (value >> shift != 0) events_.push_back(static_cast<std::uint8_t>(0x80 | value >> shift));
    }
    events_.push_back(value & 0x7F);
}

void MidiTrack::Delta() {
    // Four groups of seven bits hold no more than this, so a longer wait is cut.
    Quantity(std::min(pending_, LongestDelta));
    pending_ = 0;
}

void MidiTrack::Event(int status, std::initializer_list<int> data) {
    Delta();
    events_.push_back(static_cast<std::uint8_t>(status | channel_));
    for (const int byte : data) events_.push_back(static_cast<std::uint8_t>(std::clamp(byte, 0, MidiDataMax)));
}

void MidiTrack::Meta(int type, std::string_view text) {
    Delta();
    events_.push_back(0xFF);
    events_.push_back(static_cast<std::uint8_t>(type));
    Quantity(std::ssize(text));
    events_.insert(events_.end(), text.begin(), text.end());
}

Bytes MidiFile(int microsecondsPerQuarter, const std::vector<Bytes>& tracks) {
    constexpr int format = 1;
    Bytes header;
    AppendBigEndian(header, format, 2);
    // The tempo track is counted too.
    AppendBigEndian(header, tracks.size() + 1, 2);
    AppendBigEndian(header, TicksPerQuarter, 2);

    Bytes file;
    AppendChunk(file, "MThd", header);
    AppendChunk(file, "MTrk", TempoTrack(microsecondsPerQuarter));
    for (const Bytes& track : tracks) AppendChunk(file, "MTrk", track);
    return file;
}

}  // namespace zentrova
