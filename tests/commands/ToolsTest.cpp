/*
 * Runs the score tools from their list and compares the characters, gaps and files they leave
 * behind. Small scores built by the helper functions make it possible to state the expected result
 * for each character. Several tools are run twice, to show what a repeated run adds or leaves
 * alone. The alteration tools are called directly on a score, with no window.
 */
#include "commands/CommandsWindow.h"
#include "commands/ScoreTools.h"
#include "commands/ToolList.h"
#include "core/ParameterFiles.h"

namespace zentrova {
namespace {

using testing::ElementsAre;

ScoreChar LineEnd() {
    return {.Code = Glyph::LineEnd};
}

// Syllables are stored as Ansi text, so expected values have to pass through the same conversion
// before they are compared.
ScoreChar Ison(std::string_view syllable = "") {
    return {.Code = Glyph::Ison, .Syllable = Ansi(syllable)};
}

ScoreChar Opening(int degree, int scale) {
    ScoreChar sign{.Code = Glyph::InitialSign};
    sign.State(degree, scale);
    return sign;
}

class Tools : public CommandsWindow {
protected:
    // The enum's values are the positions in the list, so reordering either one alone would run
    // the wrong tool.
    void Use(Tool tool) {
        Click(Command::Tools);
        Pick(Choice::Tools, static_cast<int>(tool));
    }

    // Takes a pointer to a field and copies that field from each of the score's own characters in
    // order, so one matcher can check a whole column.
    template <typename Value>
    std::vector<Value> Each(Value ScoreChar::*field) {
        std::vector<Value> values;
        for (const ScoreChar& character : Doc().Score.OwnChars()) values.push_back(character.*field);
        return values;
    }

