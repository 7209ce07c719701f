/*
 * Plays a long run of random events on the whole program and checks the score and its line tables
 * after each one. A copy of the document taken before the event tells whether it has changed; only
 * then are the revision and the way through the file format checked. Every 1500 events the program
 * starts again on a random sample, and every 100 the user must find the way back to the page and
 * the toolbar.
 */
#include <gtest/gtest.h>

#include "abuse/RandomUser.h"
#include "core/DocumentFile.h"

namespace zentrova {
namespace {

void CheckTables(const Score& score, const Lines& lines) {
    ASSERT_GE(score.CharCount(), LeadingBlank);
    ASSERT_EQ(score[0].Code, Glyph::LineEnd);
    ASSERT_EQ(score[LeadingBlank].Code, Glyph::Blank);
    ASSERT_EQ(lines.LineSpans[0], (LineSpan{0, 0}));
    ASSERT_EQ(lines.LineSpans.back().Last, score.CharCount());
    for (int line = 1; line <= lines.LineCount(); ++line) {
        ASSERT_EQ(lines.LineSpans[line].First, lines.LineSpans[line - 1].Last + 1) << "line " << line;
        ASSERT_LE(lines.LineSpans[line].First, lines.LineSpans[line].Last) << "line " << line;
    }
}

void CheckReadsBack(Document document) {
    const auto readBack = DecodeDocument(EncodeDocument(document));
    ASSERT_TRUE(readBack);
    // Reading gives the initial sign its newer code, and element 0 is only the file's own bookkeeping.
    Score& score = document.Score;
    if (score.Has(FirstOwnChar) && score[FirstOwnChar].IsInitialSign()) score[FirstOwnChar].Code = Glyph::InitialSign;
    score[0] = readBack->Score[0];
    ASSERT_EQ(readBack->Score.CharCount(), score.CharCount());
    // Goes character by character first, so that a failure names its index.
    for (int index = 0; index <= score.CharCount(); ++index)
        ASSERT_TRUE(readBack->Score[index] == score[index]) << "character " << index;
    ASSERT_TRUE(readBack->Setup == document.Setup);
    ASSERT_TRUE(*readBack == document);
}

// Where the characters stand along their lines is worked out again at each opening.
Document WithoutPlaces(Document document) {
    for (ScoreChar& character : document.Score.ScoreChars) character.X = 0;
    return document;
}

TEST(RandomUse, NeverBreaksTheScoreLosesAChangeOrShutsTheUserOut) {
    constexpr int eventsPerOpening = 1500, eventsPerReturn = 100;
    const int events = RunSetting("ZENTROVA_EVENTS", 12000);
    MainProgram program;
    Dice dice;
    RandomUser user(program, dice);
    const std::vector<Path> samples = program.Samples();

    for (int event = 0; event < events; ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        if (event % eventsPerOpening == 0) program.Start(dice.Among(samples));
        const OpenDocument& work = program.Zera().Core.Work;
        const Document before = work.Doc;
        const long long revision = work.Revision();

        user.Act();

        ASSERT_NO_FATAL_FAILURE(CheckTables(work.Doc.Score, program.Zera().View.LineTables()));
        ASSERT_TRUE(InRange(program.State().CursorIndex, LeadingBlank, work.Doc.Score.CharCount()));
        if (work.Doc != before) {
            // A change in X alone needs no new revision, so both sides are compared with X set to
            // 0.
            ASSERT_TRUE(work.Revision() != revision || WithoutPlaces(work.Doc) == WithoutPlaces(before))
                << "an unrecorded change";
            ASSERT_NO_FATAL_FAILURE(CheckReadsBack(work.Doc));
        }
        // Event 99 is the first to meet this, and event 1499 meets it too, just before the program
        // starts again at 1500.
        if ((event + 1) % eventsPerReturn == 0) {
            user.GoBackToThePage();
            ASSERT_TRUE(program.User.IsReachable(program.Ui().A4)) << "in mode " << program.State().InteractionMode;
            ASSERT_TRUE(program.User.IsReachable(program.Ui().SPanel(Panel::Toolbar)))
                << "in mode " << program.State().InteractionMode;
        }
        ASSERT_FALSE(program.App.IsQuitting());
    }
}

}  // namespace
}  // namespace zentrova
