#pragma once

#include <utility>

namespace zentrova {

// A value that code gives a control raises the control's event as the user's change would. A panel that is filling its
// controls holds one of these over its flag, and its handlers pass over the events that come meanwhile.
class Quietly {
public:
    explicit Quietly(bool& filling) : filling_(filling), before_(std::exchange(filling, true)) {}
    Quietly(const Quietly&) = delete;
    Quietly& operator=(const Quietly&) = delete;
    ~Quietly() { filling_ = before_; }

private:
    bool& filling_;
    bool before_;
};

}  // namespace zentrova
