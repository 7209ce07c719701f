#pragma once

#include <string_view>

#include "platform/Basics.h"

namespace zentrova {

// The name of a file that is called after a title. Whatever the title holds, the name has no folder part, is not
// hidden, and can be carried to any common file system.
Path SafeFileName(std::string_view title, std::string_view extension);

}  // namespace zentrova
