#pragma once

#include "tools/Table.h"

// The files on which the main program lets the user hear a drum or an instrument. It writes the number to be heard
// straight into them: the drum's at bytes 72 and 75, the instrument's at byte 72, counted from 1.
namespace zentrova {

Bytes DrumAudition();
Bytes InstrumentAudition(const std::vector<TableRow>& phrase);

}  // namespace zentrova
