#pragma once

#include "common/Folders.h"
#include "platform/Application.h"

namespace zentrova {

// Each is named after its file in the sounds folder.
// clang-format off
enum class Cue {
    Camera, Cash, Cont, Default, Dn, EpyT, Erase, Error, Excl, Hpass,
    Lpass, NoCurs, Notype, Pass, Quest, Select, Stamp, Type, Up, Kampanes,
};
// clang-format on

class SoundEffects {
public:
    SoundEffects(Application& application, const Folders& folders)
        : application_(application), folder_(folders.SoundsDir) {}

    void PlaySoundEffect(SoundFlags flags, Cue cue) const;
    void Play(Cue cue) const { PlaySoundEffect(SoundFlags::Async, cue); }
    void PlayAndWait(Cue cue) const { PlaySoundEffect(SoundFlags::Wait, cue); }

    // Silences the cues and hides the page's decorations: by the user's choice, and for as long as a score plays.
    bool EffectsOff() const { return SwitchedOff || Listening; }
    bool SwitchedOff = false;
    bool Listening = false;

private:
    Application& application_;
    Path folder_;
};

}  // namespace zentrova
