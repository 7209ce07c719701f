#pragma once

#include "commands/ScalePicker.h"

namespace zentrova {

// The list of the modes, and the button that shows the chosen mode's signature and puts it into the score.
class ModeList {
public:
    ModeList(Core& core, Editor& editor, ScalePicker& scalePicker);

    // Goes to the mode that the score is written in, and changes nothing of the score.
    void FollowDocument();

    // On a shade lighter than the page, in the inks that it will have there.
    void DrawButton();

    // The chosen mode is another, or its records have been read anew.
    Event<> ModeChanged;

private:
    void Choose();
    void ShowMode();
    void GiveScoreTheMode();
    void InsertSignature();
    // Empty with no mode chosen.
    std::vector<ScoreChar> Signature() const;
    // The free mode shows none.
    std::vector<ScoreChar> ShownSignature() const;

    Controls& ui_;
    OpenDocument& work_;
    const Parameters& parameters_;
    ChantChoice& chant_;
    const SoundEffects& sounds_;
    Editor& editor_;
    ScalePicker& scalePicker_;
    ListBox& list_;
    bool filling_ = false;
};

}  // namespace zentrova
