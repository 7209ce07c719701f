/*
 * Runs sliders and scroll bars through one peer, which keeps a value between two limits and
 * mirrors it in a Qt bar. Mouse input goes through the bar and is read back by TakeValue, while
 * keys, the wheel and the program's calls go to SetValue, which stores the value first and then
 * refreshes the bar. Both paths share settled_, so a value already reported by Change is not
 * reported again. Min may lie above Max, and the value then runs backwards between them.
 */
#include <QScrollBar>
#include <QSlider>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

// A slider or a scroll bar.
class RangePeer : public Control::Peer {
public:
    RangePeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : Peer(window, parent, design), Range(design.Range), bar_(MakeWidget()) {
        Range.Value = Clamped(Range.Value);
        settled_ = Range.Value;
        // A tenth of the span, at least 1: limits 0 and 50 give 5, and 0 and 4 give 1. Multiplying
        // by 1.0 first keeps the subtraction from overflowing an int.
        LargeStep = Kind == ControlKind::Slider ? std::max(1, Nearest(std::abs(1.0 * Range.Max - Range.Min) / 10)) : 1;
        bar_.setOrientation(Is(Style::Vertical) ? Qt::Vertical : Qt::Horizontal);
        // The bar repeats a held arrow on a timer of its own.
        QObject::connect(&bar_, &QAbstractSlider::valueChanged, [this] {
            if (!driven_) TakeValue();
        });
    }

    bool TakesFocus() const override { return Kind == ControlKind::Slider; }

    void OnMouse(const MouseInput& input) override {
        Drive([&] { Forward(input, bar_); });
        TakeValue();
    }

    void OnPressLost() override {
        // A made-up release lets the bar leave its held state, so that TakeValue can report the
        // final Change.
        Drive([&] { Forward({QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, {}, false}, bar_); });
        TakeValue();
    }

    void OnKey(QKeyEvent& event) override {
        if (event.type() != QEvent::KeyPress) return;
        switch (KeyOf(event).Code) {
            case Key::Left:
            case Key::Up: return Step(-SmallStep);
            case Key::Right:
            case Key::Down: return Step(SmallStep);
            case Key::PageUp: return Step(-LargeStep);
            case Key::PageDown: return Step(LargeStep);
            case Key::Home: return SetValue(Range.Min);
            case Key::End: return SetValue(Range.Max);
            default: return;
        }
    }

    void OnWheel(int steps) override { Step((Is(Style::Vertical) ? steps : -steps) * SmallStep); }

    void SetValue(int value) {
        const bool changed = std::exchange(Range.Value, Clamped(value)) != Clamped(value);
        // Refresh comes before the early return because SetRange relies on it to show new limits
        // when the value stays the same.
        Refresh();
        if (!changed) return;
        settled_ = Range.Value;
        Owner->Change();
    }

    ValueRange Range;
    int SmallStep = 1;
    int LargeStep = 1;

protected:
    void Apply() override {
        Peer::Apply();
        Drive([&] {
            bar_.setRange(std::min(Range.Min, Range.Max), std::max(Range.Min, Range.Max));
            // Qt puts the minimum of a vertical slider at the bottom, so it is inverted to have
            // Min at the top. A reversed range inverts once more, and the two cancel out.
            bar_.setInvertedAppearance(IsReversed() != (Kind == ControlKind::Slider && Is(Style::Vertical)));
            bar_.setSingleStep(SmallStep);
            bar_.setPageStep(LargeStep);
            // The range must be set first, or the bar would clamp the value to its old limits.
            // Drive matters here too: setRange may move the bar's old value, and taking that back
            // would overwrite Range.Value before this line.
            bar_.setValue(Range.Value);
        });
        if (auto* slider = qobject_cast<QSlider*>(&bar_)) {
            constexpr double RoomForTicks = 264;
            const bool thick = std::min(Box().width(), Box().height()) >= RoomForTicks;
            // At most 100 ticks are drawn: with a Tick of 1, limits 0 and 100 show them and 0 and
            // 101 do not.
            const bool sparse = std::abs(1.0 * Range.Max - Range.Min) <= Range.Tick * 100.0;
            slider->setTickInterval(Range.Tick);
            slider->setTickPosition(Range.Tick > 0 && thick && sparse ? QSlider::TicksBelow : QSlider::NoTicks);
        }
    }

private:
    QAbstractSlider& MakeWidget() {
        if (Kind == ControlKind::Slider) return Make<QSlider>();
        return Make<QScrollBar>();
    }

    bool IsReversed() const { return Range.Min > Range.Max; }
    int Clamped(int value) const {
        return std::clamp(value, std::min(Range.Min, Range.Max), std::max(Range.Min, Range.Max));
    }
    // Positive distances lead towards Max. With limits 100 and 0, a value of 40 and a distance of
    // 5 give 35.
    void Step(int distance) { SetValue(Nearest(1.0 * Range.Value + (IsReversed() ? -distance : distance))); }

    // No handler runs from inside the widget's own code.
    template <typename Action>
    void Drive(Action action) {
        driven_ = true;
        action();
        driven_ = false;
    }

    void TakeValue() {
        // While the slider is held, each new value raises Scroll. Once it is let go, Change is
        // raised if the value differs from settled_, so a drag from 10 to 13 ends in one Change
        // and a drag back to 10 in none.
        const bool moved = std::exchange(Range.Value, bar_.value()) != bar_.value();
        if (bar_.isSliderDown()) {
            if (moved) static_cast<RangeControl*>(Owner)->Scroll();
        } else if (std::exchange(settled_, Range.Value) != Range.Value) {
            Owner->Change();
        }
    }

    QAbstractSlider& bar_;
    int settled_ = 0;  // the value at the last Change
    bool driven_ = false;
};

RangePeer& Inside(const RangeControl& control) {
    return PeerOf<RangePeer>(control);
}

}  // namespace

std::unique_ptr<Control> MakeRange(Control::Peer& parent, const ControlDesign& design) {
    if (design.Kind == ControlKind::Slider) return MakeControl<Slider, RangePeer>(parent, design);
    return MakeControl<ScrollBar, RangePeer>(parent, design);
}

int RangeControl::Min() const {
    return Inside(*this).Range.Min;
}

int RangeControl::Max() const {
    return Inside(*this).Range.Max;
}

int RangeControl::Value() const {
    return Inside(*this).Range.Value;
}

void RangeControl::SetRange(int min, int max) {
    // Both limits are stored before the value is clamped to them. A value of 80 under new limits 0
    // and 50 becomes 50 and raises Change.
    Inside(*this).Range.Min = min;
    Inside(*this).Range.Max = max;
    SetValue(Value());
}

void RangeControl::SetValue(int value) {
    Inside(*this).SetValue(value);
}

void RangeControl::SetSteps(int small, int large) {
    Inside(*this).SmallStep = std::max(1, small);
    Inside(*this).LargeStep = std::max(1, large);
    Native().Refresh();
}

void Slider::SetTickFrequency(int frequency) {
    Inside(*this).Range.Tick = frequency;
    Native().Refresh();
}

}  // namespace zentrova
