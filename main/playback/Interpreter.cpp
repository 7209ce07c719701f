/*
 * Turns the score into a performance, notes the revision it was made from, and words the problems
 * found as messages. Make_SEG refreshes first, prepares all its reports, then shows them in turn.
 * Refresh is where the result is stored, and comparing revisions tells whether it still holds.
 */
#include "playback/Interpreter.h"

namespace zentrova {

Interpreter::Interpreter(Core& core, PageView& view)
    : ui_(core.Ui),
      work_(core.Work),
      parameters_(core.Params),
      texts_(core.Texts.FormTexts),
      messages_(core.Messages),
      chant_(core.Chant),
      view_(view) {}

const Performance& Interpreter::Make_SEG(const std::function<bool()>& wanted) {
    Refresh();
    for (const Report& report : Reports()) {
        // While a report waits the user may choose not to check the martyriae, or change the score, which the rest of
        // the reports would no longer be about, or end what asked for them.
        if (!SegReady() || (wanted && !wanted())) break;
        // Reports leaves these out if the option was set at the start; this catches it being set
        // while an earlier message was up.
        if (report.OfMartyria && ui_.Opt(Option::IgnoreMartyriae).Value()) continue;
        messages_.Tell(report.Text, report.Title);
    }
    // If the score changed during the messages, this interprets it again, silently, so that the
    // caller gets a performance of the present score.
    return Current();
}

const Performance& Interpreter::Refresh() {
    const PerformanceOptions options{ui_.SCheck(Check::BreathPauses).Value(),
                                     ui_.SCheck(Check::FirstAttractionTable).Value()};
    // The result replaces the member that earlier calls returned by reference, so a caller still
    // holding such a reference sees the new performance.
    performance_ = zentrova::Make_SEG(work_.Doc.Score, parameters_, options);
    revision_ = work_.Revision();
    // A scale of 0 leaves the earlier choice standing.
    if (performance_.ChantScale != 0) chant_.ChantScale = performance_.ChantScale;
    view_.SetInitialSignLine(view_.LineTables().LineOf(performance_.InitialSignChar));
    return performance_;
}

// Each report of a wrong martyria repeats those before it, so the last one lists them all.
std::vector<Interpreter::Report> Interpreter::Reports() const {
    using namespace FormText;
    std::vector<Report> reports;
    std::string martyriae;
    for (const MelodyProblem& problem : performance_.Problems) {
        switch (problem.What) {
            case MelodyProblem::Kind::NoInitialSign:
                reports.push_back({texts_(NoInitialSign.Title), Joined(texts_, NoInitialSign)});
                break;
            case MelodyProblem::Kind::OutOfRange:
                reports.push_back(
                    {texts_(OutOfRangeTitle), texts_(OutOfRangeOpening) + LineBreak + Joined(texts_, OutOfRange) +
                                                  PlaceText(problem.Index, OutOfRangeLine, OutOfRangeIndex) +
                                                  Joined(texts_, OutOfRangeAdvice)});
                break;
            case MelodyProblem::Kind::WrongMartyria:
                // This leaves the switch, not the loop, so problems of other kinds are still
                // reported.
                if (ui_.Opt(Option::IgnoreMartyriae).Value()) break;
                martyriae += LineBreak + Joined(texts_, WrongMartyria) +
                             PlaceText(problem.Index, WrongMartyriaLine, WrongMartyriaIndex) +
                             Joined(texts_, WrongMartyriaAdvice);
                reports.push_back({texts_(WrongMartyriaTitle), martyriae, true});
                break;
        }
    }
    return reports;
}

std::string Interpreter::PlaceText(int index, int lineText, int indexText) const {
    const Lines& lines = view_.LineTables();
    const int line = lines.LineOf(index);
    // The place in the line counts from 1: index 57 in a line that begins at 50 is number 8.
    return SignedText(index - lines.LineSpans[line].First + 1) + texts_(lineText) + SignedText(line) +
           texts_(indexText) + SignedText(index) + ").";
}

}  // namespace zentrova
