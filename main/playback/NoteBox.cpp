/*
 * Fills the panel beside the cursor from the current performance and the score, and places it on
 * the page. ViewPAR is the full redraw: it finds the entry, places the box, clears the labels,
 * then writes about the neume's note or the martyria. Ctrl sets a flag that makes EntryShown pick
 * a neume's last note, and KeyUp drops it; Alt swaps the content for ViewCase. The martyria shown
 * for a note and the one that TakeMartyria hands out are composed by the same method.
 */
#include "playback/NoteBox.h"

namespace zentrova {
namespace {

// EntryIndex has to stay the last label: one added after it would be neither cleared nor wired for
// the mouse.
constexpr int LabelCount = static_cast<int>(NoteLabel::EntryIndex) + 1;
constexpr Color Warning = Rgb(192, 0, 0);
constexpr Color InMode = Rgb(0, 0, 192);

// A low degree's letter stands under its sign, so a sign from the other register has to change sides.
constexpr int LowRegisterEnd = 6;
constexpr int SignShift = 300;

// MartyriaOf gives shifts of -300, 0 and 300, which become tops of -204, -120 and 132.
int SignTop(int shift) {
    constexpr int raised = -204, level = -120, lowered = 132;
    return shift < 0 ? raised : shift > 0 ? lowered : level;
}

std::string PitchText(int moria) {
    if (moria < 0) return {};
    const TemperedPitch pitch = Temper(moria);
    return SignedText(moria / MoriaPerOctave) + " " + SemitoneNames[pitch.Note % SemitoneNames.size()] + " " +
           SignedText(pitch.Deviation);
}

}  // namespace

NoteBox::NoteBox(Core& core, PageView& view, Interpreter& interpreter)
    : ui_(core.Ui),
      panel_(core.Ui.SPanel(Panel::NoteBox)),
      score_(core.Work.Doc.Score),
      parameters_(core.Params),
      texts_(core.Texts),
      sounds_(core.Sounds),
      messages_(core.Messages),
      state_(core.State),
      chant_(core.Chant),
      view_(view),
      interpreter_(interpreter) {
    ui_.Par(NoteLabel::Heading).Click += [this] { panel_.Hide(); };
    panel_.MouseMove += [this](MouseEvent mouse) { MouseMoved(mouse.MovedBy(panel_.Position())); };
    // The labels pass their mouse moves to the panel, each adding its own position. The panel's
    // handler then adds the panel's, so that MouseMoved carries a place on the page from either
    // source.
    for (int index = 0; index < LabelCount; ++index) {
        TextLabel& label = ui_.Par(static_cast<NoteLabel>(index));
        label.MouseMove += [this, &label](MouseEvent mouse) { panel_.MouseMove(mouse.MovedBy(label.Position())); };
    }
}

void NoteBox::ViewPAR() {
    if (!IsOpen()) return;
    const auto entry = EntryShown(noteBoxLastFlag_);
    Place();
    Clear(FormText::NoteCharIndex);
    if (entry) ViewNote(*entry);
    if (score_[state_.CursorIndex].IsMartyria()) ViewMartyria(score_[state_.CursorIndex]);
}

void NoteBox::KeyDown(Modifiers keys) {
    if (!IsOpen() || keys.Shift || keys == Held::None) return;
    // The flag is set before either view reads it, so Ctrl with Alt tells of the last note.
    // exchange lets only the first Ctrl event redraw; repeats while the key is held would sound a
    // martyria's cue again.
    const bool changed = keys.Ctrl && !std::exchange(noteBoxLastFlag_, true);
    if (keys.Alt) {
        ViewCase();
    } else if (changed) {
        ViewPAR();
    }
}

void NoteBox::KeyUp() {
    noteBoxLastFlag_ = false;
    ViewPAR();
}

std::optional<ScoreChar> NoteBox::TakeMartyria() {
    // Errors are told but stop nothing: the last note at the cursor still gives its martyria, and
    // a character without a note gives none.
    if (interpreter_.Current().MelodyError()) messages_.Tell(FormText::MelodyHasErrors);
    panel_.Hide();
    const auto entry = EntryShown(true);
    return entry ? std::optional(MartyriaOf(interpreter_.Current().Entry(*entry))) : std::nullopt;
}

// Under the syllable, or over the neume where the window ends.
void NoteBox::Place() {
    constexpr int leftOfCursor = 1104, lowestUpperRow = 7200;
    const PageGeometry& geometry = view_.Geometry();
    const Point cursor = view_.PlaceOf(state_.CursorIndex);
    const int below = cursor.Y + geometry.LyricOffset() + TextHeight(geometry.LyricFont);
    // In the upper half only the cursor's row decides; otherwise the whole box has to end within
    // the page. Where it does not fit, its lower edge meets the cursor's row.
    const bool fitsBelow =
        view_.PageHalf() == Half::Upper ? cursor.Y <= lowestUpperRow : below + panel_.Height() <= PageHeight;
    panel_.Move({std::clamp(cursor.X - leftOfCursor, 0, PageWidth - panel_.Width()),
                 fitsBelow ? below : cursor.Y - panel_.Height()});
}

void NoteBox::ViewNote(int entry) {
    const SegEntry& note = interpreter_.Current().Entry(entry);
    const ScoreChar martyria = MartyriaOf(note);
    WriteHeading(parameters_.Scales.Name(note.Scale), Black);
    Write(NoteLabel::Degree, texts_.DegreeName(note.NamedDegree));
    Write(NoteLabel::Letter, GlyphText(martyria.Code));
    Write(NoteLabel::Sign, GlyphText(martyria.Signs[1].Code));
    ui_.Par(NoteLabel::Sign).SetTop(SignTop(martyria.Signs[1].Dy));
    Write(NoteLabel::Pitch, PitchText(note.Pitch));
    Write(NoteLabel::ScaleDegree, "(" + texts_.DegreeName(note.ScaleDegree) + ")");
    Write(NoteLabel::Steps, Steps());
    Write(NoteLabel::PitchShift, std::to_string(note.PitchShift));
    WriteNumber(NoteLabel::Duration, FormText::NoteDuration, note.Duration);
    WriteNumber(NoteLabel::Velocity, FormText::NoteVelocity, note.Velocity);
    WriteNumber(NoteLabel::EntryIndex, FormText::NoteEntryIndex, entry);
}

void NoteBox::ViewMartyria(const ScoreChar& martyria) {
    if (martyria.StatedDegree() == 0) return;
    WriteHeading(parameters_.Scales.Name(martyria.StatedScale()), Warning);
    Write(NoteLabel::Degree, texts_.DegreeName(martyria.StatedDegree()));
    const int index = state_.CursorIndex;
    // The performer does not check a martyria in this place, so there is no right or wrong to
    // sound.
    if (index == FirstOwnChar) return sounds_.Play(Cue::Default);

    const Performance& performance = interpreter_.Current();
    if (const int pause = performance.FirstEntry(index); pause != Performance::NoEntry) {
        WriteNumber(NoteLabel::Duration, FormText::PauseDuration, performance.Entry(pause).Duration);
        Write(NoteLabel::Velocity, texts_.FormTexts(FormText::PauseVelocity));
        WriteNumber(NoteLabel::EntryIndex, FormText::PauseEntryIndex, pause);
    }
    const MelodyProblem wrong{MelodyProblem::Kind::WrongMartyria, index};
    // A martyria is right only if the performance got as far as checking it. After an OutOfRange
    // at 40, one at 55 sounds as an error though no problem names it. Earlier wrong martyriae do
    // not count, as the performance goes on past them.
    const bool reached = std::ranges::none_of(performance.Problems, [index](const MelodyProblem& problem) {
        return problem.What != MelodyProblem::Kind::WrongMartyria && problem.Index < index;
    });
    sounds_.PlayAndWait(reached && std::ranges::count(performance.Problems, wrong) == 0 ? Cue::Stamp : Cue::Error);
}

void NoteBox::ViewCase() {
    using namespace FormText;
    const auto entry = EntryShown(noteBoxLastFlag_);
    if (!entry) return;
    const Performance& performance = interpreter_.Current();
    const SegEntry& note = performance.Entry(*entry);
    const TextTable& words = texts_.FormTexts;
    Clear(CaseCharIndex);
    WriteNumber(NoteLabel::EntryIndex, CaseEntryIndex, *entry);
    if (note.Scale != chant_.ChantScale) return WriteHeading(words(CaseOtherScale), Warning);

    WriteHeading(parameters_.ModeName(chant_.ChantMode), InMode);
    Write(NoteLabel::Degree, texts_.DegreeName(note.NamedDegree));
    Write(NoteLabel::Steps, Steps());
    if (note.Duration > Beat) Write(NoteLabel::Duration, words(CaseLongNote));
    // The first entry has none before it, so its arrival is measured from the degree of the
    // initial sign. With degrees 4, 5, 4 the arrival is 1 and the departure -1: from below, then
    // turning down.
    const int previous =
        *entry == 0 ? score_[performance.InitialSignChar].StatedDegree() : performance.Entry(*entry - 1).NamedDegree;
    const int arrival = note.NamedDegree - previous;
    const int departure = performance.Entry(*entry + 1).NamedDegree - note.NamedDegree;
    Write(NoteLabel::ScaleDegree, words(arrival > 0 ? CaseFromBelow : arrival < 0 ? CaseFromAbove : CaseSameDegree));
    if (arrival > 0) Write(NoteLabel::Pitch, words(departure > 0 ? CaseGoesOnUp : CaseTurnsDown));
    if (arrival < 0) Write(NoteLabel::Pitch, words(departure < 0 ? CaseGoesOnDown : CaseTurnsUp));
}

std::optional<int> NoteBox::EntryShown(bool lastNote) {
    const Performance& performance = interpreter_.Current();
    const int entry = lastNote ? performance.LastEntry(state_.CursorIndex) : performance.FirstEntry(state_.CursorIndex);
    // A character without entries gives NoEntry, for which Entry returns an empty one of kind
    // None. That case and rests and breaths thus need no test of their own.
    return performance.Entry(entry).Kind == EntryKind::Note ? std::optional(entry) : std::nullopt;
}

ScoreChar NoteBox::MartyriaOf(const SegEntry& entry) const {
    // The performer keeps the named degree within the scale's range, but a moved scale can carry
    // the other one beyond it, hence the clamp before the sign is looked up.
    const int named = entry.NamedDegree, sung = std::clamp(entry.ScaleDegree, 1, DegreeCount);
    const ScaleTable& scales = parameters_.Scales;
    const bool hasOwnSigns = entry.Scale > LastSignScale && scales.Has(entry.Scale);
    const int sign = hasOwnSigns ? scales.Scales[entry.Scale].Martyriai[named]
                                 : MartyriaSign(std::clamp(entry.Scale, FirstSignScale, LastSignScale), sung);
    // A note named 5 but sung as 8 has its sign raised by 300; one named 8 but sung as 5 has it
    // lowered by 300.
    const bool raised = named < LowRegisterEnd && sung >= LowRegisterEnd;
    const bool lowered = named > LowRegisterEnd && sung < LowRegisterEnd;

    ScoreChar martyria{.Code = -MartyriaLetter(named), .SignCount = 1, .Width = view_.Geometry().MartyriaWidth};
    martyria.Signs[0] = {ComposedMartyria, named, entry.Scale};
    martyria.Signs[1] = {sign, 0, raised ? -SignShift : lowered ? SignShift : 0};
    return martyria;
}

std::string NoteBox::Steps() const {
    const CharTrait& neume = parameters_.Chars.CharTraits(score_[state_.CursorIndex].Code);
    std::string steps;
    // The first argument is the count, so the step of note n is argument n + 1. A character
    // without notes gives an empty text.
    for (int note = 1; note <= NoteCount(neume); ++note)
        steps += (note > 1 ? " " : "") + SignedText(neume.Arg(note + 1));
    return steps;
}

void NoteBox::Clear(int indexText) {
    for (int index = 0; index < LabelCount; ++index) Write(static_cast<NoteLabel>(index), "");
    WriteNumber(NoteLabel::CharIndex, indexText, state_.CursorIndex);
}

void NoteBox::Write(NoteLabel label, const std::string& text) {
    ui_.Par(label).SetCaption(text);
}

void NoteBox::WriteNumber(NoteLabel label, int formText, int number) {
    Write(label, texts_.FormTexts(formText) + SignedText(number));
}

void NoteBox::WriteHeading(const std::string& text, Color color) {
    Write(NoteLabel::Heading, text);
    // Clear empties the text but leaves the color, so the color is set with each heading.
    ui_.Par(NoteLabel::Heading).SetForeColor(color);
}

}  // namespace zentrova
