/*
 * Works the scales window as a user would, with clicks, keys and spins through the Driver, and
 * reads the results from the controls, the book in memory and the file on disk. The fixture starts
 * the program before each test on a folder of its own, so a test may spoil files and call Start
 * again to have them read. Edits reach the file only through Save. Messages gather in the desktop
 * until Reports takes them, so some tests call it just to drop earlier ones.
 */
#include <gmock/gmock.h>

#include "ScalesProgram.h"
#include "common/Settings.h"
#include "platform/Files.h"
#include "scales/Structure.h"
#include "scales/StudyChart.h"

namespace zentrova::scales {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Scale numbers in the file the tests begin with, counted from 1; the list box counts from 0.
constexpr int Tempered = 1;
constexpr int Diatonic = 2;
constexpr int SoftChromatic = 5;
constexpr int HardChromatic = 6;

struct Scales : testing::Test, ScalesProgram {
    void SetUp() override { ASSERT_TRUE(Start()); }

    void Press(Command command, MouseButton button = MouseButton::Left) { User.Click(Ui().Kpb(command), button); }
    void Choose(int scale) { User.ClickItem(Ui().Lista(List::Scales), scale - 1); }
    // The Unlock button shows only while the book is locked, so nothing is pressed when the state
    // is already right.
    void SetLock(bool locked) {
        if (Book().Locked() != locked) Press(locked ? Command::Lock : Command::Unlock);
    }
    void ClickCell(Table table, int column, MouseButton button = MouseButton::Left) {
        User.ClickCell(Ui().Grid(table), 0, column, button);
    }
    // The answer must be waiting before the press, for adding asks a question and adds nothing
    // without a yes.
    void AddScale() {
        User.Desktop().YesNoAnswers = {true};
        Press(Command::Add);
    }
    ScaleTable Saved() {
        Press(Command::Save);
        return DecodeScales(ReadFile(ScalesPath).value());
    }
    // Each text ends with a bar, so empty cells still count: "||-2||" is four cells.
    std::string Cells(Table table, int first, int last, int row = 0) {
        std::string texts;
        for (int column = first; column <= last; ++column) texts += Ui().Grid(table).Text(row, column) + "|";
        return texts;
    }
    // Since the last call.
    std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const auto& message : std::exchange(User.Desktop().Messages, {})) texts.push_back(Utf8(message.Text));
        return texts;
    }
    // The language is taken up at start, so the program is started anew. The other settings go
    // back to their defaults.
    void Speak(const char* language) {
        ASSERT_TRUE(ReplaceFile(Folder / "Vosmir.ini", JoinLines(EncodeSettings({.LangName = language}))));
        ASSERT_TRUE(Start());
    }
};

TEST_F(Scales, StartsOnTheDiatonicScaleWithItsPitchesAndStructure) {
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(Cells(Table::Intervals, 8, 11), "12|10|8|12|");
    // Six units make a semitone: 10 units above 50 is 51 2/3, written as 52 with a deviation of -2
    // units.
    EXPECT_EQ(Cells(Table::Midi, 8, 11, 0), "48|50|52|53|");
    EXPECT_EQ(Cells(Table::Midi, 8, 11, 1), "||-2||");
    EXPECT_EQ(Cells(Table::Midi, 8, 11, 2), "Do|Re|Mi|Fa|");
    EXPECT_EQ(Utf8(Cells(Table::Structure, 9, 11)), "Τετράχορδο|Διάζ.|Τετράχορδο|");
    EXPECT_EQ(Ui().Grid(Table::Structure).ForeColor(), PassColor);
    EXPECT_EQ(Ui().Grid(Table::Intervals).BackColor(), MicrotonalColor);
    Choose(Tempered);
    EXPECT_EQ(Ui().Grid(Table::Intervals).BackColor(), Ui().Grid(Table::Midi).BackColor());

    User.Desktop().ScreenWidth = 9600;
    EXPECT_FALSE(Start());
}

