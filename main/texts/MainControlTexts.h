#pragma once

#include "common/ControlTexts.h"

namespace zentrova {

// The main window's texts by their positions in Controls.DAT.
ControlTextTable MainControlTexts();

}  // namespace zentrova
