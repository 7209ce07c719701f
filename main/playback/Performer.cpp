// The main characters: neumes, rests, the vareia and martyriae. The attached signs are in PerformerSigns.cpp.

#include "playback/Performer.h"

namespace zentrova {
namespace {

// Signs and accents also change neighbours that are not open yet or do not exist. Two spare slots
// before entry 0 and twelve from the next entry on take such changes, and Finish cuts off those
// left over.
constexpr int EntriesBefore = 2;
constexpr int EntriesAhead = 12;
constexpr int PlainVelocity = 60;
constexpr int BreathLength = 15;
constexpr int LastDiatonicScale = 4;

// The classes of accent that the character table gives a neume's notes.
enum AccentClass { Unaccented, Stressed, Joined, FirstPetaste, LastPetaste = 7, Turned, JoinedBothWays };
constexpr int TurnOrnament = 4;

bool IsOneOf(int code, std::initializer_list<int> codes) {
    return std::ranges::count(codes, code) > 0;
}

// Its first note shares a beat with the note before.
bool IsRunningElaphron(int code) {
    return IsOneOf(code, {Glyph::RunningElaphron, Glyph::RunningElaphronOnPetaste, Glyph::RunningElaphronWithKentemata,
                          Glyph::RunningElaphronOnOligon});
}

bool OpensWithIson(int code) {
    return IsOneOf(code, {Glyph::Ison, Glyph::IsonOnPetaste, Glyph::IsonWithKentemata, Glyph::IsonOnOligon,
                          Glyph::IsonOverApostrophos});
}

}  // namespace

Performer::Performer(const Score& score, const Parameters& parameters, const PerformanceOptions& options)
    : score_(score), parameters_(parameters), options_(options) {
    result_.FirstEntries.assign(score.ScoreChars.size(), Performance::NoEntry);
    entries_.reserve(score.ScoreChars.size() * 5 / 4 + EntriesBefore + EntriesAhead);
}

Performance Performer::Perform() && {
    if (!FindInitialSign()) {
        result_.Problems.push_back({MelodyProblem::Kind::NoInitialSign});
        return std::move(result_);
    }
    for (int index = result_.InitialSignChar; index <= score_.CharCount(); ++index) {
        // Only a neume that steps out of the range gives false. The notes it opened before that
        // step stay in the performance, and Finish still has to run to give the entries their
        // times.
        if (Sing(index)) continue;
        result_.Problems.push_back({MelodyProblem::Kind::OutOfRange, index});
        break;
    }
    Finish();
    return std::move(result_);
}

bool Performer::FindInitialSign() {
    const auto sign = std::ranges::find_if(score_.ScoreChars, [](const ScoreChar& character) {
        return character.IsInitialSign() || character.IsMartyria();
    });
    if (sign == score_.ScoreChars.end()) return false;
    result_.InitialSignChar = static_cast<int>(sign - score_.ScoreChars.begin());
    scale_ = sign->StatedScale();
    namedDegree_ = scaleDegree_ = sign->StatedDegree();
    return scale_ != 0;
}

bool Performer::Sing(int index) {
    const ScoreChar& character = score_[index];
    const CharTrait& trait = parameters_.Chars.CharTraits(character.Code);
    if (NoteCount(trait) > 0) return SingNeume(index, trait);
    if (character.IsMartyria()) Martyria(index);
    if (trait.Typ == CharKind::Rest) Rest(index, trait);
    if (trait.Typ == CharKind::Expression) Vareia();
    if (trait.Typ == CharKind::Hyphen && character.Code == Glyph::Hyphen) At(next_ - 1).Tie = true;
    return true;
}

bool Performer::SingNeume(int index, const CharTrait& trait) {
    const ScoreChar& character = score_[index];
    // A copy, since opening the notes can move the table.
    const SegEntry before = At(next_ - 1);
    Neume neume{index, trait, next_, NoteCount(trait),
                OpensWithIson(character.Code) && before.Pitch != 0 ? before.Pitch + before.PitchShift : 0};
    if (IsRunningElaphron(character.Code)) {
        // The two notes share one beat: 60 - 30 for the one before and, once its beat is added
        // below, -30 + 60 for the first of this neume. That works only because durations are added
        // to and not set.
        At(neume.First - 1).Duration -= Beat / 2;
        At(neume.First).Duration -= Beat / 2;
    }

    int accent = 0;
    for (int note = 1; note <= neume.Count; ++note) {
        namedDegree_ += trait.Arg(note + 1);
        scaleDegree_ += trait.Arg(note + 1);
        // Only the written degree can end the performance. The scale's degree may run past the
        // range after a phthora, and the note is then silent.
        if (!InRange(namedDegree_, 1, DegreeCount)) return false;
        accent = Accent(neume, note, accent);
        lastNote_ = next_;
        SegEntry& entry = Open(index, EntryKind::Note);
        entry.NamedDegree = namedDegree_;
        entry.Duration += Beat;
        // Each note but the last runs into the next; |= keeps a tie that Accent has already set.
        entry.Tie |= note < neume.Count;
        SetDegree(entry, scaleDegree_);
        AddVelocity(entry, PlainVelocity + accent);
    }

    for (const AttachedSign& sign : character.AttachedSigns()) ApplySign(neume, sign.Code);
    SegEntry& first = At(neume.First);
    // The ison goes on at the pitch that sounded, shift included. With 100 and a shift of 4 before
    // it, 104 is carried; under a shift of 6 the note gets 98. A carried 0 means that no pitch
    // went before.
    if (neume.CarriedPitch != 0) first.Pitch = neume.CarriedPitch - first.PitchShift;
    if (first.IsonState == IsonChange::Starts) first.IsonPitch -= first.PitchShift;
    return true;
}

// Ties and ornaments a note by its class of accent, and gives what that adds to its velocity.
int Performer::Accent(const Neume& neume, int note, int before) {
    // Accents are read from the fifth argument down while steps are read from the second up: a
    // neume of two notes has its steps in 2 and 3 and its accents in 5 and 4.
    const int accent = neume.Trait.Arg(6 - note);
    const int entry = neume.First + note - 1;
    const auto tie = [this](int first, int last) {
        for (int tied = first; tied <= last; ++tied) At(tied).Tie = true;
        return Setting(PlaySetting::TiedVelocity);
    };
    if (accent == Unaccented) return 0;
    if (accent == Stressed) return Setting(PlaySetting::AccentVelocity);
    if (accent == Joined) return tie(entry - 1, entry);
    if (accent == JoinedBothWays) return tie(entry - 1, entry + 1);
    if (InRange(accent, FirstPetaste, LastPetaste)) {
        At(entry).Ornament = accent;
        return Setting(PlaySetting::PetasteVelocity);
    }
    // A class not dealt with here repeats what the note before got.
    if (accent != Turned || note > 3) return before;
    if (note == 3) return tie(entry, entry + 1);
    // A first note puts the turn on the entry before it and is itself tied; a second note bears
    // the turn and gains no velocity.
    At(note == 1 ? entry - 1 : entry).Ornament = TurnOrnament;
    return note == 1 ? tie(entry, entry) : 0;
}

void Performer::Rest(int index, const CharTrait& trait) {
    const int rest = next_;
    At(rest - 1).Duration += trait.Arg(2);
    Open(index, EntryKind::Rest).Duration += Beat + trait.Arg(3);
    // Clears what a vareia may have put in this slot before the rest was opened.
    At(rest).Velocity = 0;
    for (const AttachedSign& sign : score_[index].AttachedSigns()) {
        const CharTrait& signTrait = parameters_.Chars.CharTraits(sign.Code);
        if (signTrait.Typ == CharKind::TimeSign) Divide(rest, signTrait);
        if (InRange(sign.Code, Glyph::FirstIsonStart, Glyph::LastIsonStart))
            IsonSign(At(rest), sign.Code, signTrait.Arg(3));
    }
}

// The two later entries are usually not open yet: the amounts wait in their slots, and SingNeume
// adds to them. An unaccented second note thus comes to 60 + 8 = 68.
void Performer::Vareia() {
    AddVelocity(At(next_ - 1), 4);
    AddVelocity(At(next_), Setting(PlaySetting::VareiaVelocity));
    AddVelocity(At(next_ + 1), 8);
}

// One with a phthora, its second sign, moves the scale. Any other with a sign is a check on the melody.
void Performer::Martyria(int index) {
    const ScoreChar& martyria = score_[index];
    if (martyria.SignCount == 2) {
        Rebase(martyria.Signs[2].Code);
        if (scale_ <= LastDiatonicScale) {
            pitchShift_ = 0;
            namedDegree_ = scaleDegree_;
        } else if (const auto pitch = PitchOf(scaleDegree_); pitch && lastNote_ != Performance::NoEntry) {
            // Keeps pitch plus shift steady across the change. If the last note has pitch 100 and
            // its degree has 96 in the new scale, the shift grows by 4, and the same degree sounds
            // at 96 + 4.
            pitchShift_ = Clamp16(pitchShift_ + At(lastNote_).Pitch - *pitch);
        }
        return;
    }
    if (martyria.SignCount == 0 || index == FirstOwnChar) return;

    // A wrong martyria is only noted: the melody goes on from the degree it has reached, not from
    // the one stated.
    if (namedDegree_ != martyria.StatedDegree() || scale_ != martyria.StatedScale()) {
        result_.Problems.push_back({MelodyProblem::Kind::WrongMartyria, index});
    }
    if (!options_.BreathPauses) return;
    // The breath is taken out of the entry before, so the beat holds: 60 becomes 45 and 15.
    At(next_ - 1).Duration -= BreathLength;
    SegEntry& pause = Open(index, EntryKind::BreathPause);
    pause.Duration = BreathLength;
    pause.Velocity = 0;
}

void Performer::Finish() {
    // With both margins gone, an entry's number is its position in Seg, which FirstEntries relies
    // on.
    entries_.resize(EntriesBefore + next_);
    entries_.erase(entries_.begin(), entries_.begin() + EntriesBefore);
    long long time = 0;
    bool following = false;
    for (SegEntry& entry : entries_) {
        // Time signs can take more from a note than it has.
        entry.Duration = std::clamp(entry.Duration, 0, Max16);
        entry.EndTime = time += entry.Duration;
        // Following lasts over entries without a change of their own until one stops or starts the
        // ison; each entry on the way takes its own pitch and velocity for it.
        if (entry.IsonState != IsonChange::None) following = entry.IsonState == IsonChange::Follows;
        if (!following) continue;
        entry.IsonState = IsonChange::Follows;
        entry.IsonPitch = entry.Pitch;
        entry.IsonVelocity = entry.Velocity;
    }
    result_.Seg = std::move(entries_);
    result_.ChantScale = scale_;
}

// Growing the table invalidates references, so one from here holds only until next_ moves on;
// fetch the entry again after opening another. A number beyond the margins gives a blank entry
// whose changes are lost.
SegEntry& Performer::At(int entry) {
    if (entries_.size() <= static_cast<std::size_t>(EntriesBefore + next_ + EntriesAhead)) {
        entries_.resize(EntriesBefore + next_ + EntriesAhead + 1);
    }
    return InRange(entry, -EntriesBefore, next_ + EntriesAhead) ? entries_[EntriesBefore + entry] : dropped_ = {};
}

SegEntry& Performer::Open(int index, EntryKind kind) {
    if (result_.FirstEntries[index] == Performance::NoEntry) result_.FirstEntries[index] = next_;
    // next_ moves first, so that the room ahead is made for the new count and the reference
    // returned lasts until the next opening.
    SegEntry& entry = At(++next_ - 1);
    entry.Cell = index;
    entry.Kind = kind;
    entry.Scale = scale_;
    return entry;
}

std::optional<int> Performer::PitchOf(int degree) const {
    if (!parameters_.Scales.Has(scale_) || !InRange(degree, 1, DegreeCount)) return std::nullopt;
    return parameters_.Scales.Scales[scale_].Pitch(degree);
}

// A degree that the scale lacks leaves the pitch as it is: silence, for a new note.
void Performer::SetDegree(SegEntry& entry, int degree) {
    entry.Scale = scale_;
    entry.ScaleDegree = degree;
    entry.Pitch = PitchOf(degree).value_or(entry.Pitch);
    entry.PitchShift = pitchShift_;
}

void Performer::AddVelocity(SegEntry& entry, double amount) {
    // A sum outside the range is dropped, not cut to the limit: 250 + 8 leaves 250.
    if (const int velocity = Round(entry.Velocity + amount); InRange(velocity, 0, 255)) entry.Velocity = velocity;
}

}  // namespace zentrova
