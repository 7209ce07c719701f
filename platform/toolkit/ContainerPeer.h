#pragma once

#include "platform/toolkit/ControlPeer.h"

namespace zentrova {

// A panel, a frame, a picture box or the window's background. It paints itself and then its light controls.
class ContainerPeer : public Control::Peer {
public:
    ContainerPeer(WindowPeer& window, Peer* parent, const ControlDesign& design);

    bool IsContainer() const override { return true; }
    // The area is in twips.
    void Invalidate(QRectF area);
    void Paint(QPainter& painter, QRect pixels) const;

protected:
    void Apply() override;
    virtual void PaintContent(Canvas& canvas, QRectF area) const;
    QRectF Whole() const { return {QPointF(), QSizeF(Widget->size()) / Scale()}; }

private:
    void PaintFrame(Canvas& canvas) const;
    void PaintCaption(Canvas& canvas, QRectF band, Style alignment, Color color, bool bold) const;
};

}  // namespace zentrova
