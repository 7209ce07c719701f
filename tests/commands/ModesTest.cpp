/*
 * Drives the choice of a chant mode through the palette's lists and buttons, then reads the score,
 * the mode records and the attraction rules directly to see what the choice did. The fixture's
 * helpers turn mode, scale and degree numbers into list entries, so the tests speak in the numbers
 * that the score stores. Where a change has to last, a test calls Start() again before it checks
 * the parameters. Copies of a record, a document or a score taken beforehand serve as the expected
 * state, so an unwanted change anywhere in them fails the comparison.
 */
#include "commands/CommandsWindow.h"
#include "core/ParameterFiles.h"

namespace zentrova {
namespace {

constexpr int Legetos = 12;
constexpr int Pa = 9, Di = 12;
constexpr int SoftChromatic = 5, HardChromatic = 6;

class Modes : public CommandsWindow {
protected:
    // The list entry is one past the mode's number, so mode 12 is picked as entry 13. The list
    // test below expects the same offset of ListIndex().
    void ChooseMode(int mode) {
        Zera().Editor.SetMode(ModePalette);
        Pick(Choice::Modes, mode + 1);
    }
    // Scales and degrees count from 1 but list entries from 0: scale 5 is entry 4 and degree 12 is
    // entry 11. The order is scale, then base, the reverse of State(), which takes the degree
    // first.
    void PickScaleAndBase(int scale, int base) {
        Pick(Choice::Scales, scale - 1);
        Pick(Choice::BaseDegrees, base - 1);
    }
    std::string ScaleLabel() { return Utf8(Ui().Label(Legend::ScaleAndBase).Caption()); }
    // Counts characters, not signs: one with a highlight adds 1 however many signs it carries.
    // Martyries and initial signs are left out even when highlighted.
    int AddedSigns() {
        return static_cast<int>(std::ranges::count_if(Doc().Score.OwnChars(), [](const ScoreChar& character) {
            return !character.IsMartyria() && !character.IsInitialSign() && character.Highlight() != 0;
        }));
    }
};

TEST_F(Modes, TheListFollowsEachDocumentWithoutChangingIt) {
    for (const Path& sample : Samples()) {
        Work().Open(sample);
        EXPECT_EQ(Ui().List(Choice::Modes).ListIndex(), Doc().Score.ChantMode() + 1);
        EXPECT_NE(ScaleLabel(), "");
    }
    // These values are set straight on the score, past the list. Each has to come back unchanged
    // from a save and a reopening, even 99, while the label, the first rule cell and the scale
    // panel show nothing for it.
    for (const int mode : {NoChantMode, Params().LastChantMode(), 99}) {
        Doc().Score.SetChantMode(mode);
        Click(Command::Save);
        Work().Open(Work().DocPath());
        EXPECT_EQ(Doc().Score.ChantMode(), mode);
        EXPECT_EQ(ScaleLabel(), "");
        EXPECT_EQ(Ui().Grid1.Text(0, 1), "");
        EXPECT_FALSE(IsShown(Panel::ScaleAndBase));
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Modes, AChosenModeGoesToTheScoreAndItsButtonWritesTheSignature) {
    Start();
    Zera().Editor.SetMode(ModePalette);
    // Without a mode the click has nothing to write, and the document must not be marked as
    // changed by it.
    User.Click(Ui().Wpict(Canvas::Signature));
    EXPECT_TRUE(Work().DocSaved()) << "there is no signature without a mode";

    ChooseMode(Legetos);
    EXPECT_EQ(Doc().Score.ChantMode(), Legetos);
    EXPECT_FALSE(Work().DocSaved());
    EXPECT_THAT(ScaleLabel(), testing::EndsWith(" Βου"));
    User.Click(Ui().Wpict(Canvas::Signature));
    // The score held its leading blank characters and nothing else, so the new count is exactly
    // those plus the signature.
    EXPECT_EQ(Doc().Score.CharCount(), LeadingBlank + Params().ModeRecs[Legetos].SignatureLength());
    EXPECT_EQ(Doc().Score[FirstOwnChar].StatedDegree(), 10);
}

TEST_F(Modes, APickInEachListChangesTheModeForGood) {
    ChooseMode(Legetos);
    // A copy, not a reference: the record itself is edited below and has to be compared with its
    // earlier state.
    const ModeRec factory = Params().ModeRecs[Legetos];
    Click(Action::ScaleAndBase);
    // A base picked alone, then a click on the label and a scale picked alone after reopening,
    // must not add up to a pair. The record changes when both lists are picked from in one
    // opening.
    Pick(Choice::BaseDegrees, 0);
    User.Click(Ui().Label(Legend::ScaleAndBase));
    Click(Action::ScaleAndBase);
    Pick(Choice::Scales, SoftChromatic - 1);
    EXPECT_TRUE(Params().ModeRecs[Legetos] == factory);

    PickScaleAndBase(HardChromatic, Pa);
    EXPECT_FALSE(IsShown(Panel::ScaleAndBase));
    EXPECT_THAT(ScaleLabel(), testing::EndsWith("-  Πα"));
    Start();
    EXPECT_EQ(Params().ModeRecs[Legetos].Signature[0].StatedScale(), HardChromatic);
    EXPECT_EQ(Params().ModeRecs[Legetos].Signature[0].StatedDegree(), Pa);
}

TEST_F(Modes, WithNoModeThePicksRestateTheMartyriaAtTheCursorAndNothingElse) {
    StartWith({{.Code = Glyph::Ison}, {.Code = -MartyriaLetter(Pa)}}, Legetos);
    // The cursor is on the ison, which has no scale or degree to restate, so the choice ends in
    // one message and no panel opens.
    Zera().Editor.ResetCursor(FirstOwnChar);
    ChooseMode(NoChantMode);
    EXPECT_EQ(Messages.size(), 1U);
    EXPECT_FALSE(IsShown(Panel::ScaleAndBase));

    // Copied after the refused choice and altered in the martyria alone. Comparing whole documents
    // then proves that the picks touched no other character and no setup.
    Document expected = Doc();
    expected.Score[FirstOwnChar + 1].State(Di, SoftChromatic);
    Zera().Editor.ResetCursor(FirstOwnChar + 1);
    ChooseMode(NoChantMode);
    PickScaleAndBase(SoftChromatic, Di);
    EXPECT_TRUE(Doc() == expected);
    EXPECT_FALSE(Work().DocSaved());
}

TEST_F(Modes, TheFreeModePutsItsInitialSignInHand) {
    Start();
    ChooseMode(Params().LastChantMode());
    PickScaleAndBase(SoftChromatic, Di);
    User.Click(Ui().A4, Zera().View.PlaceOf(LeadingBlank) + Point{600, 300});
    // Stops the test here if no sign was placed, because the lines below index the character at
    // this position.
    ASSERT_EQ(Doc().Score.CharCount(), FirstOwnChar);
    EXPECT_TRUE(Doc().Score[FirstOwnChar].IsInitialSign());
    EXPECT_EQ(Doc().Score[FirstOwnChar].StatedScale(), SoftChromatic);
    EXPECT_EQ(Doc().Score[FirstOwnChar].StatedDegree(), Di);
}

TEST_F(Modes, ARuleOnTheFirstDegreeIsStoredSavedAndEditedLikeAnyOther) {
    constexpr int row = 8;
    ChooseMode(Legetos);
    AttractionRecord expected = Params().RulesOf(Legetos);
    Click(Action::RuleEditor);
    Click(Action::StoreRule);
    // Storing straight after opening writes back what the editor loaded, so this catches any loss
    // between the record and the editor's fields.
    EXPECT_TRUE(Params().RulesOf(Legetos) == expected) << "opening the editor changes no rule";

    User.ClickCell(Ui().Grid1, row, 1);
    User.Click(Ui().SCheck(Check::MovingUp));
    Pick(Choice::RuleDegrees, 0);
    Click(Action::StoreRule);
    // Row 0 is selected between two visits to row 8. The second visit adds ShortNotes, and the
    // MovingUp stored by the first has to be still there, which is why both flags are expected
    // together.
    User.ClickCell(Ui().Grid1, 0, 1);
    User.ClickCell(Ui().Grid1, row, 2);
    User.Click(Ui().SCheck(Check::ShortNotes));
    for (int step = 0; step < 6; ++step) User.ClickSpin(Ui().Spin(Stepper::RuleAmount), false);
    Click(Action::StoreRule);
    expected.Conditions[row] = Condition::MovingUp | Condition::ShortNotes;
    expected.Amounts[row] = -2;

    User.ClickCell(Ui().Grid1, 0, 1);
    Click(Action::EraseRule);
    Click(Action::StoreRule);
    // An erased rule leaves zeros in its own row. The rules below it do not move up, so row 8 is
    // still expected at row 8.
    expected.Degrees[0] = expected.Conditions[0] = expected.Amounts[0] = 0;
    Click(Action::CloseRules);
    Start();
    EXPECT_TRUE(Params().RulesOf(Legetos) == expected);
}

TEST_F(Modes, AttractionsAreAddedOnceHoweverOftenAskedForAndComeOutAgain) {
    const Score plain = Doc().Score;
    Click(Command::PlaybackPanel);
    User.Click(Ui().Opt(Option::SlowAttractions));
    const Score attracted = Doc().Score;
    EXPECT_GT(AddedSigns(), 0);
    EXPECT_FALSE(Work().DocSaved());
    // Going from slow to fast and back must give the same score as the first slow choice. Signs
    // left over from an earlier choice would pile up and break the equality.
    User.Click(Ui().Opt(Option::FastAttractions));
    User.Click(Ui().Opt(Option::SlowAttractions));
    EXPECT_TRUE(Doc().Score == attracted);
    User.Click(Ui().Opt(Option::NoAttractions));
    EXPECT_TRUE(Doc().Score == plain);
}

TEST_F(Modes, AttractionsNeedAModeAndNeverReachAScoreOpenedMeanwhile) {
    Click(Command::PlaybackPanel);
    // The document is replaced while the attractions are being asked for, so the score examined
    // afterwards is the newly opened one, and it must have received none of the signs.
    Meanwhile = [this] { Work().Open(Samples().front()); };
    User.Click(Ui().Opt(Option::SlowAttractions));
    EXPECT_EQ(AddedSigns(), 0);

    Doc().Score.SetChantMode(NoChantMode);
    Ui().Opt(Option::FastAttractions).Select();
    EXPECT_EQ(Messages.back().Title, FormText(FormText::NoModeForAttractions.Title));
    // The refused choice does not stay selected: the option goes back to none, in step with the
    // unchanged score.
    EXPECT_TRUE(Ui().Opt(Option::NoAttractions).Value());
}

}  // namespace
}  // namespace zentrova
