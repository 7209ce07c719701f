#pragma once

#include "zera/DesignRow.h"

// The controls that lie directly on the main window, each with what it holds. Within each, the order is that of the
// control-text files. Only numbers are given as texts here; the words come from data/texts/main-controls.txt.
namespace zentrova {

// PageDesign.cpp
DesignRow PageBox();
DesignRow PaletteBand();
DesignRow CompositeEditor();
DesignRow Toolbar();

// SetupDesign.cpp
DesignRow SettingsPanel();
DesignRow LayoutValuesPanel();
DesignRow PreviewBox();

// PlaybackDesign.cpp
DesignRow PlaybackPanel();
DesignRow PlaySettingsPanel();
DesignRow RuleEditorPanel();
DesignRow RuleTextPanel();

// DialogDesign.cpp
DesignRow ChooserPanel();
DesignRow AidsPanel();
DesignRow MessagePanel();
DesignRow BrowserPanel();
DesignRow ToolsPanel();
DesignRow ScaleAndBasePanel();
DesignRow CostingPanel();

}  // namespace zentrova
