#pragma once

#include "core/Core.h"

namespace zentrova {

// Chimes every so many minutes of work, and saves nothing itself.
class SaveReminder {
public:
    explicit SaveReminder(Core& core);

private:
    void ShowPrefs();
    void Choose(Reminder reminder);
    void TakeMinutes();
    void Restart();
    void CountMinute();

    Controls& ui_;
    Preferences& prefs_;
    const SoundEffects& sounds_;
    TextBox& minutes_;
    int reminderCounter_ = 0;
    bool filling_ = false;
};

}  // namespace zentrova
