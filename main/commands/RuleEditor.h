#pragma once

#include "playback/Playback.h"

namespace zentrova {

// The attraction rules of the chosen mode, one to a row of a grid. An edit lives in the grid until its row is stored,
// and reaches the file when the panel is closed with its own button.
class RuleEditor {
public:
    RuleEditor(Core& core, Playback& playback);

    // Drops the edits that were not stored.
    void ShowRules();
    void ShowCaptions();

private:
    void Toggle();
    void Hide();
    void ShowRow();
    void ClearRow(int row);
    bool RowHasDegree() const;
    int AlterationMask() const;
    void SetDegree(int row, int degree);
    void TakeDegree();
    void TakeConditions();
    void StepAmount(int moria);
    void Store();
    void Erase();

    Controls& ui_;
    const Texts& texts_;
    Parameters& parameters_;
    const ChantChoice& chant_;
    const SoundEffects& sounds_;
    Playback& playback_;
    GridBox& grid_;
    ListBox& degrees_;
    bool filling_ = false;
};

}  // namespace zentrova
