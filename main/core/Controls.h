/*
 * Gives the controls of the main window typed names. Each enumeration stands for one control array
 * and its values are the indices in it, while the Id overload for that type adds the array's name.
 * Controls gathers the single controls and the arrays of one form, so handlers can write
 * SCheck(Check::HelpTexts) without knowing a name or number. An index is shared with the language
 * files, so changing one here would part a control from its texts.
 */
#pragma once

#include "platform/Window.h"

// The controls of the main window. The language files know them by the names and indices of their control arrays; the
// code knows them by these enumerations.
namespace zentrova {

// clang-format off
enum class Panel {
    // The numbers are written out because they have gaps. Without them PaletteBand would become 1
    // and the panels after it would shift too. A new panel takes the index its control has on the
    // form, not the next free number.
    Settings = 0, PaletteBand = 2, Aids = 3, Tools = 4, Reminder = 5, ScaleAndBase = 6, NoteBox = 7, Playback = 8,
    PlaySettings = 9, LayoutValues = 10, SettingsTitle = 11, TitleText = 12, Browser = 13, Costing = 14,
    RuleEditor = 15, RuleText = 16, Chooser = 30, Message = 44, TabStrip = 98, Toolbar = 99,
};
// The argument's type selects the array: Id(Panel::Tools) gives SPanel with index 4, while
// Id(Command::Tools) gives Pb with index 20. The cast is needed because a scoped enumeration does
// not convert to int by itself.
constexpr ControlId Id(Panel index) { return {"SPanel", static_cast<int>(index)}; }

enum class Frame {
    Color = 0, Aids = 1, Font = 2, Martyriae = 5, Attractions = 6, Costing = 7, Conditions = 8, Transport = 50,
    Speed = 52,
};
constexpr ControlId Id(Frame index) { return {"SFrame", static_cast<int>(index)}; }

enum class Command {
    // Equal names in two enumerations need not have equal numbers. Costing is 14 both here and in
    // Panel, but Aids is 15 here and 3 there, so never carry a number across.
    Exit = 0, New = 1, Open = 2, Save = 3, PageSetup = 4, Justify = 5, Print = 6, Effects = 7, PlaybackPanel = 8,
    NoteBox = 9, Volume = 10, Browser = 11, InlineText = 12, ExportPicture = 13, Costing = 14, Aids = 15, Undo = 19,
    Tools = 20, Rearrange = 21, PlaySettings = 22, Listen = 50, EndPlayback = 52, CopyMidi = 53, PlayMidiFile = 54,
    BrowserInsert = 80, BrowserAttach = 81,
};
constexpr ControlId Id(Command index) { return {"Pb", static_cast<int>(index)}; }

enum class Action {
    FontDialog = 0, CloseCosting = 1, ColorDialog = 2, ScaleAndBase = 3, AcceptSetup = 4, CancelSetup = 5,
    DefaultLayout = 9, CloseAids = 10, RecallSetup = 11, RuleEditor = 30, CloseRules = 31, StoreRule = 32,
    EraseRule = 33, MiddleAnswer = 40, LeftAnswer = 41, RightAnswer = 42, CancelChooser = 300, OpenChosen = 301,
    OpenDialog = 302,
};
constexpr ControlId Id(Action index) { return {"Scom", static_cast<int>(index)}; }

enum class Option {
    // One array holds several separate sets of choices, such as the title placements at 0 to 2,
    // the units at 15 to 18 and the attractions at 60 to 62.
    TitleCentred = 0, TitleFree = 1, TitleSymmetric = 2, NoReminder = 6, SoundReminder = 7, PeriodicReminder = 8,
    IgnoreMartyriae = 9, CheckMartyriae = 10, CharPrice = 12, TransparencyPrice = 13, RecordingPrice = 14,
    Millimetres = 15, Points = 16, Didot = 17, Twips = 18, Melody = 50, Ison = 51, Metronome = 52, NoAttractions = 60,
    FastAttractions = 61, SlowAttractions = 62,
};
constexpr ControlId Id(Option index) { return {"Opt", static_cast<int>(index)}; }

enum class Check {
    Bold = 0, Italic = 1, GlyphHints = 6, ModeHints = 7, ErrorMessages = 8, HelpTexts = 9, TabsByPassing = 10,
    TurnAtEdges = 11, Petaste = 12, Recording = 13, Transparencies = 14, MovingDown = 15, MovingUp = 16,
    PassingBeyond = 17, TurningBack = 18, ShortNotes = 19, FastOnly = 20, SlowOnly = 21, SpareCondition = 22,
    FirstAttractionTable = 24, Ison = 50, BreathPauses = 52, Metronome = 55, Eighths = 56, ReplaceFonts = 70,
};
constexpr ControlId Id(Check index) { return {"SCheck", static_cast<int>(index)}; }

enum class Field {
    TitleText = 0, FirstPage = 1, Price = 2, ReminderMinutes = 3, RuleText = 6, TopMargin = 11, BottomLimit = 12,
    LeftMargin = 13, RightLimit = 14, LineDistance = 15, BottomMargin = 16, TextDistance = 17, RightMargin = 18,
    RowsPerPage = 19, PreSpacing = 20,
};
constexpr ControlId Id(Field index) { return {"Txt", static_cast<int>(index)}; }

enum class Choice {
    Modes = 0, ColorTargets = 1, Scales = 2, BaseDegrees = 3, Tools = 4, RuleDegrees = 6, FileNames = 30,
    DocTitles = 31, Families = 50, Programs = 51, PlaySettings = 52,
};
constexpr ControlId Id(Choice index) { return {"List", static_cast<int>(index)}; }

enum class Legend {
    // The legends from TopMargin to LineDistance have the same indices as their fields, 11 to 15.
    // From BottomMargin to PreSpacing they lie 8 higher: the field is 16 and its legend 24.
    ScaleAndBase = 2, CompositeSign = 3, CurrentPage = 4, PageCount = 5, FirstPage = 7, NeumeMeasure = 8, Minutes = 10,
    TopMargin = 11, BottomLimit = 12, LeftMargin = 13, RightLimit = 14, LineDistance = 15, SetupAdvice = 16,
    Swatch = 17, FontName = 18, FontSize = 19, Sample = 20, Red = 21, Green = 22, Blue = 23, BottomMargin = 24,
    TextDistance = 25, RightMargin = 26, RowsPerPage = 27, PreSpacing = 28, Units = 29,
};
constexpr ControlId Id(Legend index) { return {"Label", static_cast<int>(index)}; }

enum class Readout {
    // Message is 44 here, in Panel and in Scroller, so the parts of the message box share one
    // index across three arrays.
    SettingMin = 0, SettingValue = 1, SettingMax = 2, ChannelCaption = 3, Speed = 4, VolumeCaption = 5,
    TransposeCaption = 6, GapCaption = 7, GapMin = 8, GapMax = 9, MidiFile = 10, BrowserCode = 11, Units = 12,
    Pages = 13, Cost = 14, Tax = 15, Total = 16, UnitsCaption = 17, PagesCaption = 18, CostCaption = 19,
    TaxCaption = 20, TotalCaption = 21, PriceCaption = 22, RuleAmount = 23, Channel = 24, FileNamesCaption = 25,
    RuleAmountCaption = 26, Transpose = 28, DocTitlesCaption = 29, Message = 44, PickUp = 55,
};
// This array's name differs from Legend's by a single letter, and both hold text labels. Mixing up
// the two strings would still compile but lead to another control.
constexpr ControlId Id(Readout index) { return {"Labl", static_cast<int>(index)}; }

enum class NoteLabel {
    Heading = 0, Degree = 1, Letter = 2, Sign = 3, Pitch = 4, ScaleDegree = 5, Steps = 6, Duration = 7, Velocity = 8,
    PitchShift = 9, CharIndex = 10, EntryIndex = 11,
};
constexpr ControlId Id(NoteLabel index) { return {"Par", static_cast<int>(index)}; }

enum class Marker { Cursor = 0, Held = 1, NextRow = 2, Lyric = 3, Companion = 4, Hint = 5 };
constexpr ControlId Id(Marker index) { return {"Pointer", static_cast<int>(index)}; }

enum class PreviewText {
    Title = 0, Subtitle = 1, RunningText = 2, PageNumber = 3, FirstLyrics = 4, SecondLyrics = 5,
};
constexpr ControlId Id(PreviewText index) { return {"Title", static_cast<int>(index)}; }

enum class PalettePage { Martyriae = 0, Neumes = 1, Signs = 2 };
constexpr ControlId Id(PalettePage index) { return {"SPan", static_cast<int>(index)}; }

enum class PaletteHeader { Martyriae = 0, Neumes = 1, Signs = 2 };
constexpr ControlId Id(PaletteHeader index) { return {"InLab", static_cast<int>(index)}; }

// The first three values match PalettePage and PaletteHeader, so one index finds a palette's page,
// header and picture. Variants has no counterpart in those two.
enum class Palette { Martyriae = 0, Neumes = 1, Signs = 2, Variants = 3 };
constexpr ControlId Id(Palette index) { return {"GrPic", static_cast<int>(index)}; }

enum class Canvas {
    Signature = 0, FirstSample = 1, SecondSample = 2, Browser = 3, Corners = 8, Composite = 9, Export = 10,
};
constexpr ControlId Id(Canvas index) { return {"Wpict", static_cast<int>(index)}; }

enum class Strip { Hint = 0 };
constexpr ControlId Id(Strip index) { return {"Hpic", static_cast<int>(index)}; }

enum class Limit { Selection = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
constexpr ControlId Id(Limit index) { return {"Lim", static_cast<int>(index)}; }

enum class Shape {
    // The first four cells follow the order of Palette, so a cell has the index of the palette it
    // belongs to: SignCell and Palette::Signs are both 2.
    MartyriaCell = 0, NeumeCell = 1, SignCell = 2, VariantCell = 3, Overflow = 4, CompositeHatch = 5, FirstBand = 7,
    MiddleBand = 8, LastBand = 9, Export = 10,
};
constexpr ControlId Id(Shape index) { return {"Shap", static_cast<int>(index)}; }

enum class Fader { PaletteScroll = 0, Page = 2, Volume = 50, Speed = 51, SyllableGap = 52, PlaySetting = 53 };
constexpr ControlId Id(Fader index) { return {"Pot", static_cast<int>(index)}; }

// The colour bars run from 0 to 2 and their legends from 21 to 23 in the same order, so Green is 1
// here and 22 in Legend.
enum class Scroller { Red = 0, Green = 1, Blue = 2, Browser = 3, Message = 44 };
constexpr ControlId Id(Scroller index) { return {"Vpot", static_cast<int>(index)}; }

enum class Stepper { FontSize = 0, RuleAmount = 1, Drum = 2, PreSpacing = 3, Transpose = 4 };
constexpr ControlId Id(Stepper index) { return {"Spin", static_cast<int>(index)}; }

enum class Ticker { Gesture = 1, Probe = 2, Reminder = 3 };
// The enumerated timers start at 1, so a value-initialised Ticker, which is 0, names none of them.
constexpr ControlId Id(Ticker index) { return {"Tmr", static_cast<int>(index)}; }
// clang-format on

constexpr ControlId PageId{"A4"};
constexpr ControlId PreviewId{"Aset"};
constexpr ControlId RuleGridId{"Grid1"};
constexpr ControlId MetroGridId{"MetroGrid"};
constexpr ControlId SequencerId{"MCI"};

// An aggregate that is given only the form, as Core does with Ui{window}; the default initialisers
// do the rest. Form must stay the first member, because members are initialised in order of
// declaration and those below read it.
struct Controls {
    Window& Form;

