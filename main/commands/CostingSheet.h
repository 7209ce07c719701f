#pragma once

#include "layout/PageView.h"

namespace zentrova {

// The job-costing panel: the bill for the open score, and the prices that it is made from.
class CostingSheet {
public:
    CostingSheet(Core& core, const PageView& view);

    void Xreosi();

private:
    void ShowFigures();
    void TakePrice();

    Controls& ui_;
    const Document& document_;
    Parameters& parameters_;
    const SoundEffects& sounds_;
    const PageView& view_;
    std::string takenText_;
    bool filling_ = false;
};

}  // namespace zentrova
