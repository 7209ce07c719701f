#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Basics.h"

namespace zentrova {

// An immutable image with a size in twips, cheap to copy. It is drawn sharp at the display's real resolution.
class Picture {
public:
    Picture();

    // The drawing "Lib/Pictures/NAME.svg" of the program folder, one of its units being a pixel of 12 twips. It is read
    // when first needed; a missing file gives an empty picture.
    static Picture Named(std::string_view name);

    bool IsEmpty() const;
    int Width() const;
    int Height() const;
    bool operator==(const Picture&) const = default;

    struct Shared;
    explicit Picture(std::shared_ptr<Shared> shared);
    Shared* Native() const { return shared_.get(); }

private:
    std::shared_ptr<Shared> shared_;
};

using ImageList = std::vector<Picture>;

}  // namespace zentrova
