#pragma once

#include <gmock/gmock.h>

#include "support/Chant.h"
#include "support/MainProgram.h"
#include "support/MidiNotes.h"

namespace zentrova {

constexpr int Ni = 8, Pa = 9, Vou = 10, Ga = 11, Di = 12, Ke = 13;
// The first character after the initial sign.
constexpr int FirstSung = FirstOwnChar + 1;
constexpr int MelodyTrack = 2, IsonTrack = 3, MetronomeTrack = 4;
// A mode whose attractions lower a Zo that turns back.
constexpr int PlagalFourth = 27;

inline std::string Times(int count, const std::string& words) {
    std::string chant;
    while (count-- > 0) chant += words + " ";
    return chant;
}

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
        return LastHeard(track);
    }

    std::vector<MidiNote> LastHeard(int track = MelodyTrack) { return ReadMidiNotes(Folder / "Lib/Last.mid", track); }

    bool WindowIsBack() {
        return User.IsReachable(Ui().A4) && User.IsReachable(Ui().Pb(Command::Save)) &&
               !Zera().Core.Sounds.EffectsOff() && !Ui().MCI.IsPlaying();
    }

    OpenDocument& Work() { return Zera().Core.Work; }
    Parameters& Params() { return Zera().Core.Params; }

    void Click(auto control, MouseButton button = MouseButton::Left) {
        User.Click(Ui().Form.Get<Control>(Id(control)), button);
    }
    bool IsShown(Panel panel) { return Ui().SPanel(panel).Visible(); }

    // The first sample of the document chooser, by the toolbar.
    void OpenAnother() {
        User.Click(Ui().Pb(Command::Open));
        if (!IsShown(Panel::Chooser)) return;
        const ListBox& names = Ui().List(Choice::FileNames);
        User.ClickItem(names, names.Item(0) == "Test.VOS" ? 1 : 0);
        Click(Action::OpenChosen);
    }

    // From the page, as the edges act once for each visit.
    void TouchTheLeftEdge() {
        User.MoveTo(Ui().A4, {3000, 3000});
        User.MoveTo(Ui().Form, {10, 6000});
    }

    // The panel's own play button, the second of the transport's four.
    void PlayOnTheTransport() {
        const Sequencer& transport = Ui().MCI;
        User.Click(transport, {transport.Width() * 3 / 8, transport.Height() / 2});
    }

    // What the user does while the next box waits, once, before answering it; and the boxes answered since the counts
    // were last cleared, with those that music played over.
    struct Waiting {
        std::function<void()> Meanwhile;
        int Boxes = 0;
        int OverMusic = 0;
    };
    void AnswerEachBox(Waiting& waiting) {
        User.WhileWaiting([&] {
            if (waiting.Meanwhile) return std::exchange(waiting.Meanwhile, {})();
            ++waiting.Boxes;
            waiting.OverMusic += Ui().MCI.IsPlaying();
            const Button& ok = Ui().Scom(Action::MiddleAnswer);
            User.Click(ok.Visible() ? ok : Ui().Scom(Action::LeftAnswer));
        });
    }
};

}  // namespace zentrova
