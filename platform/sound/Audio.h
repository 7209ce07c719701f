#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/Application.h"

// The sound side of the layer, which knows no toolkit. Everything here is called from the window's thread.
namespace zentrova {

class Audio {
public:
    // Milliseconds from any fixed start.
    using Clock = std::function<long long()>;
    enum class Output { Speakers, None };

    // Opens no device and loads nothing until a sound needs it. Without a device, music runs silently by the clock.
    Audio(Output output, Clock clock);
    ~Audio();

    void PlayCue(const Path& wav, SoundFlags flags);

    void PrepareMusic();
    // False for bytes that are no Standard MIDI File. Stops what was playing.
    [[nodiscard]] bool OpenMusic(const Bytes& midiFile);
    void CloseMusic();
    void PlayMusic(int from, std::optional<int> to);
    // The position stays where it stopped.
    void StopMusic();
    // Turns false by itself once the end is reached.
    bool IsMusicPlaying() const;
    int MusicPosition() const;
    int MusicLength() const;

private:
    class Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zentrova
