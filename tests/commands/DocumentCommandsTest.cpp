/*
 * Runs the commands that create, open, save, print and exit, and checks the questions asked, the
 * file dialogs shown and what ends up on disk. A test queues its file dialog answers before it
 * clicks; with an empty queue the dialog is cancelled. Messages and dialogs are counted from the
 * start of a test, so an expected number includes the earlier ones. The first two tests call plain
 * functions and need no window.
 */
#include "commands/CommandsWindow.h"
#include "commands/DocumentCommands.h"
#include "common/FileNames.h"
#include "core/DocumentFile.h"
#include "core/ParameterFiles.h"

namespace zentrova {
namespace {

using testing::HasSubstr;
using testing::Not;
using Documents = CommandsWindow;

TEST(SafeFileName, NeverLeavesItsFolderOrHides) {
    // In ../../etc/x the slashes become underscores and the dots in front are dropped, which gives
    // _.._etc_x.VOS. A title of nothing but dots leaves nothing, so it gets the same default as an
    // empty one.
    const std::pair<const char*, const char*> cases[]{
        {" Κύριε ἐκέκραξα ", "Κύριε _κέκραξα.VOS"},
        {"../../etc/x", "_.._etc_x.VOS"},
        {"a\\b:c\t", "a_b_c_.VOS"},
        {"..", "Zentrova.VOS"},
        {"", "Zentrova.VOS"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(SafeFileName(Ansi(title), ".VOS"), name);
}

TEST(ExitQuestion, CountsAcrossMidnightAndNamesHoursOnlyWhenThereAreAny) {
    EXPECT_EQ(MinutesBetween(500, 500), 0);
    // From two minutes before midnight to 239 seconds after it are 359 seconds, which count as 5
    // whole minutes.
    EXPECT_EQ(MinutesBetween(86400 - 120, 239), 5);
    const TextTable texts = TextTable::Decode({"73,Time", "75,h", "76,min", "77,Leave?", "249,Lost."}).value();
    EXPECT_EQ(ExitQuestion(texts, 59, false), "Time\n 59min\nLeave?");
    EXPECT_EQ(ExitQuestion(texts, 65, true), "Time\n 1h 5min\nLost.\nLeave?");
}

TEST_F(Documents, NewAndOpenAskOnlyWhenWorkWouldBeLost) {
    Edit();
    const Document edited = Doc();
    AnswerYes = false;
    Click(Command::New);
    Click(Command::Open);
    Pick(Choice::DocTitles, 2);
    Click(Action::OpenChosen);
    EXPECT_EQ(Messages.size(), 2U);
    EXPECT_TRUE(Doc() == edited);
    EXPECT_TRUE(User.IsReachable(Ui().A4));

    Click(Command::Save);
    Click(Command::Open);
    // No pick is made here: the one from the refused attempt still stands.
    Click(Action::OpenChosen);
    EXPECT_EQ(Work().DocPath(), Samples()[2]);
    Click(Command::New);
    EXPECT_EQ(Messages.size(), 2U);
    EXPECT_EQ(Doc().Score.CharCount(), LeadingBlank);
    EXPECT_EQ(State().InteractionMode, ModePalette);
}

TEST_F(Documents, TheOpenDialogOpensAnyFileAndACancelChangesNothing) {
    Click(Command::Open);
    Click(Action::OpenDialog);
    EXPECT_EQ(Work().DocPath(), Samples().front());
    EXPECT_TRUE(User.IsReachable(Ui().A4));

    User.Desktop().FileAnswers = {Samples().back()};
    Click(Command::Open);
    Click(Action::OpenDialog);
    EXPECT_EQ(Work().DocPath(), Samples().back());
}

TEST_F(Documents, ANewOneIsSavedUnderANameOfItsOwnAndListed) {
    const auto factoryTemplate = ReadFile(Paths().NewDocPath);
    // The name begins with a digit so that it comes first in both lists, where the checks at the
    // end look for it.
    const Path file = Paths().WorkDir / "0-Ύμνος.VOS";
    Click(Command::New);
    Doc().Setup.Titles[TitleSlot::Title].Text = Ansi("Ύμνος 1/2");
    Click(Command::Save);
    EXPECT_FALSE(Work().HasOwnFile());
    // The next save takes both answers, as the template may not be overwritten; the one after it
    // knows its file and asks nothing. With the cancelled dialog before, that makes three.
    User.Desktop().FileAnswers = {Paths().NewDocPath, file};
    Click(Command::Save);
    Click(Command::Save);

    EXPECT_EQ(User.Desktop().FileDialogs.size(), 3U) << "the template is refused, and the dialog offered again";
    EXPECT_EQ(User.Desktop().FileDialogs.front().Start, Paths().WorkDir / "Ύμνος 1_2.VOS");
    EXPECT_EQ(ReadFile(Paths().NewDocPath), factoryTemplate);
    EXPECT_EQ(Work().DocPath(), file);
    EXPECT_TRUE(Work().DocSaved());
    EXPECT_EQ(Ui().List(Choice::FileNames).Item(0), Ansi("0-Ύμνος.VOS"));
    EXPECT_EQ(Ui().List(Choice::DocTitles).Item(0), Ansi("Ύμνος 1/2"));
}

TEST_F(Documents, AFailedPrintIsReportedAndAPdfIsWrittenUnderItsExactName) {
    // This name differs from the PDF's in letter case alone, and its single byte must still be
    // there at the end.
    ASSERT_TRUE(ReplaceFile(Folder / "SCORE.PDF", {1}));
    Click(Command::Print);
    EXPECT_TRUE(Messages.empty()) << "a cancelled print is no failure";
    User.Desktop().FileAnswers = {Folder / "nowhere" / "Score.pdf", Folder / "Score.pdf"};
    Click(Command::Print);
    Click(Command::Print);
    EXPECT_EQ(Messages.size(), 1U);
    EXPECT_TRUE(FileExists(Folder / "Score.pdf", Spelling::Exact));
    EXPECT_EQ(ReadFile(Folder / "SCORE.PDF", Spelling::Exact), Bytes({1}));
}

// Whatever keeps the score's own file from being written, the dialog offers another name until one takes it or the
// user gives up, and the work is never dropped.
TEST_F(Documents, AScoreWhoseFileCannotBeWrittenCanBeSavedElsewhere) {
    const Path moved = Folder / "Moved";
    const Path elsewhere = Folder / "Elsewhere.VOS";
    std::filesystem::create_directories(Folder / "Scores");
    // The score gets a folder of its own, because the test renames that folder later.
    std::filesystem::copy_file(Samples().front(), Folder / "Scores" / "Hymn.VOS");
    Start(Folder / "Scores" / "Hymn.VOS");
    Edit();
    const Document edited = Doc();

    Block(Work().DocPath());
    Click(Command::Save);
    EXPECT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages.back().Text, HasSubstr(FormText(FormText::CannotSaveScore)));
    ASSERT_EQ(User.Desktop().FileDialogs.size(), 1U);
    EXPECT_EQ(User.Desktop().FileDialogs.back().Start, Work().DocPath());
    EXPECT_FALSE(Work().DocSaved());
    EXPECT_TRUE(Doc() == edited);

    // Takes the score's folder away, so the next dialog cannot start there and falls back on the
    // work folder, with the same file name.
    std::filesystem::rename(Folder / "Scores", moved);
    User.Desktop().FileAnswers = {Folder / "nowhere" / "Hymn.VOS", elsewhere};
    Click(Command::Save);
    // One message came from the first save; this one adds a message for the score's own file and
    // one for the folder that does not exist.
    EXPECT_EQ(Messages.size(), 3U);
    ASSERT_EQ(User.Desktop().FileDialogs.size(), 3U);
    EXPECT_EQ(User.Desktop().FileDialogs[1].Start, Paths().WorkDir / "Hymn.VOS") << "its folder has gone";
    EXPECT_EQ(Work().DocPath(), elsewhere);
    EXPECT_TRUE(Work().DocSaved());
    EXPECT_TRUE(DecodeDocument(ReadFile(elsewhere).value()).value() == edited);
}

// As when the same score is open in two windows, and the other one has saved it.
TEST_F(Documents, AScoreThatAnotherWindowSavedIsReplacedOnlyOnTheUsersWord) {
    const Path file = Work().DocPath();
    const Bytes others = ReadFile(Samples().back()).value();
    // Written after the program opened the score, so the file no longer holds what the program
    // read.
    ASSERT_TRUE(ReplaceFile(file, others));
    Edit();
    const Document edited = Doc();

    AnswerYes = false;
    // No leads to the dialog for another name, which is cancelled here, so neither the file nor
    // the work changes.
    Click(Command::Save);
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_EQ(Messages.back().Title, FormText(FormText::ReplaceChangedFile.Title));
    EXPECT_THAT(Messages.back().Text, HasSubstr(PathText(file)));
    EXPECT_EQ(ReadFile(file), others);
    EXPECT_EQ(User.Desktop().FileDialogs.size(), 1U) << "No offers another name";
    EXPECT_FALSE(Work().DocSaved());

    AnswerYes = true;
    Click(Command::Save);
    EXPECT_EQ(Messages.size(), 2U);
    EXPECT_TRUE(DecodeDocument(ReadFile(file).value()).value() == edited);
    EXPECT_TRUE(Work().DocSaved());

    // What this window wrote, or a file that has gone, is no reason to ask.
    Click(Command::Save);
    std::filesystem::remove(file);
    Click(Command::Save);
    EXPECT_EQ(Messages.size(), 2U);
    EXPECT_TRUE(FileExists(file));
}

TEST_F(Documents, ASaveNeverWritesOverANamesakeInOtherLetters) {
    const Path file = Paths().WorkDir / "hymn.VOS", namesake = Paths().WorkDir / "HYMN.VOS";
    const std::vector<Path> samples = Samples();
    std::filesystem::copy_file(samples.front(), file);
    std::filesystem::copy_file(samples.back(), namesake);
    Start(file);
    // Now only HYMN.VOS could be mistaken for the score's file, and the save has to make hymn.VOS
    // anew. This needs a file system that tells letter case apart.
    std::filesystem::remove(file);
    Edit();
    Click(Command::Save);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(ReadFile(namesake, Spelling::Exact), ReadFile(samples.back()));
    EXPECT_TRUE(DecodeDocument(ReadFile(file, Spelling::Exact).value()).value() == Doc());
}

// The extension in other letters names the same score, which the lists would show twice; the rest of the name is the
// user's, letter for letter, but for the blanks at its end, which a typist never means.
TEST_F(Documents, ATypedNameSavesTheScoreWhoseExtensionHasOtherLettersAndLosesItsEndBlanks) {
    const Path& work = Paths().WorkDir;
    const std::vector<Path> samples = Samples();
    for (const char* score : {"v1.2.VOS", "Ode.vos", "Twice.VOS", "Twice.vos"})
        std::filesystem::copy_file(samples.front(), work / score);
    // Ode finds Ode.vos, as the extension may differ in case, but ode is another name and makes a
    // file of its own. With both Twice.VOS and Twice.vos there, the exact spelling wins. The .2 of
    // v1.2 belongs to the name and is not taken for an extension. Blanks go from the end and from
    // before the extension, but the one in front stays.
    const std::pair<const char*, const char*> cases[]{
        {"v1.2.vos", "v1.2.VOS"}, {"v1.2", "v1.2.VOS"},       {"Ode", "Ode.vos"},       {"Ode.VOS", "Ode.vos"},
        {"ode", "ode.VOS"},       {"Twice.vos", "Twice.vos"}, {"psalm  ", "psalm.VOS"}, {"psalm .Vos ", "psalm.VOS"},
        {" psalm", " psalm.VOS"}, {"v1.2 ", "v1.2.VOS"},
    };
    for (const auto& [typed, saved] : cases) {
        Click(Command::New);
        User.Desktop().FileAnswers = {work / typed};
        Click(Command::Save);
        EXPECT_EQ(Work().DocPath(), work / saved) << typed;
    }
    std::vector<std::string> listed;
    for (const Path& file : ListFiles(work, DocumentExtension)) listed.push_back(file.filename());
    for (const char* score : {"v1.2.VOS", "Ode.vos", "ode.VOS", "Twice.VOS", "Twice.vos", "psalm.VOS", " psalm.VOS"})
        EXPECT_EQ(std::ranges::count(listed, score), 1) << score;
    // Four scores were copied in and three came from typed names; the other cases saved over
    // those.
    EXPECT_EQ(listed.size(), samples.size() + 7);
}

TEST_F(Documents, ExitWritesTheSettingsOnlyOnYes) {
    Start(Samples().back());
    const Settings before = ReadSettings(Paths().SettingsPath);
    AnswerYes = false;
    Click(Command::Exit);
    // Nothing has changed yet, so the question must not warn of lost work.
    EXPECT_THAT(Messages.back().Text, Not(HasSubstr(FormText(FormText::ExitLosesChanges))));
    EXPECT_EQ(ReadSettings(Paths().SettingsPath).LastWork, before.LastWork);
    EXPECT_FALSE(App.IsQuitting());

    Edit();
    AnswerYes = true;
    User.RequestClose();
    EXPECT_EQ(Messages.size(), 2U);
    EXPECT_THAT(Messages.back().Text, HasSubstr(FormText(FormText::ExitLosesChanges)));
    EXPECT_TRUE(App.IsQuitting());
    const Settings after = ReadSettings(Paths().SettingsPath);
    EXPECT_EQ(StoredPath(after.LastWork, Folder.Root()), Samples().back());
    EXPECT_EQ(after.NotationTool, before.NotationTool);
}

TEST_F(Documents, AChangeMadeWhileTheExitQuestionWaitsIsAskedAbout) {
    // Runs while the exit question is open. The Yes given to that question does not cover an edit
    // made after it was asked, so a second one must follow.
    Meanwhile = [this] { Edit(); };
    Click(Command::Exit);
    ASSERT_EQ(Messages.size(), 2U);
    EXPECT_EQ(Messages.back().Title, FormText(FormText::DropChanges.Title));
}

TEST_F(Documents, TheUserCanLeaveThoughTheExitFilesCannotBeWritten) {
    Block(Paths().LibDir / PrefsFileName);
    Block(Paths().SettingsPath);
    Click(Command::Exit);
    // The exit question comes first, then a report for each blocked file and one more message; the
    // exit goes through all the same.
    ASSERT_EQ(Messages.size(), 4U);
    EXPECT_THAT(Messages[1].Text, HasSubstr(PrefsFileName));
    EXPECT_THAT(Messages[2].Text, HasSubstr("Vosmir.ini"));
    EXPECT_TRUE(App.IsQuitting());
}

}  // namespace
}  // namespace zentrova
