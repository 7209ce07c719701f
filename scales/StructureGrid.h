#pragma once

#include "scales/Controls.h"
#include "scales/LanguageTexts.h"
#include "scales/ScaleBook.h"

namespace zentrova::scales {

constexpr Color PassColor = 0xC0FFC0;
constexpr Color FailColor = 0xC0C0FF;

// The base marker, the systems list, and the grid that shows the structure test under the intervals.
class StructureGrid {
public:
    StructureGrid(const LanguageTexts& texts, const ScalesControls& controls, ScaleBook& book);

    // The base and the system that the current scale has stored.
    void ShowStored();
    // Makes the degree grid's current degree the base, and imposes the first system that fits.
    void SetBase();
    void DomiTest();

private:
    void PlaceMarker();
    void Impose(int system);
    void ApplySystem();

    const LanguageTexts& texts_;
    const ScalesControls& controls_;
    ScaleBook& book_;
    GridBox& grid_;
    ListBox& systems_;
};

}  // namespace zentrova::scales
