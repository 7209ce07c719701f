#pragma once

#include "commands/StyleBox.h"
#include "commands/TitleBox.h"
#include "editor/Editor.h"
#include "layout/Units.h"

namespace zentrova {

// The page setup as a whole: its preview, the layout values beside it, and the buttons that reset or accept it. Nothing
// reaches the document until it is accepted.
class PageSetupPanel {
public:
    PageSetupPanel(Core& core, PageView& view, Editor& editor);

    // Starts from the document's own setup.
    void Fill();

private:
    void ConnectValues();
    void ZOIset();
    void StepPreSpacing(int twips);
    void Show(const PageSetup& setup);
    void TakeDefaults();
    void Recall();
    void Accept();
    void TakeDraft();
    void Close();

    Controls& ui_;
    OpenDocument& work_;
    ParameterStore& store_;
    const Preferences& prefs_;
    const SoundEffects& sounds_;
    PageView& view_;
    Editor& editor_;
    Preview preview_;
    StyleBox styleBox_;
    TitleBox titleBox_;
    Unit measureUnit_ = Unit::Millimetres;
    // The size of neume that the score's gaps and offsets were set for.
    double laidOutNeumeSize_;
};

}  // namespace zentrova
