/*
 * Checks the sound files in the built program's folders, reading them with the same ReadWave and
 * ReadSong that the tests of damaged bytes call. Cues are judged by their samples, and the two
 * audition files by the events they give once certain bytes are overwritten.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/Folders.h"
#include "platform/Files.h"
#include "platform/sound/Song.h"
#include "platform/sound/Wave.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Type = SongEvent::Type;

const Folders Built{BuiltFolder()};

Bytes CueFile(const std::string& name) {
    return ReadFile(Built.SoundsDir / (name + ".wav")).value();
}

TEST(SoundFiles, CuesAreShortSoftDistinctAndFreeOfClicks) {
    std::set<std::vector<std::int16_t>> heard;
    for (const std::string name : {"Camera", "Cash", "cont", "Default", "Dn", "epyT", "Erase", "Error", "Excl", "Hpass",
                                   "Lpass", "NoCurs", "Notype", "Pass", "Quest", "Select", "Stamp", "Type", "Up"}) {
        SCOPED_TRACE(name);
        const Wave wave = ReadWave(CueFile(name)).value();
        EXPECT_LE(wave.Milliseconds(), name == "NoCurs" ? 15 : 150);
        EXPECT_THAT(std::ranges::max(wave.Samples), testing::AllOf(testing::Gt(1000), testing::Lt(10000)));
        // Starting and ending at zero leaves no jump from or to silence, which would be heard as a
        // click.
        EXPECT_EQ(wave.Samples.front(), 0);
        EXPECT_EQ(wave.Samples.back(), 0);
        // The insertion fails if an earlier cue has exactly the same samples.
        EXPECT_TRUE(heard.insert(wave.Samples).second);
    }
}

TEST(SoundFiles, TheBellsRingOnAcrossTheEndOfTheirLoop) {
    const std::vector<std::int16_t> bells = ReadWave(CueFile("Kampanes")).value().Samples;
    EXPECT_GT(*std::max_element(bells.end() - 200, bells.end()), 300);
    // The last two samples are continued in a straight line to predict the next, which the loop
    // takes from the front. After 490 and 500, for instance, the front should be within 40 of 510.
    EXPECT_NEAR(bells.front(), 2 * bells.back() - bells.end()[-2], 40);
}

TEST(SoundFiles, ADamagedCueIsRefusedOrReadWithinItsBytes) {
    const Bytes whole = CueFile("NoCurs");
    // 44 bytes are the usual header of a wave file, so a file cut within them holds no samples,
    // whether it is refused or read.
    for (std::size_t place = 0; place < 44; ++place) {
        EXPECT_EQ(ReadWave(Bytes(whole.begin(), whole.begin() + place)).value_or(Wave{}).Milliseconds(), 0);
        for (const std::uint8_t value : {0, 255}) {
            Bytes file = whole;
            file[place] = value;
            const Wave wave = ReadWave(file).value_or(Wave{});
            // A spoilt length field may claim far more data than there is, so the sample count is
            // held against the file's size.
            EXPECT_TRUE(wave.SamplesPerSecond > 0 && wave.Samples.size() < file.size()) << place;
        }
    }
}

TEST(SoundFiles, AuditionsTakeTheirNumbersAtTheAgreedBytes) {
    Bytes drum = ReadFile(Built.LibDir / "test.mid").value();
    // The places are counted from one, hence the - 1. Here they hold the key of the note's start
    // and of its end, which must agree for the note to end.
    drum[72 - 1] = drum[75 - 1] = 56;
    EXPECT_THAT(ReadSong(drum).value().Events,
                ElementsAre(FieldsAre(0, Type::NoteOn, SongDrumChannel, 56, testing::Gt(0)),
                            FieldsAre(testing::Gt(0), Type::NoteOff, SongDrumChannel, 56, 0)));

    Bytes instrument = ReadFile(Built.LibDir / "Instr.mid").value();
    // In this file the same place holds the program number.
    instrument[72 - 1] = 40;
    const Song phrase = ReadSong(instrument).value();
    EXPECT_THAT(phrase.Events.front(), FieldsAre(0, Type::Program, 0, 40, 0));
    EXPECT_GT(phrase.Length, 1000);
}

}  // namespace
}  // namespace zentrova
