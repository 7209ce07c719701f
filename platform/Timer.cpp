/*
 * Drives a timer control by an Alarm, which starts on creation with the interval from the design.
 * While the control is disabled the alarm keeps running and only Tick is held back, so enabling it
 * does not begin a new interval.
 */
#include "platform/Timer.h"

#include "platform/toolkit/ControlPeer.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

class TimerPeer : public Control::Peer {
public:
    TimerPeer(WindowPeer& window, Peer* parent, const ControlDesign& design) : Peer(window, parent, design) {
        SetInterval(design.Range.Value);
    }

    int Interval() const { return interval_; }

    void SetInterval(int milliseconds) {
        // A negative interval counts as 0 and stops the alarm.
        interval_ = std::max(milliseconds, 0);
        interval_ > 0 ? alarm_.Start(interval_) : alarm_.Stop();
    }

private:
    int interval_ = 0;
    Alarm alarm_{Toolkit().Time, [this] {
                     if (Enabled) static_cast<Timer*>(Owner)->Tick();
                 }};
};

}  // namespace

std::unique_ptr<Control> MakeTimer(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<Timer, TimerPeer>(parent, design);
}

int Timer::Interval() const {
    return PeerOf<TimerPeer>(*this).Interval();
}

void Timer::SetInterval(int milliseconds) {
    PeerOf<TimerPeer>(*this).SetInterval(milliseconds);
}

}  // namespace zentrova
