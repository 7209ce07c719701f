#pragma once

#include <QPolygonF>
#include <QPushButton>
#include <vector>

#include "platform/toolkit/ControlPeer.h"

namespace zentrova {

// A button's symbol: filled shapes in a square that runs from -1 to 1.
using Symbol = std::vector<QPolygonF>;

// A control made of equal buttons side by side, or one above the other.
class ButtonRow : public Control::Peer {
public:
    ButtonRow(WindowPeer& window, Peer* parent, const ControlDesign& design, std::vector<Symbol> symbols);

    void OnMouse(const MouseInput& input) override;
    void OnPressLost() override;
    void OnHover(bool) override {}

protected:
    void Apply() override;
    virtual bool IsAvailable(int /*button*/) const { return true; }
    virtual void Pressed(int /*button*/) {}
    // `clicked` if the mouse is still on it.
    virtual void Released(int button, bool clicked) = 0;
    bool IsDown(int button) const { return buttons_[button]->isDown(); }

private:
    int ButtonAt(QPointF at) const;

    std::vector<Symbol> symbols_;
    std::vector<QPushButton*> buttons_;
    std::optional<int> pressed_;
};

}  // namespace zentrova
