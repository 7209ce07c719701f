#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zentrova {

using Bytes = std::vector<std::uint8_t>;
using Path = std::filesystem::path;

// Red in the lowest byte, then green, then blue: 0xBBGGRR.
using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue) {
    return static_cast<Color>(red | green << 8 | blue << 16);
}
constexpr int Red(Color color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int Green(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
constexpr int Blue(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;

// Places and sizes are whole twips, 1440 to the inch, or whole units of a picture box's own scale.
struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const Rect&) const = default;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

// The screen that every window is laid out for. The layer scales it to fit the real display.
constexpr int DesignScreenWidth = 12288;
constexpr int DesignScreenHeight = 9216;
constexpr int TwipsPerPixel = 12;

}  // namespace zentrova
