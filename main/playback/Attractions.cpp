/*
 * Looks for the first rule of the score's mode that fits a note and the melody around it, and
 * writes the rule's amount as a sharp or flat. The same rules can be put into words. Both ways
 * start from Unpack, which turns the packed record into AttractionRule values, and share that
 * type's tests. ApplyAttractions must go through the entries in order, because the ison it
 * compares with carries over from one to the next.
 */
#include "playback/Attractions.h"

#include "common/Text.h"

namespace zentrova {
namespace {

struct AttractionRule {
    int Degree = 0;
    int Flags = 0;
    int Amount = 0;

    bool Has(int condition) const { return (Flags & condition) != 0; }
    // Of two opposed conditions, whether the rule makes a choice between them.
    bool Chooses(int one, int other) const { return Has(one) != Has(other); }
    // A rule with both pace flags or neither suits any pace. A rule of one pace does not suit an
    // empty pace, which equals neither value.
    bool Suits(std::optional<Pace> pace) const {
        return !Chooses(Condition::FastOnly, Condition::SlowOnly) ||
               pace == (Has(Condition::FastOnly) ? Pace::Fast : Pace::Slow);
    }

    // The way on is +1 for a rising melody and -1 for a falling one.
    bool Follows(int way, int previous, int next) const {
        // For degree 4 reached from 3, going on to 5 is passing beyond, while 3 or a repeated 4
        // counts as turning back. With way = -1 the same test serves a melody that comes down from
        // 5.
        const bool beyond = way * (next - Degree) > 0;
        return way * (Degree - previous) > 0 && Has(beyond ? Condition::PassingBeyond : Condition::TurningBack);
    }

