/*
 * Pairs the factory preferences with the start settings that one table fills together.
 */
#pragma once

#include "common/Settings.h"
#include "core/Preferences.h"

namespace zentrova {

struct FactorySettings {
    Preferences Prefs{.ReminderOption = Reminder::None};
    Settings Start;
};

FactorySettings ReadFactorySettings(const Path& file);

}  // namespace zentrova
