#pragma once

#include <random>

#include "common/Folders.h"
#include "common/SoundEffects.h"
#include "common/TextFile.h"
#include "platform/Window.h"

namespace zentrova {

// The launcher: bells ring until the user picks a language or clicks anywhere else, and the main program starts.
class Intro : public Window {
public:
    explicit Intro(Application& application);

    void Form_Load();

    PictureBox& Image1;
    TextLabel& Title;
    OptionButton& GreekOpt;
    OptionButton& EnglishOpt;

private:
    void SetUpTitle(TextLabel& label);
    void SetUpLanguageButton(OptionButton& button, const std::string& langName, bool offered);
    void ShowTimer_Timer();
    void Opt_Click(const OptionButton& button);
    void Form_Click();
    void Form_Unload(int status);

    Application& application_;
    Folders folders_;
    SoundEffects sounds_;
    Timer& showTimer_;
    ImageList imageList1_;
    TextLines iniLines_;
    std::minstd_rand random_;
};

}  // namespace zentrova
