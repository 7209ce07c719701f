/*
 * Plays short tunes built in memory and checks what is heard by its pitch, loudness and single
 * samples. The Audio tests run once through SDL's disk driver, whose output file is read back, and
 * once without a device, on a clock that the test moves by hand. The fixture's tests render blocks
 * straight from a Mixer, so they need neither device nor clock. Pitches are counted in moria, six
 * to a key.
 */
#include "platform/sound/Audio.h"

#include <gtest/gtest.h>

#include <thread>

#include "common/MidiBytes.h"
#include "platform/sound/Mixer.h"
#include "support/Recording.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

constexpr int Clarinet = 71;
constexpr int NoteLength = 600;

struct Note {
    int Key = 60;
    // A bend in sixths of a key: {60, 4} is expected to sound at 60 * 6 + 4 = 364.
    int Moria = 0;
    int Modulation = 0;
};

// A tick is a millisecond.
Bytes Tune(int program, const std::vector<Note>& notes, int channel = 0) {
    MidiTrack track(channel);
    track.Program(program);
    for (const Note& note : notes) {
        track.NoteOn(note.Key, 60);
        track.Bend(note.Moria);
        track.Modulation(note.Modulation);
        track.Wait(NoteLength);
        track.NoteOff(note.Key);
        // Falls on the same tick as the note's end, so the channel's bend is reset while the note
        // may still be dying away.
        track.Bend(0);
    }
    // The tempo is in microseconds to the quarter, so each tick lasts 1000 of them.
    return MidiFile(TicksPerQuarter * 1000, {std::move(track).Finish()});
}

void WaitForTheEnd(const Audio& audio) {
    while (audio.IsMusicPlaying()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST(Audio, BentNotesOfAPassageReachTheDeviceInTune) {
    const ScratchFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        // This clock stands still, so the position can reach 2400 only through the sound that is
        // rendered.
        Audio audio(Audio::Output::Speakers, [] { return 0; });
        ASSERT_TRUE(audio.OpenMusic(Tune(Clarinet, {{55}, {60, 4}, {62, -10}, {67}, {69}})));
        audio.PlayMusic(NoteLength + 100, 4 * NoteLength);
        WaitForTheEnd(audio);
        EXPECT_EQ(audio.MusicPosition(), 4 * NoteLength);
    }
    const Recording heard = Recording::FromDiskDriver(folder / "heard.raw");
    // Counted from the passage's start at 700, the second note lasts until 500, the third until
    // 1100 and the fourth until 1700, so each window lies within one note.
    EXPECT_NEAR(heard.Pitch(150, 450), 60 * 6 + 4, 1);
    EXPECT_NEAR(heard.Pitch(750, 1050), 62 * 6 - 10, 1);
    EXPECT_NEAR(heard.Pitch(1350, 1650), 67 * 6, 1);
}

TEST(Audio, WithoutADeviceMusicRunsByTheClock) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    for (const Audio::Output output : {Audio::Output::None, Audio::Output::Speakers}) {
        long long now = 5000;
        Audio audio(output, [&] { return now; });
        // Has to return in spite of the Wait flag, or the test would hang here.
        audio.PlayCue("missing.wav", SoundFlags::Wait);
        ASSERT_TRUE(audio.OpenMusic(Tune(Clarinet, {{60}, {62}})));
        EXPECT_EQ(audio.MusicLength(), 2 * NoteLength);

        audio.PlayMusic(100, std::nullopt);
        now += 300;
        while (audio.MusicPosition() == 100) std::this_thread::yield();
        audio.StopMusic();
        // The clock moves on after the stop but the position must not: it stays at 100 + 300 =
        // 400.
        now += 300;
        EXPECT_EQ(audio.MusicPosition(), 400);

        // The end asked for lies past the song's. The clock would bring the music to 1400, but it
        // stops at the song's length, 1200.
        audio.PlayMusic(400, 9000);
        EXPECT_TRUE(audio.IsMusicPlaying());
        now += 1000;
        WaitForTheEnd(audio);
        EXPECT_EQ(audio.MusicPosition(), 2 * NoteLength);

        // A refused file also leaves the earlier tune unplayable, as the next two lines check.
        EXPECT_FALSE(audio.OpenMusic({1, 2, 3}));
        audio.PlayMusic(0, std::nullopt);
        EXPECT_FALSE(audio.IsMusicPlaying());
    }
}

