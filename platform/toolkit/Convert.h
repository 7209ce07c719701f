#pragma once

#include <QColor>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Basics.h"
#include "platform/CodePage.h"

// Between the system's types and the toolkit's.
namespace zentrova {

inline QColor ToQColor(Color color) {
    return {Red(color), Green(color), Blue(color)};
}
inline Color FromQColor(const QColor& color) {
    return Rgb(color.red(), color.green(), color.blue());
}

inline QString ToQString(std::string_view ansi) {
    return QString::fromStdString(Utf8(ansi));
}
inline std::string FromQString(const QString& text) {
    return Ansi(text.toStdString());
}

inline QString ToFileName(const Path& path) {
    return QFile::decodeName(path.c_str());
}
inline Path FromFileName(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// The nearest whole number, kept so far within the range of `int` that sums of a few cannot overflow.
inline int Nearest(double value) {
    constexpr double Limit = 1 << 28;
    return std::isnan(value) ? 0 : static_cast<int>(std::floor(std::clamp(value, -Limit, Limit) + 0.5));
}

}  // namespace zentrova
