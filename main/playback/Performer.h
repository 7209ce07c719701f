#pragma once

#include "playback/Performance.h"

namespace zentrova {

// One reading of a score, character by character, as a chanter would sing it.
class Performer {
public:
    Performer(const Score& score, const Parameters& parameters, const PerformanceOptions& options);

    Performance Perform() &&;

private:
    // The neume being sung.
    struct Neume {
        int Index;
        const CharTrait& Trait;
        int First;  // its first entry
        int Count;
        int CarriedPitch;  // of an ison, which repeats the note before it as that was sung

        int Last() const { return First + Count - 1; }
        // The note that time and expression signs act on.
        int Marked() const { return First + Trait.Arg(6); }
    };

    bool FindInitialSign();
    // False when the melody has left the scale.
    bool Sing(int index);
    bool SingNeume(int index, const CharTrait& trait);
    int Accent(const Neume& neume, int note, int before);
    void Rest(int index, const CharTrait& trait);
    void Vareia();
    void Martyria(int index);
    void Finish();

    void ApplySign(Neume& neume, int code);
    void TimeSign(const Neume& neume, int code);
    void Divide(int from, const CharTrait& sign);
    void Expression(const Neume& neume, int code);
    void Psifiston(const Neume& neume);
    void Phthora(const Neume& neume, int code);
    void Rebase(int code);
    void IsonSign(SegEntry& entry, int code, int degree);

    // Signs reach a little before the first entry and beyond the last one written. What falls further off is dropped.
    SegEntry& At(int entry);
    SegEntry& Open(int index, EntryKind kind);
    std::optional<int> PitchOf(int degree) const;
    void SetDegree(SegEntry& entry, int degree);
    int Setting(PlaySetting setting) const { return parameters_.Prefs.Value(setting); }
    static void AddVelocity(SegEntry& entry, double amount);

    const Score& score_;
    const Parameters& parameters_;
    const PerformanceOptions& options_;
    Performance result_;
    std::vector<SegEntry> entries_;
    SegEntry dropped_;
    int next_ = 0;
    int lastNote_ = Performance::NoEntry;
    int namedDegree_ = 0;
    int scaleDegree_ = 0;
    int pitchShift_ = 0;
    int scale_ = 0;
};

}  // namespace zentrova
