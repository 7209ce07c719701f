/*
 * Runs one window of the program on Qt: a frame widget that the desktop sees, and inside it the
 * screen widget that holds the controls. Build makes the controls from their designs and files
 * them by id for Find. ShowOrHide sizes the frame for the display before showing it, and FitFrame
 * then derives scale_, pixels per twip, from the size that the frame got. A new scale resizes the
 * whole tree, and the conversions between frame and screen use the same value. Mouse events and
 * keys arrive at the frame and go on to Mouse and Keys.
 */
#include "platform/toolkit/WindowPeer.h"

#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/WindowType.h"

namespace zentrova {
namespace {

// Mouse, wheel and tooltip events end here, as event() returns true for them without calling
// QWidget. Leave, Resize and Show are acted on and then still passed to QWidget.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(WindowPeer& window) : window_(window) {
        // Without tracking, Qt reports mouse moves only while a button is held down.
        setMouseTracking(true);
        // Qt no longer clears the background before a paint, so the Paint case below has to fill
        // the whole rectangle.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: window_.Mouse.Route(*static_cast<QMouseEvent*>(event)); return true;
            case QEvent::Wheel: window_.Mouse.Turn(*static_cast<QWheelEvent*>(event)); return true;
            case QEvent::ToolTip: window_.Mouse.ShowToolTip(*static_cast<QHelpEvent*>(event)); return true;
            case QEvent::Leave: window_.Mouse.Leave(); break;
            case QEvent::Resize: window_.FitFrame(); break;
            // The native window exists by the time of Show, and key events pass through it before
            // they reach a widget. Installing the same filter at a later Show does not double it,
            // so a key is still routed once.
            case QEvent::Show: windowHandle()->installEventFilter(this); break;
            case QEvent::Paint: QPainter(this).fillRect(rect(), ToQColor(window_.BackColor)); return true;
            case QEvent::Close:
                // Ignoring the event keeps Qt from hiding the frame; what happens next is up to
                // CloseRequested.
                event->ignore();
                // The toolkit passes over further requests for as long as this one is being handled.
                QTimer::singleShot(0, this, [this] { static_cast<Window*>(window_.Owner)->CloseRequested(); });
                return true;
            default: break;
        }
        return QWidget::event(event);
    }

    // Takes the keys before the toolkit hands them to the widget with the focus.
    bool eventFilter(QObject*, QEvent* event) override {
        // Runs on into the checks below, which return false for an Expose, so Qt still handles it.
        if (event->type() == QEvent::Expose) window_.FitWorkArea();
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        // While a popup such as an open menu or list is up, Qt delivers the keys to it as usual.
        if (QApplication::activePopupWidget()) return false;
        window_.Keys.Route(*static_cast<QKeyEvent*>(event));
        return true;
    }

    // Refuses Qt's own Tab order, which would move the focus without Keys knowing.
    bool focusNextPrevChild(bool) override { return false; }

private:
    WindowPeer& window_;
};

// A kind without a case of its own leaves the switch and becomes a sequencer, so a new kind needs
// a case here.
std::unique_ptr<Control> MakeByKind(Control::Peer& parent, const ControlDesign& design) {
    using enum ControlKind;
    switch (design.Kind) {
        case PanelBox:
        case FrameBox:
        case PictureBox: return MakeContainer(parent, design);
        case TextLabel:
        case LineShape:
        case BoxShape: return MakeMark(parent, design);
        case Button:
        case OptionButton:
        case CheckBox: return MakeButton(parent, design);
        case TextBox: return MakeTextBox(parent, design);
        case ListBox: return MakeListBox(parent, design);
        case GridBox: return MakeGridBox(parent, design);
        case Slider:
        case ScrollBar: return MakeRange(parent, design);
        case SpinButton: return MakeSpinButton(parent, design);
        case Timer: return MakeTimer(parent, design);
        case Sequencer: break;
    }
    return MakeSequencer(parent, design);
}

