#pragma once

#include "editor/Modes.h"

namespace zentrova {

// Shows a neume large, with one variant's sign to be dragged into place. Any other mode closes it and changes nothing.
class CompositeEditor {
public:
    CompositeEditor(Core& core, Modes& modes);

    void MacroMake(int paletteCell, int variantRow);
    // Empties the variant, or gives an empty one its usual sign; then stores it.
    void ToggleSign();

private:
    void Listen(Control& control);
    void Drag(const MouseEvent& event);
    void Release(const MouseEvent& event);
    void ShowSign(const AttachedSign& sign);
    AttachedSign UsualSign() const;
    void FitWidth();
    void Store();
    void SetOpen(bool open);

    Controls& ui_;
    Parameters& parameters_;
    ParameterStore& store_;
    const SoundEffects& sounds_;
    Modes& modes_;
    PictureBox& box_ = ui_.Wpict(Canvas::Composite);
    TextLabel& sign_ = ui_.Label(Legend::CompositeSign);
    int paletteCell_ = FirstVariantCell;
    int variantRow_ = 1;
    std::optional<Point> grab_;
};

}  // namespace zentrova
