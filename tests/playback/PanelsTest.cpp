/*
 * Works the controls of the playback panel as a user does and looks for the effect in three
 * places: the panel's own captions and faders, the notes read back from the written MIDI file, and
 * whether the document counts as changed. The tests start from the same short score, with one ison
 * and two melody notes, and the panel open. Where a choice has to last, the document is saved and
 * the program started again on its file, so that what is then heard comes from disk and not from
 * memory.
 */
#include "playback/Listener.h"

namespace zentrova {
namespace {

using testing::ElementsAre;

class PlaybackPanels : public Listener {
protected:
    PlaybackPanels() { Open(Ni, 2, "x5 is+In p1"); }

    void SaveAndReopen() {
        const Path file = Work().DocPath();
        EXPECT_TRUE(Work().SaveDocument(file));
        Start(file);
        Click(Command::PlaybackPanel);
    }
    void ClickCell(int column, int times, MouseButton button = MouseButton::Left) {
        while (times-- > 0) User.ClickCell(Ui().MetroGrid, 1, column, button);
    }
};

TEST_F(PlaybackPanels, EachVoiceHasItsOwnInstrumentAndVolume) {
    Click(Option::Ison);
    User.ClickItem(Ui().List(Choice::Programs), 19);
    Ui().Pot(Fader::Volume).SetValue(-20);
    Click(Option::Melody);
    EXPECT_EQ(Ui().Pot(Fader::Volume).Value(), 0);
    EXPECT_TRUE(Work().DocSaved());

    User.ClickItem(Ui().List(Choice::Programs), 40);
    // Program 40 belongs to family 40 / 8 = 5, as a family has eight programs.
    EXPECT_EQ(Ui().List(Choice::Families).ListIndex(), 5);
    EXPECT_FALSE(Work().DocSaved());
    Ui().Pot(Fader::Volume).SetValue(10);
    const MidiNote melody = Listen().at(0), ison = LastHeard(IsonTrack).at(0);
    // A lower fader value plays louder, so the ison's 30 + 20 and the melody's 60 - 10 both come
    // to 50.
    EXPECT_EQ(std::tuple(melody.Program, melody.Velocity, ison.Program, ison.Velocity), std::tuple(40, 50, 19, 50));

    Click(Option::Ison);
    Work().Open(Samples().front());
    if (!IsShown(Panel::Playback)) Click(Command::PlaybackPanel);
    EXPECT_EQ(Listen(IsonTrack).at(0).Program, 19);
    EXPECT_TRUE(Work().DocSaved());
}

TEST_F(PlaybackPanels, TheChannelsPassOverEachOtherAndTheDrums) {
    std::string shown;
    for (int click = 0; click < 14; ++click) {
        Click(Readout::Channel);
        shown += Ui().Labl(Readout::Channel).Caption() + " ";
    }
    // The melody starts on 1 and the ison holds 2, so the first click goes to 3, and 10 is left to
    // the drums. Once the melody is back on 1, a right click takes the ison from 2 past it to 16,
    // which the file counts as 15.
    EXPECT_EQ(shown, "3 4 5 6 7 8 9 11 12 13 14 15 16 1 ");
    Click(Option::Ison);
    Click(Readout::Channel, MouseButton::Right);
    Click(Option::Metronome);
    Click(Readout::Channel);
    EXPECT_EQ(Ui().Labl(Readout::Channel).Caption(), "10");
    EXPECT_EQ(Listen(IsonTrack).at(0).Channel, 15);
}

TEST_F(PlaybackPanels, TranspositionMovesBothVoicesAndWrapsToNone) {
    for (int click = 0; click < 9; ++click) User.ClickSpin(Ui().Spin(Stepper::Transpose), false);
    // Untransposed, Ni and Pa are keys 48 and 50. The tenth click comes round to none.
    EXPECT_THAT(Each(Listen(), &MidiNote::Key), ElementsAre(39, 41));
    EXPECT_THAT(Each(LastHeard(IsonTrack), &MidiNote::Key), ElementsAre(39));
    User.ClickSpin(Ui().Spin(Stepper::Transpose), false);
    EXPECT_EQ(Ui().Labl(Readout::Transpose).Caption(), "0");
}

TEST_F(PlaybackPanels, TheMetronomesPatternIsPartOfTheDocument) {
    ClickCell(0, 2);
    EXPECT_FALSE(Work().DocSaved());
    ClickCell(1, 3);
    ClickCell(3, 11);
    ClickCell(2, 4);
    ClickCell(2, 1, MouseButton::Right);
    // Drum 1, which is not the mark "1".
    User.ClickSpin(Ui().Spin(Stepper::Drum), true);
    EXPECT_EQ(ReadMidiNotes(Folder / "Lib/test.mid", MelodyTrack).at(0).Key, 1);
    Click(Readout::PickUp, MouseButton::Right);
    Click(Readout::PickUp);
    Click(Check::Eighths);

    SaveAndReopen();
    // Switching the metronome on leaves the document as saved, unlike a change to its pattern.
    Click(Check::Metronome);
    const auto drums = Listen(MetronomeTrack);
    EXPECT_THAT(Each(drums, &MidiNote::Key), ElementsAre(0, 37, 36, 1));
    EXPECT_EQ(drums.back().Start, 3 * 512);
    EXPECT_TRUE(Work().DocSaved());
}

TEST_F(PlaybackPanels, ASettingIsHeardAndKept) {
    const Preferences before = Params().Prefs;
    Click(Command::PlaySettings);
    const ListBox& list = Ui().List(Choice::PlaySettings);
    // Selecting a setting must show its value without writing anything back to the preferences.
    for (int setting = 0; setting < list.ListCount(); ++setting) User.ClickItem(list, setting);
    EXPECT_EQ(Params().Prefs, before);

    User.ClickItem(list, static_cast<int>(PlaySetting::PetasteVelocity));
    EXPECT_EQ(Ui().Labl(Readout::SettingMax).Caption(), "36");
    Ui().Pot(Fader::PlaySetting).SetValue(30);
    Click(Command::PlaySettings);
    EXPECT_THAT(Each(Listen(), &MidiNote::Velocity), ElementsAre(60, 90));
    SaveAndReopen();
    EXPECT_EQ(Params().Prefs.Value(PlaySetting::PetasteVelocity), 30);
}

}  // namespace
}  // namespace zentrova
