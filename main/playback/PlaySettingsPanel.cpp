/*
 * Shows one performance setting at a time on a single shared slider. Choosing a list entry, or
 * loading the preferences, puts that setting's range and value on the slider, and moving the
 * slider writes straight back into the preferences in memory. Here they are saved only when the
 * panel is closed.
 */
#include "playback/PlaySettingsPanel.h"

#include "common/Quietly.h"

namespace zentrova {

PlaySettingsPanel::PlaySettingsPanel(Core& core)
    : ui_(core.Ui), slider_(core.Ui.Pot(Fader::PlaySetting)), prefs_(core.Params.Prefs), store_(core.Store) {
    AddItems(ui_.List(Choice::PlaySettings), core.Texts.FormTexts, FormText::PlaySettings);
    ui_.List(Choice::PlaySettings).Click += [this] { ShowSetting(); };
    store_.PrefsLoaded += [this] { ShowSetting(); };
    slider_.Scroll += [this] { ShowValue(); };
    slider_.Change += [this] {
        ShowValue();
        // While filling_ is set the slider is being loaded, not moved by the user, so a Change
        // then must not write into the setting.
        if (PlayRange* setting = Selected(); setting != nullptr && !filling_) setting->Value = slider_.Value();
    };
    ui_.List(Choice::PlaySettings).SetListIndex(static_cast<int>(PlaySetting::AccentVelocity));
}

void PlaySettingsPanel::Toggle() {
    PanelBox& panel = ui_.SPanel(Panel::PlaySettings);
    panel.SetVisible(!panel.Visible());
    panel.BringToFront();
    if (!panel.Visible()) store_.FileOp(OpSavePrefs);
}

void PlaySettingsPanel::ShowSetting() {
    constexpr int tickCount = 10;
    const PlayRange* setting = Selected();
    if (setting == nullptr) return;
    const Quietly quietly(filling_);
    slider_.SetRange(setting->Min, setting->Max);
    slider_.SetValue(setting->Value);
    slider_.SetTickFrequency((setting->Max - setting->Min) / tickCount);
    ShowValue();
}

void PlaySettingsPanel::ShowValue() {
    ui_.Labl(Readout::SettingMin).SetCaption(std::to_string(slider_.Min()));
    ui_.Labl(Readout::SettingValue).SetCaption(std::to_string(slider_.Value()));
    ui_.Labl(Readout::SettingMax).SetCaption(std::to_string(slider_.Max()));
}

PlayRange* PlaySettingsPanel::Selected() {
    const int index = ui_.List(Choice::PlaySettings).ListIndex();
    // The list index is also the index into PlaySettings, so both must keep the same order. The
    // pointer leads into the preferences themselves, so writing through it changes the live
    // setting.
    return index == ListBox::NoSelection ? nullptr : &prefs_.PlaySettings.at(index);
}

}  // namespace zentrova
