/*
 * Describes the page with its markers, the palette band with its three tabs, the editor for
 * composite signs and the toolbar. Each function returns a tree of controls that DesignRow
 * flattens, with bounds measured from the container. Much of it starts hidden or without a size,
 * ready to be shown and placed while the program runs. The starting state has to agree across
 * controls, as with the tab that looks chosen and the palette page that is visible.
 */
#include "zera/PanelDesigns.h"

namespace zentrova {
namespace {

using enum Style;
using Row = DesignRow;

constexpr Color HintColor = Rgb(255, 244, 200);
constexpr Color ChosenTabColor = Rgb(232, 200, 140);
// The page and the markers for signs on it share this size, so a sign shown in a marker is as
// large as one on the page.
constexpr double NeumeSize = 30;

Row NoteBox() {
    constexpr double MartyriaSize = 24;
    return Row(Panel::NoteBox, {2400, 2400, 3384, 1176}, Hidden | Border)
        .Ground(PaperColor)
        .Holding({
            Row(NoteLabel::EntryIndex, {1956, 924, 1404, 216}, Middle, SmallSize).Ink(QuietColor),
            Row(NoteLabel::CharIndex, {636, 924, 1320, 216}, Middle, SmallSize).Ink(QuietColor),
            Row(NoteLabel::Velocity, {1956, 492, 1404, 216}, Middle),
            Row(NoteLabel::Duration, {636, 492, 1320, 216}, Middle),
            Row(NoteLabel::ScaleDegree, {636, 276, 1320, 216}, Middle),
            Row(NoteLabel::Pitch, {1956, 276, 1404, 216}, Middle),
            Row(NoteLabel::Degree, {24, 780, 564, 336}, Centred | Middle, 11),
            Row(NoteLabel::Sign, {132, -120, 0, 0}, AutoSize, MartyriaSize).Ink(RubricColor),
            Row(NoteLabel::Letter, {132, -120, 0, 0}, AutoSize, MartyriaSize).Ink(RubricColor),
            Row(NoteLabel::Heading, {588, 12, 2784, 240}, Opaque | Centred | Middle, 8.5).Ground(BandColor),
            Row(NoteLabel::Steps, {636, 708, 1320, 216}, Middle),
            Row(NoteLabel::PitchShift, {1956, 708, 1404, 216}, Middle),
        });
}

Row TabStrip() {
    // The enumerator's number decides the place, so header 1 starts at 3964 and three of them fill
    // 3 * 3964 = 11892, the width of the strip. A further header would need a smaller width.
    const auto header = [](PaletteHeader which, Style look) {
        constexpr int Width = 3964;
        return Row(which, {Width * static_cast<int>(which), 0, Width, 312}, look | Centred | Middle, 9)
            .Ground(ChosenTabColor);
    };
    return Row(Panel::TabStrip, {0, 0, 11892, 312})
        .Ground(BandColor)
        .Holding({
            header(PaletteHeader::Signs, Plain),
            header(PaletteHeader::Neumes, Plain),
            header(PaletteHeader::Martyriae, Opaque),
        });
}

// The palette is taller than the page that shows it, and the slider covers the difference: 4440 -
// 1668 = 2772 is the furthest it can scroll. At that value the palette's lower edge meets the
// page's, so the range follows from the two heights and not from a number of its own.
Row MartyriaPage() {
    constexpr int PageHeight = 1668;
    constexpr int PaletteHeight = 4440;
    return Row(PalettePage::Martyriae, {0, 312, 11892, PageHeight})
        .Holding({
            Row(Canvas::Signature, {9144, 996, 1992, 672}, Border, 18).Ground(PaperColor),
            Row(Choice::Modes, {9144, 0, 2700, 624}),
            Row(Palette::Martyriae, {456, 0, 8664, PaletteHeight})
                .Ground(PaperColor)
                .Holding({
                    Row(Shape::MartyriaCell, {984, 0, 372, 444}, Inverting),
                }),
            Row(Fader::PaletteScroll, {0, 0, 456, 1692}, Vertical).Range({0, PaletteHeight - PageHeight, 0, 420}),
            Row(Action::ScaleAndBase, {11186, 996, 660, 324}, Plain, SmallSize),
            Row(Action::RuleEditor, {11186, 1332, 660, 324}, Plain, SmallSize),
            Row(Legend::ScaleAndBase, {9144, 672, 2700, 276}, Centred | Middle).Ink(LinkColor),
        });
}

// Place 6 has its top at 24 + 336 * 6 = 2040, and the buttons, 300 high, stand 36 apart. The last
// place in use, 18, ends at 6372, above the page number at 6456; place 19 would overlap it.
Row Tool(Command command, int place, std::string_view icon) {
    return Row(command, {24, 24 + 336 * place, 300, 300}).Icon(icon);
}

}  // namespace

// PageId belongs to none of the control enumerations, so the kind is given by hand. Markers, bands
// and the selection line have empty bounds here, as their places depend on what the page shows.
DesignRow PageBox() {
    return Row(ControlKind::PictureBox, PageId, {48, 48, 11892, 16812}, Disabled, NeumeSize)
        .Ground(PaperColor)
        .Holding({
            NoteBox(),
            Row(Marker::Hint, {3600, 4608, 0, 0}, AutoSize | Opaque, 8.5).Ink(DeskColor).Ground(HintColor),
            Row(Marker::Cursor, {}, AutoSize, NeumeSize),
            Row(Marker::Held, {}, AutoSize | Hidden, NeumeSize),
            Row(Marker::Lyric, {}, AutoSize, 10),
            Row(Marker::NextRow, {}, AutoSize | Hidden, NeumeSize).Ink(LinkColor),
            Row(Marker::Companion, {}, AutoSize | Hidden, NeumeSize).Ink(RubricColor),
            Row(Limit::Selection, {}, Hidden).Ink(LinkColor),
            Row(Shape::FirstBand, {}, Hidden | Hatched).Ink(LinkColor),
            Row(Shape::MiddleBand, {}, Hidden | Hatched).Ink(LinkColor),
            Row(Shape::LastBand, {}, Hidden | Hatched).Ink(LinkColor),
            Row(Shape::Export, {}, Hidden | Dashed).Ink(LinkColor),
        });
}

// The tab strip takes the top 312 and each page the 1668 below it, together the band's height of
// 1980. The three pages cover the same area, so only one may be visible at a time.
DesignRow PaletteBand() {
    return Row(Panel::PaletteBand, {48, 7152, 11892, 1980}, Hidden)
        .Ground(BandColor)
        .Holding({
            Row(PalettePage::Signs, {0, 312, 11892, 1668}, Hidden)
                .Holding({
                    Row(Palette::Signs, {36, 12, 11856, 1644})
                        .Ground(PaperColor)
                        .Holding({
                            Row(Shape::SignCell, {0, 0, 444, 536}, Inverting),
                        }),
                }),
            TabStrip(),
            MartyriaPage(),
            Row(PalettePage::Neumes, {48, 312, 11796, 1668}, Hidden)
                .Holding({
                    Row(Palette::Neumes, {24, 12, 11760, 1644})
                        .Ground(PaperColor)
                        .Holding({
                            Row(Shape::NeumeCell, {0, 0, 408, 536}, Inverting),
                        }),
                    Row(Palette::Variants, {24, 12, 2280, 1644}, Hidden)
                        .Ground(PaperColor)
                        .Holding({
                            Row(Shape::VariantCell, {0, 0, 456, 552}, Inverting).Ground(White),
                        }),
                }),
        });
}

// The hatching has the full size of the box, 2832 by 2340, so the two must be changed together.
DesignRow CompositeEditor() {
    constexpr double GlyphSize = 100.8;
    return Row(Canvas::Composite, {4728, 2850, 2832, 2340}, Hidden | Border, GlyphSize)
        .Ground(PaperColor)
        .Holding({
            Row(Legend::CompositeSign, {120, 0, 0, 0}, AutoSize, GlyphSize).Ink(RubricColor),
            Row(Shape::CompositeHatch, {0, 0, 2832, 2340}, Hatched).Ink(QuietColor),
        });
}

// The strip begins at 11940, where the page ends: 48 + 11892. Buttons are placed by their number
// and not by their order here, so Volume comes first in the list but stands seventh.
DesignRow Toolbar() {
    return Row(Panel::Toolbar, {11940, 0, 348, DesignScreenHeight})
        .Holding({
            Tool(Command::Volume, 6, "volume"),
            Tool(Command::Exit, 0, "exit"),
            Tool(Command::New, 1, "new"),
            Tool(Command::Open, 2, "open"),
            Tool(Command::Save, 3, "save"),
            Tool(Command::PageSetup, 4, "page-setup"),
            Tool(Command::Justify, 7, "justify"),
            Tool(Command::Print, 8, "print"),
            Tool(Command::Effects, 5, "effects"),
            Tool(Command::PlaybackPanel, 9, "playback"),
            Tool(Command::NoteBox, 10, "note-box"),
            Tool(Command::Browser, 11, "characters"),
            Tool(Command::InlineText, 12, "inline-text"),
            Tool(Command::ExportPicture, 13, "export-picture"),
            Tool(Command::Costing, 14, "costing"),
            Tool(Command::Aids, 15, "aids"),
            Tool(Command::Undo, 16, "undo"),
            Tool(Command::Tools, 17, "tools"),
            Tool(Command::Rearrange, 18, "rearrange"),
            Row(Fader::Page, {24, 6732, 300, 2148}, Vertical | Hidden).Range({1, 2, 1, 1}),
            Row(Legend::CurrentPage, {24, 6456, 300, 240}, Boxed, 7).Text("1").Ground(White),
            Row(Legend::PageCount, {24, 8916, 300, 240}, Boxed, 7).Text("1").Ground(BandColor),
        });
}

}  // namespace zentrova
