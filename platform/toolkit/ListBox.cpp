/*
 * Shows a list box through a QListWidget, while the entries, the selection and the top row are
 * kept in ListPeer. The public ListBox methods check their index and change that state, and Apply
 * copies it to the widget. Mouse, wheel and keys are worked out here in rows, except on the scroll
 * bar, which gets its events forwarded and reports its position back to Top. Keys and SetListIndex
 * raise Click at once through Select, whereas the mouse selects during the press and raises Click
 * afterwards.
 */
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Typeface.h"
#include "platform/toolkit/WindowPeer.h"

namespace zentrova {
namespace {

class ListPeer : public Control::Peer {
public:
    ListPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : Peer(window, parent, design), view_(Make<QListWidget>()) {
        view_.setUniformItemSizes(true);
        // Otherwise the widget would scroll by itself to the current row that Apply sets, and
        // disagree with Top.
        view_.setAutoScroll(false);
        view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Makes the scroll bar count in rows, so that its value and Top are the same number.
        view_.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // This signal comes from the user's actions and not from setValue, so Apply does not set
        // it off. The bar's value has not changed yet when it arrives, so the slider's position is
        // read instead.
        QObject::connect(view_.verticalScrollBar(), &QScrollBar::actionTriggered,
                         [this] { Top = view_.verticalScrollBar()->sliderPosition(); });
    }

    int Count() const { return static_cast<int>(Items.size()); }
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    bool TakesFocus() const override { return true; }

    void OnMouse(const MouseInput& input) override {
        QScrollBar& bar = *view_.verticalScrollBar();
        if (input.Type != QEvent::MouseMove && input.Type != QEvent::MouseButtonRelease) {
            // Decided at the press and kept until the next one: a drag that began on the bar stays
            // with the bar even when it strays over the rows.
            onBar_ = bar.isVisible() && input.At.x() * Scale() >= bar.mapTo(Widget, QPoint()).x();
            if (input.Button == Qt::LeftButton) picked_ = false;
        }
        if (onBar_) return Forward(input, bar);
        // At the release the left button is no longer held, so the selection stays where the last
        // move put it.
        if (!(input.Held & Qt::LeftButton)) return;
        // With a frame of 1 pixel and rows of 16, a point 50 pixels down is in row 3, as 49 / 16
        // is 3.06; with Top at 10 that is entry 13.
        const int index = Top + Nearest(std::floor((input.At.y() * Scale() - view_.frameWidth()) / RowPixels()));
        if (!Holds(index)) return;
        picked_ = true;
        Selected = index;
        // Inside the list nothing scrolls, or a last row that is partly cut off would move away
        // under the pointer. A drag beyond the edge scrolls to the entry it reaches.
        if (input.Inside) return Refresh();
        Reveal(index);
    }

    void OnPressLost() override { view_.verticalScrollBar()->setSliderDown(false); }

    void OnClick(bool) override {
        // A press on the bar or below the last entry has picked nothing and raises no Click.
        if (std::exchange(picked_, false)) Owner->Click();
    }

    void OnKey(QKeyEvent& event) override {
        // An empty list would give std::clamp an upper bound of -1, below its lower one.
        if (event.type() != QEvent::KeyPress || Items.empty()) return;
        const auto go = [this](int index) { Select(std::clamp(index, 0, Count() - 1)); };
        switch (KeyOf(event).Code) {
            case Key::Up: return go(Selected - 1);
            case Key::Down: return go(Selected + 1);
            case Key::PageUp: return go(Selected - RowsInView());
            case Key::PageDown: return go(Selected + RowsInView());
            case Key::Home: return go(0);
            case Key::End: return go(Count() - 1);
            default: return;
        }
    }

    // At most three rows a step, and no more than are in view, so that no entry is skipped unseen.
    void OnWheel(int steps) override { ScrollTo(Top + steps * std::min(3, RowsInView())); }

    // Selecting the same entry again raises no Click. The handler runs last, when the selection
    // and the scrolling are settled.
    void Select(int index) {
        if (index == Selected) return;
        Selected = index;
        Holds(index) ? Reveal(index) : Refresh();
        Owner->Click();
    }

    void ScrollTo(int top) {
        // With 20 entries and 8 rows in view, Top goes no further than 12; a list that fits stays
        // at 0.
        Top = std::clamp(top, 0, std::max(0, Count() - RowsInView()));
        Refresh();
    }

