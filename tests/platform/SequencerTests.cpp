/*
 * Plays a short MIDI file through the sequencer control and checks its events, positions and
 * buttons. Time passes when a test calls Advance, so the expected positions are exact sums of the
 * steps. The fixture writes and opens the file and notes Done and StopClick before a test starts.
 */
#include "Gallery.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

class Playing : public Gallery {
protected:
    Playing() {
        // One note, a second long.
        const Bytes midi{'M', 'T', 'h', 'd', 0,  0, 0,    6,  0,  0,   0,    1,  0, 50, 'M',  'T',  'r',
                         'k', 0,   0,   0,   12, 0, 0x90, 60, 90, 100, 0x80, 60, 0, 0,  0xFF, 0x2F, 0};
        EXPECT_TRUE(ReplaceFile(folder / "note.mid", midi));
        // Opened in capitals though written in small letters, so the name must be found whatever
        // its case.
        EXPECT_TRUE(player.Open(folder / "NOTE.MID"));
        Note(player.Done, "done");
        Note(player.StopClick, "stop");
    }

    // Aims at the middle of one of four equal buttons: for index 2 and a width of 1600, 1600 * 5 /
    // 8 = 1000, halfway from 800 to 1200.
    void ClickButton(int index) { user.Click(player, {player.Width() * (2 * index + 1) / 8, 100}); }

    ScratchFolder folder;
    Sequencer& player = The<Sequencer>("Player");
};

TEST_F(Playing, StatusComesAtItsIntervalAndDoneOnceAtTheEnd) {
    std::vector<int> positions;
    player.StatusUpdate += [&] { positions.push_back(player.Position()); };
    player.SetUpdateInterval(150);
    player.Play(true, 200, 700);
    user.Advance(3000);
    EXPECT_EQ(player.Length(), 1000);
    // Counted from the start at 200 in steps of 150; the next would be 800, past the end at 700.
    EXPECT_EQ(positions, std::vector({350, 500, 650}));
    EXPECT_EQ(Seen(), Events({"done"}));
}

TEST_F(Playing, StoppingRaisesDoneLaterAndClosingNever) {
    player.Play(true);
    player.Stop();
    EXPECT_EQ(Seen(), Events());
    user.Advance(50);
    EXPECT_EQ(Seen(), Events({"done"}));

    // Played with false, it runs to its end without a Done.
    player.Play(false);
    user.Advance(2000);
    player.Play(true);
    player.Stop();
    // Even an Open that fails drops the Done that Stop had left to come.
    EXPECT_FALSE(player.Open(folder / "missing.mid"));
    user.Advance(2000);
    EXPECT_EQ(Seen(), Events());
}

TEST_F(Playing, TheButtonsPauseResumeStopAndRewind) {
    // In the order of the buttons from the left, as ClickButton takes the number.
    enum { Rewind, Play, Pause, Stop };
    player.Play(true);
    user.Advance(300);
    ClickButton(Pause);
    user.Advance(5000);
    ClickButton(Play);
    user.Advance(200);
    ClickButton(Stop);
    user.Advance(50);
    // 300 before the pause and 200 after it; the 5000 in between does not count.
    EXPECT_EQ(player.Position(), 500);
    EXPECT_EQ(Seen(), Events({"stop", "done"}));
    ClickButton(Rewind);
    EXPECT_EQ(player.Position(), 0);
}

}  // namespace
}  // namespace zentrova
