#pragma once

#include "scales/MartyriaPicker.h"
#include "scales/ScalePlayer.h"
#include "scales/StructureGrid.h"
#include "scales/StudyPanel.h"

namespace zentrova::scales {

// The grid of degrees, where the user picks what to hear and sets the base.
class DegreeGrid {
public:
    DegreeGrid(const LanguageTexts& texts, GridBox& grid, ScalePlayer& player, StructureGrid& structure,
               StudyPanel& study, MartyriaPicker& martyria);

    // Selects the degree alone, and shows its martyria.
    void Select(int degree);

private:
    void Release();

    GridBox& grid_;
    ScalePlayer& player_;
    StudyPanel& study_;
    MartyriaPicker& martyria_;
};

}  // namespace zentrova::scales
