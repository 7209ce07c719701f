/*
 * Lets the mouse arrange a page setup on a preview of the page. A press picks a grip: a limit line
 * is found by its distance from the mouse, while titles and sample rows report presses on
 * themselves. Drag then turns each movement into a change of Draft, and Params2Aset shows
 * everything again from Draft. Release ends the drag. Places inside a control are turned into
 * places on the preview before Drag sees them.
 */
#include "layout/Preview.h"

namespace zentrova {
namespace {

constexpr int SecondRow = 2;
constexpr int SampleInset = 72;
// The sample rows count their own X in half twips, which makes the pre-spacing drag finer than the mouse.
constexpr int SampleUnitsPerTwip = 2;

// The opening of a piece, and a run of neumes that shows the pre-spacing.
constexpr std::array<unsigned char, 10> FirstSample{32, 32, 190, 32, 134, 32, 149, 32, 211, 126};
constexpr std::array<unsigned char, 13> SecondSample{125, 33, 35, 102, 67, 47, 125, 86, 76, 41, 69, 43, 88};

Canvas SampleCanvas(int row) {
    return row == SecondRow ? Canvas::SecondSample : Canvas::FirstSample;
}

PreviewText SampleLyrics(int row) {
    return row == SecondRow ? PreviewText::SecondLyrics : PreviewText::FirstLyrics;
}

bool IsNear(int place, int line) {
    // The reach is half open: a line at 1000 is taken from 940 up to 1059.
    constexpr int reach = 60;
    return place >= line - reach && place < line + reach;
}

}  // namespace

Preview::Preview(Core& core)
    : Draft(core.Work.Doc.Setup), ui_(core.Ui), prefs_(core.Params.Prefs), sounds_(core.Sounds) {
    ui_.Aset.MouseDown += [this](MouseEvent mouse) { PressLine(mouse.At); };
    ui_.Aset.MouseMove += [this](MouseEvent mouse) { Drag(mouse.At); };
    ui_.Aset.MouseUp += [this](MouseEvent) { Release(); };
    // The first values of PreviewText are the title slots themselves, which the cast here and the
    // test in ConnectText rely on.
    for (int slot = 0; slot < TitleSlot::Count; ++slot) ConnectText(static_cast<PreviewText>(slot));
    for (int row = 1; row <= SecondRow; ++row) {
        ConnectText(SampleLyrics(row));
        ConnectSampleRow(row);
    }
}

void Preview::ConnectText(PreviewText text) {
    TextLabel& label = ui_.Title(text);
    label.MouseDown += [this, text](MouseEvent mouse) {
        if (const int slot = static_cast<int>(text); slot < TitleSlot::Count) {
            Grab(Grip::Title, slot, mouse.At);
            Pressed(slot);
        } else {
            Grab(Grip::SampleLyrics, text == PreviewText::SecondLyrics ? SecondRow : 1, mouse.At);
            Pressed(FontSlot::Lyrics);
        }
    };
    // The mouse is given from the label's own corner, and the label moves with the drag, so its
    // position is read afresh at each movement.
    label.MouseMove += [this, &label](MouseEvent mouse) { Drag(mouse.At + label.Position()); };
    label.MouseUp += [this](MouseEvent) { Release(); };
}

void Preview::ConnectSampleRow(int row) {
    PictureBox& sample = ui_.Wpict(SampleCanvas(row));
    sample.MouseDown += [this, row](MouseEvent mouse) {
        Grab(Grip::SampleRow, row, mouse.At);
        Pressed(FontSlot::Neumes);
    };
    sample.MouseMove += [this, row, &sample](MouseEvent mouse) {
        if (row == SecondRow && mouse.Button == MouseButton::Right) {
            DragPreSpacing(mouse.At.X);
        } else {
            // X is halved to bring it to the scale of the position it is added to; DragPreSpacing
            // takes it unhalved, as Grab stored it.
            Drag(Point{mouse.At.X / SampleUnitsPerTwip, mouse.At.Y} + sample.Position());
        }
    };
    sample.MouseUp += [this](MouseEvent) { Release(); };
}

void Preview::PressLine(Point at) {
    const PageLayout& layout = Draft.Layout;
    // Where two lines cross, the top and bottom limits win over the left and right ones. No point
    // of grip is kept, because a limit is dragged by the mouse's own place.
    if (IsNear(at.Y, layout.TopMargin) || IsNear(at.Y, layout.BottomLimit)) {
        dragHandle_ = IsNear(at.Y, layout.TopMargin) ? Grip::TopMargin : Grip::BottomLimit;
        ui_.Aset.SetMousePointer(MousePointer::SizeNorthSouth);
    } else if (IsNear(at.X, layout.LeftMargin) || IsNear(at.X, layout.RightLimit)) {
        dragHandle_ = IsNear(at.X, layout.LeftMargin) ? Grip::LeftMargin : Grip::RightLimit;
        ui_.Aset.SetMousePointer(MousePointer::SizeWestEast);
    } else {
        ui_.Aset.SetMousePointer(MousePointer::Custom);
        return;
    }
    ui_.SPanel(Panel::TitleText).Hide();
}

// What the number means depends on the grip: a title slot, or a sample row from 1. The point is
// where the press fell within the control, and taking it away from later mouse places gives the
// control's new corner.
void Preview::Grab(Grip grip, int which, Point within) {
    ui_.Aset.SetFocus();
    ui_.Aset.SetMousePointer(MousePointer::Custom);
    dragHandle_ = grip;
    grabbed_ = which;
    grab_ = within;
}

void Preview::Drag(Point at) {
    PageLayout& layout = Draft.Layout;
    switch (dragHandle_) {
        case Grip::None: return;
        case Grip::TopMargin: DragTopMargin(layout, at.Y); break;
        case Grip::BottomLimit: DragBottomLimit(layout, at.Y); break;
        case Grip::LeftMargin: DragLeftMargin(layout, at.X); break;
        case Grip::RightLimit: DragRightLimit(layout, MeasureSamples(Draft), at.X); break;
        case Grip::Title: DragTitle(at - grab_); break;
        case Grip::SampleLyrics: DragSampleLyrics(layout, MeasureSamples(Draft), grabbed_, at.Y - grab_.Y); break;
        case Grip::SampleRow: DragSampleRow(layout, MeasureSamples(Draft), grabbed_, at.Y - grab_.Y); break;
    }
    Params2Aset();
}

// The part of a title that the mouse holds stays on the page, so that it can always be taken again.
void Preview::DragTitle(Point to) {
    TitleRecord& title = Draft.Titles[grabbed_];
    // Held 300 from its left end, a title follows a mouse at -50 only as far as X -300, where the
    // held point is at 0. A centred title moves up and down only, a symmetric one sideways only.
    if (title.Placement != TitlePlacement::Centred) title.X = std::clamp(to.X + grab_.X, 0, PageWidth) - grab_.X;
    if (title.Placement != TitlePlacement::Symmetric) title.Y = std::clamp(to.Y + grab_.Y, 0, PageHeight) - grab_.Y;
}

// The pre-spacing counts from nothing at each press.
void Preview::DragPreSpacing(int x) {
    constexpr int unitsPerTwip = 12;
    int& preSpacing = Draft.Layout.SavedPreSpacing;
    // Twelve units, or six twips of mouse movement, make one twip: from a press at 100, a mouse at
    // 160 asks for 5. The division drops the remainder, so the first 11 units to the left still
    // ask for 0.
    const int wanted = (x - grab_.X) / unitsPerTwip;
    if (wanted == preSpacing) return;
    preSpacing = std::max(wanted, 0);
    if (wanted < 0) {
        // Counting starts again from here, so that moving back to the right widens without first
        // making up the way gone too far.
        grab_.X = x;
        sounds_.PlayAndWait(Cue::Default);
    }
    dragHandle_ = Grip::None;
    Params2Aset();
}

void Preview::Release() {
    ui_.Aset.SetMousePointer(MousePointer::Arrow);
    dragHandle_ = Grip::None;
}

void Preview::Params2Aset() {
    ui_.Aset.SetBackColor(prefs_.Colors(UserColor::Preview));
    ui_.Label(Legend::NeumeMeasure).SetFont({Face::Neumes, Draft.FontSpecs[FontSlot::Neumes].Size});
    ShowLimits();
    for (int slot = 0; slot < TitleSlot::Count; ++slot) ShowTitle(slot);
    const SampleSizes sizes = MeasureSamples(Draft);
    for (int row = 1; row <= SecondRow; ++row) ShowSampleRow(row, sizes);
    Shown();
}

void Preview::ShowLimits() {
    const PageLayout& layout = Draft.Layout;
    ui_.Lim(Limit::Top).SetEnds({0, layout.TopMargin}, {PageWidth, layout.TopMargin});
    ui_.Lim(Limit::Bottom).SetEnds({0, layout.BottomLimit}, {PageWidth, layout.BottomLimit});
    ui_.Lim(Limit::Left).SetEnds({layout.LeftMargin, 0}, {layout.LeftMargin, PageHeight});
    ui_.Lim(Limit::Right).SetEnds({layout.RightLimit, 0}, {layout.RightLimit, PageHeight});
    // Covers the strip between the right limit and the right edge, and shrinks to no width when
    // the edge does not pass the limit.
    ui_.Shap(Shape::Overflow)
        .SetBounds({layout.RightLimit, layout.TopMargin, std::max(layout.RightEdge() - layout.RightLimit, 0),
                    layout.BottomLimit - layout.TopMargin});
}

void Preview::ShowTitle(int slot) {
    // An empty title needs some width to be seen and pressed.
    constexpr const char* emptyPlace = "        ";
    const TitleRecord& title = Draft.Titles[slot];
    TextLabel& label = ui_.Title(static_cast<PreviewText>(slot));
    label.SetFont(Draft.FontSpecs[slot].OnPreview());
    label.SetForeColor(Draft.FontSpecs[slot].Color);
    // The blanks go into the caption alone; the draft's text stays empty.
    label.SetCaption(title.Text.empty() ? emptyPlace : title.Text);
    label.SetBorder(title.Text.empty());
    label.Move({title.X, title.Y});
    // An empty title is only its border, which shows through a title under it: so it lies on top, where a press finds
    // it.
    if (title.Text.empty()) label.BringToFront();
}

void Preview::ShowSampleRow(int row, const SampleSizes& sizes) {
    const PageLayout& layout = Draft.Layout;
    const FontSpec& neumes = Draft.FontSpecs[FontSlot::Neumes];
    PictureBox& sample = ui_.Wpict(SampleCanvas(row));
    sample.SetBounds({layout.LeftMargin + SampleInset, SampleTop(layout, row),
                      layout.RightLimit - layout.LeftMargin - 2 * SampleInset, sizes.NeumeHeight});
    // Follows SetBounds, because the scale is taken from the new width: 9856 twips become 19712
    // units.
    sample.SetScale({0, 0, SampleUnitsPerTwip * sample.Width(), sample.Height()});
    sample.SetBackColor(prefs_.Colors(UserColor::Page));
    sample.Clear();
    int x = 0;
    for (const int code : row == SecondRow ? std::span<const unsigned char>(SecondSample) : FirstSample) {
        sample.DrawText(GlyphText(code), {SampleUnitsPerTwip * x, 0}, {Face::Neumes, neumes.Size}, neumes.Color);
        x += TextWidth(GlyphText(code), {Face::Neumes, neumes.OnPage().Size});
        // Each neume pushes the following ones on: with a pre-spacing of 5, the third stands 10
        // further right.
        if (row == SecondRow) x += layout.SavedPreSpacing;
    }

    const FontSpec& lyrics = Draft.FontSpecs[FontSlot::Lyrics];
    TextLabel& label = ui_.Title(SampleLyrics(row));
    label.SetFont(lyrics.OnPreview());
    label.SetForeColor(lyrics.Color);
    label.Move({sample.Left() + SampleInset, SampleLyricsTop(layout, sizes, row)});
}

}  // namespace zentrova
