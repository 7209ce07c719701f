#pragma once

#include "core/Controls.h"

namespace zentrova {

// Every control of the main window, in the order of the control-text files.
const WindowDesign& MainWindowDesign();

// Sets what a design table cannot say: the stacking of the panels, the pictures' scales and the shape of the grids.
void InitLoad(Controls& ui);

}  // namespace zentrova
