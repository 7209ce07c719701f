/*
 * Plays the sound file that belongs to a cue, unless effects are off.
 */
#include "common/SoundEffects.h"

#include <array>

namespace zentrova {

void SoundEffects::PlaySoundEffect(SoundFlags flags, Cue cue) const {
    // The cue's number is the index, so the names must stay in the order of the enumeration.
    constexpr std::array names{"Camera", "Cash",   "cont",  "Default", "Dn",     "epyT",    "Erase",
                               "Error",  "Excl",   "Hpass", "Lpass",   "NoCurs", "Notype",  "Pass",
                               "Quest",  "Select", "Stamp", "Type",    "Up",     "Kampanes"};
    if (EffectsOff()) return;
    application_.PlaySound(folder_ / (std::string(names[static_cast<int>(cue)]) + ".wav"), flags);
}

}  // namespace zentrova
