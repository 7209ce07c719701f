#pragma once

#include "commands/Commands.h"
#include "commands/PageSetupPanel.h"

namespace zentrova {

constexpr const char* ControlTextsFileName = "Controls.DAT";

// The main program: its one window, and the parts that work it.
class ZERA {
public:
    // Throws a StartupFault when a file that the program needs is missing or damaged.
    ZERA(Application& application, const Settings& settings, const Texts& texts);
    ZERA(const ZERA&) = delete;
    ZERA& operator=(const ZERA&) = delete;

    // Reads the document, the last one unless another is named, and shows the window.
    void Start(const Path& document = {});

    // Each part is made after those that it stands on, and learns of a newly opened document in the same order.
    Window Form;
    zentrova::Core Core;
    PageView View;
    zentrova::Playback Playback;
    zentrova::Editor Editor;
    PageSetupPanel PageSetup;
    zentrova::Commands Commands;

private:
    void Connect();
    void LoadControlTexts();
};

}  // namespace zentrova
