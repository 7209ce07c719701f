/*
 * Starts the program on whole, missing, damaged and oversized files and checks what it opens, what
 * it reports and what it leaves untouched on disk. The tests change files under Folder first, then
 * start the program, since the damage has to be there when it reads them. Start and its variants
 * are followed by a look at the open document, while RunMainProgram gives an exit code for the
 * starts that must end by themselves. Reports gather in Messages or in the desktop's own list, so
 * tests that start several times clear the list or look at its last entry.
 */
#include "zera/Startup.h"

#include <gmock/gmock.h>

#include "common/Settings.h"
#include "core/DocumentFile.h"
#include "platform/Files.h"
#include "support/MainProgram.h"

namespace zentrova {
namespace {

using testing::HasSubstr;

class Startup : public testing::Test, public MainProgram {
protected:
    // A sample that has lost its second half.
    Path DamagedScore() {
        Bytes content = ReadFile(Samples().front()).value();
        content.resize(content.size() / 2);
        const Path file = Folder / "Work/Damaged.VOS";
        // ASSERT_TRUE would not compile here, as it returns without a value and this function
        // returns a Path.
        EXPECT_TRUE(ReplaceFile(file, content));
        return file;
    }

    OpenDocument& Work() { return Zera().Core.Work; }
};

TEST_F(Startup, EverySampleOpensSilentlyAndSavesBackAsItWas) {
    Start();
    for (const Path& sample : Samples()) {
        const Bytes before = ReadFile(sample).value();
        Work().Open(sample);
        // Opening alone must not mark the work as changed.
        EXPECT_TRUE(Work().DocSaved()) << sample;
        ASSERT_TRUE(Work().SaveDocument(sample));
        // Comparing inside EXPECT_TRUE makes a failure print the sample's path instead of the
        // bytes of both files.
        EXPECT_TRUE(ReadFile(sample) == before) << sample;
    }
    // The list is not cleared in the loop, so this one check covers every sample opened and saved
    // above.
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Startup, TheLargestScoreOpens) {
    StartWith(std::vector<ScoreChar>(MaxCharCount - 1, {.Code = Glyph::Oligon}));
    EXPECT_EQ(Doc().Score.CharCount(), 32765);
    User.PressKey(Key::End);
    EXPECT_GT(Zera().View.CurrentPage(), 100);
    // The two captions are compared with each other, so the test holds whatever the exact number
    // of pages is, as long as End leads to the last.
    EXPECT_EQ(Ui().Label(Legend::CurrentPage).Caption(), Ui().Label(Legend::PageCount).Caption());
}

// The box can show only once the window does, after the score has been read.
TEST_F(Startup, AMissingScoreIsNamedOnceTheWindowShowsAndTheTemplateTakesItsPlace) {
    // The two paths reach the program differently: typed is given at the start, while deleted is
    // remembered in the settings as the last work. The second file therefore exists until the
    // settings that name it are written.
    const Path typed = Folder / "Work/Hymm.VOS", deleted = Folder / "Work/Deleted.VOS";
    std::filesystem::copy_file(Samples().front(), deleted);
    Settings settings = ReadSettings(Folder / "Vosmir.ini");
    settings.LastWork = StorePath(deleted, Folder.Root());
    ASSERT_TRUE(ReplaceFile(Folder / "Vosmir.ini", JoinLines(EncodeSettings(settings))));
    std::filesystem::remove(deleted);
    const auto newScore = ReadFile(Folder / "Lib/New.VOS");

    const std::tuple<std::string, Path, std::string> cases[] = {
        {Language::Greek, typed, "δεν βρέθηκε ή δεν διαβάζεται"},
        {Language::English, typed, "was not found or cannot be read"},
        {Language::Greek, deleted, "δεν βρέθηκε ή δεν διαβάζεται"},
        {Language::English, deleted, "was not found or cannot be read"},
    };
    for (const auto& [language, missing, words] : cases) {
        SCOPED_TRACE(PathText(missing) + " " + language);
        // All four cases share one fixture, so without this the count of 1 below would fail from
        // the second case on.
        Messages.clear();
        if (missing == typed) Start(missing, language);
        if (missing == deleted) StartOnTheLastWork(language);
        // ASSERT stops the test here if the list is empty, before Messages[0] is read.
        ASSERT_EQ(Messages.size(), 1U);
        EXPECT_THAT(Messages[0].Text, HasSubstr(PathText(missing)));
        EXPECT_THAT(Utf8(Messages[0].Text), HasSubstr(words));
        EXPECT_FALSE(Work().HasOwnFile());
        EXPECT_TRUE(User.IsReachable(Ui().A4));

        // The template is a new score, saved under a name of the user's choosing.
        User.PressKey(Key::Space);
        User.PressKey(Key::S, Held::Ctrl);
        ASSERT_FALSE(User.Desktop().FileDialogs.empty());
        EXPECT_EQ(User.Desktop().FileDialogs.back().Start.parent_path(), Folder / "Work");
        // Neither the key typed into the new score nor the attempt to save it may reach the
        // template itself.
        EXPECT_TRUE(ReadFile(Folder / "Lib/New.VOS") == newScore);
    }
}

// So does a settings file that names no score, on the template.
TEST_F(Startup, TheFirstStartOpensTheFirstExerciseWithoutAWord) {
    StartOnTheLastWork();
    EXPECT_EQ(Work().DocPath(), Folder / "Work/1-Protos.VOS");

    ASSERT_TRUE(ReplaceFile(Folder / "Vosmir.ini", {}));
    StartOnTheLastWork();
    // With an empty settings file there is no last work to open, so the score has no file of its
    // own, unlike the exercise above.
    EXPECT_FALSE(Work().HasOwnFile());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Startup, WithoutPreferencesThePageIsNotBlack) {
    std::filesystem::remove(Folder / "Lib/Prefs.Par");
    Start();
    EXPECT_NE(User.ColorAt(Ui().A4, {600, 600}), Black);
}

TEST_F(Startup, ADamagedScoreIsNamedAndCannotBeSavedOver) {
    const Path damaged = DamagedScore();
    const auto before = ReadFile(damaged);
    // Without the template too, the program has to make up a new score by itself. The single
    // message below still concerns the damaged score.
    std::filesystem::remove(Folder / "Lib/New.VOS");
    Start(damaged);
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages[0].Text, HasSubstr("Damaged.VOS"));

