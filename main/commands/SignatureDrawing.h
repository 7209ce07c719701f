#pragma once

#include <span>

#include "core/Score.h"
#include "platform/Surface.h"

namespace zentrova {

// Draws a mode's signature in the middle of an area, as large as it can be shown whole.
void DrawSignature(Surface& surface, Rect area, std::span<const ScoreChar> signature, Color ink, Color signColor);

}  // namespace zentrova
