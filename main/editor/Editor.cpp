#include "editor/Editor.h"

namespace zentrova {

struct Editor::Parts {
    Interaction& State;
};

Editor::Editor(Core& core, PageView&, Playback&) : parts_(new Parts{core.State}) {}
Editor::~Editor() = default;

void Editor::SetMode(Mode mode) {
    parts_->State.InteractionMode = mode;
}
void Editor::A4_MouseMove(const MouseEvent&) {}
void Editor::UnDoIt() {}
void Editor::InsertInlineText() {}
void Editor::Pick(int) {}
void Editor::InsertSignature(std::span<const ScoreChar>) {}
void Editor::HoldInitialSign(const ScoreChar&) {}
void Editor::ForgetEdits() {}
void Editor::ResetCursor(int) {}
void Editor::ResetView() {}

}  // namespace zentrova