    void NameNotationProgram(const std::string& program) {
        // The settings file has to be in place before Start() for the program to pick up the name.
        // A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(ReplaceFile(Paths().SettingsPath, JoinLines(EncodeSettings({.NotationTool = program}))));
        Start();
    }
};

TEST_F(Tools, NoneRunsWithoutAYes) {
    const Document before = Doc();
    AnswerYes = false;
    for (int entry = 0; entry < Ui().List(Choice::Tools).ListCount(); ++entry) {
        Use(static_cast<Tool>(entry));
        EXPECT_FALSE(IsShown(Panel::Tools));
    }
    // One question for each of the ten entries, and no second message after a refusal.
    EXPECT_EQ(Messages.size(), 10U);
    EXPECT_TRUE(Doc() == before);
    EXPECT_TRUE(User.Desktop().Starts.empty());
}

TEST_F(Tools, VowelsRunOnUnderTheNeumesOfAMelisma) {
    StartWith({Ison(), Ison("Κύ"), Ison(), LineEnd(), Ison(), Ison("σου"), Ison()});
    Use(Tool::ToolFillVowels);
    // The vowel sound of the last syllable runs on across the line end, which itself stays empty.
    // The neume before the first syllable has nothing to continue, and "σου" passes on both
    // letters of its vowel.
    EXPECT_THAT(Each(&ScoreChar::Syllable),
                ElementsAre("", Ansi("Κύ"), Ansi("υ"), "", Ansi("υ"), Ansi("σου"), Ansi("ου")));
    EXPECT_FALSE(Work().DocSaved());
}

TEST_F(Tools, TheParallageMarksTheScaleOnceAndWidensItsGapAtEachRun) {
    constexpr int pa = 9, diatonic = 2, preSpacing = 24;
    StartWith({Opening(pa, diatonic), Ison("Κυ"), {.Code = Glyph::Oligon}, {.Code = Glyph::IsonWithKentemata}});
    Doc().Setup.Layout.SavedPreSpacing = preSpacing;
    Use(Tool::ToolDegreeNames);
    Use(Tool::ToolDegreeNames);
    const Texts& texts = Zera().Core.Texts;
    EXPECT_THAT(Each(&ScoreChar::Syllable),
                ElementsAre("", Ansi("δ:") + texts.DegreeName(pa), texts.DegreeName(pa + 1), texts.DegreeName(pa + 1)));
    // Each run widens the gap by twice the pre-spacing, so two runs from 0 give 4 * 24 = 96,
    // whereas the scale mark above appears once.
    EXPECT_THAT(Each(&ScoreChar::Gap), ElementsAre(0, 4 * preSpacing, 0, 0));

    Use(Tool::ToolUniformGaps);
    // The widened 96 goes back to 24 and the zeros rise to it. The initial sign keeps its gap of
    // 0.
    EXPECT_THAT(Each(&ScoreChar::Gap), ElementsAre(0, preSpacing, preSpacing, preSpacing));
}

TEST_F(Tools, LineEndsGoButForTheSignaturesAndASecondRunChangesNothing) {
    StartWith({Opening(9, 2), LineEnd(), Ison(), LineEnd(), LineEnd(), Ison(), LineEnd()});
    Use(Tool::ToolRemoveLineEnds);
    // The line end right after the signature stays, because it gives the signature a line of its
    // own. The other four go.
    EXPECT_THAT(Each(&ScoreChar::Code), ElementsAre(Glyph::InitialSign, Glyph::LineEnd, Glyph::Ison, Glyph::Ison));
    EXPECT_EQ(Zera().View.LineTables().LineCount(), 2);
    // Saved first, so that a second run which altered anything would show as an unsaved document.
    Click(Command::Save);
    Use(Tool::ToolRemoveLineEnds);
    EXPECT_TRUE(Work().DocSaved());
}

TEST(AlterationTools, TouchOnlyCharactersWithAHighlightedSign) {
    constexpr AttachedSign sharp{Glyph::FirstSharp}, flat{Glyph::LastFlat}, klasma{Glyph::KlasmaAbove, 120, 12};
    const ScoreChar written{.Code = Glyph::Ison, .SignCount = 3, .Signs = {{{}, sharp, flat, klasma}}};
    ScoreChar added = written;
    // Highlights the flat alone, yet the sharp beside it is removed too: one highlight is enough
    // to open the whole character to the tool. The klasma is no alteration and moves down to index
    // 1.
    added.SetHighlight(2);
    Score removed;
    removed.ScoreChars.insert(removed.ScoreChars.end(), {added, written});
    // Copied before the first tool runs, so both tools start from the same score.
    Score kept = removed;

    EXPECT_TRUE(ToolRemoveAlterations(removed));
    EXPECT_THAT(removed.OwnChars(),
                ElementsAre(ScoreChar{.Code = Glyph::Ison, .SignCount = 1, .Signs = {{{}, klasma}}}, written));
    EXPECT_TRUE(ToolAlterationsOff(kept));
    // Switching off clears the highlight and keeps the signs, which makes the two characters
    // equal. With no highlight left, the removal below finds nothing and returns false.
    EXPECT_THAT(kept.OwnChars(), ElementsAre(written, written));
    EXPECT_FALSE(ToolRemoveAlterations(kept));
}

TEST_F(Tools, TheNotationProgramGetsTheMidiFileAsOneArgumentOrTheUserIsToldWhyNot) {
    const auto outcome = [this] {
        Use(Tool::ToolNotationProgram);
        return Messages.back().Text;
    };
    NameNotationProgram("");
    EXPECT_EQ(outcome(), FormText(FormText::NoNotationProgram.First));
    // The space in the name checks that the program is not split into a command and an argument.
    NameNotationProgram("my notes");
    std::filesystem::remove(Paths().LastMidiPath);
    EXPECT_EQ(outcome(), FormText(FormText::NoMidiYet.First));
    // An empty file is enough to get past the check for a MIDI file, and the attempt then fails on
    // the program, which does not exist yet.
    ASSERT_TRUE(ReplaceFile(Paths().LastMidiPath, {}));
    EXPECT_THAT(outcome(), testing::StartsWith(FormText(FormText::CannotStartProgram)));

    std::filesystem::create_symlink(Folder / "Tirvo", Folder / "my notes");
    // On success no message follows the question, so the question is still the last one.
    EXPECT_THAT(outcome(), testing::StartsWith(LineBreak)) << "the question is the last message";
    EXPECT_EQ(User.Desktop().Starts.back().Program, Folder / "my notes");
    EXPECT_THAT(User.Desktop().Starts.back().Arguments, ElementsAre(Paths().LastMidiPath.string()));
}

TEST_F(Tools, ARestoreSurvivesTheExit) {
    Params().Prefs.CharPrice = 77;
    Params().VariantTable(FirstVariantCell, 1).Dx = 77;
    Params().AttractionRecs[1].Amounts[0] = 8;
    // Writes the changed attractions to disk, while the two values of 77 exist in memory alone.
    // The restore has to replace the files, and the exit must not write the values in memory over
    // them.
    Zera().Core.Store.FileOp(OpSaveAttractions);
    Use(Tool::ToolRestoreFiles);
    Click(Command::Exit);
    for (const char* name : FactoryFileNames)
        EXPECT_EQ(ReadFile(Paths().LibDir / name), ReadFile(Paths().CopyDir / name)) << name;
}

}  // namespace
}  // namespace zentrova
