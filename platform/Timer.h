#pragma once

#include "platform/Control.h"

namespace zentrova {

// Ticks while its interval is not 0. Setting the interval starts the count again.
class Timer : public Control {
public:
    using Control::Control;

    int Interval() const;
    void SetInterval(int milliseconds);
    void Stop() { SetInterval(0); }

    Event<> Tick;
};

}  // namespace zentrova
