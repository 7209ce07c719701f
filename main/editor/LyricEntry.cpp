/*
 * Typing, deleting and walking all end in the cursor character's syllable. Write centres a new
 * text and Store passes it to the page editor. The fields before_ and touched_ belong to one
 * character, and Begin resets them when the mode is entered or the cursor goes to another neume.
 * The last vowel found is kept in keywordResult_, for a melisma to carry on.
 */
#include "editor/LyricEntry.h"

#include "common/Text.h"

namespace zentrova {

LyricEntry::LyricEntry(Core& core, const PageView& view, Playback& playback, Cursor& cursor, Modes& modes,
                       PageEditor& editor, LayoutProbe& probe)
    : score_(core.Work.Doc.Score),
      chars_(core.Params.Chars),
      texts_(core.Texts),
      sounds_(core.Sounds),
      messages_(core.Messages),
      keywordResult_(core.State.KeywordResult),
      view_(view),
      playback_(playback),
      cursor_(cursor),
      modes_(modes),
      editor_(editor),
      probe_(probe) {
    modes.Entered += [this](Mode mode) {
        if (mode == ModeLyricEntry) Begin();
    };
}

void LyricEntry::Start() {
    std::optional<int> start = cursor_.Index();
    if (!TakesText(cursor_.Char(), chars_)) start = NextNeume(score_, chars_, cursor_.Index(), Direction::Right);
    if (!start) start = NextNeume(score_, chars_, cursor_.Index(), Direction::Left);
    if (!start) return sounds_.Play(Cue::Error);

    // The cursor moves before the mode changes, because entering the mode runs Begin, which
    // remembers the syllable of the character it finds there.
    cursor_.MoveTo(*start);
    cursor_.BringIntoView();
    modes_.SetMode(ModeLyricEntry);
    if (!probe_.GreekLayoutActive()) messages_.Tell(FormText::LayoutNotGreek);
}

void LyricEntry::Discard() {
    if (touched_) Store(before_.Syllable, before_.SyllableDx);
    modes_.Return();
}

void LyricEntry::Type(char letter) {
    // An inline text that opens its line is an initial.
    const Lines& lines = view_.LineTables();
    const bool initial = cursor_.Char().Code == Glyph::InlineText &&
                         lines.LineSpans[lines.LineOf(cursor_.Index())].First == cursor_.Index();
    sounds_.Play(Cue::Type);
    // An initial starts from an empty text, so a new letter replaces the old one instead of
    // joining it.
    Write(WithLetter(initial ? "" : Trim(cursor_.Char().Syllable), letter));
}

void LyricEntry::Backspace() {
    std::string field = Trim(cursor_.Char().Syllable);
    if (field.empty()) return;
    field.pop_back();
    sounds_.Play(Cue::EpyT);
    Write(TrimRight(field));
}

void LyricEntry::Erase() {
    sounds_.Play(Cue::Hpass);
    Store("", cursor_.Char().SyllableDx);
    // The emptied syllable becomes the one that Discard puts back, and letters typed next get an
    // undo step of their own.
    Begin();
}

void LyricEntry::MoveSyllable(int offset) {
    editor_.SetSyllable(cursor_.Char().Syllable, offset, UndoStep::Own);
    modes_.SetMode(ModeLyricEntry);
}

void LyricEntry::Walk(Direction direction) {
    // Its kentemata sound first and take no new syllable, which is easily overlooked.
    if (Step(direction) && cursor_.Char().Code == Glyph::OligonOverKentemata) sounds_.Play(Cue::Default);
}

void LyricEntry::WalkInMelisma() {
    // Step has noted the vowel of the neume just left. An empty syllable does not overwrite it, so
    // it lasts over several neumes.
    if (Step(Direction::Right) && Trim(cursor_.Char().Syllable).empty()) Write(Trim(keywordResult_));
}

bool LyricEntry::Step(Direction direction) {
    const std::optional<int> next = NextNeume(score_, chars_, cursor_.Index(), direction);
    sounds_.Play(next ? Cue::Hpass : Cue::Error);
    if (!next) return false;
    GoTo(*next);
    cursor_.BringIntoView();
    playback_.ViewPAR();
    return true;
}

void LyricEntry::GoTo(int index) {
    if (index == cursor_.Index() || !TakesText(score_[index], chars_)) return;
    NoteVowel();
    cursor_.MoveTo(index);
    Begin();
}

void LyricEntry::Write(const std::string& field) {
    const ScoreChar& character = cursor_.Char();
    const PageGeometry& geometry = view_.Geometry();
    const bool centred = !field.empty() && character.Code != Glyph::InlineText;
    // With an advance of 400 and a text 240 wide the offset is 80. A text 500 wide gets -50 and
    // sticks out equally on both sides.
    const int offset = (geometry.Advance(character.Code) - TextWidth(field, geometry.LyricFont)) / 2;
    Store(field, centred ? offset : character.SyllableDx);
}

void LyricEntry::Store(const std::string& syllable, int offset) {
    // The first change that is accepted opens the undo step and later ones share it. A refused one
    // leaves touched_ as it was.
    if (editor_.SetSyllable(syllable, offset, touched_ ? UndoStep::Shared : UndoStep::Own)) touched_ = true;
}

void LyricEntry::NoteVowel() {
    const std::string syllable = Trim(cursor_.Char().Syllable);
    if (!syllable.empty()) keywordResult_ = texts_.FindKeyword(syllable);
}

void LyricEntry::Begin() {
    before_ = cursor_.Char();
    touched_ = false;
    NoteVowel();
}

}  // namespace zentrova
