#pragma once

#include <memory>

#include "platform/sound/Samples.h"
#include "platform/sound/Song.h"

namespace zentrova {

// Turns a song's events into sound with the General MIDI bank. A full bend is always two semitones.
class Synthesiser {
public:
    // Slow. Nothing when the library or the bank is missing.
    static std::unique_ptr<Synthesiser> Load();
    virtual ~Synthesiser() = default;

    virtual void Send(const SongEvent& event) = 0;
    // Lets every note die away, and returns the channels to their first settings.
    virtual void Release() = 0;
    // Cuts off whatever still sounds.
    virtual void Silence() = 0;
    virtual void Render(SoundBlock block) = 0;
};

}  // namespace zentrova
