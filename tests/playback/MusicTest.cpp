// What is heard, against notes worked out by hand. Ni is 288 moria, and a beat is 1024 ticks.

#include "playback/Listener.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using Music = Listener;

// One row of a table: the score to write and the numbers it must give. Expected holds whatever the
// test reads from the notes, be it moria, start ticks or velocities, in the order in which they
// sound. A neume can give two notes, so the list may be longer than the words: "o4 yy ok se a2" is
// five neumes and eight notes.
struct Exercise {
    const char* What;
    int Degree;
    int Scale;
    const char* Words;
    std::vector<int> Expected;
};

TEST_F(Music, HasThePitchesOfItsScaleAndItsSigns) {
    const char* const octave = "is o1 o1 o1 o1 o1 o1 o1";
    // The opening "is" sounds the starting degree itself, and o1 climbs one step. Diatonic from Ni
    // goes from 288 by 12, 10, 8, 12, 12, 10 and 8 up to 360; those 72 moria are the octave, six
    // to a semitone.
    const std::vector<Exercise> exercises{
        {"diatonic", Ni, 2, octave, {288, 300, 310, 318, 330, 342, 352, 360}},
        {"soft chromatic", Ni, 5, octave, {288, 296, 310, 318, 330, 338, 352, 360}},
        {"hard chromatic", Pa, 6, octave, {300, 306, 326, 330, 342, 348, 368, 372}},
        {"enharmonic", Ga, 8, "is o1 o1 o1 o1 a5", {318, 330, 342, 348, 360, 312}},
        {"tempered", Ni, 1, octave, {288, 300, 312, 318, 330, 342, 354, 360}},
        {"the wheel", Ke, 4, octave, {342, 352, 360, 372, 384, 394, 402, 414}},
        {"enharmonic from the low Zo", Ni - 1, 7, octave, {276, 288, 300, 306, 318, 330, 342, 348}},
        {"zygos", Ni, 9, "is o1 o1 o1 o1", {288, 306, 310, 326, 330}},
        {"kliton", Pa, 10, "is o1 o1 o1", {300, 314, 326, 330}},
        {"spathi", Ga, 11, "is o1 o1 o1 o1", {318, 338, 342, 346, 360}},
        {"the enharmonic Zo, and back", Di, 2, "o2+fe o1 a1 14/7 a1+fk o1", {348, 360, 348, 342, 352}},
        {"a change of scale", Ni, 2, "o1+s6 o1 o1", {300, 306, 326}},
        {"leaps and pairs", Pa, 2, "o4 yy ok se a2", {342, 330, 318, 330, 342, 330, 318, 300}},
        {"a flat, held by the ison after it", Di, 2, "o2+y4 is a1 o1", {348, 348, 342, 352}},
        {"a sharp on the kentemata", Ni, 2, "ok+d2 a2 ko+d4", {300, 312, 288, 304, 310}},
        {"hard chromatic from Di, and back", Pa, 2, "o3+hd a1 a1 o2+fd a1", {330, 326, 306, 330, 318}},
        {"the phthora of Pa on Ke", Pa, 2, "o4+hp o1 o1 a2+fk a1", {342, 348, 368, 342, 330}},
        {"the diatonic scale moved up a fourth", Ni, 2, "o3+fn o1 o1 o1", {318, 330, 340, 348}},
        {"a phthora on a neume of two notes", Ga, 2, "ok+md o1", {330, 338, 352}},
    };
    for (const Exercise& exercise : exercises) {
        Open(exercise.Degree, exercise.Scale, exercise.Words);
        EXPECT_EQ(Each(Listen(), &MidiNote::Moria), exercise.Expected) << exercise.What;
    }
    // Reports pile up over the rows, so one look at the end covers the whole table. The 14/7 among
    // the words matters here: from Di, degree 12, o2 reaches 14, the degree that this martyria
    // states, so it must pass unreported.
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Music, HasTheBeatsOfItsTimeSigns) {
    // A gorgon takes its half beat from the note before it, so "is o1+go is" starts at 0, 512 and
    // 1024. On a neume of two notes it moves the first and leaves the second a full beat: yy+go
    // gives 512 and 1024, and the next note comes at 2048. Thirds are cut to whole ticks, 341 and
    // 682.
    const std::vector<Exercise> exercises{
        {"klasma, apli, dipli", Pa, 2, "is+kl is+t1 is+t2 is", {0, 2048, 4096, 7168}},
        {"gorgon", Pa, 2, "is o1+go is", {0, 512, 1024}},
        {"gorgon dotted left", Pa, 2, "is o1+gl is", {0, 682, 1024}},
        {"gorgon on the kentemata", Pa, 2, "is ok+go is", {0, 1024, 1536, 2048}},
        {"gorgon on a hyporrhoe", Di, 2, "is yy+go is", {0, 512, 1024, 2048}},
        {"digorgon", Pa, 2, "is o1+g2 a1 is", {0, 341, 682, 1024}},
        {"trigorgon", Pa, 2, "is o1+g3 a1 a1 is", {0, 256, 512, 768, 1024}},
        {"argon", Pa, 2, "is ko+ar is", {0, 512, 1024, 3072}},
        {"dotted digorga", Pa, 2, "is o1+G1 a1 is o1+G3 a1 is", {0, 512, 768, 1024, 1280, 1536, 2048}},
        {"hemiolion and diargon", Pa, 2, "is ko+ah is ko+ad is", {0, 512, 1024, 4096, 4608, 5120, 9216}},
        {"an apli on the last note, shared by a gorgon", Di, 2, "yy+t1 a1+go is", {0, 1024, 2560, 3072}},
        {"running elaphron", Di, 2, "is se is", {0, 512, 1024, 2048}},
        {"rests and the cross", Pa, 2, "is r2 is st is", {0, 3072, 4096}},
    };
    for (const Exercise& exercise : exercises) {
        Open(exercise.Degree, exercise.Scale, exercise.Words);
        EXPECT_EQ(Each(Listen(), &MidiNote::Start), exercise.Expected) << exercise.What;
    }
}