    User.PressKey(Key::Space);
    EXPECT_EQ(Doc().Score.CharCount(), 2);
    // The save asks for a name instead of writing to the path given at the start, which is how the
    // damaged file keeps its bytes.
    User.PressKey(Key::S, Held::Ctrl);
    EXPECT_EQ(User.Desktop().FileDialogs.size(), 1U);
    EXPECT_TRUE(ReadFile(damaged) == before);
}

TEST_F(Startup, WithoutTheTemplateANewScoreHasItsTitlesWhereTheTemplateHasThem) {
    // The template's layout has to be read before the file is removed, as it is the measure for
    // the heights below.
    const PageSetup factory = DecodeDocument(ReadFile(Folder / "Lib/New.VOS").value()).value().Setup;
    std::filesystem::remove(Folder / "Lib/New.VOS");
    Start();
    User.PressKey(Key::N, Held::Ctrl);
    const PageSetup& setup = Doc().Setup;
    const int middle = (setup.Layout.LeftMargin + setup.Layout.RightEdge()) / 2;
    for (int slot = 0; slot < TitleSlot::Count; ++slot) {
        const TitleRecord& title = setup.Titles[slot];
        const int width = TextWidth(title.Text, setup.FontSpecs[slot].OnPage());
        EXPECT_EQ(title.Y, factory.Titles[slot].Y) << slot;
        // Halving whole numbers loses up to a half each time, hence the tolerance of 1: a title
        // 301 wide counts as 150 from its left edge to its middle.
        EXPECT_NEAR(title.X + width / 2, middle, 1) << slot;
        EXPECT_GE(title.X, 0) << slot;
        EXPECT_LE(title.X + width, PageWidth) << slot;
    }
    const TitleRecord& title = setup.Titles[TitleSlot::Title];
    // The subtitle must begin no higher than the bottom of the title's line, so that the two do
    // not overlap.
    EXPECT_GE(setup.Titles[TitleSlot::Subtitle].Y, title.Y + TextHeight(setup.FontSpecs[TitleSlot::Title].OnPage()));
}

TEST_F(Startup, ARefusedScoreLeavesTheOpenOneAsItWas) {
    const Path sample = Samples().front();
    Start(sample);
    User.PressKey(Key::Space);
    // This copy is taken after the key press, so it holds an unsaved change. The refused file must
    // leave that change, the path and the unsaved state as they are.
    const Document before = Doc();
    Work().Open(DamagedScore());
    EXPECT_EQ(Messages.size(), 1U);
    EXPECT_TRUE(Doc() == before);
    EXPECT_EQ(Work().DocPath(), sample);
    EXPECT_FALSE(Work().DocSaved());
}

TEST_F(Startup, AFailedSaveIsReportedAndTheWorkStaysUnsaved) {
    Start(Samples().front());
    User.PressKey(Key::Space);
    // The folder in this path does not exist, so the file cannot be written.
    EXPECT_FALSE(Work().SaveDocument(Folder / "no folder/Hymn.VOS"));
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages[0].Text, HasSubstr("Hymn.VOS"));
    EXPECT_FALSE(Work().DocSaved());
    // A failed save must not take over the new name, or the next save would go there instead of to
    // the sample.
    EXPECT_EQ(Work().DocPath(), Samples().front());
}

