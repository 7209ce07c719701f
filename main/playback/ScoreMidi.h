#pragma once

#include "core/Document.h"
#include "core/Texts.h"
#include "playback/Performance.h"

namespace zentrova {

constexpr int DrumChannel = 9;
constexpr int ChoirAahs = 52;

// What the playback panel says of the sound. Volumes are taken off the velocities.
struct MidiSettings {
    int TempoUnit = 16;    // milliseconds in a sixtieth of a beat
    int SyllableGap = 50;  // ticks of silence after a note that is not tied
    int Transpose = 0;     // semitones
    int MelodyChannel = 0;
    int MelodyVolume = 0;
    bool Petaste = true;
    bool Ison = true;
    int IsonProgram = ChoirAahs;
    int IsonChannel = 1;
    int IsonVolume = 0;
    bool Metronome = false;
    int MetroVolume = 0;
};

// A Standard MIDI File of the performance: each pitch is a tempered note and a bend, and the syllables are its lyrics.
Bytes Make_MIDI(const Performance& performance, const Document& document, const Parameters& parameters,
                const Texts& texts, const MidiSettings& settings);

}  // namespace zentrova
