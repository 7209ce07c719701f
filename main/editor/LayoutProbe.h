#pragma once

#include "core/Core.h"

namespace zentrova {

// Learns whether the keyboard types Greek, and shows it by the colour of the page count.
class LayoutProbe {
public:
    explicit LayoutProbe(Core& core);

    bool GreekLayoutActive();
    // The keys that switch layouts have been pressed: asks once the desktop has had time to act on them.
    void Request();

private:
    void Tick();

    const Application& application_;
    Controls& ui_;
    const SoundEffects& sounds_;
    bool layoutProbeRequested_ = false;
};

}  // namespace zentrova
