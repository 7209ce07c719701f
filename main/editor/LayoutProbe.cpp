/*
 * One timer does two jobs, told apart by layoutProbeRequested_: the tick after a Request asks for
 * the layout, and other ticks hide the hint strip while the page shows.
 */
#include "editor/LayoutProbe.h"

#include <utility>

namespace zentrova {

LayoutProbe::LayoutProbe(Core& core) : application_(core.App), ui_(core.Ui), sounds_(core.Sounds) {
    ui_.Tmr(Ticker::Probe).Tick += [this] { Tick(); };
}

bool LayoutProbe::GreekLayoutActive() {
    constexpr Color greekColor = 0xC0A0A0, otherColor = 0xA0A0C0;
    const bool greek = application_.GreekLayoutActive();
    ui_.Label(Legend::PageCount).SetBackColor(greek ? greekColor : otherColor);
    return greek;
}

void LayoutProbe::Request() {
    constexpr int switchingTime = 500;
    layoutProbeRequested_ = true;
    sounds_.Play(Cue::Pass);
    ui_.Tmr(Ticker::Probe).SetInterval(switchingTime);
}

void LayoutProbe::Tick() {
    ui_.Tmr(Ticker::Probe).Stop();
    // The request is cleared as it is read, so the next tick hides the hint again.
    if (std::exchange(layoutProbeRequested_, false)) {
        GreekLayoutActive();
    } else if (ui_.A4.Visible()) {
        ui_.Hpic(Strip::Hint).Hide();
    }
}

}  // namespace zentrova
