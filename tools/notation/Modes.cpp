/*
 * Turns three text tables into the scales, modes and attraction rules of a Parameters object.
 * Scales are read first, then the rule groups, then the modes, because a mode row names a scale
 * and a group and fails unless both are known. Each mode row works on the last mode record and
 * then appends another, so the list must hold a record before the first row, and the one left over
 * at the end becomes the free mode.
 */
#include "notation/Modes.h"

#include "notation/Cells.h"

namespace zentrova {
namespace {

using RuleGroups = std::map<std::string, AttractionRecord>;

constexpr int SignatureGap = 96;

const std::map<std::string, int> ConditionWords{
    {"down", Condition::MovingDown},     {"up", Condition::MovingUp},      {"passing", Condition::PassingBeyond},
    {"turning", Condition::TurningBack}, {"short", Condition::ShortNotes}, {"fast", Condition::FastOnly},
    {"slow", Condition::SlowOnly},
};

// The intervals fill entries 2 to 22, and entry 1 keeps its initial value. Entry 0 of these arrays
// holds a value for the whole scale rather than for a degree.
ScaleRecord ReadScale(const TableRow& row) {
    enum { Name, Base, System, Martyriae, Intervals };
    constexpr int locked = 1;
    const std::vector<int> intervals = Integers(row, Intervals);
    if (intervals.size() != DegreeCount - 1) row.Fail("a scale has twenty-one intervals");

    ScaleRecord scale;
    std::ranges::copy(intervals, &scale.Intervals[2]);
    scale.DerivePitches();
    scale.Notes[0] = DegreeNamed(row, row.Cell(Base));
    scale.Offsets[0] = row.Integer(System);
    scale.Intervals[0] = locked;
    scale.Martyriai[0] = row.Integer(Martyriae);
    for (int degree = 1; degree <= DegreeCount; ++degree) {
        scale.Martyriai[degree] = MartyriaSign(scale.Martyriai[0], degree);
    }
    return scale;
}

RuleGroups ReadRuleGroups(const Path& file) {
    enum { Group, Degree, When, Moria };
    RuleGroups groups;
    for (const TableRow& row : ReadTable(file)) {
        AttractionRecord& rules = groups[row.Cell(Group)];
        // A slot is free while its conditions are 0, so the words of a rule are also what marks
        // its slot as taken.
        const auto rule = std::ranges::find(rules.Conditions, 0) - rules.Conditions.begin();
        if (rule == AttractionRecord::RuleCount) row.Fail("the group is full");
        // Rules count degrees from 0, while scales and signatures keep the number as DegreeNamed
        // gives it.
        rules.Degrees[rule] = DegreeNamed(row, row.Cell(Degree)) - 1;
        rules.Amounts[rule] = Integers(row, Moria).at(0);
        // Words combine as bits, so "down short" sets MovingDown and ShortNotes together.
        for (const std::string& word : Words(row, When)) {
            if (!ConditionWords.contains(word)) row.Fail("\"" + word + "\" is not a condition");
            rules.Conditions[rule] |= ConditionWords.at(word);
        }
    }
    return groups;
}

void Sign(ModeRec& mode, const std::vector<ScoreChar>& parts, const Repertoire& repertoire) {
    mode.Signature[0] = {.Code = Glyph::InitialSign, .Width = repertoire.Advance(Glyph::InitialSign)};
    // The opening sign carries the length of the signature, itself included: three parts give 4.
    mode.Signature[0].Signs[0].Code = static_cast<int>(parts.size()) + 1;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        mode.Signature.at(part + 1) = parts[part];
        mode.Signature.at(part + 1).Gap = SignatureGap;
    }
}

// A mode's signature goes into the last record so far; its name and its rules open the next.
void AddMode(const TableRow& row, const RuleGroups& groups, const Repertoire& repertoire, Parameters& parameters) {
    enum { Name, Base, Scale, Signature, Attractions };
    if (row.Text(Name).size() > ModeNameLength) row.Fail("the name is too long");
    if (!parameters.Scales.Has(row.Integer(Scale))) row.Fail("there is no such scale");
    if (!groups.contains(row.Cell(Attractions))) row.Fail("there is no such group of attractions");

    ModeRec& mode = parameters.ModeRecs.back();
    std::vector<ScoreChar> parts;
    for (const std::string& word : Words(row, Signature)) parts.push_back(repertoire.Spell(row, word));
    // One slot is kept for the opening sign, so the parts must be fewer than the slots.
    if (parts.size() >= mode.Signature.size()) row.Fail("the signature is too long");
    Sign(mode, parts, repertoire);
    mode.Signature[0].State(DegreeNamed(row, row.Cell(Base)), row.Integer(Scale));

    // Appending may move the records and leave the reference mode dangling, so the signature must
    // be finished by now.
    parameters.ModeRecs.push_back({.ModeName = row.Text(Name)});
    parameters.AttractionRecs.push_back(groups.at(row.Cell(Attractions)));
}

}  // namespace

void ReadScalesAndModes(const Path& folder, const Repertoire& repertoire, Parameters& parameters) {
    for (const TableRow& row : ReadTable(folder / "scales.txt")) {
        parameters.Scales.ScaleNames.push_back(NumberPrefix(parameters.Scales.ScaleCount() + 1) + row.Text(0));
        parameters.Scales.Scales.push_back(ReadScale(row));
    }
    const RuleGroups groups = ReadRuleGroups(folder / "attractions.txt");
    for (const TableRow& row : ReadTable(folder / "modes.txt")) AddMode(row, groups, repertoire, parameters);

    // The free mode's signature is the word alone, on the diatonic Ni until the user chooses.
    constexpr int ni = 8;
    constexpr int diatonic = 2;
    Sign(parameters.ModeRecs.back(), {}, repertoire);
    parameters.ModeRecs.back().Signature[0].State(ni, diatonic);
}

}  // namespace zentrova
