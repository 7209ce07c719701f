#pragma once

#include <optional>

#include "platform/Control.h"

namespace zentrova {

// Plays a MIDI file through the speakers, or silently by the clock where there are none. As a control it is a row of
// transport buttons for the open file: back to the start, play, pause and stop. Times are milliseconds from the start
// of the file.
class Sequencer : public Control {
public:
    using Control::Control;

    // Closes what was open. The file is read whole, so it may be replaced while it plays.
    [[nodiscard]] bool Open(const Path& file);
    // Stops without raising Done.
    void Close();
    bool IsOpen() const;

    // Plays up to the given time or the end; instruments and bends set before `from` hold. With `notify`, Done is
    // raised once, later and never from inside a call, when playing has ended or was stopped.
    void Play(bool notify, int from = 0, std::optional<int> to = std::nullopt);
    void Stop();
    bool IsPlaying() const;
    int Position() const;
    int Length() const;

    // How often StatusUpdate is raised while playing; 0 for never.
    void SetUpdateInterval(int milliseconds);

    // Loads the sound bank in the background, so that the first note need not wait for it.
    void Prepare();

    Event<> StatusUpdate;
    Event<> Done;
    Event<> StopClick;
};

}  // namespace zentrova