    // The five single controls belong to no array, so their ids carry a name without an index.
    // They are references, bound once when Controls is built, and cannot be pointed at another
    // control later.
    PictureBox& A4 = Form.Get<PictureBox>(PageId);
    PictureBox& Aset = Form.Get<PictureBox>(PreviewId);
    GridBox& Grid1 = Form.Get<GridBox>(RuleGridId);
    GridBox& MetroGrid = Form.Get<GridBox>(MetroGridId);
    Sequencer& MCI = Form.Get<Sequencer>(SequencerId);

    ControlArray<PanelBox, Panel> SPanel{Form};
    ControlArray<FrameBox, Frame> SFrame{Form};
    ControlArray<Button, Command> Pb{Form};
    ControlArray<Button, Action> Scom{Form};
    ControlArray<OptionButton, Option> Opt{Form};
    ControlArray<CheckBox, Check> SCheck{Form};
    ControlArray<TextBox, Field> Txt{Form};
    ControlArray<ListBox, Choice> List{Form};
    // Label, Labl, Par, Pointer, Title and InLab all hold the same control class, so only the
    // enumeration given here tells these arrays apart.
    ControlArray<TextLabel, Legend> Label{Form};
    ControlArray<TextLabel, Readout> Labl{Form};
    ControlArray<TextLabel, NoteLabel> Par{Form};
    ControlArray<TextLabel, Marker> Pointer{Form};
    ControlArray<TextLabel, PreviewText> Title{Form};
    ControlArray<PanelBox, PalettePage> SPan{Form};
    ControlArray<TextLabel, PaletteHeader> InLab{Form};
    ControlArray<PictureBox, Palette> GrPic{Form};
    ControlArray<PictureBox, Canvas> Wpict{Form};
    ControlArray<PictureBox, Strip> Hpic{Form};
    ControlArray<LineShape, Limit> Lim{Form};
    ControlArray<BoxShape, Shape> Shap{Form};
    ControlArray<Slider, Fader> Pot{Form};
    ControlArray<ScrollBar, Scroller> Vpot{Form};
    ControlArray<SpinButton, Stepper> Spin{Form};
    ControlArray<Timer, Ticker> Tmr{Form};
};

}  // namespace zentrova
