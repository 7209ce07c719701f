/*
 * Builds a document from a score's text table: titles, a centred heading with the mode's signature
 * and tempo, then the chant. The mode must be stored in the score before the heading and the chant
 * are made, because ModeRecord reads it from there. The chant's words become characters with their
 * line-breaking flags, SpaceOut gives them their gaps, FillLines widens those gaps, and FirstMake
 * takes over the assembled score.
 */
#include "notation/Samples.h"

#include <stdexcept>

#include "common/Text.h"
#include "layout/LineBreaking.h"
#include "notation/Cells.h"
#include "notation/FactoryPage.h"
#include "notation/Spacing.h"

namespace zentrova {
namespace {

constexpr int TempoGap = 360;

// Keeps references to the repertoire and the parameters, so both must outlive it. Set appends to
// the document it holds, so one object sets one score.
class SampleSetter {
public:
    SampleSetter(const Path& file, const PageSetup& page, const Repertoire& repertoire, const Parameters& parameters)
        : file_(file),
          rows_(ReadTable(file)),
          repertoire_(repertoire),
          parameters_(parameters),
          geometry_(MeasurePage(page)),
          document_{.Setup = page} {}

    Document Set() {
        SetTitles();
        Score& score = document_.Score;
        score.SetChantMode(Mode());
        for (const std::vector<ScoreChar>& part : {Heading(), Chant()}) {
            score.ScoreChars.insert(score.ScoreChars.end(), part.begin(), part.end());
        }
        score[LeadingBlank].X = geometry_.Layout.LeftMargin;
        FirstMake(score, geometry_);
        return document_;
    }

private:
    const TableRow& Row(const std::string& subject) const {
        const auto row = std::ranges::find(rows_, subject, [](const TableRow& each) { return each.Cell(0); });
        if (row == rows_.end()) throw std::runtime_error(file_.string() + " has no " + subject);
        return *row;
    }

    std::string Field(const std::string& subject, std::size_t length) const {
        const std::string text = Row(subject).Text(1);
        if (text.size() > length) Row(subject).Fail("this is too long");
        return text;
    }

    void SetTitles() {
        document_.DocName = Field("name", DocNameLength);
        SetTitle(document_.Setup, TitleSlot::Title, Field("title", TitleLength));
        SetTitle(document_.Setup, TitleSlot::Subtitle, Field("subtitle", TitleLength));
        SetTitle(document_.Setup, TitleSlot::RunningText, Field("subtitle", TitleLength));
    }

    int Mode() const {
        for (int mode = 0; parameters_.IsOrdinaryMode(mode); ++mode) {
            if (parameters_.ModeName(mode) == Row("mode").Text(1)) return mode;
        }
        // No return follows, so this relies on Fail never returning.
        Row("mode").Fail("there is no such mode");
    }

    const ModeRec& ModeRecord() const { return parameters_.ModeRecs[document_.Score.ChantMode()]; }

    // The signature and the tempo mark, in the middle of a line of their own.
    std::vector<ScoreChar> Heading() const {
        const ModeRec& mode = ModeRecord();
        std::vector<ScoreChar> heading(mode.Signature.begin(), mode.Signature.begin() + mode.SignatureLength());
        heading.push_back(repertoire_.Spell(Row("tempo"), Row("tempo").Cell(1)));
        heading.back().Gap = TempoGap;

        const int room = geometry_.Layout.RightLimit - geometry_.Layout.LeftMargin;
        // LengthOf leaves out the first gap, and the line end is added only later, so neither
        // shifts the middle. The score's leading blank already takes its own advance from the
        // margin: with a room of 5000, a length of 3000 and a blank of 100, the first gap is 900.
        const int margin = (room - LengthOf(heading, geometry_)) / 2;
        heading.front().Gap = margin - geometry_.Advance(Glyph::Blank);
        heading.push_back({.Code = Glyph::LineEnd, .Gap = TempoGap, .Width = geometry_.Advance(Glyph::LineEnd)});
        return heading;
    }

