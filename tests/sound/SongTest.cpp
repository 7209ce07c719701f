/*
 * Checks how MIDI bytes become a Song, whose events carry times in milliseconds, and how a passage
 * is taken out of one. A small file written byte by byte serves three tests: it is read whole,
 * with single bytes spoilt, and with random damage. The passage test builds its file with
 * MidiTrack instead, because it needs several channels.
 */
#include "platform/sound/Song.h"

#include <gmock/gmock.h>

#include <random>

#include "common/MidiBytes.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Type = SongEvent::Type;

// Format 0, 100 ticks to the quarter.
Bytes SingleTrackFile(const Bytes& track) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 100, 'M', 'T', 'r', 'k', 0, 0, 0};
    // Only the lowest of the four length bytes is filled in, so a track must stay below 256 bytes.
    file.push_back(static_cast<std::uint8_t>(track.size()));
    for (const std::uint8_t byte : track) file.push_back(byte);
    return file;
}

// clang-format off
const Bytes TwoTempos = SingleTrackFile({
    0,   0x90, 60, 80,
    100, 60, 0,                          // running status; velocity 0 ends the note
    0,   0xFF, 0x51, 3, 0x0F, 0x42, 0x40,  // a second to the quarter
    0,   0xF0, 2, 0x7E, 0xF7,
    0,   0xD0, 5,
    50,  0xE0, 1, 2,
    50,  0xFF, 0x2F, 0});
// clang-format on

TEST(Song, FollowsTempoChangesAndRunningStatus) {
    const Song song = ReadSong(TwoTempos).value();
    // Without a tempo event a quarter lasts 500 ms, so 100 ticks end the note at 500. At the new
    // tempo 50 ticks are 500 ms, which puts the bend at 1000 and the track's end at 1500. The
    // system exclusive and channel pressure messages leave no event.
    EXPECT_THAT(song.Events, ElementsAre(FieldsAre(0, Type::NoteOn, 0, 60, 80), FieldsAre(500, Type::NoteOff, 0, 60, 0),
                                         FieldsAre(1000, Type::Bend, 0, 1, 2)));
    EXPECT_EQ(song.Length, 1500);
}

TEST(Song, RefusesWhatIsNoMidiFile) {
    EXPECT_FALSE(ReadSong({}));
    // The first 14 bytes are the header chunk alone, with no track after it.
    EXPECT_FALSE(ReadSong(Bytes(TwoTempos.begin(), TwoTempos.begin() + 14)));
    // In turn: a wrong chunk name, a header length of 2, format 2, a division whose top bit marks
    // time code instead of ticks to the quarter, and 0 ticks to the quarter.
    for (const auto& [place, value] : {std::pair{0, 0x52}, {7, 2}, {9, 2}, {12, 0xE7}, {13, 0}}) {
        Bytes file = TwoTempos;
        file[place] = static_cast<std::uint8_t>(value);
        EXPECT_FALSE(ReadSong(file)) << "byte " << place;
    }
}

TEST(Song, DamagedFilesGiveOnlyValidEventsInOrder) {
    // The fixed seed repeats the same damage in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        Bytes file = TwoTempos;
        for (int count = 0; count < 3; ++count) file[random() % file.size()] = static_cast<std::uint8_t>(random());
        file.resize(file.size() - random() % 8);
        // Refusing a file is as good as reading it: the empty song passes the checks below.
        const Song song = ReadSong(file).value_or(Song{});
        int time = 0;
        for (const SongEvent& event : song.Events) {
            ASSERT_TRUE(event.Time >= time && event.First < SongKeys && event.Second < SongKeys);
            time = event.Time;
        }
        ASSERT_LE(time, song.Length);
    }
}

TEST(Song, APassageInheritsSettingsAndHeldNotesOnly) {
    MidiTrack melody(0), ison(1), drums(SongDrumChannel);
    melody.Program(71);
    for (const int key : {60, 62, 64}) {
        melody.NoteOn(key, 60);
        melody.Wait(100);
        melody.NoteOff(key);
    }
    // Replaced by the later bend at the same time, so the passage must inherit only the second
    // one.
    ison.Bend(1);
    ison.NoteOn(48, 50);
    ison.Bend(6);
    ison.Wait(300);
    drums.NoteOn(31, 60);
    const Bytes file = MidiFile(TicksPerQuarter * 1000,
                                {std::move(melody).Finish(), std::move(ison).Finish(), std::move(drums).Finish()});

    // The bounds miss the middle note by a millisecond, as rounded times do.
    EXPECT_THAT(SongPassage(ReadSong(file).value(), 99, 201),
                ElementsAre(FieldsAre(0, Type::Program, 0, 71, 0), FieldsAre(0, Type::Bend, 1, 0x7F, 0x5F),
                            FieldsAre(0, Type::NoteOn, 1, 48, 50), FieldsAre(100, Type::NoteOff, 0, 60, 64),
                            FieldsAre(100, Type::NoteOn, 0, 62, 60), FieldsAre(200, Type::NoteOff, 0, 62, 64)));
}

}  // namespace
}  // namespace zentrova