    // Each direction flag waives the test of the other direction: with MovingUp alone the note
    // must be reached from below. With both set neither test is made, so PassingBeyond and
    // TurningBack have no effect.
    bool Matches(const SegEntry& entry, int previous, int next, Pace pace) const {
        return Degree == entry.NamedDegree && !(Has(Condition::ShortNotes) && entry.Duration > Beat) && Suits(pace) &&
               (Has(Condition::MovingDown) || Follows(+1, previous, next)) &&
               (Has(Condition::MovingUp) || Follows(-1, previous, next));
    }
};

std::vector<AttractionRule> Unpack(const AttractionRecord& record) {
    std::vector<AttractionRule> rules;
    // The first rule without conditions ends the list, even if later ones are filled. Degrees are
    // stored from 0 and used from 1.
    for (int rule = 0; rule < AttractionRecord::RuleCount && record.Conditions[rule] != 0; ++rule) {
        rules.push_back({record.Degrees[rule] + 1, record.Conditions[rule], record.Amounts[rule]});
    }
    return rules;
}

// The composer has already said how this character is to be sung.
bool HasPitchSign(const ScoreChar& character, const CharTable& chars) {
    return std::ranges::any_of(character.AttachedSigns(), [&](const AttachedSign& sign) {
        const CharKind kind = chars.Kind(sign.Code);
        return kind == CharKind::Attraction || kind == CharKind::ScaleChange || kind == CharKind::Phthora;
    });
}

// Rests are stepped over, so a pause does not hide how the melody reaches or leaves a note.
int NeighbourDegree(const Performance& performance, int entry, int way) {
    do {
        entry += way;
    } while (performance.Entry(entry).Kind == EntryKind::Rest);
    return performance.Entry(entry).NamedDegree;
}

bool AddAlteration(ScoreChar& character, int amount, const PageGeometry& geometry) {
    constexpr int sizes = Glyph::FirstFlat - Glyph::FirstSharp;
    constexpr int inset = 48, firstSignInset = 120, rise = 216;
    // Two units of amount make one step of the glyphs: 6 gives the third sharp, -4 the second
    // flat. Amounts from -1 to 1 give no sign, and large ones stay at the last glyph, short of
    // running from the sharps into the flats.
    const int size = std::min(std::abs(amount) / 2, sizes);
    if (size == 0 || character.SignCount == MaxSigns) return false;
    // The count is raised first, so the first sign takes slot 1, the one that is set further left.
    const int slot = ++character.SignCount;
    character.Signs[slot] = {(amount > 0 ? Glyph::FirstSharp : Glyph::FirstFlat) + size - 1,
                             geometry.Advance(character.Code) - inset - (slot == 1 ? firstSignInset : 0), -rise};
    character.SetHighlight(slot);
    return true;
}

std::string Approach(const AttractionRule& rule, const TextTable& texts) {
    using namespace ModuleText;
    if (!rule.Chooses(Condition::MovingDown, Condition::MovingUp)) return texts(RuleEitherWay);
    const bool down = rule.Has(Condition::MovingDown);
    const std::string& way = texts(down ? RuleMovingDown : RuleMovingUp);
    if (!rule.Chooses(Condition::PassingBeyond, Condition::TurningBack)) return way;
    if (rule.Has(Condition::PassingBeyond)) return way + texts(down ? RuleDownAndBeyond : RuleUpAndBeyond);
    return way + texts(down ? RuleDownAndBack : RuleUpAndBack);
}

}  // namespace

int ApplyAttractions(Score& score, const Performance& performance, const Parameters& parameters,
                     const PageGeometry& geometry, Pace pace) {
    constexpr int diatonic = 2, movedDiatonic = 3;
    const int mode = score.ChantMode();
    if (!parameters.IsOrdinaryMode(mode)) return 0;
    const int modeScale = parameters.ModeRecs[mode].Signature[0].StatedScale();
    const std::vector<AttractionRule> rules = Unpack(parameters.RulesOf(mode));

    int added = 0;
    int isonClass = 0;
    for (int index = 0; index < performance.EntryCount(); ++index) {
        const SegEntry& entry = performance.Seg[index];
        if (entry.IsonState != IsonChange::None) {
            // Pitches are compared within the octave, so a note whole octaves away from the ison
            // counts as being on it and is left unaltered. An entry without a change keeps the
            // class found earlier.
            isonClass = entry.IsonState == IsonChange::Starts ? entry.IsonPitch % MoriaPerOctave : 0;
        }
        ScoreChar& character = score[entry.Cell];
        const int note = index - performance.FirstEntry(entry.Cell);
        // A sign on a neume of several notes can alter only one of them.
        if (index == 0 || note != AlteredNote(character.Code, parameters.Chars.CharTraits(character.Code))) continue;
        if (HasPitchSign(character, parameters.Chars) || entry.Pitch % MoriaPerOctave == isonClass) continue;
        // Scale 3 is compared as scale 2; a note in another scale than the mode's is passed over.
        if ((entry.Scale == movedDiatonic ? diatonic : entry.Scale) != modeScale) continue;

        const int previous = NeighbourDegree(performance, index, -1), next = NeighbourDegree(performance, index, +1);
        // The first match wins, so the order in the record decides between overlapping rules. The
        // neighbours come from the performance, which the signs added here do not alter.
        const auto rule = std::ranges::find_if(
            rules, [&](const AttractionRule& tried) { return tried.Matches(entry, previous, next, pace); });
        if (rule != rules.end() && AddAlteration(character, rule->Amount, geometry)) ++added;
    }
    return added;
}

std::string DescribeAttractions(const AttractionRecord& rules, const Texts& texts, std::optional<Pace> pace, bool all) {
    const TextTable& words = texts.ModuleTexts;
    std::string lines;
    for (const AttractionRule& rule : Unpack(rules)) {
        // Without a pace, only the rules that hold at any pace are listed, unless all are wanted.
        if (!all && !rule.Suits(pace)) continue;
        lines += words(ModuleText::RuleOpening) + texts.DegreeName(rule.Degree) + Approach(rule, words);
        if (rule.Has(Condition::ShortNotes)) lines += words(ModuleText::RuleShortNotes);
        if (rule.Chooses(Condition::FastOnly, Condition::SlowOnly)) {
            lines += words(rule.Has(Condition::FastOnly) ? ModuleText::RuleFast : ModuleText::RuleSlow);
        }
        lines += " " + SignedText(rule.Amount) + LineBreak;
    }
    return lines;
}

}  // namespace zentrova
