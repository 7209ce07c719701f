#pragma once

#include "editor/PaletteCells.h"
#include "platform/Surface.h"

// The palettes as a printer's type case, drawn from the fonts and the parameter files.
namespace zentrova {

void DrawMartyriaPalette(Surface& surface, const Parameters& parameters);
void DrawNeumePalette(Surface& surface, const Parameters& parameters);
void DrawSignPalette(Surface& surface, const Parameters& parameters);
// Of a cell that has composites.
void DrawVariantPalette(Surface& surface, const Parameters& parameters, int paletteCell);

}  // namespace zentrova
