// What is measured inside the program: real events, real painting, and no display.

#include "Scores.h"
#include "platform/Files.h"
#include "playback/ScoreMidi.h"
#include "support/MainProgram.h"

namespace zentrova {
namespace {

// The program with the mouse on a neume near the start, so that an edit moves nearly all of the score.
struct Desk : MainProgram {
    // The score is written first because Start takes its path. The closing repaint gets the first
    // drawing done before a benchmark's loop starts the clock.
    explicit Desk(const benchmark::State& state) {
        User.SetDisplaySize(DisplayWidth, DisplayHeight);
        Start(WriteScore(state, Folder.Root()));
        PointAt(Neume);
        User.Repaint();
    }

    static constexpr int Neume = 30;

    // The place is asked for at each call, so it is not stale after an edit has moved the neumes.
    void PointAt(int index) { User.MoveTo(Ui().A4, Zera().View.PlaceOf(index) + Point{60, 300}); }

    // The repaint belongs to the press, so a measured key includes its drawing. The sounds are
    // cleared so that they do not pile up over the iterations.
    void Press(Key key, Modifiers keys = {}) {
        User.PressKey(key, keys);
        User.Repaint();
        User.Desktop().Sounds.clear();
    }
};

// Each edit is undone, off the clock, before the next.
void Edit(benchmark::State& state, Key key, const char* mnemonic) {
    Desk desk(state);
    for (auto _ : state) {
        // Taken before the typing, so that an unchanged number after the key shows that the edit
        // did not happen.
        const long long revision = desk.Zera().Core.Work.Revision();
        desk.User.Type(mnemonic);
        desk.Press(key);
        state.PauseTiming();
        if (desk.Zera().Core.Work.Revision() == revision) state.SkipWithError("nothing was edited");
        desk.Press(Key::Z, Held::Ctrl);
        // The mouse goes to neume 31 and back to 30, so that each edit starts with it newly placed
        // on the same neume.
        desk.PointAt(Desk::Neume + 1);
        desk.PointAt(Desk::Neume);
        desk.User.Repaint();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(Edit, InsertNeume, Key::Enter, "o1")->Apply(OnBothScores);
// An empty mnemonic types nothing, so the bare key is what is measured.
BENCHMARK_CAPTURE(Edit, InsertLineEnd, Key::Enter, "")->Apply(OnBothScores);
BENCHMARK_CAPTURE(Edit, AttachSign, Key::Enter, "kl")->Apply(OnBothScores);
BENCHMARK_CAPTURE(Edit, Delete, Key::Delete, "")->Apply(OnBothScores);

void Undo(benchmark::State& state) {
    Desk desk(state);
    desk.Press(Key::Delete);
    // The only edit is made before the loop, so nothing but Ctrl+Z is on the clock.
    for (auto _ : state) desk.Press(Key::Z, Held::Ctrl);
}
BENCHMARK(Undo)->Apply(OnBothScores);

void TurnPage(benchmark::State& state) {
    Desk desk(state);
    bool forward = false;
    // The flag is flipped before it is used: the first press is PageDown, the next PageUp, and so
    // on, so the view does not drift towards the end.
    for (auto _ : state) desk.Press((forward = !forward) ? Key::PageDown : Key::PageUp);
}
// The small score fills a single page and has none to turn to, so only the largest is run.
BENCHMARK(TurnPage)->ArgName("characters")->Arg(MaxCharCount)->Unit(benchmark::kMillisecond);

void MoveMouse(benchmark::State& state) {
    constexpr int sweep = 60;
    Desk desk(state);
    int step = 0;
    for (auto _ : state) {
        // The steps 0 to 59 point at the neumes 30 to 89, and step 60 returns to 30.
        desk.PointAt(Desk::Neume + step++ % sweep);
        desk.User.Repaint();
    }
}
BENCHMARK(MoveMouse)->Apply(OnBothScores);

void InterpretAndWriteMidi(benchmark::State& state) {
    Desk desk(state);
    const Core& core = desk.Zera().Core;
    for (auto _ : state) {
        const Performance performance = Make_SEG(desk.Doc().Score, core.Params);
        const Bytes file = Make_MIDI(performance, desk.Doc(), core.Params, core.Texts, {});
        if (performance.MelodyError() || !ReplaceFile(core.Paths.LastMidiPath, file, Durability::Scratch)) {
            state.SkipWithError("the score was not played whole");
        }
    }
}
BENCHMARK(InterpretAndWriteMidi)->Apply(OnBothScores);

}  // namespace
}  // namespace zentrova