TEST_F(Music, JoinsTiedNotesOrnamentsOthersAndCarriesTheSyllables) {
    Open(Ni, 2, "is:Αά kk p1:λε a1+kl 9/2 is");
    Ui().SCheck(Check::BreathPauses).SetValue(true);
    const Preferences& prefs = Zera().Core.Params.Prefs;
    const auto notes = Listen();
    // The notes start at 0, 1024, 2048, 3072 and 5120, as the klasma gives the fourth two beats.
    // The first two run right up to the next note, and the others stop 50 ticks short. The fourth
    // stands before the martyria 9/2 and gives up another 256 ticks, a quarter of a beat, to the
    // breath: 5120 - 256 - 50 = 4814.
    EXPECT_THAT(Each(notes, &MidiNote::End), ElementsAre(1024, 2048, 3072 - 50, 5120 - 256 - 50, 6144 - 50));
    EXPECT_EQ(notes[0].Lyric, "\"\\200\xE1\"");
    EXPECT_EQ(notes[2].Velocity, 60 + prefs.Value(PlaySetting::PetasteVelocity));
    EXPECT_THAT(notes[2].Modulations, ElementsAre(2048, prefs.Value(PlaySetting::PetasteDepth),
                                                  2048 + prefs.Value(PlaySetting::PetasteLength), 0));
    // Modulations lists pairs of a tick and a value, so four entries are one stretch switched on
    // and off again. It must lie in the middle of the note, as long after its start as before its
    // end, to within a tick.
    ASSERT_EQ(notes[3].Modulations.size(), 4U);
    EXPECT_NEAR(notes[3].Modulations[0] - notes[3].Start, notes[3].End - notes[3].Modulations[2], 1);
}

TEST_F(Music, ExpressionSignsStressTheirNotes) {
    // A plain note has velocity 60. After a psifiston the extra 14 drains away over the notes that
    // keep the vowel: over four of them it is 3.5 a note, giving 70, 67, 63 and 60 with the
    // fractions dropped. Another syllable ends it at once. The vareia, va, sounds no note, hence
    // four numbers for its five words.
    const std::vector<Exercise> exercises{
        {"oligon, petaste and kentemata", Ni, 2, "is io p1 kk", {60, 68, 74, 52}},
        {"vareia", Di, 2, "is va a1 a1 a1", {64, 70, 68, 60}},
        {"psifiston on one vowel", Di, 2, "is+ps:α a1:α a1 a1 a1", {74, 70, 67, 63, 60}},
        {"psifiston before another syllable", Di, 2, "is+ps:α a1:ε a1", {74, 60, 60}},
        {"antikenoma, eteron, endofonon", Ni, 2, "is+an is+et is+en", {66, 54, 36}},
    };
    for (const Exercise& exercise : exercises) {
        Open(exercise.Degree, exercise.Scale, exercise.Words);
        EXPECT_EQ(Each(Listen(), &MidiNote::Velocity), exercise.Expected) << exercise.What;
    }
}

TEST_F(Music, KeepsTimeOnNotesTooShortForTheirOrnamentsAndGaps) {
    Open(Pa, 2, "p1 a1+g3 p1 a1 is+kl a1+go is");
    // The trigorgon leaves the opening notes 256 ticks each, half of this length, so the petaste's
    // return to 0 would fall after the next note has begun. A MIDI file stores the time from one
    // event to the next, which cannot be negative, and the starts must come out as if there were
    // no ornament.
    Params().Prefs.PlaySettings[static_cast<int>(PlaySetting::PetasteLength)].Value = 512;
    Ui().Pot(Fader::SyllableGap).SetValue(10);
    EXPECT_THAT(Each(Listen(), &MidiNote::Start), ElementsAre(0, 256, 512, 768, 1024, 2560, 3072));
}