TEST_F(Scales, OnlyAnUnlockedScaleKeepsAChangeAndOnlySavingWritesIt) {
    const ScaleRecord factory = Book().Current();
    SetLock(true);
    ClickCell(Table::Intervals, 9);
    Press(Command::ThirdInterval);
    ClickCell(Table::Intervals, 3, MouseButton::Right);
    EXPECT_EQ(Cells(Table::Intervals, 9, 9), "12|");
    EXPECT_EQ(Cells(Table::Structure, 9, 9), "32|");
    EXPECT_EQ(Ui().Grid(Table::Structure).ForeColor(), FailColor);
    // Choosing the scale again shows its record, which the edits made under the lock have not
    // reached.
    Choose(Diatonic);
    EXPECT_EQ(Cells(Table::Intervals, 9, 9), "10|");

    SetLock(false);
    Press(Command::ThirdInterval);
    // Must come before Saved, which writes the file. Interval 9 falls from 10 to 8, so Pitch(10),
    // its upper end, lies 2 lower.
    EXPECT_EQ(DecodeScales(ReadFile(ScalesPath).value()).Scales[Diatonic], factory);
    EXPECT_EQ(Saved().Scales[Diatonic].Pitch(10), factory.Pitch(10) - 2);
}

TEST_F(Scales, TheGenusIsWrittenFromTheSelectedIntervalWithOrWithoutTheTone) {
    SetLock(false);
    Press(Command::FirstInterval, MouseButton::Right);
    EXPECT_EQ(Ui().Kpb(Command::FirstInterval).Caption(), "12");
    User.ClickItem(Ui().Lista(List::Genera), FreeGenus);
    Press(Command::FirstInterval, MouseButton::Right);
    Press(Command::RotateGenus);
    ClickCell(Table::Intervals, 3);
    Press(Command::WriteGenus);
    // Intervals 3 to 5 take 6 + 10 + 14 = 30 and interval 6 the tone of 12; 2 and 7 keep their old
    // values.
    EXPECT_EQ(Cells(Table::Intervals, 2, 7), "10|6|10|14|12|8|");

    Press(Command::Tone, MouseButton::Right);
    // With the tone off only three intervals are written, so 13 keeps its 10. From 20 there is
    // room for two, and the 14 falls off the end.
    for (const int column : {10, 20}) {
        ClickCell(Table::Intervals, column);
        Press(Command::WriteGenus);
    }
    EXPECT_EQ(Cells(Table::Intervals, 10, 13), "6|10|14|10|");
    // The intervals turn as a ring: the 10 of 21 comes round to 1, the 12 of 1 moves to 2 and the
    // 6 of 20 to 21. Turning back restores them.
    User.ClickSpin(Ui().Spin(Arrows::Intervals), true);
    EXPECT_EQ(Cells(Table::Intervals, 1, 2) + Cells(Table::Intervals, 21, 21), "10|12|6|");
    User.ClickSpin(Ui().Spin(Arrows::Intervals), false);
    EXPECT_EQ(Cells(Table::Intervals, 20, 21), "6|10|");
}

TEST_F(Scales, ANewBaseIsTestedAfreshAndItsGroupStartsUnderItsInterval) {
    const GridBox& structure = Ui().Grid(Table::Structure);
    const GridBox& intervals = Ui().Grid(Table::Intervals);
    // Right clicks on degrees 3 and 19 leave the base at 11, while 9 and 16 are taken. The
    // structure grid shifts so that its base column lines up with the base interval.
    for (const auto& [degree, base, system] :
         {std::tuple{11, 11, 5}, {3, 11, 5}, {19, 11, 5}, {9, 9, 2}, {16, 16, 2}}) {
        ClickCell(Table::Degrees, degree, MouseButton::Right);
        EXPECT_EQ(Ui().Lista(List::Systems).ListIndex(), system);
        EXPECT_EQ(structure.Left() + structure.ColPos(SystemAt(system).BaseColumn),
                  intervals.Left() + intervals.ColPos(base));
    }
    User.ClickItem(Ui().Lista(List::Systems), 5);
    User.Click(structure, {structure.ColPos(8) + 200, 120});
    // Place 0 of a record is no degree: Notes[0] keeps the base and Offsets[0] the system.
    const ScaleRecord saved = Saved().Scales[Diatonic];
    EXPECT_EQ(saved.Notes[0], 16);
    EXPECT_EQ(saved.Offsets[0], 5);
}

