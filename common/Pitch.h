#pragma once

#include <array>

// Degrees, moria and the martyria font's signs for them.
namespace zentrova {

// Degrees run from 1, the low Ni, to 22.
constexpr int DegreeCount = 22;
constexpr int MoriaPerSemitone = 6;
constexpr int MoriaPerOctave = 72;

// By MIDI note modulo 12, in every language.
constexpr std::array<const char*, 12> SemitoneNames{"Do",  "Do#", "Re",   "Mib", "Mi",  "Fa",
                                                    "Fa#", "Sol", "Sol#", "La",  "Sib", "Si"};

// A pitch as an equal-tempered MIDI note and the moria by which it lies off that note.
struct TemperedPitch {
    int Note = 0;
    int Deviation = 0;
};

// Four moria above a note are told as two below the next.
constexpr TemperedPitch Temper(int moria) {
    const TemperedPitch pitch{moria / MoriaPerSemitone, moria % MoriaPerSemitone};
    if (pitch.Deviation == 4) return {pitch.Note + 1, -2};
    if (pitch.Deviation == -4) return {pitch.Note - 1, 2};
    return pitch;
}

// The scales that have martyria signs of their own.
constexpr int FirstSignScale = 2;
constexpr int LastSignScale = 8;

constexpr int MartyriaLetter(int degree) {
    return 38 + degree;
}
constexpr int LoneMartyriaLetter(int degree) {
    return 215 + degree;
}
// The font leaves code 127 out, which shifts the scales after the fourth by one.
constexpr int MartyriaSign(int scale, int degree) {
    return DegreeCount * scale + 16 + degree + (scale > 4 ? 1 : 0);
}

}  // namespace zentrova
