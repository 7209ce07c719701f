#pragma once

#include <array>

#include "platform/Basics.h"

namespace zentrova {

enum class UserColor {
    Page = 10,
    Preview = 11,
    LineNumbers = 12,
    SampleText = 13,
    PlainSigns = 14,  // inline texts and the highlighted sign too
    Cursor = 15,
    CursorWithSigns = 16,
    Selected = 17,
    HeldChar = 18,
    HeldSign = 19,
    LyricMark = 20,  // a held copy too
    HeldBlock = 21,
    AttachedSigns = 22,
    Spare = 23,
    Unlisted = 24,
};

// Each is the index of its option button.
enum class Reminder { None = 6, Sound = 7, Periodic = 8, Unset = 9 };

// The interpreter's and the MIDI writer's settings. Those not named are not used.
enum class PlaySetting {
    AccentVelocity = 1,
    TiedVelocity = 2,
    PetasteVelocity = 3,
    PetasteDepth = 4,
    PetasteLength = 5,
    VibratoDepth = 7,
    VibratoLength = 8,
    VareiaVelocity = 9,
    PsifistonVelocity = 10,
    OmalonDepth = 11,
    AntikenomaVelocity = 12,
    EteronVelocity = 13,
    EteronDepth = 14,
    EndofononVelocity = 15,
    DeepVibratoDepth = 16,
    LightVibratoDepth = 17,
};

struct PlayRange {
    int Min = 0;
    int Value = 0;
    int Max = 0;

    bool operator==(const PlayRange&) const = default;
};

struct Preferences {
    static constexpr int FirstColor = static_cast<int>(UserColor::Page);
    static constexpr int ColorCount = static_cast<int>(UserColor::Unlisted) - FirstColor + 1;

    std::array<Color, ColorCount> ColorTable{};
    Reminder ReminderOption = Reminder::Unset;
    int AutosaveMinutes = 0;
    // A stored value is not held to its range.
    std::array<PlayRange, 20> PlaySettings{{
        {1, 0, 4},  {4, 0, 24},    {-24, 0, -8}, {8, 0, 36}, {0, 0, 120}, {0, 0, 512}, {0, 0, 512},
        {0, 0, 24}, {0, 0, 512},   {4, 0, 36},   {2, 0, 32}, {0, 0, 36},  {2, 0, 16},  {-16, 0, -4},
        {0, 0, 32}, {-48, 0, -16}, {24, 0, 92},  {0, 0, 1},  {0, 0, 0},   {0, 0, 0},
    }};
    int CharPrice = 0;
    int RecordingPrice = 0;
    int TransparencyPrice = 0;

    bool operator==(const Preferences&) const = default;

    Color& Colors(UserColor which) { return ColorTable[static_cast<int>(which) - FirstColor]; }
    Color Colors(UserColor which) const { return ColorTable[static_cast<int>(which) - FirstColor]; }
    int Value(PlaySetting setting) const { return PlaySettings[static_cast<int>(setting)].Value; }
};

}  // namespace zentrova
