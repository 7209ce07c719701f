#pragma once

#include <map>
#include <memory>

#include "platform/Window.h"
#include "platform/toolkit/ContainerPeer.h"
#include "platform/toolkit/KeyRouter.h"
#include "platform/toolkit/MouseRouter.h"
#include "platform/toolkit/Theme.h"

namespace zentrova {

// The window's own widget is the scaled screen. It lies centred in the frame, which the desktop sees and which gets all
// the input.
class WindowPeer : public ContainerPeer {
public:
    explicit WindowPeer(const WindowDesign& design);
    ~WindowPeer() override;

    void Build(std::span<const ControlDesign> designs);
    Control& Find(ControlId id) const;

    QWidget& Frame() const { return *frame_; }
    ScaledStyle& WidgetStyle() { return style_; }
    QSizeF ScreenSize() const;
    double ScreenScale() const { return scale_; }
    QRect ScreenPixels() const;
    // From the frame's pixels to the screen's twips, and back.
    QPointF ToScreen(QPointF pixels) const;
    QPointF ToFrame(QPointF twips) const;

    // What has been painted so far.
    QImage Shown() const;

    void ShowOrHide();
    // Sizes the frame for the display, where the desktop does not, and the screen for the frame.
    void FitDisplay();
    void FitFrame();
    void FitWorkArea();
    // Takes the focus and the mouse from a control that was hidden or disabled.
    void DropUnreachable();
    void Reposition() override;

    MouseRouter Mouse{*this};
    KeyRouter Keys{*this};
    std::vector<Control*> Controls;

protected:
    void Apply() override;
    void PaintContent(Canvas&, QRectF) const override {}

private:
    double FittingScale(QSizeF pixels) const;

    WindowFrame kind_;
    bool unfitted_ = false;
    Picture icon_;
    double scale_ = 1.0 / TwipsPerPixel;
    ScaledStyle style_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::map<std::pair<std::string_view, int>, Control*> byId_;
    std::unique_ptr<QWidget> frame_;
};

}  // namespace zentrova
