/*
 * Turns presses on a pair of arrows, and steps of the wheel, into SpinUp and SpinDown of the
 * owning control. A press spins at once and starts an alarm, which spins again for as long as the
 * button in held_ stays down; the release stops it.
 */
#include "platform/Inputs.h"
#include "platform/toolkit/ButtonRow.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

std::vector<Symbol> Arrows(Style look) {
    if (Has(look, Style::Vertical)) return {{{{-1, 0.6}, {0, -0.7}, {1, 0.6}}}, {{{-1, -0.6}, {0, 0.7}, {1, -0.6}}}};
    return {{{{0.6, -1}, {-0.7, 0}, {0.6, 1}}}, {{{-0.6, -1}, {0.7, 0}, {-0.6, 1}}}};
}

class SpinPeer : public ButtonRow {
public:
    SpinPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : ButtonRow(window, parent, design, Arrows(design.Look)) {}

    void OnWheel(int steps) override { Spin(steps < 0); }

protected:
    void Pressed(int button) override {
        constexpr int FirstDelay = 400;
        held_ = button;
        // The alarm starts before the handler runs, so a release that arrives during the handler
        // can still stop it.
        repeat_.Start(FirstDelay);
        SpinHeld();
    }

    void Released(int, bool) override { repeat_.Stop(); }

private:
    void Repeat() {
        constexpr int Delay = 100;
        repeat_.Start(Delay);
        // A dialog that a handler opened has taken the release.
        if (IsDown(held_) && !QApplication::activeModalWidget()) SpinHeld();
    }

    // Button 0 is the up arrow of a vertical pair but the left arrow of a horizontal one, where it
    // spins down.
    void SpinHeld() { Spin((held_ == 0) == Is(Style::Vertical)); }

    void Spin(bool up) {
        const auto& spin = static_cast<SpinButton&>(*Owner);
        up ? spin.SpinUp() : spin.SpinDown();
    }

    int held_ = 0;
    Alarm repeat_{Toolkit().Time, [this] { Repeat(); }};
};

}  // namespace

std::unique_ptr<Control> MakeSpinButton(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<SpinButton, SpinPeer>(parent, design);
}

}  // namespace zentrova
