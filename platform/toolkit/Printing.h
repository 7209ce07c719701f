#pragma once

#include <vector>

#include "platform/Driver.h"

namespace zentrova {

// Opens the print dialog as printing does, to write into the folder, then its options, its printer's properties and
// its file chooser, and reads what they show.
std::vector<Driver::DialogTexts> ReadPrintDialog(const Path& folder);

// Opens the print dialog as printing the job does, and reads where it starts.
Driver::PrintDialogStart ReadPrintDialogStart(const PrintJob& job);

}  // namespace zentrova
