/*
 * The labels and shapes laid over the page are set here from the mode, the cursor and the editor's
 * state. Show does it all anew when the page is drawn or the cursor moves, and stays out of the
 * way during playback, for which HandOver prepares the cursor mark. The order within Show matters,
 * since the syllable's visibility is taken from the cursor mark. The held label likewise comes
 * before its companion, which copies its colour and visibility, and DragHeld then places both.
 */
#include "editor/Markers.h"

#include "common/Text.h"
#include "editor/Edits.h"
#include "editor/ModeKinds.h"
#include "editor/SignPlacing.h"

namespace zentrova {
namespace {

constexpr Color FollowPointerColor = 0x00FFFF;
constexpr Color DraggedSyllableColor = 0x0000FF;

void Letter(TextLabel& label, const std::string& text, const FontStyle& font) {
    if (label.TextStyle() != font) label.SetFont(font);
    label.SetCaption(text);
}

}  // namespace

Markers::Markers(Core& core, PageView& view, Cursor& cursor, const EditorState& editor)
    : ui_(core.Ui),
      state_(core.State),
      score_(core.Work.Doc.Score),
      parameters_(core.Params),
      prefs_(core.Params.Prefs),
      view_(view),
      geometry_(view.Geometry()),
      cursor_(cursor),
      editor_(editor) {
    view.PageDrawn += [this] { Show(); };
    // During playback Show does nothing, so without this the mark would stay where it stood on the
    // page before.
    view.PageTurned += [this] {
        if (state_.InPlayback()) cursorMark_.Hide();
    };
    cursor.Moved += [this] { Show(); };
}

void Markers::Show() {
    if (state_.InPlayback()) return;
    const Mode mode = state_.InteractionMode;
    ShowCursor(mode);
    ShowSyllable(mode);
    ShowHand(mode);
    ShowSelection(mode);
}

// ModeBrowse is passed whatever the real mode is, which clears the hand and the selection.
// ShowCursor has to come first, as the caption it sets is the one kept below; a martyria or an
// unmarked cursor leaves the mark empty.
void Markers::HandOver() {
    ShowCursor(ModeBrowse);
    ShowHand(ModeBrowse);
    ShowSelection(ModeBrowse);
    lyric_.SetCaption("");
    Letter(cursorMark_, cursor_.IsMarked() && !cursor_.Char().IsMartyria() ? cursorMark_.Caption() : "",
           geometry_.NeumeFont);
    cursorMark_.SetForeColor(FollowPointerColor);
    cursorMark_.Show();
}

void Markers::ShowCursor(Mode mode) {
    const ScoreChar& character = cursor_.Char();
    const bool chosen = IsAnyOf(mode, {ModeCharSelected, ModeAttachDrag}) || IsPlacing(mode) ||
                        (mode == ModeVariantPick && state_.ReturnMode == ModeCharSelected);
    const UserColor passing = character.SignCount > 0 ? UserColor::CursorWithSigns : UserColor::Cursor;
    Letter(cursorMark_, GlyphText(character.Code), geometry_.FontOf(character.Code));
    cursorMark_.SetForeColor(prefs_.Colors(chosen ? UserColor::Selected : passing));
    cursorMark_.Move(cursor_.Place());
    // A disabled mark is the state from which Blink starts with the lit phase. In these modes the
    // sign, the character or the syllable is what the user works on, not the mark.
    cursorMark_.SetEnabled(!IsAnyOf(mode, {ModeSignSelected, ModeSignDrag, ModeCharDrag}) && !IsLyric(mode));
    cursorMark_.SetVisible(cursor_.IsMarked() && mode != ModeCompositeEditor);
}

void Markers::ShowSyllable(Mode mode) {
    const ScoreChar& character = cursor_.Char();
    const Lettering lettering = SyllableLettering(view_.Content(), cursor_.Index());
    Letter(lyric_, character.Code == Glyph::InlineText ? character.Syllable : Trim(character.Syllable), lettering.Font);
    lyric_.SetForeColor(prefs_.Colors(UserColor::LyricMark));
    lyric_.Move(lettering.At);
    lyric_.SetVisible(cursorMark_.Visible() && !character.IsMartyria() &&
                      (IsLyric(mode) || state_.ReturnMode != ModeCharSelected));
}

// The phase has no field of its own: it is read back from whether the cursor mark is enabled. The
// syllable and the mark change together.
void Markers::Blink() {
    const Color lit = state_.InteractionMode == ModeLyricDrag ? DraggedSyllableColor : Black;
    const bool light = !cursorMark_.Enabled();
    lyric_.SetForeColor(light ? lit : prefs_.Colors(UserColor::LyricMark));
    cursorMark_.SetEnabled(light);
}

void Markers::ShowHand(Mode mode) {
    const Hand& hand = editor_.Hand;
    const ScoreChar& character = cursor_.Char();
    const int slot = editor_.Selection.SignIndex;
    // Only a held character with signs or a block of several characters brings the companion back,
    // so it must not linger from the hand before.
    companion_.Hide();
    if (HoldsGlyph(mode)) {
        ShowGlyph(hand.PickedCode, geometry_.NeumeFont, UserColor::HeldChar);
    } else if (HoldsSign(mode)) {
        ShowGlyph(hand.PickedCode, geometry_.NeumeFont, UserColor::HeldSign);
    } else if (HoldsChar(mode)) {
        ShowChar(hand.HeldChar, mode == ModeCopyHeld ? UserColor::LyricMark : UserColor::HeldChar);
    } else if (HoldsBlock(mode) && !hand.BlockBuffer.empty()) {
        ShowBlock();
    } else if (mode == ModeCharDrag) {
        // In a drag the cursor character itself is what moves, so the held label repeats it.
        ShowGlyph(character.Code, geometry_.FontOf(character.Code), UserColor::Cursor);
    } else if (IsAnyOf(mode, {ModeSignSelected, ModeSignDrag}) && InRange(slot, 1, character.SignCount)) {
        ShowGlyph(character.Signs[slot].Code, geometry_.SignFont(character, slot),
                  mode == ModeSignDrag ? UserColor::CursorWithSigns : UserColor::Selected);
    } else {
        held_.Hide();
    }
    // This comes last because DragHeld reads the caption, font and visibility just set.
    DragHeld(cursor_.Place() + RestingOffset(mode));
}

// The glyph is shown without regard to the mode: a sign where it would fit on the cursor
// character, another glyph where an insertion would rest.
void Markers::Preview(int code) {
    const bool sign = parameters_.Chars.CharTraits(code).IsSign();
    ShowGlyph(code, geometry_.FontOf(code), sign ? UserColor::HeldSign : UserColor::HeldChar);
    held_.Move(cursor_.Place() +
               (sign ? FittingOffset(cursor_.Char(), code, parameters_, geometry_) : RestingOffset(ModeInsertHeld)));
}

void Markers::ShowGlyph(int code, const FontStyle& font, UserColor color) {
    Letter(held_, GlyphText(code), font);
    held_.SetForeColor(prefs_.Colors(color));
    held_.SetVisible(cursor_.IsMarked());
}

void Markers::ShowChar(const ScoreChar& character, UserColor color) {
    ShowGlyph(character.Code, geometry_.FontOf(character.Code), color);
    if (character.SignCount == 0) return;
    const AttachedSign& sign = character.Signs[1];
    // A label has a single font, so the mark for further signs is left out where the first sign is
    // lettered in the martyria font.
    const bool more = character.SignCount > 1 && !character.SignIsInMartyriaFont(1);
    ShowCompanion(GlyphText(sign.Code) + (more ? GlyphText(Glyph::More) : ""), geometry_.SignFont(character, 1),
                  {sign.Dx, sign.Dy});
}

void Markers::ShowBlock() {
    const std::vector<ScoreChar>& block = editor_.Hand.BlockBuffer;
    ShowGlyph(block.front().Code, geometry_.FontOf(block.front().Code), UserColor::HeldBlock);
    if (block.size() == 1) return;
    // The companion is lettered in the neume font, which does not suit a martyria, so the general
    // mark stands in for one.
    const int last = block.back().IsMartyria() ? Glyph::More : block.back().Code;
    ShowCompanion(GlyphText(Glyph::More) + GlyphText(last), geometry_.NeumeFont, {held_.Width(), 0});
}

void Markers::ShowCompanion(const std::string& text, const FontStyle& font, Point offset) {
    Letter(companion_, text, font);
    companion_.SetForeColor(held_.ForeColor());
    companion_.SetVisible(held_.Visible());
    companionOffset_ = offset;
}

// The result is relative to the cursor character. With an advance of 400 and a spacing of 60, an
// insertion rests 460 to its right. A selected sign rests at its own offset, and a dragged
// character, or a slot out of range, at zero.
Point Markers::RestingOffset(Mode mode) const {
    const ScoreChar& character = cursor_.Char();
    if (HoldsSign(mode) && !editor_.Hand.FitSign) return SignRestingOffset;
    if (HoldsSign(mode)) return FittingOffset(character, editor_.Hand.PickedCode, parameters_, geometry_);
    if (HoldsInsertion(mode)) return {geometry_.Advance(character.Code) + geometry_.Layout.SavedPreSpacing, 0};
    const int slot = editor_.Selection.SignIndex;
    if (mode == ModeCharDrag || !InRange(slot, 1, character.SignCount)) return {};
    return {character.Signs[slot].Dx, character.Signs[slot].Dy};
}

void Markers::DragHeld(Point to, int reach) {
    const Mode mode = state_.InteractionMode;
    // A held insertion would follow the cursor character, but a dragged character is the cursor
    // character, so there the one before it decides about the line.
    const ScoreChar& previous = score_[cursor_.Index() - (mode == ModeCharDrag ? 1 : 0)];
    // Reading the code from the label serves glyphs, characters and blocks alike. A caption in
    // another font is passed on as 0.
    const int code = held_.TextStyle() == geometry_.NeumeFont ? CodeOf(held_.Caption()) : 0;
    const bool newRow = held_.Visible() && (HoldsInsertion(mode) || mode == ModeCharDrag) &&
                        OpensLine(previous, code, reach, geometry_);
    held_.Move(to);
    // When the line would break, the held label stays under the mouse but disabled, and its copy
    // appears at the left margin one row below the cursor's.
    held_.SetEnabled(!newRow);
    if (newRow) {
        const Lines& lines = view_.LineTables();
        Letter(nextRow_, held_.Caption(), held_.TextStyle());
        nextRow_.SetForeColor(held_.ForeColor());
        nextRow_.Move(
            {geometry_.Layout.LeftMargin, geometry_.RowSlots(lines.RowOf(lines.LineOf(cursor_.Index())) + 1).TopY});
    }
    nextRow_.SetVisible(newRow);
    // The companion goes along to the next row if the copy is there.
    companion_.Move((newRow ? nextRow_ : held_).Position() + companionOffset_);
}

void Markers::ShowSelection(Mode mode) {
    const Selection& selection = editor_.Selection;
    if (mode != ModePictureExport) ui_.Shap(Shape::Export).Hide();

    LineShape& line = ui_.Lim(Limit::Selection);
    // The pressed character is limited to the score's length, since it is used as an index below.
    const int anchor = std::min(selection.SelFirst, score_.CharCount());
    // The line is drawn only when both its ends are on the page in view.
    line.SetVisible(mode == ModeSelectDrag && cursor_.IsMarked() && view_.PageOf(anchor) == view_.CurrentPage());
    if (line.Visible()) {
        const auto middle = [this](int index) {
            return view_.PlaceOf(index) + Point{geometry_.Advance(score_[index].Code) / 2, geometry_.NeumeHeight / 2};
        };
        line.SetEnds(middle(anchor), middle(cursor_.Index()));
    }

    const Lines& lines = view_.LineTables();
    const int page = view_.CurrentPage();
    const int lastOnPage = std::min(lines.LineSpans[lines.PageSpans(page).LastLine].Last, score_.CharCount());
    const bool banded = mode == ModeBlockSelected && selection.Banded;
    // The block is cut to the page in view. On a page holding 80 to 150, a block from 10 to 200
    // shows as 80 to 150, while one from 10 to 40 gives 80 and 40, and so no band. Passing 0 as
    // the last has the same effect.
    ShowBands(std::max(selection.SelFirst, lines.FirstCharOn(page)),
              banded ? std::min(selection.SelLast, lastOnPage) : 0);
}

// One band for the block's first row, one for its last, and one for all that lie between.
void Markers::ShowBands(int first, int last) {
    constexpr int pastRowNumbers = 504;
    constexpr int pageEnd = PageWidth - 120;
    const Lines& lines = view_.LineTables();
    const int rows = first > last ? 0 : lines.LineOf(last) - lines.LineOf(first) + 1;
    ui_.Shap(Shape::FirstBand).SetVisible(rows >= 1);
    ui_.Shap(Shape::LastBand).SetVisible(rows >= 2);
    ui_.Shap(Shape::MiddleBand).SetVisible(rows >= 3);
    if (rows == 0) return;

    const int top = geometry_.RowSlots(lines.RowOf(lines.LineOf(first))).TopY;
    const int pitch = geometry_.Layout.LineDistance;
    const int start = std::min(pastRowNumbers, geometry_.Layout.LeftMargin);
    const int end = score_[last].X + geometry_.Extent(score_[last]);
    // The extra pixel makes each band overlap the next, so no gap shows between them. Rows are
    // taken to lie one line distance apart.
    const auto lay = [&](Shape band, int left, int right, int firstRow, int rowCount) {
        ui_.Shap(band).SetBounds({left, top + firstRow * pitch, right - left, rowCount * pitch + TwipsPerPixel});
    };
    lay(Shape::FirstBand, score_[first].X, rows == 1 ? end : pageEnd, 0, 1);
    // With four rows and a pitch of 1000, the middle band starts 1000 below the first and is 2000
    // high, plus the pixel. The lower bound keeps the height from going negative when there is a
    // single row.
    lay(Shape::MiddleBand, start, pageEnd, 1, std::max(rows - 2, 0));
    lay(Shape::LastBand, start, end, rows - 1, 1);
}

void Markers::TempHelp(const std::string& hint) {
    hint_.SetCaption(hint);
    // The caption is set first because centring needs the width of the new text. The height on the
    // page is left to RaiseHintOver and LowerHintUnder.
    hint_.SetLeft((DesignScreenWidth - hint_.Width()) / 2);
    hint_.Show();
}

void Markers::RaiseHintOver(int y) {
    constexpr int clearance = 1200;
    hint_.SetTop(y - clearance);
}

void Markers::LowerHintUnder(int rowTop) {
    // Two line distances leave the row below the cursor's free as well: from a top of 5000 with a
    // distance of 900, the hint goes to 6800.
    hint_.SetTop(rowTop + 2 * geometry_.Layout.LineDistance);
}

}  // namespace zentrova