TEST_F(Scales, AnAddedScaleIsACopyThatTypingNamesAndSelects) {
    const int added = Book().ScaleCount() + 1;
    Press(Command::Add);
    EXPECT_EQ(Book().ScaleCount(), added - 1);
    AddScale();
    // Typing goes to the scale just added and moves the list's selection to it. Delete takes away
    // the x and Backspace the exclamation mark.
    User.Type("x");
    User.PressKey(Key::Delete);
    User.Type("Νέα μου!");
    User.PressKey(Key::Backspace);
    EXPECT_EQ(Ui().Lista(List::Scales).ListIndex(), added - 1);
    const ScaleTable saved = Saved();
    EXPECT_EQ(saved.Name(added), NumberPrefix(added) + Ansi("Νέα μου"));
    EXPECT_EQ(saved.Scales[added], saved.Scales[Diatonic]);

    for (int more = 0; more < MaxScales; ++more) AddScale();
    EXPECT_EQ(Book().ScaleCount(), MaxScales);
    EXPECT_EQ(Ui().Study.Height(), 4320);
}

TEST_F(Scales, TheSignClickedGoesToTheDegreeThatIsShown) {
    const ScaleRecord other = Book().Scales[HardChromatic];
    ClickCell(Table::Degrees, 10);
    User.ClickSpin(Ui().Spin(Arrows::Signs), true);
    User.ClickSpin(Ui().Spin(Arrows::Signs), true);
    EXPECT_EQ(Ui().Lab(Label::SignScale).Caption(), Book().Name(4));
    User.Click(Ui().Lab(Label::Letter));
    // The same click after a change of scale must not carry the sign of scale 4 over into the new
    // record.
    Choose(HardChromatic);
    User.Click(Ui().Lab(Label::Letter));

    const ScaleTable saved = Saved();
    EXPECT_EQ(saved.Scales[Diatonic].Martyriai[10], 114);
    EXPECT_EQ(saved.Scales[HardChromatic], other);
}

TEST_F(Scales, ADraggedRangeIsPlayedUpAndDownUnderTheHighlight) {
    const GridBox& degrees = Ui().Grid(Table::Degrees);
    User.Click(Ui().Opt(Voice::Organ));
    // Dragged from 10 down to 8, the range still plays from its lower end: 8, 9, 10, 9, 8.
    User.MoveTo(degrees, {degrees.ColPos(10) + 200, 140});
    User.Press();
    User.MoveTo(degrees, {degrees.ColPos(8) + 200, 140});
    User.Release();
    EXPECT_EQ(ReadFile(Folder / "Lib/Temp.mid"), ScaleMidi(Book().Current(), {8, 10}, Instrument::Organ, 350));

    std::vector<int> highlights;
    // Each note lasts 700, so the first five samples see the five notes. In the last two the
    // playing is over, but the highlight rests on 8.
    for (int beat = 0; beat < 7; ++beat) {
        highlights.push_back(degrees.SelStartCol());
        User.Advance(700);
    }
    EXPECT_THAT(highlights, ElementsAre(8, 9, 10, 9, 8, 8, 8));
    EXPECT_FALSE(Ui().MMC.IsPlaying());
    EXPECT_TRUE(Ui().MMC.IsOpen());
}

TEST_F(Scales, AClickInTheStudyChoosesTheScaleAndPlaysTheDegree) {
    // The list still highlights the diatonic scale, which is no longer the current one.
    AddScale();
    for (const int scale : {Diatonic, SoftChromatic}) {
        // The click must change the current scale even when the list already highlights that row,
        // as it does for the diatonic scale. The x of 5700 falls in degree 9, which is played
        // alone.
        User.Click(Ui().Study, {5700, RowTop(scale) + 48});
        EXPECT_EQ(Book().CurScale, scale);
        EXPECT_EQ(ReadFile(Folder / "Lib/Temp.mid"), ScaleMidi(Book().Current(), {9, 9}, Instrument::Clarinet, 350));
    }
    EXPECT_EQ(Ui().Shape1(Mark::Interval).Bounds(), (Rect{5400, 720, 624, 108}));
    EXPECT_EQ(User.ColorAt(Ui().Study, {1800, RowTop(Tempered) + 48}), Rgb(208, 0, 144));
}

