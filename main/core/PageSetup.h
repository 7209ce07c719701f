#pragma once

#include <array>
#include <string>

#include "platform/Basics.h"
#include "platform/Font.h"

// How a document's pages look: its titles, fonts and margins.
namespace zentrova {

constexpr int PageWidth = 11892;
constexpr int PageHeight = 16812;

// The bounds of the line distance.
constexpr int ClosestRows = 48;
constexpr int FarthestRows = PageHeight / 4;

constexpr int TitleLength = 36;
constexpr int FontNameLength = 30;

// The first two stand on the first page, the others on every later one.
struct TitleSlot {
    enum { Title, Subtitle, RunningText, PageNumber, Count };
};

enum class TitlePlacement { Centred, Free, Symmetric };

struct TitleRecord {
    std::string Text;
    int X = 0;
    int Y = 0;
    TitlePlacement Placement = TitlePlacement::Centred;

    bool operator==(const TitleRecord&) const = default;
};

// The first four are the titles' fonts. Those not named here are only stored.
struct FontSlot {
    enum { Neumes = 4, Martyriae = 5, SecondSample = 6, Lyrics = 9, SecondLyrics = 10, PlainSigns = 13, Count };
};

struct FontSpec {
    std::string FontName;
    float Size = 0;  // on the half-size preview
    bool Bold = false;
    bool Italic = false;
    zentrova::Color Color = Black;

    bool operator==(const FontSpec&) const = default;
    FontStyle OnPreview() const { return {FontName, Size, Bold, Italic}; }
    FontStyle OnPage() const { return {FontName, 2.0 * Size, Bold, Italic}; }
};

// In twips, but for the last. The defaults are the factory layout.
struct PageLayout {
    int SavedPreSpacing = 0;  // the gap given to a new character
    int TopMargin = 1248;
    int BottomLimit = 15360;
    int LeftMargin = 1488;
    int RightLimit = 9130;  // no character starts beyond it
    int LineDistance = 1008;
    int BottomMargin = -1452;  // of the bottom limit from the page's bottom edge
    int TextDistance = -24;    // of the lyrics from the neumes
    int RightMargin = -1900;   // of the overflow zone's right end from the page's right edge
    int RowsPerPage = 14;

    bool operator==(const PageLayout&) const = default;
    // The right end of the zone that a line's last character may reach into.
    int RightEdge() const { return PageWidth + RightMargin; }
};

constexpr float FactoryNeumeSize = 15;
constexpr float FactoryLyricSize = 6.6F;

struct PageSetup {
    std::array<TitleRecord, TitleSlot::Count> Titles{};
    std::array<FontSpec, FontSlot::Count> FontSpecs{};
    PageLayout Layout;

    bool operator==(const PageSetup&) const = default;
};

// Brings every value that the layout divides by, indexes by or draws with into its workable range, and derives the rows
// per page from the margins. A sound setup stays as it is.
void MakeWorkable(PageSetup& setup);

// Gives the titles and the lyrics the system's own faces.
void ReplaceFaces(PageSetup& setup);

}  // namespace zentrova
