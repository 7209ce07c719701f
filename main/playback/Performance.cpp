/*
 * Answers questions about a finished performance and about single characters of the score, while
 * Make_SEG leaves the interpretation to a Performer that is used once.
 */
#include "playback/Performance.h"

#include "playback/Performer.h"

namespace zentrova {

int Performance::LastEntry(int index) const {
    // The entries of one character stand side by side, so the walk ends at the first that belongs
    // to another.
    int entry = FirstEntry(index);
    while (entry != NoEntry && Entry(entry + 1).Cell == index) ++entry;
    return entry;
}

const SegEntry& Performance::Entry(int entry) const {
    static constexpr SegEntry none;
    return InRange(entry, 0, EntryCount() - 1) ? Seg[entry] : none;
}

Performance Make_SEG(const Score& score, const Parameters& parameters, const PerformanceOptions& options) {
    return Performer(score, parameters, options).Perform();
}

int NoteCount(const CharTrait& trait) {
    // The arguments have room for no more steps.
    constexpr int mostNotes = 6;
    return trait.Typ == CharKind::Neume ? std::clamp(trait.Arg(1), 0, mostNotes) : 0;
}

int AlteredNote(int code, const CharTrait& trait) {
    // This glyph alters its first note, any other its last; a character without notes gives -1.
    return code == Glyph::OligonOverKentemata ? 0 : NoteCount(trait) - 1;
}

std::optional<int> FindTempo(const Score& score, const CharTable& chars) {
    for (int index = FirstOwnChar; index <= std::min(LastTempoChar, score.CharCount()); ++index) {
        const CharTrait& trait = chars.CharTraits(score[index].Code);
        // The first mark found decides, even if others follow.
        if (trait.Typ == CharKind::TempoMark) return trait.Arg(3);
    }
    return std::nullopt;
}

}  // namespace zentrova
