#pragma once

#include "commands/ModeList.h"

namespace zentrova {

// The playback panel's three options, which write the mode's attractions into the score or take them out again.
class AttractionOptions {
public:
    AttractionOptions(Core& core, Playback& playback, Editor& editor, ModeList& modeList);

    // Also those that the score had when it was opened.
    void RemoveAll();

private:
    void Choose(Option option);
    bool Announce();
    void Add(Option speed);
    void TakeOutSigns();
    void ShowInForce(Option option);
    bool AttractionsAdded() const { return inForce_ != Option::NoAttractions; }

    Controls& ui_;
    OpenDocument& work_;
    const ChantChoice& chant_;
    const Texts& texts_;
    MessageBox& messages_;
    Playback& playback_;
    Editor& editor_;
    ModeList& modeList_;
    Option inForce_ = Option::NoAttractions;
    bool filling_ = false;
};

}  // namespace zentrova
