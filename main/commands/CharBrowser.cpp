/*
 * Lets the user leaf through the neume font with a scroll bar whose value is the character code.
 * Moving the bar picks that character in the editor and redraws it, and HandOver closes the panel
 * and switches the editor to the mode asked for.
 */
#include "commands/CharBrowser.h"

#include "commands/FloatingPanels.h"

namespace zentrova {
namespace {

constexpr Color SignColor = Rgb(128, 0, 0);
constexpr int GlyphMargin = 48;

}  // namespace

CharBrowser::CharBrowser(Core& core, Editor& editor)
    : ui_(core.Ui),
      chars_(core.Params.Chars),
      sounds_(core.Sounds),
      editor_(editor),
      codes_(ui_.Vpot(Scroller::Browser)) {
    codes_.Change += [this] { Browse(); };
    codes_.Scroll += [this] { Browse(); };
}

void CharBrowser::Toggle() {
    if (ui_.SPanel(Panel::Browser).Visible()) {
        sounds_.Play(Cue::Pass);
        ui_.SPanel(Panel::Browser).Hide();
        return;
    }
    ShowGlyph();
    ShowInFront(ui_, Panel::Browser);
    sounds_.PlayAndWait(Cue::Quest);
}

void CharBrowser::HandOver(Mode heldMode) {
    // The character is picked again because opening the panel shows a glyph without picking it.
    ui_.SPanel(Panel::Browser).Hide();
    editor_.Pick(codes_.Value());
    editor_.SetMode(heldMode);
}

void CharBrowser::Browse() {
    editor_.Pick(codes_.Value());
    ShowGlyph();
}

void CharBrowser::ShowGlyph() {
    const int code = codes_.Value();
    const std::string glyph = GlyphText(code);
    PictureBox& box = ui_.Wpict(Canvas::Browser);
    FontStyle font = box.TextStyle();
    // A glyph wider than the box less its margins is shrunk in proportion: width 900 in a room of
    // 600 gives two thirds of the size. The font is a copy, so the box keeps its own style for the
    // next glyph.
    if (const int width = TextWidth(glyph, font), room = box.Width() - 2 * GlyphMargin; width > room)
        font.Size = font.Size * room / width;

    const Point centred{(box.Width() - TextWidth(glyph, font)) / 2, (box.Height() - TextHeight(font)) / 2};
    box.Clear();
    box.DrawText(glyph, centred, font, chars_.CharTraits(code).IsSign() ? SignColor : Black);
    ui_.Labl(Readout::BrowserCode).SetCaption(std::to_string(code));
}

}  // namespace zentrova
