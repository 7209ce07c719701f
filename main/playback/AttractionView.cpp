/*
 * Joins the pace options and the open document to the functions that write attraction signs and
 * describe the rules. Without a chosen pace nothing is written, while the description can still be
 * shown.
 */
#include "playback/AttractionView.h"

namespace zentrova {

AttractionView::AttractionView(Core& core, PageView& view, Interpreter& interpreter)
    : ui_(core.Ui),
      work_(core.Work),
      parameters_(core.Params),
      texts_(core.Texts),
      sounds_(core.Sounds),
      chant_(core.Chant),
      view_(view),
      interpreter_(interpreter) {}

void AttractionView::ApplyAttractions() {
    const auto pace = ChosenPace();
    if (!pace) return;
    const Performance& performance = interpreter_.Refresh();
    // The qualified name is needed, as the plain one would find this method. The document counts
    // as changed only if a sign was really added, though the sound plays either way.
    if (zentrova::ApplyAttractions(work_.Doc.Score, performance, parameters_, view_.Geometry(), *pace) > 0)
        work_.MarkChanged();
    sounds_.Play(Cue::Default);
}

void AttractionView::ShowAttractions() {
    const bool editing = ui_.SPanel(Panel::RuleEditor).Visible();
    ui_.SPanel(Panel::RuleText)
        .SetCaption(texts_.ModuleTexts(ModuleText::RulesCaption) + parameters_.ModeName(chant_.ChantMode));
    ui_.Txt(Field::RuleText)
        .SetText(DescribeAttractions(parameters_.RulesOf(chant_.ChantMode), texts_, ChosenPace(), editing));
}

std::optional<Pace> AttractionView::ChosenPace() const {
    if (ui_.Opt(Option::FastAttractions).Value()) return Pace::Fast;
    if (ui_.Opt(Option::SlowAttractions).Value()) return Pace::Slow;
    return std::nullopt;
}

}  // namespace zentrova