TEST_F(Music, ThirdsOfABeatNeverDrawTheTracksApart) {
    // A repetition lasts two beats: o2 and the two notes of yy share the first in thirds, and "is"
    // fills the second. If a third were added up as 341 ticks, the beat would come to 1023, and
    // after 1000 repetitions the melody would be 1000 ticks, nearly a beat, ahead of the ison.
    Open(Pa, 2, Times(1000, "o2+In yy+g2 is+Id") + "is+Ip");
    EXPECT_EQ(Listen().back().Start, 2000 * 1024);
    EXPECT_EQ(LastHeard(IsonTrack).back().Start, 2000 * 1024);
}

TEST_F(Music, TheProgramThatSingsTheNamesIsStruckOnTheDegreesOwnKey) {
    Open(Ni, 2, "o1+d8 o1");
    Doc().MelodyProgram = 127;
    // A key is six moria wide, so Pa at 300 is key 50. The sharp lifts the note to 308, nearer to
    // key 51 at 306, yet it must still be struck on 50.
    EXPECT_THAT(Each(Listen(), &MidiNote::Key), ElementsAre(50, 52));
    EXPECT_THAT(Each(LastHeard(), &MidiNote::Moria), ElementsAre(308, 310));
}

TEST_F(Music, TheFileIsValidWhateverTheScaleAndTheSettings) {
    // A row pushes the scale, the settings, the volume and the transposition towards the same end
    // at once. The volume is negated for that reason, since a lower fader value plays louder. The
    // pitches are not checked, just that the written file can be read back.
    for (const auto& [note, setting, program] : {std::tuple{0, -200, 0}, {255, 190, 0}, {255, 190, 127}}) {
        Open(Ni, 2, "is+In+kl va p1+ps+v2 o1+Im+d8 a1+g3+go+go is+en");
        Params().Scales.Scales[2].Notes.fill(note);
        for (PlayRange& range : Params().Prefs.PlaySettings) range.Value = setting;
        Doc().MelodyProgram = program;
        Doc().Metronome.MetroTable = {0, 200, -5, EmptyMetroCell};
        Click(Check::Metronome);
        Ui().Pot(Fader::Volume).SetValue(-setting);
        User.ClickSpin(Ui().Spin(Stepper::Transpose), note > 0);
        EXPECT_NO_THROW(Listen()) << note;
    }
}

TEST_F(Music, EachIsonStartsAtItsOwnNoteAndAStoppedOneIsSilent) {
    Open(Pa, 2, "is is+kl o1+Ip o1 a1+Ld a1+Ix is+Im o1");
    User.Click(Ui().Opt(Option::Ison));
    Ui().Pot(Fader::Volume).SetValue(-10);
    const auto ison = Listen(IsonTrack);
    // The first ison comes with the third note, at 3072, as the klasma before it takes two beats.
    // Ld holds 258, an octave of 72 below Di at 330. Ix is read back as an event of moria and
    // velocity 0. After Im the ison goes with the melody, from 300 to 310.
    EXPECT_THAT(Each(ison, &MidiNote::Start), ElementsAre(3072, 5120, 6144, 7168, 8192));
    EXPECT_THAT(Each(ison, &MidiNote::Moria), ElementsAre(300, 258, 0, 300, 310));
    // The fader at -10 makes the ison 10 louder, 40 instead of 30. Where it goes with the melody
    // it starts from the melody's 60 and comes to 70.
    EXPECT_THAT(Each(ison, &MidiNote::Velocity), ElementsAre(40, 40, 0, 70, 70));
}

TEST_F(Music, TheMetronomeRepeatsItsPatternAfterThePickUp) {
    Open(Pa, 2, "is+t3 is+t3");
    for (const int column : {0, 0, 1, 1, 1, 3}) User.ClickCell(Ui().MetroGrid, 1, column);
    User.Click(Ui().Labl(Readout::PickUp));
    User.Click(Ui().SCheck(Check::Metronome));
    EXPECT_FALSE(Zera().Core.Work.DocSaved());
    const auto beats = Listen(MetronomeTrack);
    // The first beat is the pick-up and reads as 0; then 222 and 216, keys 37 and 36, alternate.
    // Nine strokes 1024 apart put the last at 8192, and eighths must end on the same tick.
    EXPECT_THAT(Each(beats, &MidiNote::Moria), ElementsAre(0, 222, 216, 222, 216, 222, 216, 222, 216));
    EXPECT_EQ(beats.back().Start, 8192);
    EXPECT_EQ(beats.back().Channel, 9);

    User.Click(Ui().SCheck(Check::Eighths));
    EXPECT_EQ(Listen(MetronomeTrack).back().Start, 16 * 512);
}

