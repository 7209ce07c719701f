#pragma once

#include "platform/Application.h"

namespace zentrova {

// The maintainers' option: writes a master control-text file and its table from the window's design, and ends.
constexpr const char* ExportOption = "--export-control-texts";

// The whole of `Vosmir1L`, from its command line to its exit status.
int RunMainProgram(Application& application, const std::vector<std::string>& arguments);

}  // namespace zentrova