    // Scrolls as little as possible: with 8 rows in view, entry 10 needs a Top from 3 to 10, so a
    // Top of 0 becomes 3 and a Top of 5 stays.
    void Reveal(int index) { ScrollTo(std::clamp(Top, index - RowsInView() + 1, index)); }

    QPointF Middle(int index) const {
        return {Box().width() / 3, (view_.frameWidth() + (index - Top + 0.5) * RowPixels()) / Scale()};
    }

    void ItemsChanged() {
        // Makes the next Apply fill the widget again, even though face and row height are
        // unchanged.
        listed_.reset();
        // A list is filled an entry at a time, and shown once.
        if (!std::exchange(awaitingRefresh_, true)) QTimer::singleShot(0, Widget, [this] { Refresh(); });
    }

    std::vector<std::string> Items;
    int Selected = ListBox::NoSelection;
    int Top = 0;

protected:
    void Apply() override {
        Peer::Apply();
        awaitingRefresh_ = false;
        const std::pair listing(TextStyle().Name, RowPixels());
        // Refilling is skipped when just the selection or the scrolling changed. An empty listed_
        // differs from any listing.
        if (std::exchange(listed_, listing) != listing) {
            view_.clear();
            for (const std::string& text : Items) {
                auto* item = new QListWidgetItem(CharactersIn(TextStyle().Name, text), &view_);
                item->setSizeHint({1, RowPixels()});
            }
        }
        view_.setCurrentRow(Selected, QItemSelectionModel::ClearAndSelect);
        view_.doItemsLayout();
        // The widget knows how far it can scroll only once it has been laid out at its size.
        view_.verticalScrollBar()->setMaximum(std::max(0, Count() - RowsInView()));
        // Must follow the new maximum, since the bar would cut the value down to the old one.
        view_.verticalScrollBar()->setValue(Top);
    }

private:
    int RowPixels() const { return std::max(1, Pixels(TextHeight(TextStyle()) + TwipsPerPixel / 2)); }
    // Whole rows only. At least 1, which also keeps the bounds in Reveal in order when the box is
    // lower than a row.
    int RowsInView() const { return std::max(1, (Pixels(Box().height()) - 2 * view_.frameWidth()) / RowPixels()); }

    QListWidget& view_;
    std::optional<std::pair<std::string, int>> listed_;  // the face and row height of the widget's entries
    bool awaitingRefresh_ = false;
    bool onBar_ = false;
    bool picked_ = false;
};

ListPeer& Inside(const ListBox& list) {
    return PeerOf<ListPeer>(list);
}

}  // namespace

std::unique_ptr<Control> MakeListBox(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<ListBox, ListPeer>(parent, design);
}

QPointF RevealItem(Control::Peer& list, int index) {
    auto& peer = static_cast<ListPeer&>(list);
    // Scrolls first, because Middle measures from Top. The peer must be that of a list box: the
    // cast is not checked.
    if (peer.Holds(index)) peer.Reveal(index);
    return peer.Middle(index);
}

int ListBox::ListCount() const {
    return Inside(*this).Count();
}

std::string ListBox::Item(int index) const {
    return Inside(*this).Holds(index) ? Inside(*this).Items[index] : std::string();
}

void ListBox::SetItem(int index, const std::string& text) {
    if (!Inside(*this).Holds(index)) return;
    Inside(*this).Items[index] = text;
    Inside(*this).ItemsChanged();
}

void ListBox::AddItem(const std::string& text) {
    Inside(*this).Items.push_back(text);
    Inside(*this).ItemsChanged();
}

void ListBox::Clear() {
    ListPeer& list = Inside(*this);
    list.Items.clear();
    // Set directly and not through Select, so emptying the list raises no Click.
    list.Selected = NoSelection;
    list.Top = 0;
    list.ItemsChanged();
}

int ListBox::ListIndex() const {
    return Inside(*this).Selected;
}

void ListBox::SetListIndex(int index) {
    // NoSelection is let through to remove the selection; other indices outside the list are
    // ignored.
    if (index == NoSelection || Inside(*this).Holds(index)) Inside(*this).Select(index);
}

int ListBox::TopIndex() const {
    return Inside(*this).Top;
}

void ListBox::SetTopIndex(int index) {
    if (Inside(*this).Holds(index)) Inside(*this).ScrollTo(index);
}

}  // namespace zentrova
