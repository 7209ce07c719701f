/*
 * Shows the launcher window, keeps its belfry picture changing, stores the language the user picks
 * and starts the main program. The constructor builds the controls from the design table and wires
 * the general clicks; Form_Load then reads the settings, and only after that gives the language
 * buttons their handlers. Clicks on the window, the picture, the titles and the language buttons
 * end in Form_Click, which tries to start the program and leaves through Form_Unload. The settings
 * lines stay in memory, so a new choice changes the last one and writes the others back with it.
 */
#include "launcher/Intro.h"

#include <array>
#include <cstdlib>

#include "common/Numbers.h"
#include "common/Settings.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr const char* MainProgram = "Vosmir1L.exe";
constexpr const char* ControlTextsName = "Controls.DAT";

// The pictures are named belfry-1 to belfry-7 and lie at indexes 0 to 6 of the list, so the count
// must match the names.
constexpr int PictureCount = 7;
constexpr int ShortestPause = 50;
constexpr int LongestPause = 300;

constexpr ControlId Image1Id{"Image1"}, ShowTimerId{"ShowTimer"};
constexpr ControlId ShadowId{"Label1", 0}, TitleId{"Label1", 1};
constexpr ControlId GreekId{"Opt", 0}, EnglishId{"Opt", 1};

// clang-format off
constexpr std::array<ControlDesign, 6> IntroControls{{
    {.Kind = ControlKind::OptionButton, .Id = GreekId, .Bounds = {2880, 2364, 444, 348}, .Look = Style::Checked,
     .Picture = "flag-greek"},
    {.Kind = ControlKind::OptionButton, .Id = EnglishId, .Bounds = {3408, 2364, 444, 348}, .Picture = "flag-english"},
    {.Kind = ControlKind::PictureBox, .Id = Image1Id, .Bounds = {0, 0, 3960, 2664}, .Picture = "belfry-4",
     .BackColor = Black},
    {.Kind = ControlKind::TextLabel, .Id = TitleId, .Bounds = {120, 2640}, .Look = Style::AutoSize, .FontSize = 24,
     .Text = "Zentrova", .ForeColor = Rgb(255, 128, 0)},
    {.Kind = ControlKind::TextLabel, .Id = ShadowId, .Bounds = {156, 2616}, .Look = Style::AutoSize, .FontSize = 24,
     .Text = "Zentrova", .ForeColor = Rgb(192, 0, 0)},
    {.Kind = ControlKind::Timer, .Id = ShowTimerId, .Range = {.Value = 150}},
}};
// clang-format on

constexpr WindowDesign IntroDesign{.Frame = WindowFrame::Fixed,
                                   .Caption = "Zentrova 2000",
                                   .Icon = "zentrova",
                                   .BackColor = Black,
                                   .Bounds = {4380, 2088, 3972, 3564},
                                   .Controls = IntroControls};

// A file that is missing or short is completed with the defaults.
TextLines ReadIniLines(const Path& file) {
    TextLines lines = ReadLines(file).value_or(TextLines{});
    if (lines.size() < SettingsLineCount) return EncodeSettings(DecodeSettings(lines));
    // Opt_Click and Form_Load take back() as the language line. A longer file is cut here, or
    // back() would be some surplus line.
    lines.resize(SettingsLineCount);
    return lines;
}

}  // namespace

// The base window comes first, because Get looks up controls it has built. folders_ is declared
// ahead of sounds_, which takes it. The time of day seeds the random pictures.
Intro::Intro(Application& application)
    : Window(application, IntroDesign),
      Image1(Get<PictureBox>(Image1Id)),
      Title(Get<TextLabel>(TitleId)),
      GreekOpt(Get<OptionButton>(GreekId)),
      EnglishOpt(Get<OptionButton>(EnglishId)),
      application_(application),
      folders_{application.ProgramFolder()},
      sounds_(application, folders_),
      showTimer_(Get<Timer>(ShowTimerId)),
      random_(application.SecondsSinceMidnight()) {
    for (int number = 1; number <= PictureCount; ++number) {
        imageList1_.push_back(Picture::Named("belfry-" + std::to_string(number)));
    }
    Image1.SetToolTipText(Ansi("Κάντε Click γιά να αρχίσετε "));
    SetUpTitle(Title);
    SetUpTitle(Get<TextLabel>(ShadowId));

    Click += [this] { Form_Click(); };
    Image1.Click += [this] { Form_Click(); };
    showTimer_.Tick += [this] { ShowTimer_Timer(); };
    // Closing the window quits without starting the main program, and still counts as success.
    CloseRequested += [this] { Form_Unload(EXIT_SUCCESS); };
}

