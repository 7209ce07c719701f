/*
 * Works the character table editor through simulated clicks and keys, and compares the cells, the
 * messages and the file with what is expected. The fixture gives each test a scratch folder with a
 * character file of made-up records and its own copy of the fonts, which a test may damage. The
 * desktop record runs both ways: a test queues an answer in it before the action that asks, and
 * the messages shown gather in it. A question with no answer queued counts as No.
 */
#include "chars/Dravix.h"

#include <gmock/gmock.h>

#include "chars/CharTable.h"
#include "common/Text.h"
#include "platform/Driver.h"
#include "platform/Files.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

// The code is part of the name, so that a cell of the wrong row shows at once: n32 for the first
// glyph, n255 for the last. The comma and quotes in the description try out the file format.
CharRecords SampleRecords() {
    CharRecords records;
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        records.push_back({"n" + std::to_string(code), "a, \"b\"", "1", "2", "3", "4", "5", "6", "7", "8", "mn", "-1"});
    }
    return records;
}

class DravixTest : public testing::Test {
protected:
    DravixTest() {
        EXPECT_TRUE(MakeFolder(folder_ / "Lib") && ReplaceFile(file_, EncodeCharFile(SampleRecords())));
        std::filesystem::copy(BuiltFolder() / "Lib/Fonts", folder_ / "Lib/Fonts");
    }

    void GoTo(int code, int field) { driver_.ClickCell(dravix_.G, RowOfCode(code), ColumnOfField(field)); }
    void Ctrl(Key key) { driver_.PressKey(key, Held::Ctrl); }
    // Delete empties the whole cell first, so an empty text leaves it empty.
    void Enter(int code, int field, const std::string& text) {
        GoTo(code, field);
        driver_.PressKey(Key::Delete);
        driver_.Type(text);
    }
    std::string Cell() const { return Utf8(dravix_.G.Text(dravix_.G.Row(), dravix_.G.Col())); }
    CharRecords Saved() const { return DecodeCharFile(ReadLines(file_).value()).value(); }

    ScratchFolder folder_;
    Path file_ = folder_ / "Lib/CHARS.PAR";
    Application application_{folder_.Root()};
    Driver driver_{application_};
    DesktopRecord& desktop_ = driver_.Desktop();
    Dravix dravix_{application_};
};

TEST_F(DravixTest, KeysEditTheCurrentCell) {
    ASSERT_TRUE(dravix_.Form_Load());
    GoTo(33, CharField::Name);
    // Backspace makes n3 of n33, and the typing goes on from there. The two shifted keys must
    // change nothing.
    driver_.PressKey(Key::Backspace);
    driver_.Type(" ίσον");
    driver_.PressKey(Key::Delete, Held::Shift);
    driver_.PressKey(Key::X, Held::CtrlShift);
    EXPECT_EQ(Cell(), "n3 ίσον");
    Ctrl(Key::C);
    // One undo takes back the whole edit of the cell, not just its last letter.
    Ctrl(Key::Z);
    EXPECT_EQ(Cell(), "n33");

    driver_.PressKey(Key::Down);
    Ctrl(Key::V);
    EXPECT_EQ(Cell(), "n3 ίσον");
    // The cursor has left the changed cell; for Cell to read n34, undo must bring the cursor back
    // too.
    driver_.PressKey(Key::Right);
    Ctrl(Key::Z);
    EXPECT_EQ(Cell(), "n34");

    Ctrl(Key::X);
    // The undo reaches back no further than this Backspace, so the cell stays empty; the cut text
    // can still be pasted.
    driver_.PressKey(Key::Backspace);
    Ctrl(Key::Z);
    EXPECT_EQ(Cell(), "");
    Ctrl(Key::V);
    EXPECT_EQ(Cell(), "n34");
}

TEST_F(DravixTest, SavesTrimmedFieldsAndReloadsOverLaterEdits) {
    ASSERT_TRUE(dravix_.Form_Load());
    driver_.Type("the first columns are not saved");
    Enter(FirstGlyph, CharField::Name, " κενό ");
    Enter(LastGlyph, CharField::Ea, "-32768");
    Ctrl(Key::S);
    CharRecords expected = SampleRecords();
    expected.front()[CharField::Name] = Ansi("κενό");
    expected.back()[CharField::Ea] = "-32768";
    EXPECT_EQ(ReadFile(file_), EncodeCharFile(expected));

    // The 0 lands behind the number, and the reload drops it without a question and without moving
    // the cursor.
    driver_.Type("0");
    Ctrl(Key::L);
    EXPECT_EQ(Cell(), "-32768");
    EXPECT_TRUE(desktop_.Messages.empty());
}

