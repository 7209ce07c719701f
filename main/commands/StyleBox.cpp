/*
 * Lets the user change the colour and font of one target at a time. A press on the preview or a
 * choice in the list sets the target, and ShowColor and ShowFont then fill the controls from it
 * with filling_ raised. The user's changes come back through ApplyColor and ApplyFont, which write
 * to the target, refill the controls and call Params2Aset on the preview. Font changes go to the
 * draft, while a user colour is written directly to the preferences.
 */
#include "commands/StyleBox.h"

#include <random>

#include "common/Quietly.h"
#include "layout/PageGeometry.h"

namespace zentrova {
namespace {

constexpr std::array ColorSliders{Scroller::Red, Scroller::Green, Scroller::Blue};

// Points on the page.
constexpr int SmallestSize = 4;
constexpr int SmallestDialogSize = 8;
constexpr int LargestSize = 72;

int RandomGlyph() {
    std::random_device source;
    return std::uniform_int_distribution(FirstGlyph, LastGlyph)(source);
}

}  // namespace

StyleBox::StyleBox(Core& core, Preview& preview)
    : application_(core.App),
      ui_(core.Ui),
      prefs_(core.Params.Prefs),
      preview_(preview),
      sampleFont_(ui_.Label(Legend::Sample).TextStyle()) {
    AddItems(ui_.List(Choice::ColorTargets), core.Texts.FormTexts, FormText::ColorTargets);
    preview_.Pressed += [this](int slot) { EditFontSlot(slot); };
    ui_.Label(Legend::Sample).Click += [this] { ShowSample(GlyphText(RandomGlyph()), sampleFont_); };
    ConnectColors();
    ConnectFont();
}

void StyleBox::Reset() {
    ui_.List(Choice::ColorTargets).SetListIndex(0);
    EditUserColor(0);
}

void StyleBox::ConnectColors() {
    ui_.List(Choice::ColorTargets).Click += [this] { EditUserColor(ui_.List(Choice::ColorTargets).ListIndex()); };
    ui_.Scom(Action::ColorDialog).Click += [this] {
        if (const auto chosen = application_.ChooseColor(EditColor())) ApplyColor(*chosen);
    };
    for (const Scroller which : ColorSliders) {
        ScrollBar& slider = ui_.Vpot(which);
        // Scrolling recolours just the swatch. The target and the preview wait for the Change
        // event.
        slider.Scroll += [this] { ui_.Label(Legend::Swatch).SetBackColor(SliderColor()); };
        slider.Change += [this, &slider] {
            if (filling_) return;
            // The guide lines are eight steps off the page's colour, so each part leaves room for that.
            constexpr int darkest = 8, lightest = 247;
            const Quietly quietly(filling_);
            // Values are negated parts, so the limits swap: 0 is moved to -8 and -255 to -247. The
            // guard is raised first because setting the value may raise Change again.
            slider.SetValue(std::clamp(slider.Value(), -lightest, -darkest));
            ApplyColor(SliderColor());
        };
    }
}

void StyleBox::ConnectFont() {
    ui_.Spin(Stepper::FontSize).SpinUp += [this] { StepFontSize(1); };
    ui_.Spin(Stepper::FontSize).SpinDown += [this] { StepFontSize(-1); };
    ui_.Scom(Action::FontDialog).Click += [this] {
        // With a user colour as the target there is no font to edit.
        if (!fontSlot_) return;
        const FontStyle font = preview_.Draft.FontSpecs[*fontSlot_].OnPage();
        if (const auto chosen = application_.ChooseFont(font, SmallestDialogSize, LargestSize)) ApplyFont(*chosen);
    };
    for (const Check box : {Check::Bold, Check::Italic}) {
        ui_.SCheck(box).Click += [this] {
            // ShowFont sets these boxes too, and its own settings must not be applied as edits.
            if (filling_ || !fontSlot_) return;
            FontStyle font = preview_.Draft.FontSpecs[*fontSlot_].OnPage();
            font.Bold = ui_.SCheck(Check::Bold).Value();
            font.Italic = ui_.SCheck(Check::Italic).Value();
            ApplyFont(font);
        };
    }
}

void StyleBox::EditFontSlot(int slot) {
    // A font slot and a list colour are never both the target, so the list loses its selection.
    ui_.List(Choice::ColorTargets).SetListIndex(ListBox::NoSelection);
    fontSlot_ = slot;
    ShowColor();
    ShowFont();
}

void StyleBox::EditUserColor(int item) {
    // An index outside the list's colours leaves the present target as it is.
    if (!InRange(item, 0, Preferences::ColorCount - 1)) return;
    // This has to precede ShowColor and ShowFont, which choose between font and user colour by
    // whether a slot is set.
    fontSlot_.reset();
    userColor_ = static_cast<UserColor>(Preferences::FirstColor + item);
    ui_.SPanel(Panel::TitleText).Hide();
    ShowColor();
    ShowFont();
    ShowSampleOf(userColor_);
}

void StyleBox::ShowSampleOf(UserColor color) {
    switch (color) {
        case UserColor::Page:
        // These two colours are papers, so they are shown as the sample's background with no text
        // on it.
        case UserColor::Preview: ShowSample("", {}); break;
        case UserColor::LineNumbers: ShowSample("28", PageGeometry{}.LineNumberFont); break;
        case UserColor::SampleText: ShowSample("p19", {Face::Text, 10}); break;
        default: ShowSample("8", {Face::Neumes, preview_.Draft.FontSpecs[FontSlot::Neumes].OnPage().Size}); break;
    }
}

void StyleBox::ShowSample(const std::string& text, const FontStyle& font) {
    TextLabel& sample = ui_.Label(Legend::Sample);
    // The font is kept as asked for, before fitting. The next click on the sample then fits from
    // the full size instead of shrinking an already reduced one.
    sampleFont_ = font;
    sample.SetFont(FitSample(text, font, sample.Bounds()));
    sample.SetCaption(text);
}

// Returns a reference, so that ApplyColor can assign through it to either the draft or the
// preferences.
Color& StyleBox::EditColor() {
    return fontSlot_ ? preview_.Draft.FontSpecs[*fontSlot_].Color : prefs_.Colors(userColor_);
}

// A slider's value is the negated part, so that up is brighter.
Color StyleBox::SliderColor() const {
    return Rgb(-ui_.Vpot(Scroller::Red).Value(), -ui_.Vpot(Scroller::Green).Value(), -ui_.Vpot(Scroller::Blue).Value());
}

void StyleBox::ShowColor() {
    const Quietly quietly(filling_);
    const Color color = EditColor();
    ui_.Vpot(Scroller::Red).SetValue(-Red(color));
    ui_.Vpot(Scroller::Green).SetValue(-Green(color));
    ui_.Vpot(Scroller::Blue).SetValue(-Blue(color));
    ui_.Label(Legend::Swatch).SetBackColor(color);
    // The preview's own paper is shown only while its colour is being edited. Otherwise the sample
    // lies on the page colour, also for fonts.
    const bool previewPaper = !fontSlot_ && userColor_ == UserColor::Preview;
    ui_.Label(Legend::Sample).SetBackColor(prefs_.Colors(previewPaper ? UserColor::Preview : UserColor::Page));
    ui_.Label(Legend::Sample).SetForeColor(color);
}

void StyleBox::ApplyColor(Color color) {
    EditColor() = color;
    ShowColor();
    preview_.Params2Aset();
}

void StyleBox::ShowFont() {
    const Quietly quietly(filling_);
    // The neumes have a size, but only one face and style.
    const bool isText = fontSlot_ && *fontSlot_ != FontSlot::Neumes;
    ui_.Scom(Action::FontDialog).SetEnabled(isText);
    ui_.SCheck(Check::Bold).SetVisible(isText);
    ui_.SCheck(Check::Italic).SetVisible(isText);
    ui_.Spin(Stepper::FontSize).SetVisible(fontSlot_.has_value());
    if (!fontSlot_) {
        ui_.Label(Legend::FontName).SetCaption("");
        ui_.Label(Legend::FontSize).SetCaption("");
        return;
    }

    FontStyle font = preview_.Draft.FontSpecs[*fontSlot_].OnPage();
    // Rebuilding the style from face and size alone drops any other name, bold or italic the slot
    // may hold.
    if (!isText) font = {Face::Neumes, font.Size};
    ui_.Label(Legend::FontName).SetCaption(font.Name);
    // Rounded to a tenth of a point, the step of the size buttons: 11.96 is shown as 12.
    ui_.Label(Legend::FontSize).SetCaption(DecimalText(Round(font.Size * 10) / 10.0));
    ShowSample("B", font);
    ui_.SCheck(Check::Bold).SetValue(font.Bold);
    ui_.SCheck(Check::Italic).SetValue(font.Italic);
    if (isText) ui_.Txt(Field::TitleText).SetFontName(font.Name);
}

void StyleBox::ApplyFont(const FontStyle& onPage) {
    if (!fontSlot_) return;
    PageSetup& draft = preview_.Draft;
    FontSpec& font = draft.FontSpecs[*fontSlot_];
    // The draft holds half the size seen on the page, so 12 points are stored as 6.
    const auto size = static_cast<float>(onPage.Size / 2);
    if (*fontSlot_ == FontSlot::Neumes) {
        // Neumes take just the size from the chosen style, and the whole draft is passed because
        // more than the font slot is involved.
        ResizeNeumes(draft, size);
    } else {
        // The colour is read from the old font before the assignment replaces it, so a change of
        // font keeps the colour.
        font = {onPage.Name.substr(0, FontNameLength), size, onPage.Bold, onPage.Italic, font.Color};
    }
    // Slots below the count are titles. Their width changes with the font, so their position is
    // worked out again before the preview is updated.
    if (*fontSlot_ < TitleSlot::Count) CentreTitle(draft, *fontSlot_);
    ShowFont();
    preview_.Params2Aset();
}

// Works in whole tenths so that repeated steps do not drift: 12 points become 120, then 121, then
// 12.1. Each direction tests only its own limit. From 72 a step up gives 721 and is refused, while
// a size of 80 can still be stepped down.
void StyleBox::StepFontSize(int tenths) {
    if (!fontSlot_) return;
    FontStyle font = preview_.Draft.FontSpecs[*fontSlot_].OnPage();
    const int wanted = Round(font.Size * 10) + tenths;
    if (tenths < 0 ? wanted < SmallestSize * 10 : wanted > LargestSize * 10) return;
    font.Size = wanted / 10.0;
    ApplyFont(font);
}

}  // namespace zentrova
