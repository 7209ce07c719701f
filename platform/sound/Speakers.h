#pragma once

#include <memory>
#include <thread>

#include "platform/sound/Mixer.h"

namespace zentrova {

// The audio device, open only while the mixer has something to play. A sound server may take seconds to answer, so
// opening and closing are left to a thread of their own and no call here waits for them.
class Speakers {
public:
    enum class State { Untried, Working, Missing };

    explicit Speakers(std::shared_ptr<Mixer> mixer);
    ~Speakers();

    // Has the device opened. One that was missing is tried again after a while.
    void Wake();
    State CurrentState() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace zentrova
