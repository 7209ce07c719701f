#pragma once

#include "layout/Preview.h"

namespace zentrova {

// The text and the placement of the title last pressed on the preview, and the number of the first page.
class TitleBox {
public:
    TitleBox(Core& core, Preview& preview);

private:
    void Select(int slot);
    void Place(TitlePlacement placement);
    void TakeText();
    void TakeFirstPage();
    void Show();

    Controls& ui_;
    Preview& preview_;
    int selectedTitle_ = TitleSlot::Title;
    bool filling_ = false;
};

}  // namespace zentrova