TEST_F(Scales, TheClefOfTheStaffSaysThatItsNotesSoundAnOctaveLower) {
    Press(Command::ShowStaff);
    // The lowest line is the E below middle C. The 8 that says so hangs right of the clef's foot, under that line,
    // where nothing else is drawn.
    int ink = 0;
    // Takes 7 by 15 samples where the 8 hangs; one counts as ink when its three colour parts add
    // up to less than 240.
    for (int x = 155; x <= 185; x += 5) {
        for (int y = -30; y <= 180; y += 15) {
            const Color color = User.ColorAt(Ui().Penta, {x, y});
            ink += Red(color) + Green(color) + Blue(color) < 240 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
}

TEST_F(Scales, AMissingOrShortScalesFileIsReportedAndTheProgramStarts) {
    Bytes content = ReadFile(ScalesPath).value();
    content.resize(500);
    ASSERT_TRUE(ReplaceFile(ScalesPath, content));
    ASSERT_TRUE(Start());
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("δεν είναι πλήρες")));

    std::filesystem::remove(ScalesPath);
    ASSERT_TRUE(Start());
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("λείπει")));
    EXPECT_EQ(ReadFile(ScalesPath), Bytes{});
    // The book is empty, so there is nothing to copy, yet the new scale gets pitches: degree 8 is
    // 48 semitones of 6 units, 288.
    AddScale();
    EXPECT_EQ(Ui().Lista(List::Scales).ListIndex(), 0);
    EXPECT_EQ(Saved().Scales.at(1).Pitch(8), 288);
}

TEST_F(Scales, AFileThatAnnouncesMoreScalesThanThereCanBeIsReportedAsDamagedAndKeptTo33) {
    // The file is made of 92-byte records and the count opens the second. Too high a count is read
    // as 33, and the next save writes 33 in its place. The saved size is 2 + 2 * 33 = 68 records.
    constexpr std::size_t countByte = 92;
    const Bytes factory = ReadFile(ScalesPath).value();
    for (const int count : {MaxScales + 1, 200, 255}) {
        SCOPED_TRACE(count);
        Bytes content = factory;
        content[countByte] = static_cast<std::uint8_t>(count);
        ASSERT_TRUE(ReplaceFile(ScalesPath, content));
        ASSERT_TRUE(Start());
        EXPECT_THAT(Reports(), ElementsAre(AllOf(HasSubstr("κατεστραμμένο"), HasSubstr("33"))));
        EXPECT_EQ(Book().ScaleCount(), MaxScales);
        EXPECT_EQ(Ui().Lista(List::Scales).ListCount(), MaxScales);
        EXPECT_EQ(Book().Scales[HardChromatic], DecodeScales(factory).Scales[HardChromatic]);

        AddScale();
        EXPECT_EQ(Book().ScaleCount(), MaxScales);
        Press(Command::Save);
        const Bytes saved = ReadFile(ScalesPath).value();
        EXPECT_EQ(saved.at(countByte), MaxScales);
        EXPECT_EQ(saved.size(), (2 + 2 * MaxScales) * 92U);
    }
}

TEST_F(Scales, ARefusalToStartEndsTheProgramWithAFailure) {
    const Path fonts = Folder / "Lib/Fonts";
    for (const char* name : {"NOTES.ttf", "Ostrani.ttf"}) {
        std::filesystem::rename(fonts / name, Folder / name);
        EXPECT_EQ(RunScalesProgram(App), EXIT_FAILURE) << name;
        std::filesystem::rename(Folder / name, fonts / name);
    }
    User.Desktop().ScreenWidth = 9600;
    EXPECT_EQ(RunScalesProgram(App), EXIT_FAILURE);

    User.Desktop().ScreenWidth = DesignScreenWidth;
    // RunScalesProgram returns only when the program ends, so the close has to be arranged
    // beforehand.
    User.WhileWaiting([this] { User.RequestClose(); });
    EXPECT_EQ(RunScalesProgram(App), EXIT_SUCCESS);
}