TEST_F(Music, AttractionsLowerTheZoThatTurnsBackAndNotTheOneThatGoesOn) {
    Open(Ni, 2, "o5 o1 a1 o1 o1", PlagalFourth);
    User.Click(Ui().Opt(Option::FastAttractions));
    // A plain Zo is at 352. The first falls back to Ke and is lowered to 348; the second goes on
    // to Ni at 360 and keeps its 352.
    const auto moria = Each(Listen(), &MidiNote::Moria);
    EXPECT_THAT(moria, ElementsAre(342, 348, 342, 352, 360));
    User.Click(Ui().Opt(Option::NoAttractions));
    EXPECT_EQ(Listen()[1].Moria, 352);
}

TEST_F(Music, AttractionsHeedTheirConditions) {
    constexpr int first = 0, legetos = 12;
    // The score starts from Pa, 300, for one mode and from Vou, 310, for the other. In the first
    // case below, Ga between two Di is raised from 318 to 322, but the Ga that a klasma holds for
    // two beats stays at 318. The pace counts too: the same Vou is 310 with fast attractions and
    // 308 with slow ones.
    const auto attract = [this](int mode, Option pace, const char* words) {
        Open(mode == first ? Pa : Vou, 2, words, mode);
        Click(pace);
        return Each(Listen(), &MidiNote::Moria);
    };
    using enum Option;
    EXPECT_THAT(attract(legetos, FastAttractions, "o2 a1 o1 a1+kl o1"), ElementsAre(330, 322, 330, 318, 330));
    EXPECT_THAT(attract(first, FastAttractions, "o2 a1 a1"), ElementsAre(318, 310, 300));
    EXPECT_THAT(attract(first, SlowAttractions, "o2 a1 a1"), ElementsAre(318, 308, 300));
    EXPECT_THAT(attract(legetos, FastAttractions, "is a1 o1"), ElementsAre(310, 304, 310));

    // The ison's own note, a written sharp, another scale, no room for a sign, and a note that no sign could reach.
    EXPECT_THAT(attract(legetos, FastAttractions, "is+Lp a1 o1"), ElementsAre(310, 300, 310));
    EXPECT_THAT(attract(first, FastAttractions, "o4 o1+d2 a1"), ElementsAre(342, 354, 342));
    EXPECT_THAT(attract(first, FastAttractions, "o3+md o1 o1 a1"), ElementsAre(330, 338, 352, 338));
    EXPECT_THAT(attract(first, FastAttractions, "o4 o1+ps+om+an+en a1"), ElementsAre(342, 352, 342));
    EXPECT_THAT(attract(first, FastAttractions, "o6 yy a1"), ElementsAre(360, 352, 342, 330));
}

TEST_F(Music, ThePanelsSettingsReachTheFile) {
    Open(Pa, 2, "x5 is is");
    EXPECT_EQ(Ui().Pot(Fader::Speed).Value(), -300);
    Ui().Pot(Fader::Speed).SetValue(-600);
    Ui().Pot(Fader::SyllableGap).SetValue(10);
    Ui().Pot(Fader::Volume).SetValue(-20);
    User.ClickSpin(Ui().Spin(Stepper::Transpose), false);
    User.Click(Ui().Labl(Readout::Channel));
    const MidiNote note = Listen().front();
    // One key down takes 6 moria from Pa's 300; a gap of 10 is 100 ticks, leaving 924 of 1024; a
    // volume of -20 adds 20 to 60. At a speed of -600 a beat lasts 1200 milliseconds, so two make
    // 2400.
    EXPECT_EQ(std::tuple(note.Moria, note.End, note.Velocity, note.Channel), std::tuple(294, 924, 80, 2));
    EXPECT_EQ(Ui().MCI.Length(), 2400);
    User.Click(Ui().Labl(Readout::Speed));
    EXPECT_EQ(Ui().Pot(Fader::Speed).Value(), -300);
}

TEST_F(Music, TheLargestScorePlaysWhole) {
    std::string words;
    // The pair climbs two degrees and falls two, so the melody stays in range at this length.
    // Counting from 1 leaves room for the initial sign, and a pair gives four notes of a beat
    // each.
    for (int pair = 1; pair < MaxCharCount / 2; ++pair) words += "ok yy ";
    Open(Pa, 2, words);
    const auto notes = Listen();
    ASSERT_EQ(notes.size(), 4U * (MaxCharCount / 2 - 1));
    EXPECT_EQ(notes.back().Start, 1024 * (std::ssize(notes) - 1));
}

}  // namespace
}  // namespace zentrova
