#pragma once

#include "core/PageSetup.h"

namespace zentrova {

// The factory layout with the titles and fonts of a table.
PageSetup ReadFactoryPage(const Path& file);

// The same page with equal margins, as a book has it.
PageSetup BookPage(PageSetup setup);

// Centres a title as the page setup does, or over the lines of a book page.
void SetTitle(PageSetup& setup, int slot, const std::string& text);

}  // namespace zentrova