// qFatal ends the program, so callers such as Find go on without a check of their own.
[[noreturn]] void Misdesigned(const char* fault, ControlId id) {
    qFatal("%s: %s(%d)", fault, std::string(id.Name).c_str(), id.Index);
}

}  // namespace

WindowPeer::WindowPeer(const WindowDesign& design)
    : ContainerPeer(*this, nullptr,
                    {.Kind = ControlKind::PanelBox,
                     .Bounds = design.Bounds,
                     .Look = Style::Hidden,
                     .Text = design.Caption,
                     .BackColor = design.BackColor}),
      kind_(design.Frame),
      icon_(Picture::Named(design.Icon)),
      frame_(std::make_unique<FrameWidget>(*this)) {
    Widget->setParent(frame_.get());
    // Mouse events over the screen and the controls in it fall through to the frame, which routes
    // them itself.
    Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (kind_ == WindowFrame::FullScreen) {
        frame_->setWindowFlag(Qt::FramelessWindowHint);
    } else {
        // The user neither minimises nor maximises a framed window.
        frame_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    Toolkit().MainWindow = this;
}

WindowPeer::~WindowPeer() {
    // A window made later may have taken the entry over; it must then stay.
    if (Toolkit().MainWindow == this) Toolkit().MainWindow = nullptr;
}

// Containers are looked up among the controls made so far, so a container must come before its
// contents. Controls with an empty name stay out of byId_ and may repeat. The map's keys are views
// of the design's names, whose text must therefore outlive the window.
void WindowPeer::Build(std::span<const ControlDesign> designs) {
    for (const ControlDesign& design : designs) {
        Peer& parent = Find(design.Container).Native();
        if (!parent.IsContainer()) Misdesigned("Not a container", design.Container);
        Control* control = owned_.emplace_back(MakeByKind(parent, design)).get();
        Controls.push_back(control);
        if (!design.Id.Name.empty() && !byId_.try_emplace({design.Id.Name, design.Id.Index}, control).second) {
            Misdesigned("Two controls of one name", design.Id);
        }
    }
}

// The empty name stands for the window itself, and an unknown id ends the program instead of
// giving null.
Control& WindowPeer::Find(ControlId id) const {
    if (id.Name.empty()) return *Owner;
    const auto found = byId_.find({id.Name, id.Index});
    if (found == byId_.end()) Misdesigned("No such control", id);
    return *found->second;
}

QSizeF WindowPeer::ScreenSize() const {
    if (kind_ != WindowFrame::Fixed) return {DesignScreenWidth, DesignScreenHeight};
    // The lower bound of 1 keeps FittingScale from dividing by zero.
    return QSizeF(std::clamp(Bounds.Width, 1, DesignScreenWidth), std::clamp(Bounds.Height, 1, DesignScreenHeight));
}

// Halves what the screen leaves free: 800 by 600 pixels in a frame of 1000 by 600 start at (100,
// 0).
QRect WindowPeer::ScreenPixels() const {
    const QSize size = (ScreenSize() * scale_).toSize();
    return {QPoint((frame_->width() - size.width()) / 2, (frame_->height() - size.height()) / 2), size};
}

// Nothing is clamped: a point in the border left of the screen gives a negative x.
QPointF WindowPeer::ToScreen(QPointF pixels) const {
    return (pixels - ScreenPixels().topLeft()) / scale_;
}

QPointF WindowPeer::ToFrame(QPointF twips) const {
    return twips * scale_ + ScreenPixels().topLeft();
}

QImage WindowPeer::Shown() const {
    return frame_->screen()->grabWindow(frame_->winId()).toImage();
}

void WindowPeer::ShowOrHide() {
    if (!Visible) {
        frame_->hide();
        return DropUnreachable();
    }
    FitDisplay();
    RefreshTree(true);
    if (constexpr int IconPixels = 64; !icon_.IsEmpty()) {
        QApplication::setWindowIcon(QPixmap::fromImage(icon_.Native()->Image({IconPixels, IconPixels})));
    }
    if (Toolkit().OnDesktop && kind_ != WindowFrame::FullScreen) {
        OfferNoMinimiseOrMaximise(*frame_);
        // Arms FitWorkArea, which the frame's Expose events call and which disarms itself once it
        // has seen the desktop's borders.
        unfitted_ = kind_ == WindowFrame::Maximised;
    }
    if (Toolkit().OnDesktop && kind_ == WindowFrame::FullScreen) {
        frame_->showFullScreen();
    } else {
        frame_->show();
    }
    frame_->activateWindow();
    Keys.FocusFirst();
}

void WindowPeer::FitDisplay() {
    const QRect display = Toolkit().OnDesktop ? frame_->screen()->geometry() : QRect({}, Toolkit().PretendedDisplay);
    if (kind_ == WindowFrame::Fixed) {
        // The smaller ratio lets the whole design screen fit the display; the factor 1.0 avoids
        // integer division.
        const double scale =
            std::min(1.0 * display.width() / DesignScreenWidth, 1.0 * display.height() / DesignScreenHeight);
        // Measured from the middle, so a window centred on the design screen is centred on a
        // display of different proportions too.
        const QPointF fromMiddle =
            QPointF(Bounds.Left, Bounds.Top) - QPointF(DesignScreenWidth, DesignScreenHeight) / 2;
        frame_->setFixedSize((ScreenSize() * scale).toSize());
        frame_->move((QRectF(display).center() + fromMiddle * scale).toPoint());
    } else {
        const bool decorated = Toolkit().OnDesktop && kind_ == WindowFrame::Maximised;
        frame_->setGeometry(decorated ? frame_->screen()->availableGeometry() : display);
    }
    // Called directly because a frame that keeps its size gets no Resize event.
    FitFrame();
}

void WindowPeer::FitFrame() {
    const double scale = FittingScale(frame_->size());
    // With the scale unchanged, the frame's size may still differ, and with it the place of the
    // centred screen.
    if (scale == scale_) return Refresh();
    scale_ = scale;
    // The zoom is 1 at a scale of one pixel per TwipsPerPixel twips, the value that scale_ starts
    // with.
    style_.SetZoom(scale * TwipsPerPixel);
    RefreshTree(true);
}

// A window without a maximise button is not maximised by the desktop, so it takes the work area itself, its frame
// included, once the desktop has framed it.
void WindowPeer::FitWorkArea() {
    const QRect outer = frame_->frameGeometry();
    const QRect inner = frame_->geometry();
    // Until the desktop has added its borders both rectangles are equal, and the flag stays set
    // for a later Expose.
    if (!unfitted_ || outer == inner) return;
    unfitted_ = false;
    // With borders of 4 pixels and a title bar of 28, a work area of 1920 by 1040 leaves 1912 by
    // 1008 for the inside. That is what setGeometry expects, as it leaves the borders out.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect area = frame_->screen()->availableGeometry().marginsRemoved(frame);
    // Once the toolkit has finished with the news of the frame.
    QTimer::singleShot(0, frame_.get(), [this, area] { frame_->setGeometry(area); });
}

void WindowPeer::DropUnreachable() {
    Mouse.DropUnreachable();
    if (Keys.Focused() && !Keys.Focused()->IsReachable()) Keys.Focus(nullptr);
}

// Bounds place a fixed window alone; the other kinds take their size from the display. A hidden
// window catches up in ShowOrHide.
void WindowPeer::Reposition() {
    if (kind_ == WindowFrame::Fixed && Visible) FitDisplay();
}

void WindowPeer::Apply() {
    frame_->setWindowTitle(ToQString(Caption));
    // The Paint case reads BackColor, so a changed colour shows with the repaint asked for here.
    frame_->update();
}

double WindowPeer::FittingScale(QSizeF pixels) const {
    // An empty frame counts as one pixel, which keeps the scale above zero for the division in
    // ToScreen.
    pixels = pixels.expandedTo({1, 1});
    return std::min(pixels.width() / ScreenSize().width(), pixels.height() / ScreenSize().height());
}

}  // namespace zentrova
