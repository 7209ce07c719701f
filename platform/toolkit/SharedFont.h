#pragma once

#include <functional>
#include <map>

#include "platform/Font.h"

namespace zentrova {

struct Font::Shared {
    FontStyle Style;
    // What each control that has the font does when it changes.
    std::map<const void*, std::function<void()>> Users;
};

}  // namespace zentrova
