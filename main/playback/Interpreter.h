#pragma once

#include "layout/PageView.h"
#include "playback/Performance.h"

namespace zentrova {

// Keeps the performance of the open document, and tells the user what is wrong with the melody.
class Interpreter {
public:
    Interpreter(Core& core, PageView& view);

    // Interprets the score anew and reports its problems, for as long as they are wanted.
    const Performance& Make_SEG(const std::function<bool()>& wanted = {});
    // Interprets it anew without a word.
    const Performance& Refresh();
    // The same, but only if the score has changed.
    const Performance& Current() { return SegReady() ? performance_ : Refresh(); }
    bool SegReady() const { return revision_ == work_.Revision(); }

private:
    struct Report {
        std::string Title;
        std::string Text;
        bool OfMartyria = false;
    };

    std::vector<Report> Reports() const;
    std::string PlaceText(int index, int lineText, int indexText) const;

    Controls& ui_;
    const OpenDocument& work_;
    const Parameters& parameters_;
    const TextTable& texts_;
    MessageBox& messages_;
    ChantChoice& chant_;
    PageView& view_;
    Performance performance_;
    std::optional<long long> revision_;
};

}  // namespace zentrova