// A name without a blank can be longer than a line of the box, which would cut it at its edge.
TEST_F(Startup, AReportShowsALongFileNameWholeWithinItsBox) {
    Start();
    const TextLabel& text = Ui().Labl(Readout::Message);
    const int line = TextHeight(text.TextStyle());
    const PanelBox& box = Ui().SPanel(Panel::Message);
    // From the label's right end to the box's border.
    const int besideEnd = box.Width() - text.Left() - 3 * TwipsPerPixel;
    int lines = 0;
    bool inkBeside = false;
    // The callback is set before the report because ReportFile returns only once the box is
    // answered. It measures while the box is up and then clicks the answer, without which the test
    // would wait on.
    User.WhileWaiting([&] {
        lines = text.Height() / line;
        // Each line is probed along its middle: with a line height of 200, at 100, 300, 500 and so
        // on. The probes start one pixel beyond the label's right edge, where any colour but the
        // box's own is text that ran over.
        for (int y = line / 2; y < text.Height(); y += line) {
            for (int x = text.Width() + TwipsPerPixel; x < besideEnd; x += TwipsPerPixel)
                inkBeside |= User.ColorAt(text, {x, y}) != box.BackColor();
        }
        User.Click(Ui().Scom(Action::MiddleAnswer));
    });
    // The name has 250 + 4 = 254 characters, just within the 255 bytes that Linux commonly allows.
    Zera().Core.Messages.ReportFile(FormText::CannotWrite, Folder / "Work" / (std::string(250, 'K') + ".VOS"));
    EXPECT_GE(lines, 5);
    EXPECT_FALSE(inkBeside);
}

TEST_F(Startup, AQuestionThatAnotherOvertakesIsNotAnsweredYes) {
    Start();
    MessageBox& messages = Zera().Core.Messages;
    bool second = false;
    // The callback runs again for the question that it asks itself. The first time the caption is
    // "first", so it asks the second question; within that one the caption is "second", so it
    // clicks the left answer. That yes belongs to the second alone, and the first, never answered,
    // has to come back as false.
    User.WhileWaiting([&] {
        if (Ui().SPanel(Panel::Message).Caption() == "first") {
            second = messages.Ask("Fill the vowels?", "second");
        } else {
            User.Click(Ui().Scom(Action::LeftAnswer));
        }
    });
    EXPECT_FALSE(messages.Ask("Drop the changes?", "first"));
    EXPECT_TRUE(second);
    EXPECT_TRUE(User.IsReachable(Ui().A4));
}

TEST_F(Startup, AScalesFileThatAnnouncesMoreScalesThanThereCanBeIsNamedAsDamagedAndReadTo33) {
    const Path scales = Folder / "Lib/Klim.par";
    Bytes content = ReadFile(scales).value();
    // Only this byte changes, so the file keeps its length and the scales it really holds. Using
    // at makes a file too short for it fail the test instead of writing out of bounds.
    content.at(92) = 200;
    ASSERT_TRUE(ReplaceFile(scales, content));
    Start();
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages[0].Text, HasSubstr(PathText(scales)));
    EXPECT_THAT(Utf8(Messages[0].Text), HasSubstr("κατεστραμμένο"));
    EXPECT_EQ(Zera().Core.Params.Scales.ScaleCount(), MaxScales);
    EXPECT_EQ(Ui().List(Choice::Scales).ListCount(), MaxScales);
    // Unlike the files of the next test, a damaged scales file does not keep the program from
    // starting.
    EXPECT_TRUE(User.IsReachable(Ui().A4));
}