    std::vector<ScoreChar> Chant() const {
        std::vector<ScoreChar> chant;
        for (const TableRow& row : rows_) {
            if (row.Cell(0) != "chant") continue;
            for (const std::string& word : Words(row, 1)) {
                const ScoreChar character = word.starts_with('(') ? Martyria(row, word) : Character(row, word);
                // The flag goes on the character before, which is why this runs ahead of
                // push_back. Leans reads it too, so the gap after a neume without a syllable then
                // stays unstretched.
                if (!chant.empty() && !MayOpenLine(character)) chant.back().KeepWithNext = true;
                chant.push_back(character);
            }
        }
        // The gaps must be wide enough first, since FillLines only shares out the room that is
        // left.
        SpaceOut(chant, repertoire_, geometry_);
        FillLines(chant, geometry_);
        return chant;
    }

    ScoreChar Martyria(const TableRow& row, const std::string& word) const {
        // A word such as "(x/2)" splits into degree x and scale 2; without a slash the scale is
        // the one the mode's signature states.
        const std::vector<std::string> parts = Split(word.substr(1, word.size() - 2), '/');
        if (parts.empty() || !word.ends_with(')')) row.Fail("\"" + word + "\" is not a martyria");
        const int degree = DegreeNamed(row, parts[0]);
        const int scale = parts.size() > 1 ? LeadingInteger(parts[1]) : ModeRecord().Signature[0].StatedScale();
        if (!parameters_.Scales.Has(scale)) row.Fail("there is no such scale");

        // The letter goes in negated as the code, and the sign comes from the scale's table by
        // degree. Slot 0 is not counted, so SignCount is 1 though two slots are filled.
        ScoreChar martyria{.Code = -MartyriaLetter(degree), .SignCount = 1, .Width = geometry_.MartyriaWidth};
        martyria.Signs[0].Code = ComposedMartyria;
        martyria.Signs[1].Code = parameters_.Scales.Scales[scale].Martyriai[degree];
        martyria.State(degree, scale);
        return martyria;
    }

    ScoreChar Character(const TableRow& row, const std::string& word) const {
        const std::size_t colon = word.find(':');
        // With no colon this takes the whole word, since find gives npos. Only the first colon
        // divides, so a syllable may hold others.
        ScoreChar character = repertoire_.Spell(row, word.substr(0, colon));
        if (colon != std::string::npos) character.Syllable = Ansi(word.substr(colon + 1));
        // The limit is checked after Ansi, so it counts the bytes that are stored.
        if (character.Syllable.size() > SyllableLength) row.Fail("the syllable of \"" + word + "\" is too long");
        character.KeepWithNext |= repertoire_.Trait(character.Code).Typ == CharKind::Expression;
        return character;
    }

    // A martyria stays with the note it tells of, and so does a note that is joined to the one before or shares its
    // beat.
    bool MayOpenLine(const ScoreChar& character) const {
        constexpr int firstAccent = 5;
        constexpr int joined = 2;
        constexpr int timeBefore = 2;
        const auto sharesBeat = [this](const AttachedSign& sign) {
            const CharTrait& trait = repertoire_.Trait(sign.Code);
            return trait.Typ == CharKind::TimeSign && trait.Arg(timeBefore) < 0;
        };
        return !character.IsMartyria() && repertoire_.Trait(character.Code).Arg(firstAccent) != joined &&
               std::ranges::none_of(character.AttachedSigns(), sharesBeat);
    }

    Path file_;
    std::vector<TableRow> rows_;
    const Repertoire& repertoire_;
    const Parameters& parameters_;
    PageGeometry geometry_;
    Document document_;
};

}  // namespace

Document SetSample(const Path& file, const PageSetup& page, const Repertoire& repertoire,
                   const Parameters& parameters) {
    return SampleSetter(file, page, repertoire, parameters).Set();
}

}  // namespace zentrova
