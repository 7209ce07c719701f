#pragma once

#include "editor/Editor.h"

namespace zentrova {

// The aids panel. Most of its check boxes are only read, by whatever they govern.
class WorkingAids {
public:
    WorkingAids(Core& core, Editor& editor);

    // Does nothing unless it is shown.
    void Close();

    Event<> HelpTextsWanted;

private:
    void SwitchHelpTexts();

    Controls& ui_;
    MessageBox& messages_;
    const SoundEffects& sounds_;
    const Interaction& state_;
    Editor& editor_;
};

}  // namespace zentrova
