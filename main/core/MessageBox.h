#pragma once

#include <string>
#include <utility>

#include "common/SoundEffects.h"
#include "core/Controls.h"
#include "core/Texts.h"

namespace zentrova {

enum class MsgStyle { MsgOk, MsgOkCancel, MsgAbortRetryIgnore, MsgYesNoCancel, MsgYesNo, MsgRetryCancel };
enum class Answer { AnsOk = 1, AnsCancel, AnsAbort, AnsRetry, AnsIgnore, AnsYes, AnsNo };

// The program's own message box, a panel of its window.
//
// While it waits the page is disabled, but the rest of the window goes on working: the score may be another by the time
// a call returns.
class MessageBox {
public:
    MessageBox(Application& application, Controls& ui, const Texts& texts, const SoundEffects& sounds);

    // A box that the user did not answer counts as cancelled: the window was hidden, the program is ending, or a later
    // box took the panel over.
    Answer MsgPanel(const std::string& text, MsgStyle style, const std::string& title);
    bool MsgWaiting() const { return waiting_; }

    void Tell(const std::string& text, const std::string& title) { MsgPanel(text, MsgStyle::MsgOk, title); }
    bool Ask(const std::string& text, const std::string& title) {
        return MsgPanel(text, MsgStyle::MsgYesNo, title) == Answer::AnsYes;
    }

    // From `FormTexts`.
    void Tell(const MessageText& message);
    bool Ask(const MessageText& message);
    void ReportFile(int formText, const Path& file);

    // Boxes shown while it lives leave the control uncovered, so that it can be worked while they wait: a text that
    // would reach it is shown in a shorter box, which scrolls.
    class KeepingInSight {
    public:
        KeepingInSight(MessageBox& box, const Control& control)
            : box_(box), before_(std::exchange(box.inSight_, &control)) {}
        KeepingInSight(const KeepingInSight&) = delete;
        KeepingInSight& operator=(const KeepingInSight&) = delete;
        ~KeepingInSight() { box_.inSight_ = before_; }

    private:
        MessageBox& box_;
        const Control* before_;
    };

private:
    // The rows of the screen that a box may take.
    struct Band {
        int Top;
        int Bottom;
    };

    void ShowButtons(MsgStyle style);
    Band Room() const;
    int FitText(int room);
    void FitAndShow();
    void Answered(const Button& button);

    Application& application_;
    Controls& ui_;
    const Texts& texts_;
    const SoundEffects& sounds_;
    const int textWidth_;
    const Control* inSight_ = nullptr;
    bool waiting_ = false;
    int boxesShown_ = 0;
    Answer answer_ = Answer::AnsCancel;
};

}  // namespace zentrova
