#pragma once

#include <gmock/gmock.h>

#include "support/Chant.h"
#include "support/MainProgram.h"
#include "support/MidiNotes.h"

namespace zentrova {

constexpr int Ni = 8, Pa = 9, Vou = 10, Ga = 11, Di = 12;
constexpr int MelodyTrack = 2, IsonTrack = 3, MetronomeTrack = 4;

// The main program with a chant in it and the playback panel open.
class Listener : public testing::Test, public MainProgram {
protected:
    Listener() { Start(); }

    void Write(int degree, int scale, const std::string& words, int mode = NoChantMode) {
        StartWith(Chant(Zera().Core.Params.Chars, InitialSign(degree, scale), words), mode);
    }

    void Open(int degree, int scale, const std::string& words, int mode = NoChantMode) {
        Write(degree, scale, words, mode);
        User.PressKey(Key::F4);
    }

    std::vector<MidiNote> Listen(int track = MelodyTrack) {
        User.Click(Ui().Pb(Command::Listen));
        User.PressKey(Key::Escape);
        return ReadMidiNotes(Folder / "Lib/Last.mid", track);
    }

    bool WindowIsBack() {
        return User.IsReachable(Ui().A4) && User.IsReachable(Ui().Pb(Command::Save)) &&
               !Zera().Core.Sounds.EffectsOff() && !Ui().MCI.IsPlaying();
    }
};

}  // namespace zentrova
