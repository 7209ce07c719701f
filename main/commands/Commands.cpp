#include "commands/Commands.h"

namespace zentrova {

struct Commands::Parts {
    Controls& Ui;
    zentrova::Editor& Editor;
};

Commands::Commands(Core& core, PageView&, Playback&, Editor& editor) : parts_(new Parts{core.Ui, editor}) {}

Commands::~Commands() = default;

void Commands::Pb_Click(Command command) {
    if (command == Command::PageSetup) parts_->Editor.SetMode(ModePageSetup);
}

void Commands::CloseAids() {
    parts_->Ui.SPanel(Panel::Aids).Hide();
}

void Commands::ListDocuments() {}

}  // namespace zentrova
