/*
 * Takes commands from buttons, keys and the window's close request and passes them to the part
 * that carries them out. Each goes through Pb_Click, which asks whether the command is available,
 * closes what stands in its way, runs it and gives the focus back to the page. The tools, panels
 * and dialogs live in Parts, hidden from the header. The constructor also links parts that do not
 * know one another, such as the mode list and the rule editor.
 */
#include "commands/Commands.h"

#include "commands/CharBrowser.h"
#include "commands/CostingSheet.h"
#include "commands/DocumentChooser.h"
#include "commands/FloatingPanels.h"
#include "commands/RuleEditor.h"
#include "commands/SaveReminder.h"
#include "commands/ToolList.h"
#include "commands/WorkingAids.h"

namespace zentrova {
namespace {

// These leave the page, the mode and the open panels as they are, so nothing stands in their way.
bool IsAlwaysAvailable(Command command) {
    return command == Command::Exit || command == Command::Save;
}

}  // namespace

// Members are initialised in the order of declaration, and several take an earlier one: the
// chooser needs the documents, the mode list the scale picker, the attractions the mode list, and
// the tools the attractions. Reordering them would hand over objects that are not yet made.
struct Commands::Parts {
    bool IsAvailable(Command command) const;
    void ClearTheWay(Command command);
    void Run(Command command);
    void Justify();

    zentrova::Core& Core;
    PageView& View;
    zentrova::Playback& Playback;
    zentrova::Editor& Editor;

    FloatingPanels Dragging{Core};
    DocumentCommands Documents{Core, View, Editor};
    DocumentChooser Chooser{Core, Documents};
    zentrova::ScalePicker ScalePicker{Core, Editor};
    ModeList Modes{Core, Editor, ScalePicker};
    RuleEditor Rules{Core, Playback};
    AttractionOptions Attractions{Core, Playback, Editor, Modes};
    ToolList Tools{Core, View, Playback, Editor, Attractions};
    CostingSheet Costing{Core, View};
    CharBrowser Browser{Core, Editor};
    WorkingAids Aids{Core, Editor};
    SaveReminder Reminder{Core};
};

// A key, or a button on a floating panel, can ask for a command while the toolbar is put away or disabled.
bool Commands::Parts::IsAvailable(Command command) const {
    if (IsAlwaysAvailable(command)) return true;
    // While the page preview is open, nothing passes but the commands let through above.
    if (Core.Ui.Aset.Visible()) return false;
    // A disabled toolbar is the sign that playback is running. The two commands that can end it
    // must then still pass, or playback could not be stopped from here.
    const bool playing = !Core.Ui.SPanel(Panel::Toolbar).Enabled();
    return !playing || command == Command::PlaybackPanel || command == Command::EndPlayback;
}

// The composite editor and two of the panels keep the page disabled for as long as they are open.
void Commands::Parts::ClearTheWay(Command command) {
    if (IsAlwaysAvailable(command)) return;
    // Leaving the composite editor restores the mode it was entered from, so the command that
    // follows starts from there.
    if (Core.State.InteractionMode == ModeCompositeEditor) Editor.SetMode(Core.State.ReturnMode);
    Chooser.Close();
    // The aids are left open for their own command, which hands the decision to the editor's mode
    // change.
    if (command != Command::Aids) Aids.Close();
}

void Commands::Parts::Run(Command command) {
    switch (command) {
        case Command::Exit: return Documents.Exit();
        case Command::New: return Documents.New();
        case Command::Open: return Chooser.Show();
        case Command::Save: return Documents.Save();
        case Command::Print: return Documents.Print();
        case Command::PageSetup: return Editor.SetMode(ModePageSetup);
        case Command::Aids: return Editor.SetMode(ModeHelpPanel);
        case Command::ExportPicture: return Editor.SetMode(ModePictureExport);
        case Command::InlineText: return Editor.InsertInlineText();
        case Command::Undo: return Editor.UnDoIt();
        case Command::Justify: return Justify();
        case Command::Costing: return Costing.Xreosi();
        case Command::Tools: return Tools.Toggle();
        case Command::Browser: return Browser.Toggle();
        case Command::BrowserInsert: return Browser.HandOver(ModeInsertHeld);
        case Command::BrowserAttach: return Browser.HandOver(ModeAttachHeld);
        case Command::PlaybackPanel:
        case Command::EndPlayback: return Playback.TogglePanel();
        case Command::PlaySettings: return Playback.ToggleSettings();
        case Command::NoteBox: return Playback.ToggleNoteBox();
        case Command::Listen: return Playback.Listen();
        case Command::CopyMidi: return Playback.CopyMidiFile();
        case Command::PlayMidiFile: return Playback.PlayMidiFile();
        // The page is drawn again after the switch is turned over, so the order matters if the
        // page is to show the new state.
        case Command::Effects: Core.Sounds.SwitchedOff = !Core.Sounds.SwitchedOff; return View.ShowPage();
        case Command::Rearrange: Editor.ResetView(); return Core.Messages.Tell(FormText::Rearranged);
        case Command::Volume:
            if (!Core.App.StartVolumeControl()) Core.Messages.Tell(FormText::NoVolumeControl);
            return;
    }
}

void Commands::Parts::Justify() {
    View.JustifyLines();
    // Justifying can move characters between lines, so the cursor goes to the first character that
    // the tables now give for the current page.
    Editor.ResetCursor(View.LineTables().FirstCharOn(View.CurrentPage()));
}

Commands::Commands(Core& core, PageView& view, Playback& playback, Editor& editor)
    : parts_(std::make_unique<Parts>(core, view, playback, editor)) {
    // Any control's index can be read as a command, an option's as well as a button's. Comparing
    // the whole Id lets through those that truly belong to the command and skips the rest.
    for (Control* button : core.Ui.Form.Controls()) {
        const auto command = static_cast<Command>(button->Id().Index);
        if (button->Id() != Id(command)) continue;
        button->Click += [this, command] { Pb_Click(command); };
        button->MouseDown += [&core](MouseEvent) { core.Sounds.Play(Cue::Hpass); };
        button->MouseUp += [&core](MouseEvent) { core.Sounds.Play(Cue::Pass); };
    }
    // Closing the window takes the same path as the exit button, and nothing can block it, because
    // Exit is always available.
    core.Ui.Form.CloseRequested += [this] { Pb_Click(Command::Exit); };
    view.SetupApplied += [this] { parts_->Modes.DrawButton(); };
    parts_->Modes.ModeChanged += [this] { parts_->Rules.ShowRules(); };
    parts_->Aids.HelpTextsWanted += [this] {
        // This call runs its handlers before it returns, so the control texts are loaded again
        // first and the rule editor then sets its captions over them.
        ControlTextsRequested();
        parts_->Rules.ShowCaptions();
    };
}

// Defined here because the unique_ptr needs the complete Parts to destroy it, and the header only
// declares that type.
Commands::~Commands() = default;

void Commands::Pb_Click(Command command) {
    if (!parts_->IsAvailable(command)) return;
    parts_->ClearTheWay(command);
    parts_->Run(command);
    parts_->Core.Ui.A4.SetFocus();
}

void Commands::CloseAids() {
    parts_->Aids.Close();
}

void Commands::ListDocuments() {
    parts_->Chooser.ListDocuments();
}

}  // namespace zentrova
