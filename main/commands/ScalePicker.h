#pragma once

#include "editor/Editor.h"

namespace zentrova {

// The scale and the base degree: the label that names them, and the panel on which the user picks one of each. The pair
// goes to the chosen mode, to the free mode's initial sign or, with no mode chosen, to the martyria at the cursor.
class ScalePicker {
public:
    ScalePicker(Core& core, Editor& editor);

    // Makes them the ones in force and closes the panel; 0 is none.
    void Take(int scale, int base);
    // Opens the panel, unless there is nothing to give a scale to.
    void AskForScale();

private:
    void Toggle();
    void Open();
    void Picked(const ListBox& list);
    void Apply();
    bool HasTarget() const;
    void RestateMartyria();

    Controls& ui_;
    OpenDocument& work_;
    Parameters& parameters_;
    ParameterStore& store_;
    ChantChoice& chant_;
    const Interaction& state_;
    MessageBox& messages_;
    const SoundEffects& sounds_;
    Editor& editor_;
    ListBox& scales_;
    ListBox& bases_;
    const ListBox* pickedFirst_ = nullptr;
    bool filling_ = false;
};

}  // namespace zentrova
