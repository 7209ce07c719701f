/*
 * Keeps a working genus of three intervals and writes it, whole or in part, into the shown row
 * from the selected interval on. Presets, stepping and rotation replace the working genus through
 * Show, which also renews the button captions. The writing buttons all end in Write, which hands
 * the new row to the interval grid.
 */
#include "scales/GenusPanel.h"

namespace zentrova::scales {
namespace {

constexpr std::array IntervalButtons{Command::FirstInterval, Command::SecondInterval, Command::ThirdInterval};

void OnLeftRelease(Button& button, std::function<void()> action) {
    button.MouseUp += [action = std::move(action)](MouseEvent mouse) {
        if (mouse.Button == MouseButton::Left) action();
    };
}

void OnOtherPress(Button& button, std::function<void()> action) {
    button.MouseDown += [action = std::move(action)](MouseEvent mouse) {
        if (mouse.Button != MouseButton::Left) action();
    };
}

}  // namespace

GenusPanel::GenusPanel(const ScalesControls& controls, const ScaleBook& book, IntervalGrid& intervals)
    : controls_(controls), book_(book), intervals_(intervals), genera_(controls.Lista(List::Genera)) {
    for (const GenusPreset& preset : GenusPresets) genera_.AddItem(Ansi(preset.Name));
    genera_.Click += [this] {
        if (genera_.ListIndex() != ListBox::NoSelection) Show(GenusPresets[genera_.ListIndex()].Intervals);
    };

    for (int place = 0; place < std::ssize(IntervalButtons); ++place) ConnectInterval(place);
    OnLeftRelease(controls.Kpb(Command::Tone), [this] { Write(std::array{ToneMoria}); });
    OnOtherPress(controls.Kpb(Command::Tone), [this] { ToggleTone(); });
    OnLeftRelease(controls.Kpb(Command::WriteGenus), [this] { WriteAll(); });
    controls.Kpb(Command::RotateGenus).Click += [this] { Show(RotateGenus(genus_)); };
}

void GenusPanel::ConnectInterval(int place) {
    Button& button = controls_.Kpb(IntervalButtons[place]);
    // The genus is read at the moment of release, so the button writes the value that its caption
    // shows.
    OnLeftRelease(button, [this, place] { Write(std::array{genus_[place]}); });
    OnOtherPress(button, [this, place] {
        // The presets after the free genus are fixed: while one of them is chosen, this press does
        // nothing.
        if (genera_.ListIndex() <= FreeGenus) Show(StepGenus(genus_, place));
    });
}

void GenusPanel::Show(const Genus& genus) {
    genus_ = genus;
    for (std::size_t place = 0; place < genus.size(); ++place) {
        controls_.Kpb(IntervalButtons[place]).SetCaption(std::to_string(genus[place]));
    }
}

void GenusPanel::ToggleTone() {
    withTone_ = !withTone_;
    controls_.Kpb(Command::Tone).SetForeColor(withTone_ ? ToneOnColor : ToneOffColor);
}

void GenusPanel::WriteAll() {
    std::vector<int> values(genus_.begin(), genus_.end());
    // The tone goes on top of the genus: the diatonic one writes 12, 10, 8 and then 12.
    if (withTone_) values.push_back(ToneMoria);
    Write(values);
}

void GenusPanel::Write(std::span<const int> values) {
    // A locked scale is refused here, although IntervalGrid::Edit would show the change. With no
    // interval selected, SelInterval is 0 and Overwritten returns the row unchanged.
    if (!book_.Locked()) intervals_.Edit(Overwritten(book_.Shown, book_.SelInterval, values));
}

}  // namespace zentrova::scales
