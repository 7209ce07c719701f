#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/TextFile.h"
#include "platform/Window.h"

// A control-text file gives a window's controls their faces, captions, tooltips and tags in one language. Each line is
// a label for the translator, a comma and the text; its position alone tells where the text goes.
namespace zentrova {

enum class TextProperty { FontName, Caption, ToolTipText, Tag };

struct ControlTextRow {
    ControlId Control;
    TextProperty Property;
    std::string_view DesignText;  // in UTF-8: what the control shows until a language's file is applied
};

using ControlTextTable = std::span<const ControlTextRow>;

void ApplyDesignTexts(const Window& window, ControlTextTable table);

// Applies as many rows as the file has lines. Without a file nothing changes.
void LoadCONTROLs(const Window& window, ControlTextTable table, const Path& file);

// The generator's two outputs, from the texts that the window's controls hold now.
struct ControlTextExport {
    TextLines MasterFile;
    TextLines TableSource;
};

// The opening of the table's source names the window's source file and the file that the loader reads.
ControlTextExport ExportControlTexts(const Window& window, const std::string& sourceName, const std::string& fileName);

}  // namespace zentrova
