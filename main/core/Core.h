#pragma once

#include "common/Settings.h"
#include "core/Interaction.h"
#include "core/OpenDocument.h"
#include "core/ParameterStore.h"

namespace zentrova {

// Throws a StartupFault when a table is missing, damaged or cut short.
Texts LoadTexts(const Folders& folders, const std::string& langName);

// What every part of the main program stands on. A handler is given this, and keeps references to what it needs of it.
struct Core {
    // Reads the parameter files, and throws a StartupFault if it cannot do without one.
    Core(Application& application, Window& window, zentrova::Settings settings, zentrova::Texts texts);
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    Application& App;
    const int StartTime = App.SecondsSinceMidnight();
    const Folders Paths{App.ProgramFolder()};
    const zentrova::Settings Settings;
    const zentrova::Texts Texts;
    Controls Ui;
    SoundEffects Sounds{App, Paths};
    MessageBox Messages{App, Ui, Texts, Sounds};
    Parameters Params;
    ParameterStore Store{Paths, Params, Messages};
    OpenDocument Work{Paths, Ui, Texts, Messages};
    Interaction State;
    ChantChoice Chant;
};

}  // namespace zentrova
