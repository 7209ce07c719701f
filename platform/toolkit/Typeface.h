#pragma once

#include <QFont>
#include <QRawFont>
#include <QRectF>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/Basics.h"
#include "platform/Font.h"

class QPainter;

namespace zentrova {

// The height of a font's em in twips; sizes that make no sense are brought within bounds.
double EmTwips(const FontStyle& style);

// The characters that stand for a text's bytes in the named face.
QString CharactersIn(std::string_view faceName, std::string_view text);

// One face in one weight and slant, at any size. Lengths are in ems, straight from the font's design units.
class Typeface {
public:
    // The stand-in draws the characters that this face lacks.
    Typeface(const QFont& font, std::string_view faceName, Typeface* standIn);

    bool IsScalable() const { return unitsPerEm_ > 0; }
    double Height() const { return ascent_ + descent_; }
    double Width(std::string_view text) const;
    // Holds all the ink of the text, from the top-left corner of its character cell.
    QRectF Ink(std::string_view text);
    void Draw(QPainter& painter, std::string_view text, QPointF corner, double emPixels);

private:
    struct Glyph {
        Typeface* Owner = nullptr;  // none for a character that shows nothing
        quint32 Index = 0;
        double Advance = 0;
        std::optional<QRectF> Ink;
    };

    const QRawFont& AtSize(double emPixels);

    QRawFont outlines_;
    bool styled_;
    double unitsPerEm_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
    std::array<Glyph, 256> glyphs_;
    std::map<double, QRawFont> sizes_;
};

// Where a program folder keeps the fonts of its own faces, each in a file named after its face: "Kelvora.ttf".
inline Path FontFolder(const Path& programFolder) {
    return programFolder / "Lib" / "Fonts";
}

// Whether the file is a whole font of that face.
bool HoldsFace(const Path& file, std::string_view faceName);

// The faces of the program folder and of the desktop, by the names that the system knows them by.
class Typefaces {
public:
    explicit Typefaces(const Path& fontFolder);

    Typeface& Find(const FontStyle& style);
    // For the toolkit's widgets and dialogs; the size is left to the caller.
    QFont ToolkitFont(const FontStyle& style) const;
    // The name that a document stores for an installed family.
    std::string FaceName(const QString& family) const;

private:
    QString Family(const std::string& faceName) const;

    std::map<std::tuple<std::string, bool, bool>, Typeface> faces_;
};

enum class LongWords {
    Kept,    // a word longer than the line runs past its end, for the caller to make room, or the font smaller
    Broken,  // as much of it as fits, and at least a letter: a name or a path
};

// The lines of a text: broken at each character of code 10 and, given a width in twips, at blanks.
std::vector<std::string_view> BreakLines(std::string_view text, const FontStyle& style, std::optional<double> width,
                                         LongWords longWords = LongWords::Kept);

}  // namespace zentrova
