#pragma once

#include "core/CharTable.h"
#include "core/Document.h"
#include "core/Preferences.h"
#include "layout/Lines.h"
#include "layout/PageGeometry.h"
#include "platform/Surface.h"

namespace zentrova {

// The line of the initial sign stands this much lower than its row.
constexpr int InitialLineDrop = 150;

enum class PageLook {
    Paper,      // the titles and the score alone
    Guides,     // with row numbers, guide lines and the editing marks
    Decorated,  // and with the page's frame, its corner marks and the titles' shadows
};

// All that a page is drawn from.
struct PageContent {
    const Document& Doc;
    const zentrova::Lines& Lines;
    const PageGeometry& Geometry;
    const CharTable& Chars;
    const Preferences& Prefs;
    int InitialSignLine = 0;  // 0 for none
    int FirstPageNumber = 1;
    Picture CornerMarks;
    Color WindowColor = Black;
};

// Each part of the colour is moved by so much, as far as it will go.
Color Tinted(Color paper, int red, int green, int blue);

// The top of the character cells of a line.
int LineTop(const Lines& lines, const PageGeometry& geometry, int initialSignLine, int line);

struct Lettering {
    Point At;
    FontStyle Font;
    Color Ink = Black;
};

// How a character's syllable, or the letters of an inline text, are set.
Lettering SyllableLettering(const PageContent& content, int index);

// Draws over what the surface already holds.
void DrawPage(Surface& surface, const PageContent& content, int page, PageLook look);

}  // namespace zentrova