TEST_F(DravixTest, RefusesToSaveWhatTheMainProgramCouldNotUse) {
    ASSERT_TRUE(dravix_.Form_Load());
    // The third value is the column heading that the message must name, which can differ from the
    // field's name here: the mnemonic stands under +3x.
    const std::tuple<int, std::string, std::string> cases[] = {
        {CharField::Typ, "256", "Typ"},        {CharField::Typ, "-1", "Typ"},
        {CharField::LastArg, "32767.5", "P3"}, {CharField::Ea, "-99999999999", "Ea"},
        {CharField::Mnemonic, "a ", "+3x"},    {CharField::Mnemonic, "abc", "+3x"},
        {CharField::Mnemonic, "a|", "+3x"},
    };
    for (const auto& [field, text, heading] : cases) {
        SCOPED_TRACE(text);
        Enter(200, field, text);
        // Leaves the bad cell, so that Cell can only read the text again if the refusal puts the
        // cursor back on it.
        GoTo(FirstGlyph, CharField::Name);
        desktop_.YesNoAnswers = {true};
        driver_.RequestClose();
        EXPECT_THAT(desktop_.Messages.back().Text, HasSubstr('"' + heading + "\" of character 200"));
        EXPECT_EQ(Cell(), text);
        EXPECT_FALSE(application_.IsQuitting());
        EXPECT_EQ(Saved(), SampleRecords());
        Ctrl(Key::L);
    }
}

TEST_F(DravixTest, ClosingSavesOnlyOnYes) {
    ASSERT_TRUE(dravix_.Form_Load());
    Enter(33, CharField::Mnemonic, "ol");
    // No answer is queued, so the question gets No: the program quits and the file keeps its old
    // records.
    Ctrl(Key::Q);
    EXPECT_THAT(desktop_.Messages, ElementsAre(FieldsAre("Save ?", "Changes detected")));
    EXPECT_TRUE(application_.IsQuitting());
    EXPECT_EQ(Saved(), SampleRecords());

    // Nothing was saved, so the edit still counts as a change and a second close asks again.
    desktop_.YesNoAnswers = {true};
    driver_.RequestClose();
    EXPECT_EQ(Saved()[33 - FirstGlyph][CharField::Mnemonic], "ol");
}

TEST_F(DravixTest, FileTroubleIsReportedAndCostsNoEdit) {
    ASSERT_TRUE(dravix_.Form_Load());
    Enter(FirstGlyph, CharField::Name, "edited");
    // Two lines are less than one record of 12, so the file counts as incomplete, and the edit
    // must survive the attempt to load it.
    ASSERT_TRUE(ReplaceFile(file_, JoinLines({"one", "two"})));
    Ctrl(Key::L);
    // Without the folder the file is missing for the reload, and then cannot be written by the
    // save.
    std::filesystem::remove_all(folder_ / "Lib");
    Ctrl(Key::L);
    desktop_.YesNoAnswers = {true};
    Ctrl(Key::Q);

    const auto saying = [](const char* text) { return testing::Field(&DesktopRecord::Message::Text, HasSubstr(text)); };
    EXPECT_THAT(desktop_.Messages,
                ElementsAre(saying("incomplete"), saying("missing"), saying("Save ?"), saying("cannot be written")));
    EXPECT_EQ(Cell(), "edited");
    EXPECT_FALSE(application_.IsQuitting());
}

