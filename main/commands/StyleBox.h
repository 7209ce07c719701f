#pragma once

#include <optional>

#include "layout/Preview.h"

namespace zentrova {

// The font box and the colour box of the page setup. They edit what was last pressed on the preview, or the colour last
// chosen in the list.
class StyleBox {
public:
    StyleBox(Core& core, Preview& preview);

    // Shows the first colour of the list.
    void Reset();

private:
    void ConnectColors();
    void ConnectFont();

    void EditFontSlot(int slot);
    void EditUserColor(int item);
    void ShowSampleOf(UserColor color);
    void ShowSample(const std::string& text, const FontStyle& font);

    Color& EditColor();
    Color SliderColor() const;
    void ShowColor();
    void ApplyColor(Color color);

    void ShowFont();
    void ApplyFont(const FontStyle& onPage);
    void StepFontSize(int tenths);

    Application& application_;
    Controls& ui_;
    Preferences& prefs_;
    Preview& preview_;
    // What is being edited: a font of the draft with its colour, or else one of the user's colours.
    std::optional<int> fontSlot_;
    UserColor userColor_ = UserColor::Page;
    // What the sample shows is of this font, drawn smaller where it would not fit.
    FontStyle sampleFont_;
    bool filling_ = false;
};

}  // namespace zentrova
