#pragma once

#include "scales/Controls.h"
#include "scales/ScaleBook.h"

namespace zentrova::scales {

// Shows a degree's martyria, offers the signs that other scales give the degree, and stores the one clicked.
class MartyriaPicker {
public:
    MartyriaPicker(const ScalesControls& controls, ScaleBook& book);

    // The current scale's own choice of signs.
    void ShowSignScale();
    void ShowDegree(int degree);

private:
    void Offer(bool upward);
    void ShowSign(int sign);
    void SetGenos(int scale);

    const ScalesControls& controls_;
    ScaleBook& book_;
    // The scale whose signs are offered.
    int genos_ = FirstSignScale;
    // What is shown. The degree grid's highlight may have moved on with the playing.
    int degree_ = 1;
    int sign_ = 0;
};

}  // namespace zentrova::scales
