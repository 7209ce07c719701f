#pragma once

#include "core/Core.h"

namespace zentrova {

// How loud, how deep and how long each sign is performed.
class PlaySettingsPanel {
public:
    explicit PlaySettingsPanel(Core& core);

    // Closing saves the settings.
    void Toggle();

private:
    void ShowSetting();
    void ShowValue();
    PlayRange* Selected();

    Controls& ui_;
    Slider& slider_;
    Preferences& prefs_;
    ParameterStore& store_;
    bool filling_ = false;
};

}  // namespace zentrova
