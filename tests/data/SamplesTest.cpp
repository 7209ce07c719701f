/*
 * Checks a folder of finished sample documents for what they cover, how they sound and how they
 * are set on the page. SetUp decodes the documents in the work folder, and the members of Sample
 * measure each page and break its lines, so the tests read ready results and change none of them.
 * One test looks at the modes and signs that the samples offer between them, one performs each
 * score and compares the notes with the martyrias, and one measures the right margin and the gaps
 * between syllables.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/DocumentFile.h"
#include "data/Factory.h"
#include "layout/LineBreaking.h"
#include "platform/Files.h"
#include "playback/Performance.h"

namespace zentrova {
namespace {

struct Sample {
    // The order of the members matters: they are initialised as declared, and the geometry needs
    // Doc's setup before the lines can be made from Doc's score and that geometry.
    Document Doc;
    PageGeometry Geometry = MeasurePage(Doc.Setup);
    zentrova::Lines Lines = FirstMake(Doc.Score, Geometry);
};

class Samples : public Factory {
protected:
    void SetUp() override {
        Factory::SetUp();
        for (const Path& file : ListFiles(folders.WorkDir, DocumentExtension)) {
            samples.push_back({DecodeDocument(ReadFile(file).value()).value()});
        }
        // Without samples the loops in the tests would pass with nothing checked. A failed
        // assertion here also keeps the test body from running.
        ASSERT_EQ(samples.size(), 8U);
    }

    std::set<CharKind> KindsIn(const Score& score) const {
        std::set<CharKind> kinds;
        for (const ScoreChar& character : score.OwnChars()) {
            // A tempo mark counts as a character in its own right, while other kinds are collected
            // from the signs attached to neumes.
            if (Trait(character.Code).Typ == CharKind::TempoMark) kinds.insert(CharKind::TempoMark);
            if (Trait(character.Code).Typ != CharKind::Neume) continue;
            for (const AttachedSign& sign : character.AttachedSigns()) kinds.insert(Trait(sign.Code).Typ);
        }
        return kinds;
    }

    std::vector<Sample> samples;
};

TEST_F(Samples, ShowTheEightModesAndEveryKindOfSign) {
    using enum CharKind;
    std::set<int> modes;
    int withPhthora = 0;
    int mostPages = 0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(Utf8(sample.Doc.DocName));
        const Score& score = sample.Doc.Score;
        ASSERT_TRUE(parameters.IsOrdinaryMode(score.ChantMode()));
        EXPECT_EQ(score[FirstOwnChar].Signs[0], parameters.ModeRecs[score.ChantMode()].Signature[0].Signs[0]);
        EXPECT_TRUE(score.OwnChars().back().IsMartyria());
        EXPECT_THAT(KindsIn(score), testing::IsSupersetOf({TempoMark, TimeSign, Expression, Ison}));
        modes.insert(score.ChantMode());
        withPhthora += KindsIn(score).contains(Phthora);
        mostPages = std::max(mostPages, sample.Lines.PageCount());
    }
    // The set drops duplicates, so two samples in one mode would leave seven entries for eight
    // samples.
    EXPECT_EQ(modes.size(), samples.size());
    EXPECT_GE(withPhthora, 1);
    EXPECT_EQ(mostPages, 3);
}

TEST_F(Samples, PassTheMartyriaCheckAndRestInTuneAtEveryMartyria) {
    for (const Sample& sample : samples) {
        SCOPED_TRACE(Utf8(sample.Doc.DocName));
        const Score& score = sample.Doc.Score;
        EXPECT_TRUE(FindTempo(score, parameters.Chars));
        const Performance performance = Make_SEG(score, parameters);
        for (const MelodyProblem& problem : performance.Problems) ADD_FAILURE() << "at character " << problem.Index;

        for (int index = FirstOwnChar; index <= score.CharCount(); ++index) {
            if (!score[index].IsMartyria()) continue;
            // The pitch to compare is that of the last note sounded before the martyria, which
            // belongs to the character at index - 1.
            const SegEntry& note = performance.Entry(performance.LastEntry(index - 1));
            const ScaleRecord& scale = parameters.Scales.Scales[score[index].StatedScale()];
            EXPECT_EQ(note.Pitch + note.PitchShift, scale.Pitch(score[index].StatedDegree())) << index;
            EXPECT_EQ(note.EndTime % Beat, 0) << index;
        }
        for (const SegEntry& note : performance.Seg) EXPECT_GE(note.Duration, Beat / 2) << note.Cell;
    }
}

TEST_F(Samples, LinesAreFlushAndNoSyllablesCollide) {
    constexpr int firstChantLine = 2;
    constexpr int narrowestSpace = 60;
    for (const auto& [document, geometry, lines] : samples) {
        for (int line = firstChantLine; line <= lines.LineCount(); ++line) {
            SCOPED_TRACE(Utf8(document.DocName) + ", line " + std::to_string(line));
            const auto [first, last] = lines.LineSpans[line];
            EXPECT_FALSE(document.Score[first].IsMartyria());
            // A line's end is the right edge of its last character. It must meet the limit
            // exactly, except on the last line, which may stop short.
            const int end = document.Score[last].X + geometry.Advance(document.Score[last].Code);
            EXPECT_TRUE(line == lines.LineCount() ? end <= geometry.Layout.RightLimit
                                                  : end == geometry.Layout.RightLimit);

            int lyricEnd = 0;
            for (int index = first; index <= last; ++index) {
                const ScoreChar& character = document.Score[index];
                if (character.Syllable.empty()) continue;
                // A syllable at 980 that is 200 wide ends at 1180, so the next one may start no
                // earlier than 1240. The count begins again on each line.
                EXPECT_GE(character.X + character.SyllableDx, lyricEnd + narrowestSpace) << Utf8(character.Syllable);
                lyricEnd = character.X + character.SyllableDx + TextWidth(character.Syllable, geometry.LyricFont);
            }
        }
    }
}

}  // namespace
}  // namespace zentrova
