#pragma once

#include <array>

// The numbers of the texts in the two tables of a language.
namespace zentrova {

struct TextRange {
    int First = 0;
    int Last = 0;
};

// A message whose text is the entries First..Last joined, with a line break after each entry in BreaksAfter.
struct MessageText {
    int Title = 0;
    int First = 0;
    int Last = 0;
    std::array<int, 6> BreaksAfter{};
};

// In `FormTexts`.
namespace FormText {

constexpr MessageText NoInitialSign{1, 2, 4};
constexpr int Tempo = 5;
// These two tell a character's place: the text, its position, "in line", its line, "(character", its index, ")." and
// advice.
constexpr int WrongMartyriaTitle = 6;
constexpr TextRange WrongMartyria{7, 8};
constexpr int WrongMartyriaLine = 9;
constexpr int WrongMartyriaIndex = 10;
constexpr TextRange WrongMartyriaAdvice{11, 12};
constexpr int OutOfRangeTitle = 13;
constexpr int OutOfRangeOpening = 14;
constexpr TextRange OutOfRange{15, 16};
constexpr int OutOfRangeLine = 17;
constexpr int OutOfRangeIndex = 18;
constexpr TextRange OutOfRangeAdvice{19, 20};

constexpr int BrowseHint = 21;
constexpr int PaletteHint = 22;
constexpr int VariantPickHint = 23;
constexpr int CharSelectedHint = 24;
constexpr int SignSelectedHint = 25;
constexpr int InsertHeldHint = 26;
constexpr int InsertDragHint = 27;
constexpr int CopyHeldHint = 28;
constexpr int MartyriaHeldHint = 29;
constexpr int AttachHeldHint = 30;
constexpr int AttachDragHint = 31;
constexpr int CharDragHint = 32;
constexpr int SignDragHint = 33;
constexpr int CompositeHeldHint = 34;
constexpr int CopyDragHint = 35;
constexpr int BlockSelectedHint = 36;
constexpr int BlockDragHint = 37;

constexpr MessageText MelodyHasErrors{39, 40, 42};
constexpr MessageText LayoutNotGreek{43, 44, 45};
constexpr MessageText CursorNotOnMartyria{46, 47, 49};
constexpr int RuleEditorCaption = 50;
constexpr MessageText NoModeForAttractions{54, 55, 60};
constexpr MessageText AddingAttractions{61, 62, 72};

constexpr TextRange ExitOpening{73, 74};
constexpr int ExitHours = 75;
constexpr int ExitMinutes = 76;
constexpr int ExitQuestion = 77;
constexpr int ExitTitle = 78;
constexpr MessageText Rearranged{79, 80, 94, {80, 84, 87, 88, 91, 93}};
constexpr MessageText HelpTextsOff{102, 95, 101};
constexpr MessageText SignIsRequired{103, 104, 106, {105}};
constexpr MessageText NothingToUndo{108, 107, 107};

constexpr int NoteCharIndex = 109;
constexpr int PauseDuration = 110;
constexpr int PauseVelocity = 111;
constexpr int PauseEntryIndex = 112;
constexpr int NoteEntryIndex = 113;
constexpr int NoteDuration = 114;
constexpr int NoteVelocity = 115;
constexpr int CaseCharIndex = 116;
constexpr int CaseEntryIndex = 117;
constexpr int CaseOtherScale = 118;
constexpr int CaseFromBelow = 119;
constexpr int CaseGoesOnUp = 120;
constexpr int CaseTurnsDown = 121;
constexpr int CaseFromAbove = 122;
constexpr int CaseGoesOnDown = 123;
constexpr int CaseTurnsUp = 124;
constexpr int CaseSameDegree = 125;
constexpr int CaseLongNote = 126;

constexpr MessageText WrongScreen{127, 128, 129};

constexpr TextRange Modes{130, 161};
constexpr TextRange ColorTargets{162, 175};
constexpr TextRange LowDegrees{176, 182};
constexpr TextRange Tools{183, 193};
constexpr TextRange PlaySettings{194, 211};
constexpr TextRange RuleDegrees{212, 233};

// A report about a file or a program is one of these texts, a line break and the name.
constexpr int ProblemTitle = 234;
constexpr int CannotWrite = 235;        // the old file and the work are intact
constexpr int DamagedDocument = 236;    // it was neither opened nor changed
constexpr int DamagedParameters = 237;  // a parameter file cannot be read
constexpr int CannotStartUp = 238;      // a file that the program needs is missing or damaged
constexpr int CannotStartProgram = 239;
constexpr int CannotPlay = 240;
constexpr int CannotRestore = 241;

constexpr MessageText NoNotationProgram{ProblemTitle, 242, 242};  // the settings file names none
constexpr MessageText NoVolumeControl{ProblemTitle, 243, 243};
constexpr MessageText NoMidiYet{ProblemTitle, 244, 244};  // listen first
constexpr MessageText PrintFailed{ProblemTitle, 245, 245};
constexpr MessageText ScoreIsFull{ProblemTitle, 246, 246};
constexpr MessageText DropChanges{247, 248, 248};        // Yes or No, before a new or another document
constexpr int ExitLosesChanges = 249;                    // a line of the exit question
constexpr MessageText LeaveAnyway{ExitTitle, 250, 250};  // Yes or No, when the files of the exit were not all written
constexpr int SaveDialogTitle = 251;
constexpr int OpenDialogTitle = 252;
// Yes or No, with the file's name between the two texts, before a save writes over what another window wrote.
constexpr MessageText ReplaceChangedFile{253, 254, 255};
constexpr int CannotSaveScore = 256;  // the save dialog comes next

}  // namespace FormText

// In `ModuleTexts`.
namespace ModuleText {

// The message box's button captions, style by style.
constexpr TextRange Answers{1, 13};
constexpr TextRange Keywords{14, 29};
constexpr TextRange DegreeNames{36, 57};
constexpr TextRange NoteNames{58, 94};  // of MIDI notes 36..72

constexpr int CannotOpenTitle = 96;
constexpr int CannotOpenOpening = 97;
constexpr int CannotOpenClosing = 98;

constexpr MessageText FillVowels{118, 119, 121, {120}};
constexpr MessageText WriteDegreeNames{122, 123, 127, {124, 125}};
constexpr TextRange ScaleLabels{128, 134};  // of scales 2..8
constexpr MessageText RemoveLineEnds{135, 136, 139, {137}};
constexpr MessageText UniformGaps{140, 141, 144, {142, 143}};
constexpr MessageText RemoveAlterations{145, 146, 148, {146, 147}};
constexpr MessageText AlterationsOff{149, 150, 153, {151}};
constexpr MessageText CharEditor{154, 155, 159, {155, 156, 157, 158}};
constexpr MessageText ScalesProgram{160, 161, 166, {162, 163, 164}};
constexpr MessageText NotationProgram{167, 168, 175, {169, 171, 172}};
constexpr MessageText RestoreFiles{176, 177, 179, {178}};

constexpr int RulesCaption = 180;
constexpr int RuleOpening = 181;
constexpr int RuleEitherWay = 182;
constexpr int RuleMovingDown = 183;
constexpr int RuleDownAndBeyond = 184;
constexpr int RuleDownAndBack = 185;
constexpr int RuleMovingUp = 186;
constexpr int RuleUpAndBeyond = 187;
constexpr int RuleUpAndBack = 188;
constexpr int RuleShortNotes = 189;
constexpr int RuleFast = 190;
constexpr int RuleSlow = 191;

}  // namespace ModuleText

}  // namespace zentrova