TEST_F(Scales, WithoutTheStaffOrTheMartyriaFontItNamesTheFileAndDoesNotStart) {
    Reports();
    const Path fonts = Folder / "Lib/Fonts";
    std::filesystem::remove(fonts / "Kelvora.ttf");
    // This font may be missing, and no message says so, since the first report expected below is
    // the only one.
    EXPECT_TRUE(Start());
    for (const char* name : {"NOTES.ttf", "Ostrani.ttf"}) {
        std::filesystem::rename(fonts / name, Folder / name);
        EXPECT_FALSE(Start());
        EXPECT_THAT(Reports(),
                    ElementsAre(AllOf(HasSubstr(PathText(fonts / name)), HasSubstr("δεν μπορεί να ξεκινήσει"))));
        std::filesystem::rename(Folder / name, fonts / name);
    }
}

TEST_F(Scales, AFailedWriteIsReportedAndClosingSavesNothing) {
    const auto factory = ReadFile(ScalesPath);
    AddScale();
    Reports();
    // Takes away the folder of both the scales and Temp.mid, so that both writes fail. It must be
    // back before the last check reads the scales file.
    std::filesystem::rename(Folder / "Lib", Folder / "Away");
    Press(Command::Save);
    ClickCell(Table::Degrees, 8);
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("δεν αποθηκεύτηκαν"), HasSubstr("Temp.mid")));

    std::filesystem::rename(Folder / "Away", Folder / "Lib");
    User.RequestClose();
    EXPECT_TRUE(App.IsQuitting());
    EXPECT_EQ(ReadFile(ScalesPath), factory);
}

TEST_F(Scales, AMissingLanguageIsReportedOnceAndLeavesTheDesignTexts) {
    Speak("Latin");
    // One message is enough for the whole language, and the window keeps the texts it was designed
    // with.
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("TirvoF.DAT")));
    EXPECT_EQ(Cells(Table::Degrees, 0, 1), "||");
    EXPECT_EQ(Utf8(Ui().Lab(Label::Base).Caption()), "Βάση");
}

TEST_F(Scales, TheGenusListsTipNamesEveryGenusFromTheTopInEitherLanguage) {
    const std::pair<const char*, std::vector<std::string>> tips[] = {
        {Language::Greek, {"ελεύθερα", "διατονικό", "μαλακό χρωματικό", "σκληρό χρωματικό", "εναρμόνιο"}},
        {Language::English, {"free", "diatonic", "soft chromatic", "hard chromatic", "enharmonic"}},
    };
    for (const auto& [language, genera] : tips) {
        Speak(language);
        const std::string tip = Utf8(Ui().Lista(List::Genera).ToolTipText());
        std::size_t at = 0;
        for (const std::string& genus : genera) {
            // Each search begins at the last hit, so the names must come in this order.
            at = tip.find(genus, at);
            ASSERT_NE(at, std::string::npos) << language << ": " << genus << " in " << tip;
        }
    }
}

TEST_F(Scales, TheGeneratorGivesBackEachLanguagesFile) {
    for (const char* language : {Language::English, Language::Greek}) {
        Speak(language);
        // The texts are written from a form that is built but not loaded, and must match the
        // language's own file line for line.
        ASSERT_TRUE(Form.emplace(App).WriteControlTexts());
        const TextLines master = ReadLines(Folder / "Lib/Tirvoctrls.DAT").value();
        EXPECT_EQ(master.size(), 87U);
        EXPECT_EQ(master, ReadLines(Folder / "Lib" / language / "Tirvoctrls.DAT"));
    }
    EXPECT_THAT(ReadLines(Folder / "tTirvoctrl.TXT").value(), testing::Contains("Opt(1).Caption = Ctrls(25)"));
}

}  // namespace
}  // namespace zentrova::scales
