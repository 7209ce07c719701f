/*
 * Makes the controls that hold other controls, and gives the picture box its drawing surface. A
 * drawing call converts its coordinates from the box's units to twips, adds an item to Content and
 * asks for the touched area to be repainted. Painting lays down the stretched background and then
 * the stored items. Since the items are kept in twips, a later SetScale does not move what is
 * already drawn.
 */
#include "platform/Containers.h"

#include "platform/toolkit/ContainerPeer.h"
#include "platform/toolkit/Convert.h"
#include "platform/toolkit/Drawing.h"

namespace zentrova {
namespace {

void PaintBackground(Canvas& canvas, const Picture& picture, QSizeF size) {
    canvas.Stretch(picture, QRectF(0, 0, picture.Width(), picture.Height()), {QPointF(), size});
}

// Holds the background picture and the drawing apart, so that clearing the one leaves the other.
class PicturePeer : public ContainerPeer {
public:
    PicturePeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : ContainerPeer(window, parent, design), Background(Picture::Named(design.Picture)) {}

    bool TakesFocus() const override { return true; }

    void Changed(QRectF area) {
        // After Clear the whole box is already due for painting, so smaller areas need not be
        // asked for until that is done.
        if (!cleared_) Invalidate(area);
    }

    void Clear() {
        Content.Clear();
        cleared_ = true;
        Widget->update();
    }

    Picture Background;
    Drawing Content;

protected:
    void PaintContent(Canvas& canvas, QRectF area) const override {
        // Painting is const, which is why cleared_ is mutable. From here on, changes ask for their
        // own areas again.
        cleared_ = false;
        PaintBackground(canvas, Background, Box().size());
        Content.Paint(canvas, area);
    }

private:
    // All of the box is waiting to be painted.
    mutable bool cleared_ = false;
};

// Relies on MakeContainer, which gives a PictureBox its PicturePeer.
PicturePeer& Inside(const PictureBox& box) {
    return PeerOf<PicturePeer>(box);
}

}  // namespace

std::unique_ptr<Control> MakeContainer(Control::Peer& parent, const ControlDesign& design) {
    if (design.Kind == ControlKind::PictureBox) return MakeControl<PictureBox, PicturePeer>(parent, design);
    if (design.Kind == ControlKind::FrameBox) return MakeControl<FrameBox, ContainerPeer>(parent, design);
    // Whatever is neither a picture box nor a frame becomes a panel, so the caller must pass
    // container kinds alone.
    return MakeControl<PanelBox, ContainerPeer>(parent, design);
}

Rect PictureBox::Scale() const {
    const Units& units = Native().Inner;
    const QSizeF size = Native().Box().size();
    return {Nearest(units.Origin.x()), Nearest(units.Origin.y()), Nearest(size.width() / units.Twips.width()),
            Nearest(size.height() / units.Twips.height())};
}

void PictureBox::SetScale(Rect scale) {
    Units& units = Native().Inner;
    const QSizeF size = Native().Box().size();
    units.Origin = QPointF(scale.Left, scale.Top);
    // Sets the twips in one unit: a box 1200 twips wide with a Width of 100 gets 12. A Height of
    // -100 on 1200 twips gives -12, which turns Y upward. A zero width or height keeps the old
    // unit, as a unit of zero would leave Scale dividing by it.
    if (scale.Width != 0 && size.width() > 0) units.Twips.setWidth(size.width() / scale.Width);
    if (scale.Height != 0 && size.height() > 0) units.Twips.setHeight(size.height() / scale.Height);
    // The controls inside are placed in these units too, so the whole tree is refreshed.
    Native().RefreshTree(true);
}

const Picture& PictureBox::Background() const {
    return Inside(*this).Background;
}

void PictureBox::SetBackground(const Picture& picture) {
    Inside(*this).Background = picture;
    Native().Refresh();
}

void PictureBox::Clear() {
    Inside(*this).Clear();
}

void PictureBox::DrawText(std::string_view text, Point at, const FontStyle& font, Color color) {
    PicturePeer& box = Inside(*this);
    box.Changed(box.Content.AddText(text, box.Inner.ToTwips(at.X, at.Y), font, color));
}

void PictureBox::DrawLine(Point from, Point to, Color color, Dash dash) {
    PicturePeer& box = Inside(*this);
    box.Changed(box.Content.AddLine(box.Inner.ToTwips(from.X, from.Y), box.Inner.ToTwips(to.X, to.Y), color, dash));
}

void PictureBox::FillBox(Rect area, Color color) {
    PicturePeer& box = Inside(*this);
    box.Changed(box.Content.AddBox(box.Inner.ToTwips(area), color));
}

void PictureBox::DrawPicture(const Picture& picture, Rect part, Rect target) {
    PicturePeer& box = Inside(*this);
    // The default Units are plain twips, so the part is measured in twips of the picture, whereas
    // the target is in the box's units.
    box.Changed(box.Content.AddPicture(picture, Units().ToTwips(part), box.Inner.ToTwips(target)));
}

Picture PictureBox::Snapshot(Rect part) const {
    const PicturePeer& box = Inside(*this);
    const QSizeF size = box.Box().size();
    const QRectF area = box.Inner.ToTwips(part) & QRectF(QPointF(), size);
    if (area.isEmpty()) return {};
    // The closure paints later, whenever the picture is drawn. It therefore captures the colour,
    // background and content by value and does not refer to the box, which may have changed by
    // then.
    const auto paint = [area, size, color = box.BackColor, background = box.Background, content = box.Content](
                           QPainter& painter, QRectF target) {
        // Target units to a twip, from the width: 1200 twips on a target 100 wide give 1/12.
        const double scale = target.width() / area.width();
        painter.fillRect(target, ToQColor(color));
        painter.save();
        // Moves the origin so that the area's corner falls on the target's corner, since the
        // background and the items are placed from the corner of the box. The shift is rounded to
        // whole pixels.
        painter.translate(target.topLeft() - (area.topLeft() * scale).toPoint());
        Canvas canvas(painter, scale);
        PaintBackground(canvas, background, size);
        content.Paint(canvas, area);
        painter.restore();
    };
    return Picture(std::make_shared<Picture::Shared>(Picture::Shared{.Size = area.size(), .Paint = paint}));
}

}  // namespace zentrova
