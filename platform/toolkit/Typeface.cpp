#include "platform/toolkit/Typeface.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QtEndian>

#include "platform/Files.h"
#include "platform/toolkit/Convert.h"

namespace zentrova {
namespace {

constexpr double TwipsPerPoint = 20;
constexpr char16_t FirstNotationCharacter = 0xF000;
constexpr int OutlinePixels = 128;
constexpr const char* StandInFace = "DejaVu Sans";
constexpr const char* TextFamily = "GFS Didot";

struct Alias {
    const char* Face;
    const char* Family;
};
// A family that serves several faces is known by the first.
constexpr Alias Aliases[] = {
    {Face::Text, TextFamily},
    {Face::Titles, TextFamily},
    {Face::Interface, "Liberation Sans"},
    {"Arial_Greek_ANSI", "Liberation Sans"},
    {"Symbol", "Liberation Serif"},
};

bool SameName(std::string_view one, std::string_view other) {
    // The lengths are compared first because a string_view need not end in a zero, and a name that
    // only begins like the other must not match.
    return one.size() == other.size() && qstrnicmp(one.data(), other.data(), one.size()) == 0;
}

bool IsNotation(std::string_view faceName) {
    return SameName(faceName, Face::Neumes) || SameName(faceName, Face::Martyriae) || SameName(faceName, Face::Staff);
}

template <typename Number>
double Field(const QByteArray& table, qsizetype offset) {
    // A table that is missing or too short gives 0 instead of a read past its end. Number has to
    // be a type of two bytes.
    return offset >= 0 && offset + 2 <= table.size() ? qFromBigEndian<Number>(table.constData() + offset) : 0;
}

std::size_t Code(char character) {
    // A plain char may be signed, and the byte 0xE1 would then be a negative index instead of 225.
    return static_cast<unsigned char>(character);
}

}  // namespace

double EmTwips(const FontStyle& style) {
    constexpr double Smallest = 0.5;
    constexpr double Largest = 1000;
    // A size of 12 gives 240, 0 gives 10 and 5000 gives 20000. The comparison is false for a size
    // that is not a number, which therefore also gets the smallest.
    return TwipsPerPoint * (style.Size >= Smallest ? std::min(style.Size, Largest) : Smallest);
}

QString CharactersIn(std::string_view faceName, std::string_view text) {
    if (!IsNotation(faceName)) return ToQString(text);
    QString characters;
    // Notation fonts are addressed at 0xF000 plus the byte, so "A", 0x41, becomes the character
    // 0xF041.
    for (const char code : text) characters += QChar(static_cast<char16_t>(FirstNotationCharacter + Code(code)));
    return characters;
}

Typeface::Typeface(const QFont& font, std::string_view faceName, Typeface* standIn)
    : outlines_(QRawFont::fromFont(font)), styled_(font.bold() || font.italic()) {
    constexpr int UnitsPerEmField = 18;
    constexpr int AscentField = 4;
    constexpr int DescentField = 6;
    constexpr int MetricCountField = 34;
    constexpr int MetricSize = 4;

    unitsPerEm_ = Field<quint16>(outlines_.fontTable("head"), UnitsPerEmField);
    // The divisions below need a unitsPerEm_ other than zero, and a font without a "head" table
    // reads as 0.
    if (!IsScalable()) return;
    const QByteArray header = outlines_.fontTable("hhea");
    const QByteArray metrics = outlines_.fontTable("hmtx");
    ascent_ = Field<qint16>(header, AscentField) / unitsPerEm_;
    // The table normally stores the descent as a negative number, while descent_ is a distance.
    descent_ = std::abs(Field<qint16>(header, DescentField)) / unitsPerEm_;
    const auto lastMetric = static_cast<qsizetype>(Field<quint16>(header, MetricCountField)) - 1;

    for (std::size_t code = ' '; code < glyphs_.size(); ++code) {
        const QString character = CharactersIn(faceName, std::string(1, static_cast<char>(code)));
        const quint32 index = outlines_.glyphIndexesForString(character).value(0);
        if (index != 0) {
            // Glyphs past the last metric share its advance. With three metrics, lastMetric is 2
            // and glyph 7 reads the entry at offset 8.
            const double advance = Field<quint16>(metrics, MetricSize * std::min<qsizetype>(index, lastMetric));
            glyphs_[code] = {this, index, advance / unitsPerEm_};
        } else if (standIn) {
            glyphs_[code] = standIn->glyphs_[code];
        }
    }
}

double Typeface::Width(std::string_view text) const {
    double width = 0;
    // Advances are simply added, without kerning, which matches how Draw moves its pen.
    for (const char code : text) width += glyphs_[Code(code)].Advance;
    return width;
}

QRectF Typeface::Ink(std::string_view text) {
    // A weight or a slant that the font lacks is made up when drawing, and is not in the outlines.
    const double spread = styled_ ? 0.3 : 0;
    QRectF ink;
    double x = 0;
    for (const char code : text) {
        Glyph& glyph = glyphs_[Code(code)];
        if (!glyph.Owner) continue;
        if (!glyph.Ink) {
            const QRectF box = glyph.Owner->outlines_.pathForGlyph(glyph.Index).controlPointRect();
            // The outlines are loaded at OutlinePixels to the em, so dividing by it gives a box in
            // ems that holds for every size. It is worked out once and kept in the glyph.
            glyph.Ink = QRectF(box.topLeft() / OutlinePixels, box.size() / OutlinePixels);
        }
        // Outlines are placed relative to the baseline, and adding the ascent measures them from
        // the top of the line.
        ink |= glyph.Ink->translated(x, ascent_);
        x += glyph.Advance;
    }
    return ink.adjusted(-spread, -spread, spread, spread);
}

void Typeface::Draw(QPainter& painter, std::string_view text, QPointF corner, double emPixels) {
    QPointF pen = corner + QPointF(0, ascent_ * emPixels);
    for (std::size_t next = 0; next < text.size();) {
        Typeface* const owner = glyphs_[Code(text[next])].Owner;
        QVarLengthArray<quint32> indexes;
        QVarLengthArray<QPointF> places;
        // A glyph run can have only one font, so each run ends where the Owner changes.
        for (; next < text.size() && glyphs_[Code(text[next])].Owner == owner; ++next) {
            const Glyph& glyph = glyphs_[Code(text[next])];
            indexes.append(glyph.Index);
            places.append(pen);
            pen.rx() += glyph.Advance * emPixels;
        }
        if (!owner) continue;
        QGlyphRun run;
        run.setRawFont(owner->AtSize(emPixels));
        // The run refers to these arrays without copying them, so they must outlive the drawing
        // call.
        run.setRawData(indexes.data(), places.data(), static_cast<int>(indexes.size()));
        painter.drawGlyphRun({}, run);
    }
}

const QRawFont& Typeface::AtSize(double emPixels) {
    constexpr std::size_t SizesKept = 24;
    if (const auto known = sizes_.find(emPixels); known != sizes_.end()) return known->second;
    // The 25th size empties the whole cache, so a returned reference should be used before AtSize
    // is called again.
    if (sizes_.size() >= SizesKept) sizes_.clear();
    QRawFont& font = sizes_[emPixels] = outlines_;
    font.setPixelSize(emPixels);
    return font;
}

bool HoldsFace(const Path& file, std::string_view faceName) {
    // A font file keeps a checksum that makes the sum of all its words this.
    constexpr quint32 WholeFontSum = 0xB1B0AFBA;
    constexpr std::size_t WordSize = 4;
    const std::optional<Bytes> content = ReadFile(file);
    if (!content || content->empty()) return false;
    QByteArray font(reinterpret_cast<const char*>(content->data()), static_cast<qsizetype>(content->size()));
    // The sum is taken over words of four bytes, so 10 bytes get 2 zeros. The outer remainder
    // keeps 12 bytes from getting 4 more.
    font.append((WordSize - content->size() % WordSize) % WordSize, '\0');
    quint32 sum = 0;
    for (qsizetype word = 0; word < font.size(); word += WordSize) {
        sum += qFromBigEndian<quint32>(font.constData() + word);
    }
    const QRawFont outlines(font, OutlinePixels, QFont::PreferNoHinting);
    // The sum wraps at 32 bits, as the font format intends. A damaged file usually misses the
    // expected total, even if Qt can still load it.
    return sum == WholeFontSum && outlines.isValid() && SameName(FromQString(outlines.familyName()), faceName);
}

Typefaces::Typefaces(const Path& fontFolder) {
    for (const Path& file : ListFiles(fontFolder, ".ttf")) {
        // Qt needs its application object before fonts can be added, so Typefaces must be made
        // after it.
        QFontDatabase::addApplicationFont(ToFileName(std::filesystem::absolute(file)));
    }
}

Typeface& Typefaces::Find(const FontStyle& style) {
    // The size is left out of the key because a Typeface serves every size.
    const std::tuple key(style.Name, style.Bold, style.Italic);
    auto face = faces_.find(key);
    if (face == faces_.end()) {
        Typeface* standIn = style.Name == StandInFace || IsNotation(style.Name) ? nullptr : &Find({StandInFace});
        QFont font = ToolkitFont(style);
        font.setPixelSize(OutlinePixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
        // The face is built in place because its glyphs point back to it through Owner, and moving
        // it would leave those pointers behind.
        face = faces_.try_emplace(key, font, style.Name, standIn).first;
    }
    if (face->second.IsScalable() || style.Name == Face::Text || style.Name == StandInFace) return face->second;
    return Find({Face::Text, style.Size, style.Bold, style.Italic});
}

QFont Typefaces::ToolkitFont(const FontStyle& style) const {
    QFont font(Family(style.Name));
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    return font;
}

std::string Typefaces::FaceName(const QString& family) const {
    for (const Alias& alias : Aliases) {
        if (family == alias.Family) return alias.Face;
    }
    return FromQString(family);
}

QString Typefaces::Family(const std::string& faceName) const {
    for (const Alias& alias : Aliases) {
        if (SameName(faceName, alias.Face)) return alias.Family;
    }
    const QString family = ToQString(faceName);
    // A family for which Qt knows no styles is not installed, and the text family takes its place.
    return QFontDatabase::styles(family).isEmpty() ? TextFamily : family;
}

std::vector<std::string_view> BreakLines(std::string_view text, const FontStyle& style, std::optional<double> width,
                                         LongWords longWords) {
    // The lines are views into the caller's text, which must outlive them. Empty text gives one
    // empty line, and a line break at the end gives an empty last line.
    std::vector<std::string_view> lines;
    const auto fits = [&](std::size_t end) { return !width || TextWidth(text.substr(0, end), style) <= *width; };
    for (bool more = true; more;) {
        std::size_t end = std::min(text.find('\n'), text.size());
        // The blank or the line break where the line ends is no part of either line.
        std::size_t dropped = 1;
        while (end > 0 && !fits(end)) {
            const std::size_t blank = text.rfind(' ', end - 1);
            // Blanks before the first word are no place to break, as that would leave a line of
            // nothing but blanks. If seven characters fit, "one two three" breaks at the blank at
            // index 7 into "one two" and "three".
            if (blank != std::string_view::npos && blank >= text.find_first_not_of(' ')) {
                end = blank;
                continue;
            }
            if (longWords == LongWords::Kept) break;
            // As much of the word as fits, and at least a letter.
            while (end > 1 && !fits(end)) --end;
            // A break inside a word falls on no blank, so no character may be dropped.
            dropped = 0;
            break;
        }
        lines.push_back(text.substr(0, end));
        more = end < text.size();
        if (more) text.remove_prefix(end + dropped);
    }
    return lines;
}

}  // namespace zentrova