// The first 1000 lines: 83 records and a third of the next.
TEST_F(DravixTest, AShortFileShowsTheRecordsThatItHoldsWholeAndASaveIsRefusedForTheFirstMissingOne) {
    TextLines lines = SplitLines(EncodeCharFile(SampleRecords()));
    // Each record takes 12 lines: 83 of them make 996, and 4 lines are left for character 115.
    lines.resize(1000);
    ASSERT_TRUE(ReplaceFile(file_, JoinLines(lines)));
    const auto before = ReadFile(file_);
    ASSERT_TRUE(dravix_.Form_Load());
    ASSERT_EQ(desktop_.Messages.size(), 1U);
    EXPECT_THAT(desktop_.Messages[0].Text, HasSubstr("incomplete. The characters that it describes whole are shown"));

    constexpr int lastWhole = FirstGlyph + 82;
    // Character 115 shows an empty name although its first lines are in the file: a record is
    // taken whole or not at all.
    for (const auto& [code, field, text] :
         std::initializer_list<std::tuple<int, int, std::string>>{{FirstGlyph, CharField::Name, "n32"},
                                                                  {lastWhole, CharField::Name, "n114"},
                                                                  {lastWhole, CharField::Ea, "-1"},
                                                                  {lastWhole + 1, CharField::Name, ""},
                                                                  {LastGlyph, CharField::Mnemonic, ""}}) {
        EXPECT_EQ(dravix_.G.Text(RowOfCode(code), ColumnOfField(field)), text) << code;
    }
    Ctrl(Key::S);
    EXPECT_THAT(desktop_.Messages.back().Text,
                testing::AllOf(HasSubstr("only partly loaded: it held only 83 of the 224 characters"),
                               HasSubstr("the first missing one is character 115, whose column \"Name\" is empty."),
                               Not(HasSubstr("Column"))));
    EXPECT_EQ(ReadFile(file_), before);

    // A value typed anywhere is checked first, and in a character that the file did not hold a number must be one;
    // then the refusal names the first empty cell of the first character still missing. The cursor goes to the cell
    // that the refusal is about.
    const CharRecord sample = SampleRecords()[lastWhole + 1 - FirstGlyph];
    std::vector<std::pair<int, std::string>> allButEa;
    // Stops before the mnemonic, which the first step has typed already, and so leaves Ea as the
    // one needed cell still empty.
    for (int field = 0; field < CharField::Mnemonic; ++field) allButEa.emplace_back(field, sample[field]);
    allButEa[CharField::Typ].second = "x2";
    struct Step {
        int Code;
        std::vector<std::pair<int, std::string>> Typed;
        std::string Says;
        int AtCode, AtField;
    };
    // The steps build on each other, as nothing is reloaded between them. The 300 for character
    // 130 is reported ahead of the gaps in character 115; once that cell is empty again, the
    // refusal goes back to the name of 115.
    for (const Step& step : {
             Step{lastWhole + 1,
                  {{CharField::Mnemonic, "ab"}},
                  "character 115, whose column \"Name\" is empty.",
                  lastWhole + 1,
                  CharField::Name},
             Step{130,
                  {{CharField::Typ, "300"}},
                  "Column \"Typ\" of character 130 must hold a number from 0 to 255.",
                  130,
                  CharField::Typ},
             Step{130,
                  {{CharField::Typ, ""}},
                  "character 115, whose column \"Name\" is empty.",
                  lastWhole + 1,
                  CharField::Name},
             Step{lastWhole + 1, allButEa, "Column \"Typ\" of character 115 must hold a number from 0 to 255.",
                  lastWhole + 1, CharField::Typ},
             Step{lastWhole + 1,
                  {{CharField::Typ, "2"}, {CharField::Class, "12"}},
                  "Column \"Class\" of character 115 must hold one digit.",
                  lastWhole + 1,
                  CharField::Class},
             Step{lastWhole + 1,
                  {{CharField::Class, "1"}},
                  "character 115, whose column \"Ea\" is empty.",
                  lastWhole + 1,
                  CharField::Ea},
             Step{130, {{CharField::Mnemonic, "a"}}, "Column \"+3x\" of character 130", 130, CharField::Mnemonic},
         }) {
        SCOPED_TRACE(step.Says);
        for (const auto& [field, text] : step.Typed) Enter(step.Code, field, text);
        Ctrl(Key::S);
        EXPECT_THAT(desktop_.Messages.back().Text, HasSubstr(step.Says));
        EXPECT_EQ(dravix_.G.Row(), RowOfCode(step.AtCode));
        EXPECT_EQ(dravix_.G.Col(), ColumnOfField(step.AtField));
        EXPECT_EQ(ReadFile(file_), before);
    }

    // A description may stay empty, as the main program needs none.
    Enter(lastWhole + 1, CharField::Ea, "-1");
    // Also types over the lone letter that the last step left as the mnemonic of character 130.
    for (int code = lastWhole + 2; code <= LastGlyph; ++code) {
        for (int field = 0; field < CharField::Count; ++field) {
            if (field != CharField::Description) Enter(code, field, SampleRecords()[code - FirstGlyph][field]);
        }
    }
    const std::size_t refusals = desktop_.Messages.size();
    Ctrl(Key::S);
    EXPECT_EQ(desktop_.Messages.size(), refusals);
    const CharRecords saved = Saved();
    EXPECT_EQ(saved[lastWhole - FirstGlyph], SampleRecords()[lastWhole - FirstGlyph]);
    EXPECT_EQ(saved[lastWhole + 1 - FirstGlyph],
              (CharRecord{"n115", "a, \"b\"", "1", "2", "3", "4", "5", "6", "7", "8", "ab", "-1"}));
    EXPECT_EQ(saved[LastGlyph - FirstGlyph][CharField::Description], "");

    ASSERT_TRUE(ReplaceFile(file_, EncodeCharFile(SampleRecords())));
    // Loading a whole file must end the partly loaded state, or this unchanged table would be
    // refused again.
    Ctrl(Key::L);
    desktop_.Messages.clear();
    Ctrl(Key::S);
    EXPECT_TRUE(desktop_.Messages.empty());
    EXPECT_EQ(Saved(), SampleRecords());
}

