#pragma once

#include <string>
#include <vector>

namespace zentrova {

// Opens the print dialog as printing does, then its options and its printer's properties, and reads what they show.
std::vector<std::string> ReadPrintDialog();

}  // namespace zentrova
