/*
 * Builds the window of the scales program, ties its parts together by events and runs it from
 * start to end. The constructor sets the texts and connects the events; Form_Load comes after it,
 * since selecting the first scale relies on the connected handlers to fill the window. A newly
 * selected scale reaches ShowScale, which brings the other parts up to date. With the export
 * argument the texts are written instead and Form_Load is not called.
 */
#include "scales/Tirvofrm.h"

#include <algorithm>
#include <cstdlib>

#include "common/Settings.h"
#include "platform/Files.h"
#include "scales/Staff.h"

namespace zentrova::scales {
namespace {

constexpr const char* ControlTextFileName = "Tirvoctrls.DAT";
// The diatonic scale, as two tetrachords with a tone between them.
constexpr int FirstScaleShown = 2;
constexpr int FirstSystemShown = 2;

}  // namespace

Tirvofrm::Tirvofrm(Application& application) : context_{application} {
    const std::string& language = context_.Texts.LangName;
    application.UseGreekDialogs(language == Language::Greek);
    controls_.Penta.SetScale(StaffScale);
    // Comes before LoadCONTROLs, so that the design's texts cannot overwrite those read from the
    // language's file.
    ApplyDesignTexts(window_, ScalesControlTexts());
    LoadCONTROLs(window_, ScalesControlTexts(), context_.Dirs.LanguageDir(language) / ControlTextFileName);
    Connect();
}

bool Tirvofrm::Form_Load() {
    // A faulty text file is reported and the start goes on, whereas a missing font or another
    // screen width ends it.
    if (const auto& file = context_.Texts.FaultyFile) {
        context_.App.ShowMessage(
            "A text file of the interface language is missing or damaged:" + std::string(LineBreak) + PathText(*file),
            window_.Caption());
    }
    // The staff and the martyriae are drawn in faces of the program's own.
    if (const auto font = context_.App.MissingFont({Face::Staff, Face::Martyriae})) {
        context_.Report(FormText::CannotStart, *font);
        return false;
    }
    scales_.Load_Scales();
    if (context_.App.ScreenWidth() != DesignScreenWidth) return false;

    scales_.Select(FirstScaleShown);
    // Must follow Select, whose ShowScale would otherwise impose the scale's stored system over
    // this one.
    controls_.Lista(List::Systems).SetListIndex(FirstSystemShown);
    controls_.Lista(List::Genera).SetListIndex(DiatonicGenus);
    study_.Redraw();
    window_.Show();
    controls_.Lista(List::Systems).SetFocus();
    controls_.MMC.Prepare();
    return true;
}

bool Tirvofrm::WriteControlTexts() const {
    const ControlTextExport output = ExportControlTexts(window_, "Tirvo.frm", ControlTextFileName);
    for (std::size_t row = 0; row < output.MasterFile.size(); ++row) context_.App.Beep();
    // Kept in a variable so that the second file is written even when the first fails.
    const bool hasMaster = ReplaceFile(context_.Dirs.LibDir / ControlTextFileName, JoinLines(output.MasterFile));
    return ReplaceFile(context_.Dirs.AppDir / "tTirvoctrl.TXT", JoinLines(output.TableSource)) && hasMaster;
}

void Tirvofrm::Connect() {
    scales_.Selected += [this] { ShowScale(); };
    scales_.Added += [this] { study_.Redraw(); };
    study_.Chosen += [this](int scale, int degree) {
        // The current scale is not loaded again. Another one is selected before the degree, since
        // ShowScale moves the degree to the scale's base.
        if (scale != book_.CurScale) scales_.Select(scale);
        degrees_.Select(degree);
        player_.MIDI_Play({degree, degree});
    };
    for (const Table table : {Table::Intervals, Table::Degrees, Table::Midi, Table::Structure}) {
        controls_.Grid(table).MouseDown += [this](MouseEvent) { controls_.Lista(List::Systems).SetFocus(); };
    }
    controls_.Kpb(Command::ShowStaff).Click += [this] { ShowStaff(true); };
    controls_.Kpb(Command::HideStaff).Click += [this] { ShowStaff(false); };
    controls_.Kpb(Command::End).Click += [this] { End(); };
    window_.CloseRequested += [this] { End(); };
}

void Tirvofrm::ShowScale() {
    martyria_.ShowSignScale();
    degrees_.Select(book_.BaseDegree());
    study_.FrameRow();
    structure_.ShowStored();
    intervals_.MidiParms();
    // Cleared first, because the drawing adds to what is on the staff and may stop early at a note
    // that has no place there.
    controls_.Penta.Clear();
    Πεντάγραμο(controls_.Penta, book_.Current(), context_.Texts);
}

void Tirvofrm::ShowStaff(bool shown) {
    controls_.Penta.SetVisible(shown);
    controls_.SPanel(Panel::Entry).SetVisible(!shown);
}

void Tirvofrm::End() {
    controls_.MMC.Close();
    context_.App.Quit();
}

int RunScalesProgram(Application& application) {
    Tirvofrm window(application);
    if (std::ranges::count(application.Arguments(), "--export-control-texts") > 0) {
        return window.WriteControlTexts() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return window.Form_Load() ? application.Run() : EXIT_FAILURE;
}

}  // namespace zentrova::scales
