#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

using TextLines = std::vector<std::string>;

// Lines are written with CR LF, and read with either that or LF alone.
TextLines SplitLines(const Bytes& content);
Bytes JoinLines(const TextLines& lines);

std::optional<TextLines> ReadLines(const Path& file);

}  // namespace zentrova
