#pragma once

#include "core/Core.h"
#include "layout/LineBreaking.h"
#include "layout/PageDrawing.h"

namespace zentrova {

// The page is taller than the screen, so its box shows one half at a time.
enum class Half { Upper, Lower };

// The page box and the page slider: the score's lines, and the page of them that is in view.
//
// Whoever adds or removes characters brings the line tables in step before anything else reads them: with FirstMake
// here, or with the rules of LineBreaking.h on LineTables.
class PageView {
public:
    explicit PageView(Core& core);

    const PageGeometry& Geometry() const { return geometry_; }
    const Lines& LineTables() const { return lines_; }
    Lines& LineTables() { return lines_; }

    // Measures the document's page setup anew and breaks the whole score.
    void ApplySetup();
    void FirstMake();
    // Until the setup is next applied.
    void SetLyricSize(double points) { geometry_.LyricFont.Size = points; }

    // The line of the initial sign, as the last interpretation found it, is drawn lower. Redraws if it is another line.
    void SetInitialSignLine(int line);

    int CurrentPage() const { return std::min(page_, lines_.PageCount()); }
    Half PageHalf() const { return half_; }

    // Where a character's glyph is drawn on its page, and which page that is.
    Point PlaceOf(int index) const;
    int PageOf(int index) const { return lines_.PageOf(lines_.LineOf(index)); }

    // Clears the box and draws the current page; the slider and the page labels follow.
    void ShowPage();
    void ShowHalf(Half half);
    void TurnTo(int page, Half half);
    // Justifies the score, and shows the page with its text area outlined.
    void JustifyLines();

    // For printing, which draws the same pages on paper.
    PageContent Content() const;

    // The page has taken up another setup, and with it the colours now in force.
    Event<> SetupApplied;
    // The page box has been drawn anew.
    Event<> PageDrawn;
    // Another page has come into view, by whatever means.
    Event<> PageTurned;

private:
    void UpdateSlider();

    Controls& ui_;
    OpenDocument& work_;
    const Parameters& parameters_;
    const SoundEffects& sounds_;
    PageGeometry geometry_;
    Lines lines_;
    int initialSignLine_ = 0;
    int page_ = 1;
    int pageShown_ = 1;
    Half half_ = Half::Upper;
    bool filling_ = false;
};

}  // namespace zentrova
