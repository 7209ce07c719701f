#pragma once

// The characters of the neume font that the program knows by code. Documents store these codes, so none ever changes.
namespace zentrova::Glyph {

constexpr int Blank = 32;
constexpr int Spacer = 239;
constexpr int InlineText = 124;
constexpr int LineEnd = 126;
constexpr int Hyphen = 191;
// The word that opens a mode's signature, and the same word as the free mode and older documents write it.
constexpr int InitialSign = 190;
constexpr int FreeInitialSign = 128;
// In the editor's previews: "and more".
constexpr int More = 117;

constexpr int Oligon = 33;
constexpr int Ison = 125;
constexpr int IsonOnPetaste = 39;
constexpr int IsonWithKentemata = 40;
constexpr int IsonOnOligon = 82;
constexpr int IsonOverApostrophos = 83;
constexpr int RunningElaphron = 65;
constexpr int RunningElaphronOnPetaste = 66;
constexpr int RunningElaphronWithKentemata = 67;
constexpr int RunningElaphronOnOligon = 86;
constexpr int OligonOverKentemata = 100;

constexpr int KlasmaAbove = 101;
constexpr int Apli = 235;
constexpr int Tetrapli = 238;

constexpr int Psifiston = 103;
constexpr int Antikenoma = 104;
constexpr int Omalon = 105;
constexpr int LongOmalon = 106;
constexpr int Eteron = 107;
constexpr int Endofonon = 108;
constexpr int LightVibrato = 109;
constexpr int DeepVibrato = 110;

// Of 2, 4, 6 and 8 moria each.
constexpr int FirstSharp = 139;
constexpr int FirstFlat = 143;
constexpr int LastFlat = 146;

constexpr int EnharmonicPhthora = 183;

// The drone's signs; each has a twin an octave lower, LowIsonShift codes before it.
constexpr int IsonStop = 226;
constexpr int FirstIsonStart = 227;
constexpr int LastIsonStart = 233;
constexpr int IsonFollow = 234;
constexpr int LowIsonShift = 77;

}  // namespace zentrova::Glyph
