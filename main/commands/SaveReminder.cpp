/*
 * Keeps the reminder options, the minutes field and the stored preferences in step, and chimes
 * from a timer that counts minutes. ShowPrefs copies the preferences to the controls while
 * filling_ is raised, so that events caused by the filling are not taken for the user's. Choose
 * and TakeMinutes copy the other way, and both end in Restart, which begins the count again.
 */
#include "commands/SaveReminder.h"

#include "common/Quietly.h"

namespace zentrova {
namespace {

constexpr std::array Reminders{Reminder::None, Reminder::Sound, Reminder::Periodic};
constexpr int MillisecondsPerMinute = 60000;
constexpr int Chimes = 3;

constexpr Option OptionOf(Reminder reminder) {
    return static_cast<Option>(reminder);
}

}  // namespace

SaveReminder::SaveReminder(Core& core)
    : ui_(core.Ui), prefs_(core.Params.Prefs), sounds_(core.Sounds), minutes_(ui_.Txt(Field::ReminderMinutes)) {
    for (const Reminder reminder : Reminders)
        ui_.Opt(OptionOf(reminder)).Click += [this, reminder] { Choose(reminder); };
    minutes_.Change += [this] { TakeMinutes(); };
    minutes_.LostFocus += [this] {
        if (prefs_.AutosaveMinutes == 0) ui_.Opt(Option::NoReminder).Select();
    };
    ui_.Tmr(Ticker::Reminder).Tick += [this] { CountMinute(); };
    core.Store.PrefsLoaded += [this] { ShowPrefs(); };
    ShowPrefs();
}

void SaveReminder::ShowPrefs() {
    const Quietly quietly(filling_);
    for (const Reminder reminder : Reminders) {
        OptionButton& option = ui_.Opt(OptionOf(reminder));
        reminder == prefs_.ReminderOption ? option.Select() : option.Deselect();
    }
    minutes_.SetText(std::to_string(prefs_.AutosaveMinutes));
    minutes_.SetEnabled(prefs_.ReminderOption != Reminder::None);
    Restart();
}

void SaveReminder::Choose(Reminder reminder) {
    if (filling_) return;
    prefs_.ReminderOption = reminder;
    // Turning the reminder off also zeroes the minutes, so choosing a reminder later leaves the
    // timer off until a number is typed.
    if (reminder == Reminder::None) prefs_.AutosaveMinutes = 0;
    ShowPrefs();
}

void SaveReminder::TakeMinutes() {
    if (filling_) return;
    prefs_.AutosaveMinutes = Clamp16(LeadingInteger(minutes_.Text()));
    Restart();
}

void SaveReminder::Restart() {
    const bool wanted = prefs_.ReminderOption == Reminder::Sound || prefs_.ReminderOption == Reminder::Periodic;
    reminderCounter_ = 0;
    // The timer ticks once a minute whatever the chosen period. Zero or negative minutes give an
    // interval of 0, as None does.
    ui_.Tmr(Ticker::Reminder).SetInterval(wanted && prefs_.AutosaveMinutes > 0 ? MillisecondsPerMinute : 0);
}

// The time spent on the page setup does not count.
void SaveReminder::CountMinute() {
    // The order matters: a tick with the page hidden returns before the increment. With 5 minutes
    // set, four ticks return and the fifth chimes.
    if (!ui_.A4.Visible() || ++reminderCounter_ < prefs_.AutosaveMinutes) return;
    reminderCounter_ = 0;
    for (int chime = 0; chime < Chimes; ++chime) sounds_.PlayAndWait(Cue::Quest);
}

}  // namespace zentrova