TEST_F(DravixTest, ANarrowScreenShowsNothing) {
    desktop_.ScreenWidth = 10000;
    EXPECT_FALSE(dravix_.Form_Load());
    EXPECT_FALSE(dravix_.Visible());
}

TEST_F(DravixTest, ARefusalToStartEndsTheProgramWithAFailure) {
    // The font is moved, not deleted, so that it can come back and leave the narrow screen as the
    // only cause of the second failure.
    std::filesystem::rename(folder_ / "Lib/Fonts/Kelvora.ttf", folder_ / "Kelvora.ttf");
    EXPECT_EQ(RunCharacterTable(application_), EXIT_FAILURE);
    std::filesystem::rename(folder_ / "Kelvora.ttf", folder_ / "Lib/Fonts/Kelvora.ttf");
    desktop_.ScreenWidth = 10000;
    EXPECT_EQ(RunCharacterTable(application_), EXIT_FAILURE);

    // Without its file it starts, empty, and a close is a normal end.
    desktop_.ScreenWidth = DesignScreenWidth;
    std::filesystem::remove(file_);
    desktop_.Messages.clear();
    // The run goes on until the window is closed, so the close has to come from inside its wait.
    driver_.WhileWaiting([this] { driver_.RequestClose(); });
    EXPECT_EQ(RunCharacterTable(application_), EXIT_SUCCESS);
    EXPECT_THAT(desktop_.Messages.front().Text, HasSubstr("The character file is missing"));
}

TEST_F(DravixTest, WithoutTheNeumeFontItNamesTheFileAndShowsNothing) {
    // The file is still there but cut short, so finding it is not enough for the editor to start.
    std::filesystem::resize_file(folder_ / "Lib/Fonts/Kelvora.ttf", 100);
    EXPECT_FALSE(dravix_.Form_Load());
    EXPECT_FALSE(dravix_.Visible());
    ASSERT_EQ(desktop_.Messages.size(), 1U);
    EXPECT_THAT(desktop_.Messages[0].Text, HasSubstr(PathText(folder_ / "Lib/Fonts/Kelvora.ttf")));
}

TEST(CharTable, EveryGlyphLiesWithinItsCell) {
    const ScratchProgramFolder folder;
    const Application application(folder.Root());
    for (int code = FirstGlyph; code <= LastGlyph; ++code) {
        SCOPED_TRACE(code);
        const auto [style, offset] = LookOf(code);
        // The ink box is relative to the point where the text is placed: with an offset of 50, ink
        // that begins at -20 lies at 30 in the cell. One minimum checks the left and top edges
        // together.
        const Rect ink = InkBox(GlyphText(code), style);
        EXPECT_GE(std::min(offset.X + ink.Left, offset.Y + ink.Top), 0);
        EXPECT_LE(offset.X + ink.Right(), CharColumns[CharColumn::Glyph].Width);
        EXPECT_LE(offset.Y + ink.Bottom(), CharRowHeight);
    }
}

}  // namespace
}  // namespace zentrova
