// What each kind of attached sign does to the neume that carries it.

#include "common/Text.h"
#include "playback/Performer.h"

namespace zentrova {
namespace {

constexpr int LongVibrato = 1000;
constexpr int DepthUnit = 10;
constexpr int DroneVelocity = 30;

constexpr int Diatonic = 2;
constexpr int MovedDiatonic = 3;
constexpr int EnharmonicOnZo = 7;
constexpr int EnharmonicOnGa = 8;

bool EndInDifferentLetters(const std::string& one, const std::string& other) {
    return !one.empty() && !other.empty() && one.back() != other.back();
}

}  // namespace

void Performer::ApplySign(Neume& neume, int code) {
    const CharTrait& sign = parameters_.Chars.CharTraits(code);
    switch (sign.Typ) {
        case CharKind::TimeSign: TimeSign(neume, code); break;
        case CharKind::Tie: At(neume.Last()).Tie = true; break;
        case CharKind::Expression: Expression(neume, code); break;
        case CharKind::ScaleChange: scale_ = sign.Arg(1); break;
        case CharKind::Phthora: Phthora(neume, code); break;
        case CharKind::Ison:
        case CharKind::LowIson: IsonSign(At(neume.First), code, sign.Arg(2)); break;
        case CharKind::Attraction:
            neume.CarriedPitch = 0;
            At(neume.First + AlteredNote(score_[neume.Index].Code, neume.Trait)).Pitch +=
                sign.Arg(options_.FirstAttractionTable ? 1 : 4);
            break;
        default: break;
    }
}

void Performer::TimeSign(const Neume& neume, int code) {
    const CharTrait& sign = parameters_.Chars.CharTraits(code);
    if (InRange(code, Glyph::Apli, Glyph::Tetrapli)) {
        At(neume.Last()).Duration += sign.Arg(3);
        return;
    }
    Divide(neume.Marked(), sign);
    if (code == Glyph::KlasmaAbove)
        At(neume.First).Ornament += LongVibrato + DepthUnit / 2 * Setting(PlaySetting::EteronDepth);
}

// A time sign's first value belongs to the note before its own.
void Performer::Divide(int from, const CharTrait& sign) {
    const int count = std::min(sign.Arg(1), static_cast<int>(sign.Args.size()));
    for (int note = 1; note <= count; ++note) At(from + note - 2).Duration += sign.Arg(note + 1);
}

void Performer::Expression(const Neume& neume, int code) {
    const int marked = neume.Marked();
    const auto stress = [&](PlaySetting velocity) { AddVelocity(At(marked), Setting(velocity)); };
    const auto wave = [&](int entry, PlaySetting depth) { At(entry).Ornament += DepthUnit * Setting(depth); };
    if (code == Glyph::Antikenoma || code == Glyph::LongOmalon || code == Glyph::Eteron) At(marked).Tie = true;
    switch (code) {
        case Glyph::Psifiston: Psifiston(neume); break;
        case Glyph::Antikenoma: stress(PlaySetting::AntikenomaVelocity); break;
        case Glyph::Omalon: wave(marked, PlaySetting::OmalonDepth); break;
        case Glyph::LongOmalon:
            wave(marked, PlaySetting::OmalonDepth);
            wave(marked + 1, PlaySetting::OmalonDepth);
            break;
        case Glyph::Eteron:
            stress(PlaySetting::EteronVelocity);
            wave(marked, PlaySetting::EteronDepth);
            break;
        case Glyph::Endofonon: stress(PlaySetting::EndofononVelocity); break;
        case Glyph::LightVibrato: wave(marked, PlaySetting::LightVibratoDepth); break;
        case Glyph::DeepVibrato: wave(marked, PlaySetting::DeepVibratoDepth); break;
        default: break;
    }
}

// Its stress dies away over the next notes, as long as they stay on the same vowel.
void Performer::Psifiston(const Neume& neume) {
    const int stress = Setting(PlaySetting::PsifistonVelocity);
    int entry = neume.Marked();
    AddVelocity(At(entry), stress);
    const int next = neume.Index + 1;
    if (score_.Has(next) && EndInDifferentLetters(score_[neume.Index].Syllable, score_[next].Syllable)) return;
    for (const double share : {0.7, 0.5, 0.2}) AddVelocity(At(++entry), stress * share);
}

// A phthora names the neume's first note. That note keeps its pitch and the scale moves to it, except that the diatonic
// scale on its own degrees, and the enharmonic ones, stand where they always do.
void Performer::Phthora(const Neume& neume, int code) {
    const int lastNamed = namedDegree_;
    const SegEntry first = At(neume.First);
    namedDegree_ = first.NamedDegree;
    scaleDegree_ = first.ScaleDegree;
    Rebase(code);

    const bool natural = scale_ == Diatonic && scaleDegree_ == namedDegree_ && neume.CarriedPitch == 0;
    if (natural || scale_ == EnharmonicOnZo || scale_ == EnharmonicOnGa) {
        pitchShift_ = 0;
    } else if (const auto pitch = PitchOf(scaleDegree_); pitch && first.Pitch != 0) {
        pitchShift_ = Clamp16(pitchShift_ + first.Pitch - *pitch);
    }
    for (int note = 1; note <= neume.Count; ++note) {
        if (note > 1) scaleDegree_ += neume.Trait.Arg(note + 1);
        SetDegree(At(neume.First + note - 1), scaleDegree_);
    }
    namedDegree_ = lastNamed;
}

void Performer::Rebase(int code) {
    if (code == Glyph::EnharmonicPhthora) {
        // Counted from Ni, in any octave: Vou and Zo take the one enharmonic scale, Ga and the higher Ni the other.
        constexpr int ni = 0, vou = 2, ga = 3, zo = 6, degreesPerOctave = 7;
        const int step = (namedDegree_ - 1) % degreesPerOctave;
        if (step == vou || step == zo) scale_ = EnharmonicOnZo;
        if (step == ga || (step == ni && namedDegree_ > 1)) scale_ = EnharmonicOnGa;
        scaleDegree_ = namedDegree_;
        return;
    }
    // The sign stands for one degree in several octaves, of which the nearest is meant.
    constexpr int near = 6;
    const CharTrait& sign = parameters_.Chars.CharTraits(code);
    int candidate = 3;
    while (candidate < 5 && std::abs(sign.Arg(candidate) - scaleDegree_) >= near) ++candidate;
    scaleDegree_ = sign.Arg(candidate);
    scale_ = sign.Arg(1);
    if (scale_ == Diatonic || scale_ == MovedDiatonic) scale_ = namedDegree_ == scaleDegree_ ? Diatonic : MovedDiatonic;
}

void Performer::IsonSign(SegEntry& entry, int code, int degree) {
    if (code < Glyph::IsonStop) code += Glyph::LowIsonShift;
    if (!InRange(code, Glyph::IsonStop, Glyph::IsonFollow)) return;
    const auto pitch = InRange(code, Glyph::FirstIsonStart, Glyph::LastIsonStart) ? PitchOf(degree) : std::nullopt;
    entry.IsonState = pitch ? IsonChange::Starts : code == Glyph::IsonFollow ? IsonChange::Follows : IsonChange::Stops;
    entry.IsonPitch = pitch.value_or(0);
    entry.IsonVelocity = pitch ? DroneVelocity : 0;
}

}  // namespace zentrova
