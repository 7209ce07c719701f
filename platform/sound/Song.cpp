/*
 * Turns the bytes of a MIDI file into one list of events in milliseconds, and cuts from it what a
 * player needs to start anywhere. ReadSong checks the header and lets ReadTrack gather events and
 * tempos from each track in ticks. Only then does InMilliseconds sort and convert them, since a
 * tempo in one track governs all the others. SongPassage relies on that order for its searches.
 */
#include "platform/sound/Song.h"

#include <limits>
#include <map>
#include <tuple>

#include "platform/sound/ByteCursor.h"

namespace zentrova {
namespace {

using Type = SongEvent::Type;

constexpr int Latest = std::numeric_limits<int>::max();
constexpr int StatusBit = 0x80;
constexpr int SystemExclusive = 0xF0;
constexpr int Escape = 0xF7;
constexpr int Meta = 0xFF;
constexpr int MetaEndOfTrack = 0x2F;
constexpr int MetaTempo = 0x51;
constexpr int KeyPressure = 0xA;
constexpr int ChannelPressure = 0xD;
// Less of a note than this at either end of a passage would be heard as a blip.
constexpr int ShortestRemnant = 15;

struct Tempo {
    int Tick = 0;
    std::uint32_t MicrosecondsPerQuarter = 500000;
};

// The song while its times are still ticks.
struct Tracks {
    Song Ticks;
    std::vector<Tempo> Tempos{Tempo{}};
};

// Seven bits to a byte, the highest first, with the top bit set on all but the last: 81 48 in
// hexadecimal is 1 * 128 + 72 = 200. Stopping after four bytes keeps it within 28 bits.
std::uint32_t ReadQuantity(ByteCursor& track) {
    constexpr int longest = 4;
    std::uint32_t value = 0;
    for (int count = 0; count < longest; ++count) {
        const int byte = track.Byte();
        value = value << 7 | (byte & ~StatusBit);
        if (byte < StatusBit) break;
    }
    return value;
}

bool ReadChannelEvent(ByteCursor& track, int status, int tick, Song& song) {
    const int kind = status >> 4;
    SongEvent event{tick, static_cast<Type>(kind), static_cast<std::uint8_t>(status % SongChannels), track.Byte()};
    // Programs and channel pressure carry one data byte, the other kinds two. Reading the wrong
    // number would put the rest of the track out of step.
    if (event.Kind != Type::Program && kind != ChannelPressure) event.Second = track.Byte();
    if (track.Overran() || event.First >= StatusBit || event.Second >= StatusBit) return false;

    // A note struck with velocity 0 is a release by the MIDI standard.
    if (event.Kind == Type::NoteOn && event.Second == 0) event.Kind = Type::NoteOff;
    // Pressure is read to keep the place in the track, but not kept.
    if (kind != KeyPressure && kind != ChannelPressure) song.Events.push_back(event);
    return true;
}

void ReadTrack(ByteCursor track, Tracks& tracks) {
    int tick = 0;
    int runningStatus = 0;
    for (bool ended = false; !ended;) {
        // Added in 64 bits so that the sum cannot overflow before it is compared with Latest.
        const long long next = static_cast<long long>(tick) + ReadQuantity(track);
        if (next > Latest || track.Remaining() == 0) return;
        tick = static_cast<int>(next);

        // A data byte here belongs to an event that repeats the last channel status; it is only
        // peeked at, so that ReadChannelEvent still finds it. Before any status the value is 0,
        // which ends the track.
        const int status = track.Peek() >= StatusBit ? track.Byte() : runningStatus;
        if (status == Meta) {
            const int type = track.Byte();
            ByteCursor content = track.Take(ReadQuantity(track));
            if (type == MetaTempo && content.Remaining() == 3) tracks.Tempos.push_back({tick, content.BigEndian(3)});
            // The loop still runs to its end, so silence before the end of the track counts
            // towards the song's length.
            ended = type == MetaEndOfTrack;
        } else if (status == SystemExclusive || status == Escape) {
            track.Take(ReadQuantity(track));
        } else if (status >= StatusBit && status < SystemExclusive &&
                   ReadChannelEvent(track, status, tick, tracks.Ticks)) {
            runningStatus = status;
        } else {
            return;
        }
        tracks.Ticks.Length = std::max(tracks.Ticks.Length, tick);
    }
}

Song InMilliseconds(Tracks tracks, int ticksPerQuarter) {
    Song song = std::move(tracks.Ticks);
    // Stable, so that events of one tick keep their order, such as a program before its note.
    // Among the tempos, one that the file sets at tick 0 stays behind the default and so wins.
    std::ranges::stable_sort(song.Events, {}, &SongEvent::Time);
    std::ranges::stable_sort(tracks.Tempos, {}, &Tempo::Tick);

    auto tempo = tracks.Tempos.begin();
    long long tempoStart = 0;  // in microseconds times ticks per quarter, so that nothing is rounded on the way
    const auto exact = [&](long long tick) {
        return tempoStart + (tick - tempo->Tick) * tempo->MicrosecondsPerQuarter;
    };
    const auto convert = [&](int& time) {
        // Moves only forwards, so times must come in ascending order; the length goes last because
        // no event lies beyond it. At 480 ticks per quarter, with the tempo going from 500000 to
        // 250000 at tick 480, tick 960 becomes 500 + 250 = 750 ms.
        for (; tempo + 1 != tracks.Tempos.end() && tempo[1].Tick <= time; ++tempo) tempoStart = exact(tempo[1].Tick);
        time = static_cast<int>(std::min<long long>((exact(time) / ticksPerQuarter + 500) / 1000, Latest));
    };
    for (SongEvent& event : song.Events) convert(event.Time);
    convert(song.Length);
    return song;
}

// Events of one slot supersede one another: those of a key, of a controller, a channel's programs, its bends.
auto SlotOf(const SongEvent& event) {
    const bool isNote = event.Kind == Type::NoteOn || event.Kind == Type::NoteOff;
    const bool numbered = isNote || event.Kind == Type::Controller;
    // Both kinds of note event give the same slot, so a release replaces its strike. The leading
    // flag sorts settings before notes, which SongPassage needs.
    return std::tuple(isNote, isNote ? Type::NoteOn : event.Kind, event.Channel, numbered ? event.First : 0);
}

}  // namespace

std::optional<Song> ReadSong(const Bytes& file) {
    constexpr std::uint32_t timeCodeDivision = 0x8000;
    ByteCursor cursor(file);
    if (cursor.Tag() != "MThd") return std::nullopt;
    ByteCursor header = cursor.Take(cursor.BigEndian(4));
    const std::uint32_t format = header.BigEndian(2);
    const std::uint32_t trackCount = header.BigEndian(2);
    const std::uint32_t division = header.BigEndian(2);
    // A division with the top bit set counts in time code, not in ticks per quarter; 0 would be
    // divided by later.
    if (header.Overran() || format > 1 || division == 0 || division >= timeCodeDivision) return std::nullopt;

    Tracks tracks;
    std::uint32_t found = 0;
    while (found < trackCount && cursor.Remaining() > 0) {
        const bool isTrack = cursor.Tag() == "MTrk";
        const ByteCursor chunk = cursor.Take(cursor.BigEndian(4));
        // Other chunks are passed over and do not count as tracks.
        if (!isTrack) continue;
        ReadTrack(chunk, tracks);
        ++found;
    }
    if (found == 0) return std::nullopt;
    return InMilliseconds(std::move(tracks), static_cast<int>(division));
}

std::vector<SongEvent> SongPassage(const Song& song, int from, int to) {
    const auto first = std::ranges::lower_bound(song.Events, from, {}, &SongEvent::Time);
    const auto last = std::max(first, std::ranges::lower_bound(song.Events, to, {}, &SongEvent::Time));

    std::map<decltype(SlotOf({})), SongEvent> inherited;
    for (auto event = song.Events.begin(); event != first; ++event) inherited[SlotOf(*event)] = *event;
    // A held note released at once is not struck again: from 1000, a release at 1010 drops it and
    // one at 1015 does not.
    for (auto event = first; event != song.Events.end() && event->Time - from < ShortestRemnant; ++event) {
        if (event->Kind == Type::NoteOff) inherited.erase(SlotOf(*event));
    }

    std::vector<SongEvent> passage;
    passage.reserve(inherited.size() + (last - first));
    for (const auto& [slot, event] : inherited) {
        // A held drum note would be heard as a new stroke at the start of the passage.
        const bool struck = event.Kind == Type::NoteOn && event.Channel == SongDrumChannel;
        if (event.Kind != Type::NoteOff && !struck) passage.push_back(event);
    }
    std::copy_if(first, last, std::back_inserter(passage), [&](const SongEvent& event) {
        // With an end at 2000, a note at 1985 is still struck and one at 1986 is not. Settings and
        // releases all stay.
        return event.Kind != Type::NoteOn || to - event.Time >= ShortestRemnant;
    });
    return passage;
}

}  // namespace zentrova