TEST_F(Startup, EndsWithAFailureThatNamesTheFileItCannotDoWithout) {
    // Nothing is repaired between rounds, so by the last one all four files are damaged and the
    // last message must still name that round's file. The order of the list therefore matters.
    for (const char* name : {"Lib/Ref.Par", "Lib/Chars.par", "Lib/Greek/VosB.DAT", "Lib/Greek/VosF.DAT"}) {
        std::filesystem::resize_file(Folder / name, Path(name).stem() == "Ref" ? 0 : 200);
        EXPECT_NE(RunMainProgram(App, {}), 0);
        ASSERT_FALSE(User.Desktop().Messages.empty());
        EXPECT_THAT(User.Desktop().Messages.back().Text, HasSubstr(name));
    }
}

TEST_F(Startup, WithoutAWholeFontOfItsNotationItNamesTheFontFileAndEnds) {
    const Path fonts = Folder / "Lib/Fonts";
    const auto cut = [&](const char* name, std::uintmax_t size) { std::filesystem::resize_file(fonts / name, size); };
    const auto changeOneByte = [&](const char* name) {
        Bytes content = ReadFile(fonts / name).value();
        // Flipping one bit keeps the size, so only a check of the content can notice this damage.
        content[content.size() / 2] ^= 1;
        ASSERT_TRUE(ReplaceFile(fonts / name, content));
    };
    // Each case pairs a damage with the file that must be named. With the whole folder gone both
    // fonts are missing, and Kelvora.ttf is the one expected in the single message. In the last
    // case the file is there under the right name but with the content of another.
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[&] { std::filesystem::remove_all(fonts); }, "Kelvora.ttf"},
        {[&] { std::filesystem::remove(fonts / "Ostrani.ttf"); }, "Ostrani.ttf"},
        {[&] { cut("Kelvora.ttf", 0); }, "Kelvora.ttf"},
        {[&] { cut("Ostrani.ttf", std::filesystem::file_size(fonts / "Ostrani.ttf") / 2); }, "Ostrani.ttf"},
        {[&] { changeOneByte("Kelvora.ttf"); }, "Kelvora.ttf"},
        {[&] { std::filesystem::rename(fonts / "NOTES.ttf", fonts / "Ostrani.ttf"); }, "Ostrani.ttf"},
    };
    // Were it to start, the window would wait for a user.
    User.WhileWaiting([&] { App.Quit(); });
    for (const auto& [damage, named] : cases) {
        // Every round begins with a fresh set of fonts, so that just one damage is in force. The
        // old ones have to go first, since copy fails on a file that already exists.
        std::filesystem::remove_all(fonts);
        std::filesystem::copy(BuiltFolder() / "Lib/Fonts", fonts);
        damage();
        User.Desktop().Messages.clear();
        EXPECT_NE(RunMainProgram(App, {}), 0) << named;
        ASSERT_EQ(User.Desktop().Messages.size(), 1U) << named;
        EXPECT_THAT(User.Desktop().Messages[0].Text, HasSubstr(PathText(fonts / named)));
        EXPECT_THAT(Utf8(User.Desktop().Messages[0].Text), HasSubstr("δεν μπορεί να ξεκινήσει"));
    }
}

TEST_F(Startup, RefusesANarrowScreen) {
    User.Desktop().ScreenWidth = 9600;
    EXPECT_NE(RunMainProgram(App, {}), 0);
    EXPECT_EQ(User.Desktop().Messages.size(), 1U);
}

TEST_F(Startup, TheMaintainersOptionWritesBothFiles) {
    EXPECT_EQ(RunMainProgram(App, {ExportOption}), 0);
    // The exact count catches any line gained or lost in the first file, while the second is
    // checked for a single line it must contain.
    EXPECT_EQ(ReadLines(Folder / "LIB/CONTROLS.DAT").value().size(), 570U);
    EXPECT_THAT(ReadLines(Folder / "TEMPctrl.TXT").value(), testing::Contains("MetroGrid.FontName = Ctrls(74)"));
}

}  // namespace
}  // namespace zentrova