void Intro::Form_Load() {
    sounds_.PlaySoundEffect(SoundFlags::Loop, Cue::Kampanes);
    // Only whether the file can be read matters here. Without it both language buttons are hidden,
    // as there is nothing to choose between.
    const bool hasEnglish = ReadFile(folders_.LanguageDir(Language::English) / ControlTextsName).has_value();
    iniLines_ = ReadIniLines(folders_.SettingsPath);
    // Before the buttons have their handlers: showing the stored language starts nothing.
    if (iniLines_.back() == Language::English) EnglishOpt.Select();
    SetUpLanguageButton(GreekOpt, Language::Greek, hasEnglish);
    SetUpLanguageButton(EnglishOpt, Language::English, hasEnglish);
    Show();
}

void Intro::SetUpTitle(TextLabel& label) {
    label.SetFontName(Face::Titles);
    label.MouseDown += [this](MouseEvent) { Form_Click(); };
}

// Opt_Click stores the tag as the language line, so it must be the same name that Form_Load
// compares with that line.
void Intro::SetUpLanguageButton(OptionButton& button, const std::string& langName, bool offered) {
    button.SetTag(langName);
    button.SetToolTipText(langName);
    button.SetVisible(offered);
    button.Click += [this, &button] { Opt_Click(button); };
}

// The first and the last picture, where the bells swing widest, come half as often as the others.
void Intro::ShowTimer_Timer() {
    // The shares run from 0 up to, but not including, 1. A share of 0.5 gives 0.5 * 6 = 3, which
    // is belfry-4, and a pause of 0.5 * 250 + 50 = 175. The first product stays below 6, so the
    // index cannot pass the last picture.
    std::uniform_real_distribution<double> share;
    Image1.SetBackground(imageList1_[Round(share(random_) * (PictureCount - 1))]);
    showTimer_.SetInterval(Round(share(random_) * (LongestPause - ShortestPause) + ShortestPause));
}

void Intro::Opt_Click(const OptionButton& button) {
    if (button.Value()) {
        iniLines_.back() = button.Tag();
        // A failed write brings a message but does not stop the launch.
        if (!ReplaceFile(folders_.SettingsPath, JoinLines(iniLines_))) {
            application_.ShowMessage("The language cannot be stored in" + (LineBreak + PathText(folders_.SettingsPath)),
                                     "Zentrova");
        }
    }
    Form_Click();
}

void Intro::Form_Click() {
    // Once the application is quitting, a further click must not start the main program again.
    if (application_.IsQuitting()) return;
    sounds_.Play(Cue::Pass);
    const Path program = folders_.AppDir / MainProgram;
    // The width is tested first, so with any other width, a larger one included, the program is
    // not started at all.
    if (application_.ScreenWidth() != DesignScreenWidth) {
        application_.ShowMessage(std::string("Correct is: 1024x768 with Large Fonts") + LineBreak + "Set and retry",
                                 "Wrong Screen Resolution");
        Form_Unload(EXIT_FAILURE);
    } else if (!application_.StartProgram(program)) {
        // stem() drops the extension, so the message names the program without ".exe".
        const std::string place = PathText(folders_.AppDir / program.stem());
        application_.ShowMessage("The main program cannot be started:" + (LineBreak + place), "Zentrova");
        Form_Unload(EXIT_FAILURE);
    } else {
        Form_Unload(EXIT_SUCCESS);
    }
}

// One cue for the request to close, and one for the closing.
void Intro::Form_Unload(int status) {
    sounds_.Play(Cue::Pass);
    sounds_.Play(Cue::Pass);
    application_.Quit(status);
}

}  // namespace zentrova