class MixerTest : public testing::Test {
protected:
    MixerTest() { mixer_.SetSynthesiser(Synthesiser::Load()); }

    std::vector<float> Next(int milliseconds) {
        std::vector<SoundFrame> block(FramesIn(milliseconds));
        mixer_.Render(block);
        std::vector<float> samples;
        for (const SoundFrame& frame : block) samples.push_back((frame.Left + frame.Right) / 2);
        return samples;
    }

    Recording Hear(const Bytes& file) {
        const Song song = ReadSong(file).value();
        mixer_.PlayMusic(song.Events, 0, song.Length);
        // The 2500 ms after the song give its last note time to die away, so that a test can call
        // this repeatedly on one mixer.
        return Recording(Next(song.Length + 2500));
    }

    Mixer mixer_;
};

TEST_F(MixerTest, SungProgramsSingInTuneAndDieAway) {
    for (const int program : {120, 122, 123, 124, 125, 126, 127}) {
        SCOPED_TRACE(program);
        const Recording heard = Hear(Tune(program, {{62, 3}}));
        EXPECT_NEAR(heard.Pitch(150, NoteLength), 62 * 6 + 3, 1);
        EXPECT_GT(heard.Loudness(150, NoteLength), 0.02);
        EXPECT_GT(heard.Loudness(NoteLength, NoteLength + 30), 0.01);
        EXPECT_TRUE(mixer_.IsSilent());
    }
}

TEST_F(MixerTest, ANoteKeepsItsBendWhileItDiesAway) {
    EXPECT_NEAR(Hear(Tune(Clarinet, {{69, 5}})).Pitch(NoteLength + 10, NoteLength + 80), 69 * 6 + 5, 1);
}

TEST_F(MixerTest, ModulationMakesThePitchWaver) {
    const auto waver = [this](int depth) {
        const Recording heard = Hear(Tune(Clarinet, {{67, 0, depth}}));
        double widest = 0;
        for (int time = 200; time < 500; time += 10) {
            // The widest distance from the unbent pitch, 402, over windows of 30 ms. The last one
            // ends at 520, before the note does.
            widest = std::max(widest, std::abs(heard.Pitch(time, time + 30) - 67 * 6));
        }
        return widest;
    };
    // Depth 0 shows how far the measurement strays by itself, so the modulation has to add more
    // than one moria to that.
    EXPECT_GT(waver(MidiDataMax), waver(0) + 1);
}

TEST_F(MixerTest, TheMetronomesDrumsSound) {
    for (const int drum : {28, 31, 37, 76}) {
        EXPECT_GT(Hear(Tune(20, {{drum}}, SongDrumChannel)).Loudness(0, 50), 0.003) << drum;
    }
}

TEST_F(MixerTest, ACueLoopsUntilTheNextReplacesItWithoutAStep) {
    // 441 samples at 22050 a second last 20 ms, so the 100 ms rendered below need the first cue to
    // loop.
    const auto level = [](std::int16_t sample) { return Wave{22050, std::vector<std::int16_t>(441, sample)}; };
    mixer_.PlayCue(level(16384), true);
    EXPECT_FLOAT_EQ(Next(100).back(), 0.5F);

    mixer_.PlayCue(level(1024), false);
    const std::vector<float> samples = Next(30);
    // The new cue's level is 1024 / 32768 = 1/32, yet the first sample must still be near the old
    // 0.5: the change is a slide, finished before 19 ms.
    EXPECT_NEAR(samples.front(), 0.5, 0.05);
    EXPECT_FLOAT_EQ(samples[FramesIn(19)], 1.0F / 32);
    EXPECT_FLOAT_EQ(samples[FramesIn(21)], 0);
    EXPECT_TRUE(mixer_.IsSilent());
}

}  // namespace
}  // namespace zentrova
